#pragma once

#include <QString>
#include <QStringView>

// Whole numbers in cabinet files. Each file format keeps the rule its readers have
// always applied, because the front end reads the same files with the same rules:
// a number one of our tools took and the front end refused (or read otherwise)
// would change what the cabinet shows. The rules stand here side by side so that
// every difference is deliberate, and every reader reports a bad number in the same
// words.
namespace WholeNumber {

enum class Rule
{
    // Configuration files and `global.cfg`: blanks before the number, a sign, then
    // decimal digits or hexadecimal after `$` or `0x`, within 32 bits. These files
    // store colours as 32-bit values and cabinets edited by hand write them in
    // hexadecimal, so `$FFFFFFFF` reads as -1 and `$FF000008` as the system colour
    // -16777208; a blank after the number is refused.
    Settings,
    // `layout.cfg` and the LED files (animation scripts, board files): decimal
    // digits only, with a sign and blanks on either side. These formats hold
    // coordinates, sizes, profiles and times that the tools always write in
    // decimal, and the front end reads their fields as decimal numbers: `$10` or
    // `0x10` there is a mistake to report, not a number.
    Decimal,
};

// Reads `text` by the rule; false, and *value left alone, when it is no whole
// number of that rule or does not fit in 32 bits.
bool read(Rule rule, QStringView text, int *value);

// Where a value stands, for a message: `Line 12 of "C:\Zorbit\mame.cfg", FONTRATIO`.
// The file is left out when empty (a script played from the editor), the line when
// 0; `keyOrCommand` names the key or the script command.
QString place(const QString &file, int line, const QString &keyOrCommand);

// `"abc" is not a valid whole number`
QString notValid(const QString &value);

// The message every reader gives for a value that is not a whole number:
// `Line 12 of "C:\Zorbit\mame.cfg", FONTRATIO: "abc" is not a valid whole number.`
QString message(const QString &file, int line, const QString &keyOrCommand, const QString &value);

} // namespace WholeNumber
