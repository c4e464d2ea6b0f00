#pragma once

#include <QString>

class QWidget;
struct LanguageFiles;
struct LanguageTargets;

// The language step a tool runs once at start: the path remembered in its pointer
// file, or else the one chosen in "Select Language" (shown modally over `parent`);
// the bare name of the French file keeps the built-in texts, any other path is
// applied with `Translate`. Returns the path that was used.
QString runLanguageStep(QWidget *parent, const QString &startFolder, const LanguageFiles &files,
                        const LanguageTargets &targets);
