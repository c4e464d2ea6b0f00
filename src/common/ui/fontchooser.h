#pragma once

#include <optional>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// The font dialog of the suite's windows (Scenewright's Tools window, Lampwright's
// game list, ZorbitManager's font fields), answered in tests by the scripted
// answers every dialog keeps.
namespace FontChooser {

// Shows the font dialog on `initial`; true, with *chosen set, on OK.
bool pick(QWidget *parent, const QFont &initial, QFont *chosen);

// The texts of the font-and-colour dialog, in the calling tool's language.
struct Captions
{
    QString title;
    QString color;
    QString ok;
    QString cancel;
    QString notInstalled; // %1: the name of a font this computer lacks
};

// Shows the font list with a colour button on *font and *color; true, with both
// changed, on OK. The font's name is the setting's as it stands: a font this
// computer lacks (a cabinet's "MS Sans Serif") is named above the list, and OK
// without choosing another name keeps it, instead of the stand-in the list shows.
bool pickWithColor(QWidget *parent, const Captions &captions, QFont *font, QColor *color);
// The last font chosen with a colour, whose size and style the next one starts on.
std::optional<QFont> lastChosenWithColor();

// Test hooks: once automatic answering is on, the dialogs show nothing and take
// the next queued answer: a font, or OK on what the dialog starts on; a cancel
// when none is queued. The colour of pickWithColor is the colour chooser's next
// answer, or stays as it was when none is queued (the colour button not used).
void setAutoAnswer(bool on);
void setNextFont(const QFont &font);
void setNextOkAsShown();
// What pickWithColor was asked since automatic answering was turned on: for each
// time, the dialog's title, then a line with the notice of a missing font if shown.
QStringList asked();

} // namespace FontChooser
