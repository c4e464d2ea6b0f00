/*
 * Offers two font pickers that share one store of scripted answers for tests. pick wraps
 * QFontDialog::getFont. pickWithColor builds a FontColorDialog that embeds a button-less
 * QFontDialog next to a colour button. The dialog remembers the family it was asked for and the
 * family its list actually showed, so accepting without choosing another name keeps a family that
 * is not installed. In scripted mode pickWithColor still builds and starts the dialog, records
 * what it asked, applies any queued font, runs the colour chooser, and then reads the results as
 * OK would.
 */
#include "common/ui/fontchooser.h"

#include "common/ui/colorchooser.h"
#include "common/ui/scriptedanswers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace FontChooser {

namespace {

// No font is OK on what the dialog starts on.
ScriptedAnswers<std::optional<QFont>> &scripted()
{
    static ScriptedAnswers<std::optional<QFont>> answers;
    return answers;
}

std::optional<QFont> &lastFont()
{
    // This is set only by a successful pickWithColor and stays empty until then.
    static std::optional<QFont> font;
    return font;
}

bool isInstalled(const QString &family)
{
    // Checks whether the family is one of those the font database knows, ignoring case.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The font list and a colour button in one dialog.
class FontColorDialog : public QDialog
{
public:
    FontColorDialog(QWidget *parent, const Captions &captions) : QDialog(parent), m_captions(captions)
    {
        setObjectName(QStringLiteral("FontPicker"));
        setWindowTitle(captions.title);
        m_fonts = new QFontDialog(this);
        // Without buttons and without the native dialog, the font dialog can be embedded;
        // Qt::Widget turns it from a window into a child laid out in this dialog.
        m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        m_fonts->setWindowFlags(Qt::Widget);
        m_notInstalled = new QLabel(this);
        m_notInstalled->setObjectName(QStringLiteral("LabelFontNotInstalled"));
        m_notInstalled->setWordWrap(true);
        m_notInstalled->setTextFormat(Qt::PlainText);
        m_notInstalled->hide();
        m_colorButton = new QPushButton(captions.color, this);
        m_colorButton->setObjectName(QStringLiteral("ButtonFontColor"));
        connect(m_colorButton, &QPushButton::clicked, this, [this] { chooseColor(); });
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(captions.ok);
        buttons->button(QDialogButtonBox::Cancel)->setText(captions.cancel);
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

    void start(const QFont &font, const QColor &color)
    {
        m_requestedFamily = font.family();
        m_fonts->setCurrentFont(font);
        // This is read back after setCurrentFont because, for a missing family, the list may show
        // another one; chosenFont compares against that.
        m_shownFamily = m_fonts->currentFont().family();
        // An empty family is never reported as missing.
        const bool missing = !m_requestedFamily.isEmpty() && !isInstalled(m_requestedFamily);
        m_notInstalled->setText(missing ? m_captions.notInstalled.arg(m_requestedFamily) : QString());
        m_notInstalled->setVisible(missing);
        m_color = color;
        showColor();
    }

    void setFont(const QFont &font) { m_fonts->setCurrentFont(font); }

    QFont chosenFont() const
    {
        // For example, the setting asks for "MS Sans Serif" and the list shows "Sans". If the user
        // accepts with "Sans" still selected, the result has the family "MS Sans Serif" with the
        // size and style taken from the list.
        QFont chosen = m_fonts->currentFont();
        // Another name chosen in the list replaces the setting's; otherwise the
        // setting keeps its own name, even when the list could only show a stand-in.
        if (chosen.family() == m_shownFamily && !m_requestedFamily.isEmpty())
            chosen.setFamily(m_requestedFamily);
        return chosen;
    }

    QColor chosenColor() const { return m_color; }

    // The title, and the notice of a missing font when there is one.
    QString asked() const
    {
        return m_notInstalled->isHidden() ? windowTitle() : windowTitle() + u'\n' + m_notInstalled->text();
    }

    void chooseColor()
    {
        // m_color is both the starting colour and the output; the button is repainted only when
        // the chooser reports a pick.
        if (ColorChooser::pick(this, m_color, &m_color))
            showColor();
    }

private:
    void showColor()
    {
        QPalette palette = m_colorButton->palette();
        palette.setColor(QPalette::ButtonText, m_color);
        m_colorButton->setPalette(palette);
    }

    Captions m_captions;
    QFontDialog *m_fonts;
    QLabel *m_notInstalled;
    QPushButton *m_colorButton;
    QColor m_color;
    QString m_requestedFamily; // the setting's name, as given
    QString m_shownFamily;     // what the list showed for it
};

} // namespace

bool pick(QWidget *parent, const QFont &initial, QFont *chosen)
{
    if (scripted().isOn()) {
        // With no queued answer the call counts as a cancel, and *chosen is left untouched.
        if (!scripted().hasAnswer())
            return false;
        // OK on what the dialog starts on.
        *chosen = scripted().take().value_or(initial);
        return true;
    }
    bool ok = false;
    // The title "Font" is fixed; this picker takes no captions.
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QStringLiteral("Font"));
    if (ok)
        *chosen = font;
    return ok;
}

bool pickWithColor(QWidget *parent, const Captions &captions, QFont *font, QColor *color)
{
    FontColorDialog dialog(parent, captions);
    dialog.start(*font, *color);
    if (scripted().isOn()) {
        // This is recorded before checking for an answer, so a cancelled call still appears in
        // asked().
        scripted().record(dialog.asked());
        if (!scripted().hasAnswer())
            return false;
        if (const std::optional<QFont> answer = scripted().take())
            dialog.setFont(*answer);
        // The colour chooser runs in scripted mode too, so the colour returned is whatever m_color
        // holds after it.
        dialog.chooseColor();
    } else if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    *font = dialog.chosenFont();
    *color = dialog.chosenColor();
    // Only pickWithColor updates the remembered font; pick never does.
    lastFont() = *font;
    return true;
}

std::optional<QFont> lastChosenWithColor()
{
    return lastFont();
}

void setAutoAnswer(bool on)
{
    scripted().setOn(on);
    scripted().clear();
}

void setNextFont(const QFont &font)
{
    scripted().queue(font);
}

void setNextOkAsShown()
{
    // An empty optional is the answer meaning OK on the starting font; pick then returns
    // `initial`.
    scripted().queue(std::nullopt);
}

QStringList asked()
{
    return scripted().recorded();
}

} // namespace FontChooser
