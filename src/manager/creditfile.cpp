/*
 * Reads and writes the per-game credit files through SettingsLine and TextFile, and names and
 * locates those files in the credits folder. numberKeys drives both directions: apply divides each
 * stored value by perUnit and clamps it to the row's range, and lines multiplies it back, so a
 * value already in whole units and in range survives a round trip unchanged. load resolves the
 * file name without regard to case and passes its lines to apply. save writes lines() to the path
 * exactly as given.
 */
#include "manager/creditfile.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "manager/managermessages.h"

#include <algorithm>
#include <array>
#include <QFileInfo>
#include <span>

namespace {

// One key of a credit file: its member, the range of its control, and the unit the
// file stores (milliseconds for the delays, shown in seconds).
struct CreditKey
{
    const char *name;
    int CreditSettings::*member;
    int min;
    int max;
    int perUnit;
};

// Row order matters to lines(): the first three rows are written before START2CREDITS and the last
// two after it. Example: DELAYBEFOREINSERT 2500 gives 2 seconds by integer division, stays within
// 1..180 and is written back as 2000; a stored 0 would be raised to 1 second.
constexpr std::array<CreditKey, 5> numberKeys{{
    {"DELAYBEFOREINSERT", &CreditSettings::startDelay, 1, 180, 1000},
    {"CLICKDELAY", &CreditSettings::creditDelay, 0, 5, 1000},
    {"INACTIVITYTIME", &CreditSettings::inactivity, 10, 600, 1000},
    {"CREDITCOINCOUNTER1", &CreditSettings::coins1, 0, 10, 1},
    {"CREDITCOINCOUNTER2", &CreditSettings::coins2, 0, 10, 1},
}};

const QLatin1String start2CreditsKey("START2CREDITS");

} // namespace

bool CreditSettings::apply(const QStringList &fileLines, const QString &fileName, QString *error)
{
    // A key that appears on several lines is applied each time, so its last line wins; lines that
    // SettingsLine cannot split are skipped.
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        QString key;
        QString text;
        if (!SettingsLine::split(fileLines.at(i), &key, &text))
            continue;
        const CreditKey *found = nullptr;
        for (const CreditKey &row : numberKeys) {
            if (SettingsLine::sameKey(key, QString::fromLatin1(row.name)))
                found = &row;
        }
        // START2CREDITS sits outside the table because it is a flag: only the number 1 sets it,
        // and any other whole number clears it.
        const bool isStart2 = SettingsLine::sameKey(key, QString(start2CreditsKey));
        if (!found && !isStart2)
            continue;
        int value = 0;
        // The line number in the message is 1-based, and members set by earlier lines keep their
        // new values after the failure.
        if (!WholeNumber::read(WholeNumber::Rule::Decimal, text, &value)) {
            if (error)
                *error = WholeNumber::message(fileName, int(i + 1), key, text);
            return false;
        }
        if (isStart2)
            start2Credits = value == 1;
        else
            this->*(found->member) = std::clamp(value / found->perUnit, found->min, found->max);
    }
    return true;
}

QStringList CreditSettings::lines() const
{
    QStringList result;
    auto add = [&](const CreditKey &row) {
        result.append(
            SettingsLine::make(QLatin1String(row.name), QString::number(this->*(row.member) * row.perUnit)));
    };
    // The three delays, the player-2 start, then the two coin mechanisms.
    for (const CreditKey &row : std::span(numberKeys).first(3))
        add(row);
    result.append(
        SettingsLine::make(start2CreditsKey, start2Credits ? QStringLiteral("1") : QStringLiteral("0")));
    for (const CreditKey &row : std::span(numberKeys).last(2))
        add(row);
    return result;
}

bool CreditSettings::load(const QString &path, QString *error)
{
    const QString file = FrontEndPath::findCaseInsensitive(path);
    if (!QFileInfo::exists(file))
        return true;
    QStringList fileLines;
    if (!TextFile::read(file, &fileLines, error))
        return false;
    return apply(fileLines, file, error);
}

bool CreditSettings::save(const QString &path, QString *error) const
{
    return TextFile::write(path, lines(), error);
}

namespace CreditFile {

QString nameFor(const QString &gameEntry)
{
    const qsizetype dot = gameEntry.indexOf(QLatin1Char('.'));
    // With no dot the whole entry is kept: `pacman` gives `pacman.$$$`.
    return (dot < 0 ? gameEntry : gameEntry.left(dot)) + QStringLiteral(".$$$");
}

bool fileFor(const QString &creditsFolder, const QString &gameEntry, QString *path, QString *error)
{
    // Cleared first so that a refused name leaves *path empty; unlike apply, this writes *error
    // without testing it for null, so it must point to a string.
    path->clear();
    const QString name = nameFor(gameEntry);
    // The game's own name is checked too: an entry such as "..\\x.zip" would give
    // the file ".$$$", shared by every entry that starts with a dot.
    const QString game = name.chopped(4);
    QString reason;
    if (!SafeName::isSafe(game, &reason) || !SafeName::isSafe(name, &reason)) {
        *error =
            ManagerMessages::text(ManagerMessages::unsafeCreditName).arg(ShownText::cut(gameEntry), reason);
        return false;
    }
    *path = FrontEndPath::findCaseInsensitive(FrontEndPath::join(creditsFolder, name));
    return true;
}

QString defaultPath(const QString &creditsFolder)
{
    return FrontEndPath::findCaseInsensitive(
        FrontEndPath::join(creditsFolder, QStringLiteral("Default.$$$")));
}

QStringList games(const QString &romFolder)
{
    return FrontEndPath::listFiles(romFolder, QStringLiteral("*.zip"));
}

} // namespace CreditFile
