#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The front end's plug-ins: `*.zorplug` files of one plug-in folder, the ordered
// list of the plug-ins a configuration uses (`<configuration file>.plugin.load`
// beside them), and each plug-in's parameter file of `KEY=value` lines.
namespace Plugins {

// The front end takes at most this many active plug-ins.
constexpr qsizetype maxActive = 30;

// True when two values of the plug-in folder setting name the same folder once
// resolved from the front-end folder (`PLUGINS` and the full path of that folder,
// in any case of its names): choosing the folder already set keeps the active list.
bool sameFolder(const QString &stored, const QString &other, const QString &frontEndFolder);

// The plug-in files of a folder, sorted.
QStringList available(const QString &folder);

// True when `name` may join the active list: fewer than 30 entries and not listed
// yet (names compared without regard to case).
bool canActivate(const QStringList &active, const QString &name);

// The parameter file of a plug-in: its file name with the first "zorplug" (any
// case) replaced by "plugcfg". `Lights.zorplug` has `Lights.plugcfg`.
QString parameterFileName(const QString &plugin);

// A plug-in name read from the active list becomes a file name in the plug-in
// folder, its own and its parameter file's: false, with the message in *error, for
// a name that is not one file name there (a plug-in list may name any path).
bool isUsable(const QString &plugin, QString *error);

// The parameter file of `plugin` in `folder`, found without regard to case; false,
// with the message, when the plug-in's name is not usable. Whether the file exists
// is the caller's question.
bool parameterFile(const QString &folder, const QString &plugin, QString *path, QString *error);

// How a parameter's value is edited, told by its key (upper-cased). A key may be of
// several kinds, or of none.
struct KeyKinds
{
    bool keyCode = false; // holds "KEYCODE": a Windows virtual-key code, in decimal
    bool folder = false;  // its first "DIR" ends the key: a folder
    bool file = false;    // holds "FILE": a file
    QString extension;    // for a file: the text after the first "FILE", trimmed, "*" when none
};
KeyKinds kindsOf(const QString &key);

// The open-dialog filter for a file key's extension: "<ext> File (*.<ext>)", and
// "* File (*)" for any file.
QString fileFilter(const QString &extension);

// One line of a parameter file. A line without "=" has no key: it is kept as it is.
struct Parameter
{
    QString key;
    QString value;
    bool hasValue = true;
    QString line; // the line as read, for one without "="

    QString text() const;
};

QList<Parameter> parseParameters(const QStringList &lines);
// Reads the parameter file at `path`: false, with the message, when it cannot be read.
bool readParameters(const QString &path, QList<Parameter> *parameters, QString *error);
QStringList parameterLines(const QList<Parameter> &parameters);
// Writes the parameter file whole: false, with the message, when it cannot be
// written (the file stays as it was).
bool saveParameters(const QString &path, const QList<Parameter> &parameters, QString *error);

// The Windows virtual-key code of a key pressed in Qt (`Qt::Key`, with the keypad
// told by `keypad`), as the front end reads key settings; -1 for a key that has none.
int virtualKeyCode(int qtKey, bool keypad = false);

} // namespace Plugins
