#include "manager/ui/settingsbinder.h"

#include "common/configkeys.h"
#include "common/configrules.h"
#include "common/configsettings.h"
#include "manager/managersession.h"
#include "manager/ui/fontpicker.h"

#include <limits>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

using ControlBindings::Binding;
using ControlBindings::Control;

namespace {

const ConfigKeys::Key *keyOf(const Binding &binding)
{
    return binding.key ? &ConfigKeys::row(*binding.key) : nullptr;
}

// The values a spin box or track bar may take: the key's range, or any whole number.
std::pair<int, int> rangeOf(const Binding &binding)
{
    const ConfigKeys::Key *key = keyOf(binding);
    if (key && key->min < key->max)
        return {key->min, key->max};
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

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
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void setCheck(QCheckBox *box, bool on)
{
    if (box->isChecked() != on)
        box->setChecked(on);
}

void setText(QLineEdit *edit, const QString &text)
{
    // Setting the same text again would move the cursor while the user types.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

SettingsBinder::SettingsBinder(QWidget *window, ManagerSession &session) : QObject(window), m_session(session)
{
    for (const Binding &binding : ControlBindings::all()) {
        QWidget *control = window->findChild<QWidget *>(QString(binding.control));
        if (!control) {
            m_missing.append(QString(binding.control));
            continue;
        }
        const Bound bound{&binding, control};
        m_bound.append(bound);
        prepare(bound);
        connectControl(bound);
    }
}

QStringList SettingsBinder::missingControls() const
{
    return m_missing;
}

void SettingsBinder::refresh()
{
    for (const Bound &bound : std::as_const(m_bound)) {
        const QSignalBlocker blocker(bound.control);
        show(bound);
    }
}

void SettingsBinder::prepare(const Bound &bound)
{
    const Binding &binding = *bound.binding;
    if (auto *spin = qobject_cast<QSpinBox *>(bound.control)) {
        const auto [min, max] = rangeOf(binding);
        spin->setRange(min, max);
        spin->setSingleStep(binding.step);
    } else if (auto *slider = qobject_cast<QSlider *>(bound.control)) {
        const auto [min, max] = rangeOf(binding);
        slider->setRange(min, max);
        slider->setSingleStep(binding.step);
        slider->setPageStep(std::max(1, (max - min) / 10));
    }
}

void SettingsBinder::connectControl(const Bound &bound)
{
    QWidget *control = bound.control;
    const auto changed = [this, bound] {
        store(bound);
        emit edited(bound.binding);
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
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, changed);
    } else if (auto *slider = qobject_cast<QSlider *>(control)) {
        connect(slider, &QSlider::valueChanged, this, changed);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    }
}

void SettingsBinder::store(const Bound &bound)
{
    const Binding &b = *bound.binding;
    ConfigSettings &settings = m_session.settings();
    QWidget *control = bound.control;
    auto *check = qobject_cast<QCheckBox *>(control);
    auto *combo = qobject_cast<QComboBox *>(control);

    switch (b.type) {
    case Control::Check:
        settings.setFlag(*b.key, check->isChecked());
        break;
    case Control::InvertedCheck:
        settings.setFlag(*b.key, !check->isChecked());
        break;
    case Control::Text:
    case Control::Font:
        settings.setText(*b.key, qobject_cast<QLineEdit *>(control)->text());
        break;
    case Control::Number:
        settings.setNumber(*b.key, qobject_cast<QSpinBox *>(control)->value());
        break;
    case Control::Slider:
        settings.setNumber(*b.key, qobject_cast<QSlider *>(control)->value());
        break;
    case Control::Choice:
        // An empty choice is kept as one below the key's first value.
        settings.setNumber(*b.key, combo->currentIndex() + keyOf(b)->min);
        break;
    case Control::TextChoice:
        settings.setText(*b.key, combo->currentIndex() < 0 ? QString() : combo->currentText());
        break;
    case Control::Radio:
        settings.setNumber(*b.key, b.value);
        break;
    case Control::FlagRadio:
        settings.setFlag(*b.key, b.value != 0);
        break;
    case Control::LoadingScreen:
        settings.setLoadingScreen(check->isChecked());
        break;
    case Control::KindRadio:
        ConfigRules::chooseKind(settings, static_cast<ConfigKind>(b.value));
        break;
    case Control::SourceRadio:
        settings.setScreenSaverSource(static_cast<ScreenSaverSource>(b.value));
        break;
    case Control::ArcadeRadio:
        settings.setArcadeVga(b.value != 0);
        break;
    case Control::Resolution:
        settings.setResolutionIndex(combo->currentIndex());
        break;
    }
    if (b.key)
        m_session.noteChanged(*b.key);
}

void SettingsBinder::show(const Bound &bound)
{
    const Binding &b = *bound.binding;
    const ConfigSettings &settings = m_session.settings();
    QWidget *control = bound.control;
    auto *check = qobject_cast<QCheckBox *>(control);
    auto *radio = qobject_cast<QRadioButton *>(control);
    auto *combo = qobject_cast<QComboBox *>(control);

    switch (b.type) {
    case Control::Check:
        setCheck(check, settings.flag(*b.key));
        break;
    case Control::InvertedCheck:
        setCheck(check, !settings.flag(*b.key));
        break;
    case Control::Text:
        setText(qobject_cast<QLineEdit *>(control), settings.text(*b.key));
        break;
    case Control::Font: {
        auto *edit = qobject_cast<QLineEdit *>(control);
        setText(edit, settings.text(*b.key));
        // The field shows its font: the name and colour that Save writes.
        QFont font = edit->font();
        font.setFamily(settings.text(*b.key));
        edit->setFont(font);
        QPalette palette = edit->palette();
        const QColor color = FontPicker::colorOf(settings.number(*b.colorKey), palette);
        palette.setColor(QPalette::Active, QPalette::Text, color);
        palette.setColor(QPalette::Inactive, QPalette::Text, color);
        edit->setPalette(palette);
        break;
    }
    case Control::Number: {
        auto *spin = qobject_cast<QSpinBox *>(control);
        if (spin->value() != settings.number(*b.key))
            spin->setValue(settings.number(*b.key));
        break;
    }
    case Control::Slider: {
        auto *slider = qobject_cast<QSlider *>(control);
        if (slider->value() != settings.number(*b.key))
            slider->setValue(settings.number(*b.key));
        break;
    }
    case Control::Choice:
        combo->setCurrentIndex(settings.number(*b.key) - keyOf(b)->min);
        break;
    case Control::TextChoice: {
        const QString value = settings.text(*b.key);
        combo->setCurrentIndex(value.isEmpty() ? -1 : combo->findText(value, Qt::MatchFixedString));
        break;
    }
    case Control::Radio:
        setRadio(radio, settings.number(*b.key) == b.value);
        break;
    case Control::FlagRadio:
        setRadio(radio, settings.flag(*b.key) == (b.value != 0));
        break;
    case Control::LoadingScreen:
        setCheck(check, settings.loadingScreen());
        break;
    case Control::KindRadio:
        setRadio(radio, settings.kind() == static_cast<ConfigKind>(b.value));
        break;
    case Control::SourceRadio:
        setRadio(radio, settings.screenSaverSource() == static_cast<ScreenSaverSource>(b.value));
        break;
    case Control::ArcadeRadio:
        setRadio(radio, settings.arcadeVga() == (b.value != 0));
        break;
    case Control::Resolution:
        combo->setCurrentIndex(settings.resolutionIndex() < combo->count() ? settings.resolutionIndex() : -1);
        break;
    }
}
