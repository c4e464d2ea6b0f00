#include "manager/ui/managerpage.h"

#include "common/configsettings.h"
#include "common/ui/filedialog.h"
#include "common/ui/fontchooser.h"
#include "manager/controlbindings.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/ui/storedcolor.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The setting shown in a bound field.
std::optional<ConfigKey> keyOf(const QLineEdit *field)
{
    const ControlBindings::Binding *binding = ControlBindings::find(field->objectName());
    return binding ? binding->key : std::nullopt;
}

} // namespace

ManagerPage::ManagerPage(const ManagerContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
}

ConfigSettings &ManagerPage::settings()
{
    return m_context.session->settings();
}

QString ManagerPage::stored(const QString &pickedPath)
{
    return QDir::toNativeSeparators(pickedPath);
}

QString ManagerPage::startFor(std::optional<ConfigKey> key) const
{
    const ConfigSettings &current = m_context.session->settings();
    const QString value = key ? current.text(*key) : QString();
    const QString path = value.isEmpty() ? QString() : current.resolve(value);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : current.frontEndFolder();
}

bool ManagerPage::pickFolder(QLineEdit *field)
{
    const QString folder = FileDialog::folder(this, startFor(keyOf(field)));
    if (folder.isEmpty())
        return false;
    field->setText(stored(folder));
    return true;
}

bool ManagerPage::pickFile(QLineEdit *field, const QString &filter)
{
    const QString file = FileDialog::open(this, QString(), startFor(keyOf(field)), filter);
    if (file.isEmpty())
        return false;
    field->setText(stored(file));
    return true;
}

bool ManagerPage::pickFont(QLineEdit *field)
{
    const ControlBindings::Binding *binding = ControlBindings::find(field->objectName());
    if (!binding)
        return false;
    ConfigSettings &current = settings();
    const ConfigKey colorKey = *binding->colorKey;
    // The picker starts on the font the setting names, with the size and style last
    // chosen in it (or the setting's own size, where it has one).
    QFont font = FontChooser::lastChosenWithColor().value_or(field->font());
    font.setFamily(current.text(*binding->key));
    if (binding->sizeKey)
        font.setPointSize(std::max(1, current.number(*binding->sizeKey)));
    const QColor before = StoredColor::colorOf(current.number(colorKey), field->palette());
    QColor color = before;
    using ManagerMessages::text;
    const FontChooser::Captions captions{
        text(ManagerMessages::fontPickerTitle), text(ManagerMessages::fontPickerColor),
        text(ManagerMessages::fontPickerOk), text(ManagerMessages::fontPickerCancel),
        text(ManagerMessages::fontNotInstalled)};
    if (!FontChooser::pickWithColor(this, captions, &font, &color))
        return false;
    // A colour left as it was keeps its stored value (a system colour stays one).
    if (color != before)
        current.setNumber(colorKey, StoredColor::valueOf(color));
    if (binding->sizeKey)
        current.setNumber(*binding->sizeKey, font.pointSize());
    // The field shows the chosen style; the name goes through the field into the setting.
    QFont shown = field->font();
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    shown.setUnderline(font.underline());
    shown.setStrikeOut(font.strikeOut());
    field->setFont(shown);
    field->setText(font.family());
    Q_EMIT settingsChanged();
    return true;
}
