#pragma once

#include "common/diskfile.h"
#include "common/filerecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of layout.cfg. The front end keeps the lines of a layout from being
// edited by hand with a byte shift that depends on the line number; line 0, the
// generation tag, stays readable. Today's layouts are generation 2; layouts of
// front ends up to 0.15 are generation 1 and shift by the line number itself.
namespace LayoutFile {

// The shift of line n is (n mod Modulus) + Offset, between 5 and 10: a shift in
// that range never turns TAB or a byte from 32 to 255 into CR or LF, so every line
// a layout can hold survives a write and a read. The front end uses the same pair.
constexpr int Modulus = 6;
constexpr int Offset = 5;

QString tagLine(); // "LQX=0119990101"

// The generation a tag line announces (key "LQX" in any case; a value starting
// with "01" is generation 2, any other value generation 1), or 0 when `line` is
// not a tag line.
int tagGeneration(const QString &line);

QByteArray Crypte(QByteArray line, int lineNumber);
QByteArray DeCrypte(QByteArray line, int lineNumber, int generation);

// Reads layout.cfg (found without regard to case) and unscrambles it as the front
// end does: lines after a tag line are unscrambled by the tag's generation; a file
// without a tag is generation 1 and plain text. *record, when given, keeps what was
// read, for the save that will replace the file.
bool readLines(const QString &path, QStringList *lines, int *generation, QString *error,
               FileRecord *record = nullptr);
// The same, for the bytes of such a file.
QStringList decodeLines(const QByteArray &bytes, int *generation);

// The bytes of a generation-2 file holding these lines: line 0 as it is, every
// later line scrambled, each ended by CR LF. Refuses a line that holds a character
// Windows-1252 cannot store, a line break or another control character (TAB is
// allowed): such a line would not come back as written.
bool encode(const QStringList &lines, QByteArray *bytes, QString *error, const QString &fileName = {});

// encode, then writes the file whole; nothing is written when a line is refused.
// `record` names what was read of the file: a file changed on the disk since is
// refused (record->refused says so), unless the rules say to overwrite it.
bool writeLines(const QString &path, const QStringList &lines, QString *error, FileRecord *record = nullptr,
                const DiskFile::SaveRules &rules = {});

} // namespace LayoutFile
