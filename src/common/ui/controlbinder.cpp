/*
 * Binds named controls of a window to values reached through each row's access. The constructor
 * finds each control, sets its range and step, and connects its change signal so that an edit
 * stores the value and then emits edited with the row's index. refresh goes the other way, showing
 * each row's value with the control's signals blocked, so it neither writes back nor emits edited.
 */
#include "common/ui/controlbinder.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

// Checks or clears a radio button, clearing it also when it is the one checked
// button of its group (which Qt's exclusive groups do not allow by themselves).
void setRadio(QRadioButton *radio, bool on)
{
    if (radio->isChecked() == on)
        return;
    if (on) {
        radio->setChecked(true);
        return;
    }
    // An exclusive button refuses to be unchecked, so exclusivity is off just for the clear; when
    // the value matches no radio of a group, none is left checked.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void setCheck(QCheckBox *box, bool on)
{
    if (box->isChecked() != on)
        box->setChecked(on);
}

void setText(QWidget *control, const QString &text)
{
    // Setting the same text again would move the cursor while the user types.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control); edit && edit->text() != text) {
        edit->setText(text);
    }
}

QString textOf(QWidget *control)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    // A Text row's control that is not a plain text edit is taken as a line edit.
    return qobject_cast<QLineEdit *>(control)->text();
}

} // namespace

ControlBinder::ControlBinder(QWidget *window, QList<Row> rows) : QObject(window), m_rows(std::move(rows))
{
    // Row indexes stay those of the list as given, even when a control is missing; a name with no
    // child goes into m_missing, and its row is never shown or stored.
    for (int row = 0; row < m_rows.size(); ++row) {
        QWidget *control = window->findChild<QWidget *>(m_rows.at(row).control);
        if (!control) {
            m_missing.append(m_rows.at(row).control);
            continue;
        }
        const Bound bound{row, control};
        m_bound.append(bound);
        prepare(bound);
        connectControl(bound);
    }
}

void ControlBinder::refresh()
{
    for (const Bound &bound : std::as_const(m_bound)) {
        const QSignalBlocker blocker(bound.control);
        show(bound);
    }
}

void ControlBinder::prepare(const Bound &bound)
{
    const Row &row = m_rows.at(bound.row);
    if (auto *spin = qobject_cast<QSpinBox *>(bound.control)) {
        if (row.range)
            spin->setRange(row.range->first, row.range->second);
        spin->setSingleStep(row.step);
    } else if (auto *slider = qobject_cast<QSlider *>(bound.control)) {
        if (row.range) {
            slider->setRange(row.range->first, row.range->second);
            // The page step is a tenth of the range, at least 1: a range of 0 to 255 gives 25, one
            // of 0 to 5 gives 1.
            slider->setPageStep(std::max(1, (row.range->second - row.range->first) / 10));
        }
        slider->setSingleStep(row.step);
    }
}

void ControlBinder::connectControl(const Bound &bound)
{
    QWidget *control = bound.control;
    // store runs before edited, so a listener of edited already sees the new value.
    const auto changed = [this, bound] {
        store(bound);
        Q_EMIT edited(bound.row);
    };
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        // Only the button that becomes checked speaks for its group.
        connect(radio, &QRadioButton::toggled, this, [changed](bool on) {
            if (on)
                changed();
        });
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        connect(box, &QCheckBox::toggled, this, changed);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, changed);
    } else if (auto *slider = qobject_cast<QSlider *>(control)) {
        connect(slider, &QSlider::valueChanged, this, changed);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    }
}

void ControlBinder::store(const Bound &bound)
{
    const Row &row = m_rows.at(bound.row);
    QWidget *control = bound.control;
    auto *combo = qobject_cast<QComboBox *>(control);
    QVariant value;
    // Check and InvertedCheck expect a QCheckBox, Number a QSpinBox, Slider a QSlider, and the two
    // choice kinds a QComboBox.
    switch (row.kind) {
    case Kind::Check:
        value = qobject_cast<QCheckBox *>(control)->isChecked();
        break;
    case Kind::InvertedCheck:
        value = !qobject_cast<QCheckBox *>(control)->isChecked();
        break;
    case Kind::Text:
        value = textOf(control);
        break;
    case Kind::Number:
        value = qobject_cast<QSpinBox *>(control)->value();
        break;
    case Kind::Slider:
        value = qobject_cast<QSlider *>(control)->value();
        break;
    case Kind::Choice:
        // The index is offset by the row's value: with value 1, the third item (index 2) stores 3,
        // and no selection (-1) stores 0.
        value = combo->currentIndex() + row.value;
        break;
    case Kind::TextChoice:
        // No selection stores an empty string, the same as an empty item.
        value = combo->currentIndex() < 0 ? QString() : combo->currentText();
        break;
    case Kind::Radio:
        // A radio row stores its own value; only the button becoming checked gets here, through
        // the filter in connectControl.
        value = row.value;
        break;
    }
    row.access.set(value);
}

void ControlBinder::show(const Bound &bound)
{
    const Row &row = m_rows.at(bound.row);
    QWidget *control = bound.control;
    const QVariant value = row.access.get();
    auto *combo = qobject_cast<QComboBox *>(control);
    switch (row.kind) {
    case Kind::Check:
        setCheck(qobject_cast<QCheckBox *>(control), value.toBool());
        break;
    case Kind::InvertedCheck:
        setCheck(qobject_cast<QCheckBox *>(control), !value.toBool());
        break;
    case Kind::Text:
        setText(control, value.toString());
        break;
    case Kind::Number: {
        auto *spin = qobject_cast<QSpinBox *>(control);
        if (spin->value() != value.toInt())
            spin->setValue(value.toInt());
        break;
    }
    case Kind::Slider: {
        auto *slider = qobject_cast<QSlider *>(control);
        if (slider->value() != value.toInt())
            slider->setValue(value.toInt());
        break;
    }
    case Kind::Choice: {
        // With value 1, a stored 3 selects index 2; a stored value that falls outside the list's
        // items clears the selection.
        const int index = value.toInt() - row.value;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        break;
    }
    case Kind::TextChoice: {
        const QString text = value.toString();
        // The item is matched without regard to case; an empty text, or one no item matches
        // (findText gives -1), leaves nothing selected.
        combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString));
        break;
    }
    case Kind::Radio:
        // Each radio of a group is shown from the same stored value, so only the one whose row
        // value equals it is checked.
        setRadio(qobject_cast<QRadioButton *>(control), value.toInt() == row.value);
        break;
    }
    // decorate runs after each show, with the value already in the control.
    if (row.decorate)
        row.decorate(control);
}
