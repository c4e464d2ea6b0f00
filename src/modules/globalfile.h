#pragma once

#include "common/configfile.h"
#include "common/diskfile.h"
#include "common/filerecord.h"
#include "modules/globalsettings.h"

#include <QString>
#include <QStringList>

// `global.cfg` of the plug'n play folder: the parameters every module shares.
// Slotwright reads and writes it with its own rules and order; the keys and value
// forms are those of the configuration files.

// Lays the file at `path` over `settings`, as the tab does at start: the
// orientation first goes back to "Vertical -->", and a key the file lacks keeps its
// value. A value that is not a whole number stops the read at its line (an AVGAIDX
// after the last line): what was applied before stays. *record, when given, keeps
// what the read saw, for the save that replaces the file.
ConfigReadResult LoadConfig(const QString &path, GlobalSettings &settings, QString *error = nullptr,
                            FileRecord *record = nullptr);

// The lines "Sauvegarder" writes for `settings`, in the file's order.
QStringList globalLines(const GlobalSettings &settings);

// Rewrites the whole file at `path` (whole and atomic). Keys the file held that the
// tab does not show are not carried over. `record` names what LoadConfig read: a file
// that could not be read, or that changed since, is not replaced (see DiskFile).
bool SaveConfig(const QString &path, const GlobalSettings &settings, QString *error = nullptr,
                FileRecord *record = nullptr, const DiskFile::SaveRules &rules = {});
