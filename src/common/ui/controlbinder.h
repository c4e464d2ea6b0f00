#pragma once

#include <functional>
#include <optional>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

class QWidget;

// Ties the controls of a window to the settings they show, one row of a table per
// control: sets their ranges, shows the settings, and stores each edit in the
// settings at once (only the window's Save writes a file). Rows name their control
// by objectName and reach their value through a getter and a setter, so the same
// binder serves a configuration, `global.cfg` or a dialog's own settings.
class ControlBinder : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        Check,         // check box, ticked while the value is true
        InvertedCheck, // check box, ticked while the value is false
        Text,          // one-line field (or memo) holding the text
        Number,        // spin box holding the whole number
        Slider,        // track bar holding the whole number
        Choice,        // list whose entry index is the value minus `value` (none selected: value - 1)
        TextChoice,    // list whose entries are the values themselves; none selected is empty
        Radio,         // radio button, selected while the value equals `value`
    };

    // How a row reads and writes its value.
    struct Access
    {
        std::function<QVariant()> get;
        std::function<void(const QVariant &)> set;
    };

    struct Row
    {
        QString control;
        Kind kind;
        Access access;
        int value = 0; // Radio: the value the button stands for; Choice: the value of the first entry
        // Number and Slider: the values allowed; none keeps the control's own range.
        std::optional<std::pair<int, int>> range = {};
        int step = 1;
        // Runs after the value was shown (a font field shows its font, say).
        std::function<void(QWidget *control)> decorate = {};
    };

    // A member of a settings object as the value of a row.
    template <typename Settings, typename T> static Access member(Settings *settings, T Settings::*field)
    {
        return {[settings, field] { return QVariant::fromValue(settings->*field); },
                [settings, field](const QVariant &value) { settings->*field = value.value<T>(); }};
    }

    // Binds the controls found by objectName under `window`; rows whose control is
    // missing are left out (see missingControls).
    ControlBinder(QWidget *window, QList<Row> rows);

    // Shows every value in its control, without taking it for an edit.
    void refresh();

    // The rows that found no control under the window (empty when complete).
    QStringList missingControls() const { return m_missing; }

Q_SIGNALS:
    // The user changed the control of row `row` (its index in the rows given) and
    // the value has taken the change.
    void edited(int row);

private:
    struct Bound
    {
        int row;
        QWidget *control;
    };

    void prepare(const Bound &bound);
    void connectControl(const Bound &bound);
    void store(const Bound &bound);
    void show(const Bound &bound);

    QList<Row> m_rows;
    QList<Bound> m_bound;
    QStringList m_missing;
};
