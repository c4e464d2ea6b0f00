#pragma once

#include "manager/plugins.h"

#include <memory>
#include <QDialog>

class QKeyEvent;
namespace Ui {
class PluginConfigDialog;
}

// "Plugin's config": the parameters of one plug-in as a key-value table. Values are
// typed in place; a key-code, folder or file parameter also takes its value from
// the key pressed next, a folder picker or a file picker. "Save" writes the file
// back, "Close" leaves it as it was.
class PluginConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PluginConfigDialog(QWidget *parent = nullptr);
    ~PluginConfigDialog() override;

    // Fills the table from the parameter file at `path`; folders and files chosen
    // with the pickers start from `frontEndFolder` when the value names none. False
    // with the reason in *error when the file cannot be read.
    bool load(const QString &path, const QString &frontEndFolder, QString *error);

    QString path() const { return m_path; }
    // The parameters as the table shows them now.
    QList<Plugins::Parameter> parameters() const;
    bool isCapturing() const { return m_capturing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentRowChanged();
    void btChangeKeyCodeClick();
    void btChangeDirectoryClick();
    void btSelectFileClick();
    void btSavePlugParamClick();
    void setCapturing(bool on);
    void capture(const QKeyEvent *event);
    int currentParameter() const;
    void setValue(int row, const QString &value);
    // Where a picker for the current value starts.
    QString startFor(int row) const;

    std::unique_ptr<Ui::PluginConfigDialog> m_ui;
    QList<Plugins::Parameter> m_parameters;
    QString m_path;
    QString m_frontEndFolder;
    bool m_capturing = false;
};
