#include "manager/ui/fontpicker.h"

#include "common/ui/scriptedanswers.h"

#include <optional>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Answer
{
    QFont font;
    QColor color;
};

ScriptedAnswers<Answer> &scripted()
{
    static ScriptedAnswers<Answer> answers;
    return answers;
}

// The picker starts from the last font chosen in it, as the system's font dialog did.
std::optional<QFont> &lastFont()
{
    static std::optional<QFont> font;
    return font;
}

} // namespace

FontPicker::FontPicker(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Police"));
    m_fonts = new QFontDialog(this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_colorButton = new QPushButton(tr("Couleur..."), this);
    connect(m_colorButton, &QPushButton::clicked, this, &FontPicker::chooseColor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(m_colorButton);
    row->addStretch();
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
}

bool FontPicker::pick(QWidget *parent, QFont *font, QColor *color)
{
    if (scripted().isOn()) {
        // With no answer queued the picker is cancelled.
        if (!scripted().hasAnswer())
            return false;
        const Answer answer = scripted().take();
        *font = answer.font;
        *color = answer.color;
        return true;
    }

    FontPicker picker(parent);
    picker.m_fonts->setCurrentFont(lastFont().value_or(*font));
    picker.m_color = *color;
    picker.showColor();
    if (picker.exec() != QDialog::Accepted)
        return false;
    *font = picker.m_fonts->currentFont();
    *color = picker.m_color;
    lastFont() = *font;
    return true;
}

QColor FontPicker::colorOf(int value, const QPalette &palette)
{
    const auto bits = static_cast<quint32>(value);
    if ((bits >> 24) == 0xFF)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

int FontPicker::valueOf(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void FontPicker::setAutoAnswer(bool on)
{
    scripted().setOn(on);
    scripted().clear();
}

void FontPicker::setNextAnswer(const QFont &font, const QColor &color)
{
    scripted().queue({font, color});
}

void FontPicker::chooseColor()
{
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
