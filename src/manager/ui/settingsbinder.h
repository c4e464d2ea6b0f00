#pragma once

#include "manager/controlbindings.h"

#include <QObject>
#include <QStringList>

class ControlBinder;
class ManagerSession;
class QWidget;

// Ties every control of the manager's binding table to its setting of the
// configuration, through the suite's ControlBinder: sets the ranges, shows the
// settings, and stores each edit in the settings at once (only Save writes the
// file).
class SettingsBinder : public QObject
{
    Q_OBJECT

public:
    // Binds the controls found by objectName under `window`.
    SettingsBinder(QWidget *window, ManagerSession &session);

    // Shows every setting in its control.
    void refresh();

    // The table rows that found no control under the window (empty when complete).
    QStringList missingControls() const;

Q_SIGNALS:
    // A control was changed by the user and its setting has taken the change.
    void edited(const ControlBindings::Binding *binding);

private:
    ManagerSession &m_session;
    ControlBinder *m_binder;
};
