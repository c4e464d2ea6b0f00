/*
 * Builds one ControlBinder row per entry of ControlBindings::all(), each with a getter and a
 * setter on the session's ConfigSettings. Plain keys go through the text, flag and number
 * accessors. The loading screen, kind, screen-saver source, arcade mode and resolution controls
 * use their own settings methods, and the kind goes through ConfigRules::chooseKind. Rows are
 * built in table order, so the row number the binder reports maps straight back to its Binding.
 * That Binding's key is noted as changed on the session and the Binding is re-emitted.
 */
#include "manager/ui/settingsbinder.h"

#include "common/configkeys.h"
#include "common/configrules.h"
#include "common/configsettings.h"
#include "common/ui/controlbinder.h"
#include "manager/managersession.h"
#include "manager/ui/storedcolor.h"

#include <limits>
#include <QLineEdit>

using ControlBindings::Binding;
using ControlBindings::Control;
using Kind = ControlBinder::Kind;

namespace {

// Both lambdas capture the settings by reference, so the ConfigSettings must outlive the binder's
// rows.
ControlBinder::Access textOf(ConfigSettings &settings, ConfigKey key)
{
    return {[&settings, key] { return QVariant(settings.text(key)); },
            [&settings, key](const QVariant &value) { settings.setText(key, value.toString()); }};
}

ControlBinder::Access flagOf(ConfigSettings &settings, ConfigKey key)
{
    return {[&settings, key] { return QVariant(settings.flag(key)); },
            [&settings, key](const QVariant &value) { settings.setFlag(key, value.toBool()); }};
}

ControlBinder::Access numberOf(ConfigSettings &settings, ConfigKey key)
{
    // Values are converted with toInt, so the key's setting always receives a whole number.
    return {[&settings, key] { return QVariant(settings.number(key)); },
            [&settings, key](const QVariant &value) { settings.setNumber(key, value.toInt()); }};
}

// The values a spin box or track bar may take: the key's range, or any whole number.
std::pair<int, int> rangeOf(ConfigKey key)
{
    const ConfigKeys::Key &row = ConfigKeys::row(key);
    // A key whose min is not below its max, such as min 0 and max 0, gets the whole int range
    // instead of an empty one.
    if (row.min < row.max)
        return {row.min, row.max};
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// The field of a font shows its font: the name and colour that Save writes.
std::function<void(QWidget *)> showFont(ConfigSettings &settings, const Binding &binding)
{
    // The binding is captured by reference, so the table entry must outlive the hook. Both key and
    // colorKey must be set for a font row.
    return [&settings, &binding](QWidget *control) {
        // Font controls must be line edits, because the result of the cast is used without a
        // check.
        auto *edit = qobject_cast<QLineEdit *>(control);
        QFont font = edit->font();
        font.setFamily(settings.text(*binding.key));
        edit->setFont(font);
        QPalette palette = edit->palette();
        const QColor color = StoredColor::colorOf(settings.number(*binding.colorKey), palette);
        // Only the Active and Inactive text colours follow the stored colour; the Disabled colour
        // is left as the palette had it.
        palette.setColor(QPalette::Active, QPalette::Text, color);
        palette.setColor(QPalette::Inactive, QPalette::Text, color);
        edit->setPalette(palette);
    };
}

// The binder's row for one row of the manager's table.
ControlBinder::Row rowFor(const Binding &b, ConfigSettings &settings)
{
    const QString control(b.control);
    switch (b.type) {
    case Control::Check:
        return {control, Kind::Check, flagOf(settings, *b.key)};
    case Control::InvertedCheck:
        return {control, Kind::InvertedCheck, flagOf(settings, *b.key)};
    case Control::Text:
        return {control, Kind::Text, textOf(settings, *b.key)};
    case Control::Font:
        // A font is stored as text like any text row, with no range, a step of 1, and the hook
        // that shows the font.
        return {control, Kind::Text, textOf(settings, *b.key), 0, {}, 1, showFont(settings, b)};
    case Control::Number:
        // Number and Slider rows take the key's range from rangeOf and the table's step.
        return {control, Kind::Number, numberOf(settings, *b.key), 0, rangeOf(*b.key), b.step};
    case Control::Slider:
        return {control, Kind::Slider, numberOf(settings, *b.key), 0, rangeOf(*b.key), b.step};
    case Control::Choice:
        // An empty choice is kept as one below the key's first value.
        return {control, Kind::Choice, numberOf(settings, *b.key), ConfigKeys::row(*b.key).min};
    case Control::TextChoice:
        return {control, Kind::TextChoice, textOf(settings, *b.key)};
    case Control::Radio:
        // The binding's value goes in the same slot that holds the Choice offset, one value for
        // each radio of a group.
        return {control, Kind::Radio, numberOf(settings, *b.key), b.value};
    case Control::FlagRadio:
        // Flag radios bind a bool setting through flagOf, in the same radio form.
        return {control, Kind::Radio, flagOf(settings, *b.key), b.value};
    case Control::LoadingScreen:
        return {control,
                Kind::Check,
                {[&settings] { return QVariant(settings.loadingScreen()); },
                 [&settings](const QVariant &value) { settings.setLoadingScreen(value.toBool()); }}};
    case Control::KindRadio:
        return {control,
                Kind::Radio,
                {[&settings] { return QVariant(int(settings.kind())); },
                 [&settings](const QVariant &value) {
                     // The chosen kind is stored through ConfigRules::chooseKind rather than
                     // through a plain setter.
                     ConfigRules::chooseKind(settings, static_cast<ConfigKind>(value.toInt()));
                 }},
                b.value};
    case Control::SourceRadio:
        return {control,
                Kind::Radio,
                {[&settings] { return QVariant(int(settings.screenSaverSource())); },
                 [&settings](const QVariant &value) {
                     settings.setScreenSaverSource(static_cast<ScreenSaverSource>(value.toInt()));
                 }},
                b.value};
    case Control::ArcadeRadio:
        return {control,
                Kind::Radio,
                {[&settings] { return QVariant(int(settings.arcadeVga())); },
                 [&settings](const QVariant &value) { settings.setArcadeVga(value.toInt() != 0); }},
                b.value};
    case Control::Resolution:
        return {control,
                Kind::Choice,
                {[&settings] { return QVariant(settings.resolutionIndex()); },
                 [&settings](const QVariant &value) { settings.setResolutionIndex(value.toInt()); }}};
    }
    // An enum value not handled by the switch yields an empty Row.
    return {};
}

} // namespace

SettingsBinder::SettingsBinder(QWidget *window, ManagerSession &session) : QObject(window), m_session(session)
{
    QList<ControlBinder::Row> rows;
    for (const Binding &binding : ControlBindings::all())
        rows.append(rowFor(binding, m_session.settings()));
    m_binder = new ControlBinder(window, rows);
    // Reparenting to this object makes the ControlBinder die with the SettingsBinder.
    m_binder->setParent(this);
    connect(m_binder, &ControlBinder::edited, this, [this](int row) {
        const Binding *binding = &ControlBindings::all().at(row);
        // Bindings without a key still emit edited, but mark nothing changed on the session.
        if (binding->key)
            m_session.noteChanged(*binding->key);
        Q_EMIT edited(binding);
    });
}

QStringList SettingsBinder::missingControls() const
{
    return m_binder->missingControls();
}

void SettingsBinder::refresh()
{
    m_binder->refresh();
}
