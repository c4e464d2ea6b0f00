#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// One `KEY=value` line of a cabinet settings file (configurations, `global.cfg`,
// `plugnplay.cfg`, language files). The front end splits a line at its first "="
// and compares keys in ASCII only: `ß` or `é` in a key never matches a plain key,
// so a line the front end would not recognise is never taken for one of ours.
namespace SettingsLine {

// Upper-cases a to z only, as the front end does with keys and yes/no values.
QString asciiUpper(QStringView text);

// True when the two keys are equal once a to z are upper-cased.
bool sameKey(QStringView a, QStringView b);

// Splits `line` at its first "=": false, and nothing set, when it holds none.
bool split(const QString &line, QString *key, QString *value);

// The key part of a line (before the first "="), or an empty text when the line
// holds no "=".
QString keyOf(const QString &line);

// `key` + "=" + `value`.
QString make(const QString &key, const QString &value);

// Index of the first (or last, when `last` is true) line whose key is `key`
// (ASCII case-insensitive); -1 when none.
qsizetype find(const QStringList &lines, QStringView key, bool last = false);

// Replaces the first line whose key is `key` by `key=value`, or appends that line
// when none has it. Returns the index of the line.
qsizetype replaceOrAppend(QStringList &lines, const QString &key, const QString &value);

// Replaces every line whose key is `key` by `key=value`, or appends that line when
// none has it. Returns how many lines were replaced: 0 when the line was appended.
qsizetype replaceEveryOrAppend(QStringList &lines, const QString &key, const QString &value);

} // namespace SettingsLine
