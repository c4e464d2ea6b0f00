#include "common/ui/fontchooser.h"

#include "common/ui/scriptedanswers.h"

#include <QFontDialog>

namespace FontChooser {

namespace {

ScriptedAnswers<QFont> &scripted()
{
    static ScriptedAnswers<QFont> answers;
    return answers;
}

} // namespace

bool pick(QWidget *parent, const QFont &initial, QFont *chosen)
{
    if (scripted().isOn()) {
        if (!scripted().hasAnswer())
            return false;
        *chosen = scripted().take();
        return true;
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QStringLiteral("Font"));
    if (ok)
        *chosen = font;
    return ok;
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

} // namespace FontChooser
