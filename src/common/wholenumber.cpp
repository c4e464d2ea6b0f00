/*
 * Reads whole numbers from text by one of two rules and builds the message used for a value that
 * is not one. The Settings rule takes blanks, a sign, and decimal or hexadecimal digits within 32
 * bits. The Decimal rule reads plain decimal numbers directly and leaves every other form to
 * QString's conversion. place and notValid are the two halves that message joins.
 */
#include "common/wholenumber.h"

#include "common/commonmessages.h"

#include <limits>
#include <QDir>

namespace WholeNumber {

namespace {

bool readSettings(QStringView text, int *value)
{
    qsizetype i = 0;
    // Only spaces are skipped, not tabs, and nothing is skipped after the number.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < text.size() && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    const QStringView digits = text.mid(i);
    if (digits.isEmpty())
        return false;
    // Every remaining character must be a digit of the base, so "12 " or "1-2" is refused before
    // conversion.
    for (QChar c : digits) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexDigit = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                              (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hexDigit))
            return false;
    }
    bool ok = false;
    // A magnitude too large for 64 bits sets ok to false here.
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong number = negative ? -magnitude : magnitude;
    // Hexadecimal stands for the 32 bits of a colour, so $FF000008 is negative.
    if (base == 16 && !negative && number <= std::numeric_limits<quint32>::max()) {
        *value = int(quint32(number));
        return true;
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *value = int(number);
    return true;
}

bool readDecimal(QStringView text, int *value)
{
    // A layout or an LED file holds thousands of plain numbers ("-12", "255"): those
    // are read here at once, anything else by the full rule below.
    const qsizetype sign = !text.isEmpty() && text.front() == QLatin1Char('-') ? 1 : 0;
    // Nine digits at most, so the largest value, 999999999, cannot overflow an int. For "-12",
    // sign is 1 and the loop builds 12, which returns -12.
    if (text.size() > sign && text.size() - sign <= 9) {
        int number = 0;
        qsizetype i = sign;
        for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
            number = number * 10 + (text.at(i).unicode() - u'0');
        if (i == text.size()) {
            *value = sign ? -number : number;
            return true;
        }
    }
    // A plus sign, blanks or a tenth digit end up here.
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok)
        *value = number;
    return ok;
}

} // namespace

bool read(Rule rule, QStringView text, int *value)
{
    switch (rule) {
    case Rule::Settings:
        return readSettings(text, value);
    case Rule::Decimal:
        return readDecimal(text, value);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QString place(const QString &file, int line, const QString &keyOrCommand)
{
    QString where;
    // A line of 0 or below is left out.
    if (line > 0)
        where = CommonMessages::text(CommonMessages::line).arg(line);
    if (!file.isEmpty()) {
        const QString quoted = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(file));
        where =
            where.isEmpty() ? quoted : CommonMessages::text(CommonMessages::lineOfFile).arg(where, quoted);
    }
    if (keyOrCommand.isEmpty())
        return where;
    return where.isEmpty() ? keyOrCommand : where + QStringLiteral(", ") + keyOrCommand;
}

QString notValid(const QString &value)
{
    return CommonMessages::text(CommonMessages::notWholeNumber).arg(value);
}

QString message(const QString &file, int line, const QString &keyOrCommand, const QString &value)
{
    return place(file, line, keyOrCommand) + QStringLiteral(": ") + notValid(value) + QLatin1Char('.');
}

} // namespace WholeNumber
