/*
 * Implements the font-and-colour dialog. It embeds a QFontDialog with no buttons of its own, a
 * label shown when the requested family is not installed, a colour button whose text takes the
 * chosen colour, and OK and Cancel. pick builds a dialog, primes it with start, then either runs
 * it modally or applies a queued scripted answer without showing anything. chosenFont and
 * chosenColor give the result. The scripted answer queue and the last chosen font are shared by
 * every call in the file.
 */
#include "manager/ui/fontpicker.h"

#include "common/ui/scriptedanswers.h"
#include "manager/managermessages.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One queued scripted answer. When asShown is true the picker is accepted as start left it;
// otherwise font and color are applied first.
struct Answer
{
    bool asShown = false;
    QFont font;
    QColor color;
};

// A function-local static, created on first use and shared by every picker.
ScriptedAnswers<Answer> &scripted()
{
    static ScriptedAnswers<Answer> answers;
    return answers;
}

std::optional<QFont> &lastFont()
{
    static std::optional<QFont> font;
    return font;
}

bool isInstalled(const QString &family)
{
    // Family names are compared without regard to case.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

FontPicker::FontPicker(QWidget *parent) : QDialog(parent)
{
    using ManagerMessages::text;
    setObjectName(QStringLiteral("FontPicker"));
    setWindowTitle(text(ManagerMessages::fontPickerTitle));
    m_fonts = new QFontDialog(this);
    // NoButtons and Qt::Widget make the font dialog a plain child widget inside this dialog, whose
    // own OK and Cancel decide the result.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_notInstalled = new QLabel(this);
    m_notInstalled->setObjectName(QStringLiteral("LabelFontNotInstalled"));
    m_notInstalled->setWordWrap(true);
    m_notInstalled->setTextFormat(Qt::PlainText);
    m_notInstalled->hide();
    m_colorButton = new QPushButton(text(ManagerMessages::fontPickerColor), this);
    m_colorButton->setObjectName(QStringLiteral("ButtonFontColor"));
    connect(m_colorButton, &QPushButton::clicked, this, &FontPicker::chooseColor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(text(ManagerMessages::fontPickerOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(ManagerMessages::fontPickerCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(m_colorButton);
    row->addStretch();
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notInstalled);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
}

bool FontPicker::pick(QWidget *parent, QFont *font, QColor *color)
{
    const bool scripting = scripted().isOn();
    Answer answer;
    if (scripting) {
        // With no answer queued the picker is cancelled.
        if (!scripted().hasAnswer())
            return false;
        // Once taken, the answer is gone from the queue, so each pick uses up exactly one.
        answer = scripted().take();
    }

    // A real picker is built even when scripting, so a scripted OK runs through the same start and
    // chosenFont as a user's.
    FontPicker picker(parent);
    picker.start(*font, *color);
    if (scripting) {
        // An asShown answer changes nothing, just like OK pressed without touching the picker.
        if (!answer.asShown) {
            picker.m_fonts->setCurrentFont(answer.font);
            picker.m_color = answer.color;
        }
    } else if (picker.exec() != QDialog::Accepted) {
        return false;
    }
    *font = picker.chosenFont();
    *color = picker.chosenColor();
    // Only an accepted pick is remembered; a cancel leaves lastChosen as it was.
    lastFont() = *font;
    return true;
}

std::optional<QFont> FontPicker::lastChosen()
{
    return lastFont();
}

void FontPicker::start(const QFont &font, const QColor &color)
{
    // The family is kept as asked, so chosenFont can give it back when the list substituted
    // another.
    m_requestedFamily = font.family();
    m_fonts->setCurrentFont(font);
    // The family the list actually selected, which differs from the requested one when it is not
    // installed.
    m_shownFamily = m_fonts->currentFont().family();
    // An empty family never counts as missing, so the label stays hidden.
    const bool missing = !m_requestedFamily.isEmpty() && !isInstalled(m_requestedFamily);
    m_notInstalled->setText(
        missing ? ManagerMessages::text(ManagerMessages::fontNotInstalled).arg(m_requestedFamily)
                : QString());
    m_notInstalled->setVisible(missing);
    m_color = color;
    showColor();
}

QFont FontPicker::chosenFont() const
{
    // Example: the setting asks for family A, which is not installed, and the list shows B. OK
    // with B still selected gives A, while picking C gives C. Size and style always come from the
    // list.
    QFont chosen = m_fonts->currentFont();
    // Another name chosen in the list replaces the setting's; otherwise the setting
    // keeps its own name, even when the list could only show a stand-in for it.
    if (chosen.family() == m_shownFamily && !m_requestedFamily.isEmpty())
        chosen.setFamily(m_requestedFamily);
    return chosen;
}

QColor FontPicker::colorOf(int value, const QPalette &palette)
{
    const auto bits = static_cast<quint32>(value);
    // Example: 0x00332211 gives red 0x11, green 0x22, blue 0x33. A negative value such as
    // -16777201 is 0xFF00000F, whose top byte 0xFF means the palette's text colour. Any other top
    // byte is ignored.
    if ((bits >> 24) == 0xFF)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

int FontPicker::valueOf(const QColor &color)
{
    // Alpha is dropped and the top byte is always 0, so a stored value never reads back as a
    // system colour.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void FontPicker::setAutoAnswer(bool on)
{
    // Switching either way also empties the queue, so no answer carries over.
    scripted().setOn(on);
    scripted().clear();
}

void FontPicker::setNextAnswer(const QFont &font, const QColor &color)
{
    scripted().queue({false, font, color});
}

void FontPicker::setNextOkAsShown()
{
    scripted().queue({true, {}, {}});
}

void FontPicker::chooseColor()
{
    // QColorDialog gives an invalid colour on cancel, and the previous colour is kept.
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (chosen.isValid()) {
        m_color = chosen;
        showColor();
    }
}

void FontPicker::showColor()
{
    QPalette palette = m_colorButton->palette();
    palette.setColor(QPalette::ButtonText, m_color);
    m_colorButton->setPalette(palette);
}
