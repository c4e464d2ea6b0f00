#pragma once

#include "manager/controlbindings.h"

#include <QList>
#include <QObject>

class ManagerSession;
class QWidget;

// Ties every control of the binding table to its setting: sets the ranges, shows
// the settings, and stores each edit in the settings at once (only Save writes the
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

signals:
    // A control was changed by the user and its setting has taken the change.
    void edited(const ControlBindings::Binding *binding);

private:
    struct Bound
    {
        const ControlBindings::Binding *binding;
        QWidget *control;
    };

    void prepare(const Bound &bound);
    void connectControl(const Bound &bound);
    void store(const Bound &bound);
    void show(const Bound &bound);

    ManagerSession &m_session;
    QList<Bound> m_bound;
    QStringList m_missing;
};
