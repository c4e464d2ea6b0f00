/*
 * Three separate parsers of the same line format that share no code, so trimming, case and quote
 * handling differ from one function to the next.
 */
#include "common/metadatalines.h"

namespace MetadataLines {

Translation editorEntry(const QString &line)
{
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return {QString(), line.left(line.size() - 1).trimmed()};
    const QString afterQuote = line.mid(quote + 1);
    // Trimming comes after the last character is dropped: `pacman"Pac-Man" ` keeps its closing
    // quote in the title, because the blank is what gets dropped.
    return {line.left(quote).trimmed(), afterQuote.left(afterQuote.size() - 1).trimmed()};
}

QHash<QString, QString> multiEmulatorTitles(const QStringList &lines)
{
    QHash<QString, QString> titles;
    for (const QString &line : lines) {
        const qsizetype quote = line.indexOf(QLatin1Char('"'));
        if (quote < 0)
            continue;
        const QString code = line.left(quote).trimmed();
        if (titles.contains(code))
            continue;
        const QString title = line.mid(quote + 1).trimmed();
        // Here trimming comes first, so `Pac-Man" ` still loses its closing quote.
        titles.insert(code, title.left(title.size() - 1));
    }
    return titles;
}

QHash<QString, QString> lampwrightTitles(const QStringList &lines)
{
    QHash<QString, QString> titles;
    // Starts at 1: the header line is never read as a game.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            continue;
        const QString code = line.left(open).trimmed().toLower();
        if (!titles.contains(code))
            titles.insert(code, line.mid(open + 1, close - open - 1));
    }
    return titles;
}

} // namespace MetadataLines
