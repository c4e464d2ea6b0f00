#pragma once

#include "modules/plugnplayconfig.h"

#include <memory>
#include <QString>
#include <QWidget>

namespace Ui {
class LayoutPage;
}

// The "Layout" tab: the layout folder of the front end's module-selection screen,
// kept in `plugnplay.cfg`.
class LayoutPage : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutPage(const QString &frontEndFolder, QWidget *parent = nullptr);
    ~LayoutPage() override;

    // Reads `plugnplay.cfg` of the module folder once, at start; a file that exists
    // but cannot be read is reported.
    void ReadLayoutFolder();

    // The field holds another folder than the one read or last applied.
    bool hasUnsavedChanges() const;
    // "Appliquer": false after saying why the file was not written.
    bool apply();

private:
    void ButtonTEMPLATEDIRClick();
    void AppliquerClick();
    QString configPath() const;

    std::unique_ptr<Ui::LayoutPage> m_ui;
    QString m_frontEndFolder;
    PlugnplayConfig m_config;
};
