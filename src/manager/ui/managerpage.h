#pragma once

#include "common/configkeys.h"
#include "manager/ui/managercontext.h"
#include "manager/windowrules.h"

#include <optional>
#include <QWidget>

class ConfigSettings;
class QLineEdit;

// One tab of the main window. The controls bound to settings are shown and stored
// by the window's binder; a page shows the rest (lists, states) and runs its own
// buttons.
class ManagerPage : public QWidget
{
    Q_OBJECT

public:
    ManagerPage(const ManagerContext &context, QWidget *parent = nullptr);

    // Shows what the binder does not: lists and the like. After every read and
    // every change made outside the page's bound controls.
    virtual void showSettings() {}
    // Enables and shows controls that follow other settings; after every change.
    virtual void updateStates() {}
    virtual void applyKindLook(const WindowRules::KindLook &) {}
    virtual void applyScreenSaverLook(const WindowRules::ScreenSaverLook &) {}

Q_SIGNALS:
    // The page changed settings itself (not through a bound control).
    void settingsChanged();

protected:
    ConfigSettings &settings();
    // A picked path as the configuration stores it: with the platform's separators.
    static QString stored(const QString &pickedPath);
    // Where a picker for the setting `key` starts: the folder or file it names now,
    // taken from the front-end folder when relative.
    QString startFor(std::optional<ConfigKey> key) const;

    // The "..." pickers: the chosen folder, file or font goes into `field` (and so
    // into its setting); a cancelled picker leaves the field as it is. True when
    // something was chosen.
    bool pickFolder(QLineEdit *field);
    bool pickFile(QLineEdit *field, const QString &filter);
    bool pickFont(QLineEdit *field);

    ManagerContext m_context;
};
