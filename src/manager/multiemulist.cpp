/*
 * Multi-emulator lines are split by the first occurrence of each mark and rebuilt by joining the
 * four fields with them. addFiles turns ROM file names into such lines, skipping any line the list
 * already holds without regard to case. retitled replaces only the title of a well-formed line.
 * MultiEmuOrigin reads an origin configuration's lines, then uses their ROMDIR and METADATADIR
 * values to list the ROM files and load the titles.
 */
#include "manager/multiemulist.h"

#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/metadatalines.h"
#include "common/settingsline.h"
#include "common/textfile.h"

#include <QFileInfo>
#include <QSet>

namespace MultiEmuList {

namespace {

const QLatin1String titleEnd("[:]");
const QLatin1String configEnd("[/]");
const QLatin1String reservedEnd("[;]");
// The marks that end a field, in the order of the line.
const QLatin1String separators[] = {titleEnd, configEnd, reservedEnd};

// The text between the first `from` (the start when empty) and the first `to`
// (the end when missing).
QString between(const QString &line, QLatin1String from, QLatin1String to)
{
    qsizetype start = 0;
    if (from.size() > 0) {
        const qsizetype at = line.indexOf(from);
        if (at < 0)
            return {};
        start = at + from.size();
    }
    // `to` is searched from the start of the line, not from `start`. A `to` lying before the end
    // of `from` therefore gives an empty field.
    const qsizetype end = line.indexOf(to);
    if (end < 0)
        return line.mid(start);
    // Example: between("A[:]cfg[/]x", "[:]", "[/]") gives "cfg".
    return end >= start ? line.mid(start, end - start) : QString();
}

} // namespace

QString reservedText()
{
    return QStringLiteral("futureuse");
}

Entry parse(const QString &line)
{
    Entry entry;
    entry.title = titleOf(line);
    entry.configPath = between(line, titleEnd, configEnd);
    entry.reserved = between(line, configEnd, reservedEnd);
    const qsizetype rom = line.indexOf(reservedEnd);
    // The ROM file is all that follows the first "[;]", trimmed, so any later marks stay in the
    // file name.
    entry.romFile = rom < 0 ? QString() : line.mid(rom + reservedEnd.size()).trimmed();
    return entry;
}

QString make(const Entry &entry)
{
    return entry.title + titleEnd + entry.configPath + configEnd + entry.reserved + reservedEnd +
           entry.romFile;
}

QString titleOf(const QString &line)
{
    const qsizetype end = line.indexOf(titleEnd);
    return end < 0 ? line : line.left(end);
}

QString codeOf(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.left(dot)).trimmed();
}

qsizetype addFiles(QStringList &list, const QStringList &files, const QString &originPath,
                   const QHash<QString, QString> &titles, const std::optional<QString> &appended)
{
    QSet<QString> present;
    present.reserve(list.size() + files.size());
    for (const QString &line : std::as_const(list))
        present.insert(line.toCaseFolded());
    qsizetype added = 0;
    for (const QString &file : files) {
        const QString code = codeOf(file);
        // A code missing from `titles` is its own title: "pacman.zip" gives the code and title
        // "pacman".
        QString title = titles.value(code, code);
        if (appended)
            title += QLatin1Char('(') + *appended + QLatin1Char(')');
        // A title from a metadata list may hold a separator, which would end the
        // title early and shift every other field of the line.
        for (const QLatin1String separator : separators)
            title.remove(separator);
        // Example: "pacman[:]<originPath>[/]futureuse[;]pacman.zip".
        const QString line = make({title, originPath, reservedText(), file});
        const QString key = line.toCaseFolded();
        if (present.contains(key))
            continue;
        present.insert(key);
        list.append(line);
        ++added;
    }
    return added;
}

QString separatorIn(const QString &text)
{
    for (const QLatin1String separator : separators) {
        if (text.contains(separator))
            return separator;
    }
    return {};
}

bool isWellFormed(const QString &line)
{
    qsizetype previous = -1;
    for (const QLatin1String separator : separators) {
        // Each mark must lie strictly after the previous one. A missing mark gives -1, which never
        // passes. "t[:]c[/]r[;]f" has its marks at 1, 5 and 9, so it passes.
        const qsizetype at = line.indexOf(separator);
        if (at <= previous)
            return false;
        previous = at;
    }
    return true;
}

QString retitled(const QString &line, const QString &title)
{
    // Only the title is replaced: a line the manager did not make would otherwise be
    // rebuilt into a longer, different line.
    const QString old = titleOf(line);
    if (!isWellFormed(line) || title.trimmed() == old.trimmed())
        return line;
    // The whole old title, with any spaces around it, is cut by its length. The rest of the line
    // from "[:]" on stays as it was.
    return title.trimmed() + line.mid(old.size());
}

} // namespace MultiEmuList

bool MultiEmuOrigin::load(const QString &path, const QString &frontEndFolder)
{
    // The file is resolved against the front-end folder, but m_path keeps the path as given. A
    // failed read returns before any member is touched.
    const QString file = FrontEndPath::resolve(path, frontEndFolder);
    QStringList lines;
    if (!QFileInfo(file).isFile() || !TextFile::read(file, &lines))
        return false;
    m_path = path;
    m_lines = lines;

    const QString romFolder = value(QStringLiteral("ROMDIR")).trimmed();
    // Without ROMDIR, m_romFolder and m_files keep what an earlier load set.
    if (!romFolder.isEmpty()) {
        m_romFolder = FrontEndPath::resolve(romFolder, frontEndFolder);
        m_files = FrontEndPath::listFiles(m_romFolder, QStringLiteral("*"));
    }

    // Titles are cleared first, so a missing or unreadable metadata list leaves none rather than
    // the previous origin's.
    m_titles.clear();
    const QString metadata = metadataListPath(value(QStringLiteral("METADATADIR")).trimmed(), frontEndFolder);
    QStringList titleLines;
    if (QFileInfo(metadata).isFile() && TextFile::read(metadata, &titleLines))
        m_titles = MetadataLines::multiEmulatorTitles(titleLines);
    return true;
}

QString MultiEmuOrigin::value(const QString &key) const
{
    // Only the first line with the key counts. A missing key gives an empty string.
    const qsizetype at = SettingsLine::find(m_lines, key);
    QString found;
    if (at >= 0)
        SettingsLine::split(m_lines.at(at), nullptr, &found);
    return found;
}
