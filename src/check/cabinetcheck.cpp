/*
 * Walks a front-end folder from config.zorbit outwards and records findings, each a level, a shown
 * file, a line and message keys with arguments, about folders, game, menu and metadata lists,
 * layouts, plug-ins, credits, modules, multi-configuration sets, LED-Wiz and GP-Wiz files and
 * language pointers. run clears the findings and starts the walk; checkConfiguration recurses
 * through menus and multi-emulator lists, and m_configStack stops a loop while per-path sets keep
 * each configuration, list, layout and set to one check. Every file goes through readChecked,
 * which refuses what the tools refuse and judges a file's bytes once. Folder listings are cached
 * by absolute path and report odd names the first time they are listed. add keeps only the first
 * findings of a kind in a file and folds the rest into one counting finding.
 */
#include "check/cabinetcheck.h"

#include "common/commonmessages.h"
#include "common/configfile.h"
#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "common/languagechoice.h"
#include "common/messageslots.h"
#include "common/metadatalines.h"
#include "common/nativename.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "hardware/gpwiz.h"
#include "hardware/wiringmap.h"
#include "layout/fixedfiles.h"
#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "manager/creditfile.h"
#include "manager/managermessages.h"
#include "manager/metadatalist.h"
#include "manager/multiemulist.h"
#include "manager/plugins.h"
#include "modules/globalfile.h"
#include "modules/globalsettings.h"
#include "wizard/multiconfset.h"

#include <algorithm>
#include <iterator>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

using Level = CheckFinding::Level;
using Kind = CabinetCheck::Kind;
namespace M = ManagerMessages;

namespace {

// Only lead bytes and continuation bytes are checked. An empty or all-ASCII input returns false,
// because no multi-byte sequence is ever seen.
bool looksLikeUtf8(const QByteArray &bytes)
{
    // Text saved as UTF-8 by an editor: every byte above 127 is part of a valid
    // sequence, and there is at least one. Windows-1252 text almost never is.
    bool multiByte = false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char c = data[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int follow = 0;
        // 0xC0 and 0xC1 are refused as two-byte leads, since they could only encode ASCII. Leads
        // above 0xF4 are refused as past the last four-byte range. Anything else above 127 that is
        // no lead, such as a lone continuation byte, makes the whole input fail.
        if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            follow = 1;
        else if ((c & 0xF0) == 0xE0)
            follow = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        // The bytes C3 A9 give follow 1, A9 & 0xC0 is 0x80, and i moves on by 2. A sequence cut
        // off at the end of the input fails through the size test.
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= size || (data[i + k] & 0xC0) != 0x80)
                return false;
        }
        multiByte = true;
        i += follow + 1;
    }
    return multiByte;
}

// The first line (1-based) that ends with LF alone or CR alone, and how many do;
// 0 when every line ends with CR LF.
int firstLoneLineEnd(const QByteArray &bytes, int *count)
{
    // line counts line ends seen, so it names the line that a lone end closes.
    int line = 1;
    int first = 0;
    *count = 0;
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        // CR LF is one line end: the LF is skipped so that it is not counted again as a lone one.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
            ++i;
            ++line;
        } else if (c == '\r' || c == '\n') {
            if (first == 0)
                first = line;
            ++*count;
            ++line;
        }
    }
    return first;
}

// The key of every cache and done-set in the check. The path is made absolute against the current
// folder; links are not followed, so two links to one file are two keys.
QString canonical(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// On the name's own bytes, which Qt's file classes cannot address when they are no
// UTF-8; links followed.
bool isFolder(const QString &path)
{
    // Value-initialised so that no field is read uninitialised; a failed stat, for a missing path
    // among others, gives false.
    struct stat st
    {
    };
    return ::stat(NativeName::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Like isFolder, but true only for a regular file, reached through links too.
bool isPlainFile(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(NativeName::encode(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The entries of a list seen so far, compared without regard to case, kept as their
// places in the list's bytes: as strings, a list of a million games would take many
// times its size again.
class SeenEntries
{
public:
    // Keeps a reference: the bytes must outlive this object, and a place below 0 is the only kind
    // that owns a copy.
    explicit SeenEntries(const QByteArray &bytes) : m_bytes(bytes) {}

    // False when an entry equal to `lower` (the entry of `line` in lower case) was
    // seen before; true, and it is remembered, otherwise.
    bool insert(QByteArrayView line, const QString &lower)
    {
        // Equal hashes only narrow the search; each candidate is decoded from its place and
        // compared in lower case, so a hash collision is never taken for a twin.
        const size_t key = qHash(lower);
        for (auto it = m_places.constFind(key); it != m_places.cend() && it.key() == key; ++it) {
            if (TextFile::decode(bytesAt(*it)).toLower() == lower)
                return false;
        }
        const char *begin = m_bytes.constData();
        // A view into the list's own bytes is stored as an offset and a length, and costs no copy.
        if (line.constData() >= begin && line.constData() + line.size() <= begin + m_bytes.size()) {
            m_places.insert(key, {line.constData() - begin, line.size()});
        } else {
            // A last line without a line end comes from elsewhere than the bytes.
            m_places.insert(key, {-1 - m_kept.size(), line.size()});
            m_kept.append(line.toByteArray());
        }
        return true;
    }

private:
    struct Place
    {
        qsizetype at; // in the bytes; below 0, -1 - the index in m_kept
        qsizetype size;
    };

    // The length of a kept line is the copy's own; place.size is used only for views into the
    // bytes.
    QByteArrayView bytesAt(const Place &place) const
    {
        if (place.at < 0)
            return m_kept.at(-1 - place.at);
        return QByteArrayView(m_bytes.constData() + place.at, place.size);
    }

    const QByteArray &m_bytes;
    QMultiHash<size_t, Place> m_places;
    QList<QByteArray> m_kept;
};

} // namespace

// Each argument fills the next place marker of the text in turn, so arguments are stored in the
// order the message numbers them.
QString CheckFinding::messageText() const
{
    QString text = ManagerMessages::text(message);
    for (const QString &argument : arguments)
        text = text.arg(argument);
    return text;
}

// Advice texts take no arguments.
QString CheckFinding::adviceText() const
{
    return ManagerMessages::text(advice);
}

namespace {
// Indexed by the level's value, so the names follow the enumerators of Level in order; levelName
// relies on that for its lookup.
const QLatin1String levelNames[] = {QLatin1String("error"), QLatin1String("warning"), QLatin1String("note")};
}

QString CheckFinding::levelName(Level level)
{
    return levelNames[int(level)];
}

bool CheckFinding::levelFromName(const QString &name, Level *level)
{
    // Three names, one for each level. A name that matches none, compared case and all, leaves
    // *level untouched and returns false.
    for (int i = 0; i < 3; ++i) {
        if (name == levelNames[i]) {
            *level = Level(i);
            return true;
        }
    }
    return false;
}

namespace {

// One row of kindRows. FolderMissing and OptionalFolderMissing share their texts and differ only
// in level.
struct Row
{
    Level level;
    QLatin1String message;
    QLatin1String advice;
};

// The level and the texts of each kind, in the order of the kinds.
const Row kindRows[] = {
    {Level::Error, M::checkConfigMissing, M::checkConfigMissingDo},
    {Level::Error, M::checkConfigUnreadable, M::checkConfigUnreadableDo},
    {Level::Error, M::checkFolderMissing, M::checkFolderMissingDo},
    {Level::Warning, M::checkFolderMissing, M::checkFolderMissingDo},
    {Level::Note, M::checkFolderOnOtherSystem, M::checkFolderOnOtherSystemDo},
    {Level::Error, M::checkListUnreadable, M::checkListUnreadableDo},
    {Level::Warning, M::checkGameMissing, M::checkGameMissingDo},
    {Level::Warning, M::checkGameTwice, M::checkGameTwiceDo},
    {Level::Warning, M::checkNoFileAmongGames, M::checkNoFileAmongGamesDo},
    {Level::Error, M::checkMenuLoop, M::checkMenuLoopDo},
    {Level::Error, M::checkMultiEmuLine, M::checkMultiEmuLineDo},
    {Level::Warning, M::checkMetadataUnsorted, M::checkMetadataUnsortedDo},
    {Level::Warning, M::checkMetadataTwice, M::checkMetadataTwiceDo},
    {Level::Error, M::checkLayoutMissing, M::checkLayoutMissingDo},
    {Level::Error, M::checkLayoutUnreadable, M::checkLayoutUnreadableDo},
    {Level::Error, M::checkLayoutFileMissing, M::checkLayoutFileMissingDo},
    {Level::Note, M::checkLayoutFileUnused, M::checkLayoutFileUnusedDo},
    {Level::Note, M::checkProtectedPicture, M::checkProtectedPictureDo},
    {Level::Error, M::checkLampwrightUnreadable, M::checkLampwrightUnreadableDo},
    {Level::Warning, M::checkLedFolderMissing, M::checkLedFolderMissingDo},
    {Level::Error, M::checkBoardLine, M::checkBoardLineDo},
    {Level::Error, M::checkLedFileUnreadable, M::checkLedFileUnreadableDo},
    {Level::Warning, M::checkLedControlUnwired, M::checkLedControlUnwiredDo},
    {Level::Error, M::checkGpWizUnreadable, M::checkGpWizUnreadableDo},
    {Level::Error, M::checkGpWizLine, M::checkGpWizLineDo},
    {Level::Error, M::checkPluginUnusable, M::checkPluginUnusableDo},
    {Level::Error, M::checkPluginMissing, M::checkPluginMissingDo},
    {Level::Warning, M::checkPluginParametersMissing, M::checkPluginParametersMissingDo},
    {Level::Error, M::checkCreditUnreadable, M::checkCreditUnreadableDo},
    {Level::Warning, M::checkModulePictureMissing, M::checkModulePictureMissingDo},
    {Level::Error, M::checkGlobalUnreadable, M::checkGlobalUnreadableDo},
    {Level::Warning, M::checkLanguageMissing, M::checkLanguageMissingDo},
    {Level::Error, M::checkMultiConfUnreadable, M::checkMultiConfUnreadableDo},
    {Level::Warning, M::checkLoneLineEnd, M::checkLoneLineEndDo},
    {Level::Warning, M::checkUtf8Text, M::checkUtf8TextDo},
    {Level::Warning, M::checkByteOrderMark, M::checkByteOrderMarkDo},
    {Level::Warning, M::checkUnsafeName, M::checkUnsafeNameDo},
    {Level::Error, M::checkCaseTwins, M::checkCaseTwinsDo},
    {Level::Warning, M::checkRawName, M::checkRawNameDo},
    {Level::Note, M::checkMoreOfKind, M::checkMoreOfKindDo}, // takes the level of its kind
};
// A kind added without its row stops the build, and MoreOfAKind must remain the last kind, since
// the count is taken from it.
static_assert(std::size(kindRows) == size_t(Kind::MoreOfAKind) + 1, "one row per kind of finding");

} // namespace

CabinetCheck::CabinetCheck(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder)) {}

CabinetCheck::~CabinetCheck() = default;

// Counts findings as listed: a counting finding is one finding, at the level of the kind it
// counts.
int CabinetCheck::count(Level level) const
{
    return int(std::count_if(m_findings.cbegin(), m_findings.cend(),
                             [level](const CheckFinding &finding) { return finding.level == level; }));
}

QList<CheckFinding> CabinetCheck::sortedFindings() const
{
    QList<CheckFinding> sorted = m_findings;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CheckFinding &a, const CheckFinding &b) {
        const int byFile = a.file.compare(b.file, Qt::CaseInsensitive);
        if (byFile != 0)
            return byFile < 0;
        return a.line < b.line;
    });
    return sorted;
}

namespace {

CheckFinding makeFinding(Kind kind, const QString &file, int line, const QStringList &arguments)
{
    const Row &row = kindRows[int(kind)];
    CheckFinding finding;
    finding.level = row.level;
    finding.file = file;
    finding.line = line;
    finding.message = row.message;
    finding.advice = row.advice;
    for (const QString &argument : arguments)
        finding.arguments.append(ShownText::cut(argument));
    return finding;
}

} // namespace

void CabinetCheck::add(Kind kind, const QString &file, int line, const QStringList &arguments)
{
    // Past the first findings of a kind in a file, one finding counts the rest: it
    // stands where the first one left out would, and shows it.
    const QString key = QString::number(int(kind)) + QLatin1Char('|') + file;
    // Counted per kind and per shown file, so the same kind in another file starts again at 1.
    const int count = ++m_ofAKind[key];
    if (count <= listedOfAKind) {
        m_findings.append(makeFinding(kind, file, line, arguments));
        return;
    }
    // With listedOfAKind at N, calls 1 to N are listed. Call N+1 adds a MoreOfAKind finding with
    // arguments "1" and the text of the finding it replaces, at that finding's line, and remembers
    // where it stands. Call N+2 only turns that first argument into "2".
    const qsizetype leftOut = count - listedOfAKind;
    if (leftOut == 1) {
        CheckFinding more =
            makeFinding(Kind::MoreOfAKind, file, line,
                        {QString::number(leftOut), makeFinding(kind, file, line, arguments).messageText()});
        // The row of MoreOfAKind says Note; the counting finding takes the level of the kind
        // instead, so count and sorting by level treat it like the findings it stands for.
        more.level = kindRows[int(kind)].level;
        m_leftOut.insert(key, m_findings.size());
        m_findings.append(more);
        return;
    }
    // The index stays valid because findings are only appended between the clearing in run and
    // here.
    m_findings[m_leftOut.value(key)].arguments[0] = QString::number(leftOut);
}

QString CabinetCheck::shown(const QString &path) const
{
    // A path inside the front-end folder is shown relative to it, for example roms/games.lst. One
    // outside would begin with "..", and an absolute path is shown then instead.
    const QString absolute = canonical(path);
    const QString relative = QDir(m_frontEndFolder).relativeFilePath(absolute);
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return absolute;
    return relative;
}

bool CabinetCheck::stopped()
{
    // Relaxed order: only the flag itself is read, nothing else is ordered by it. Each loop that
    // asks ends early, and run then reports the check as cancelled.
    return m_cancelled.load(std::memory_order_relaxed);
}

const CabinetCheck::Folder &CabinetCheck::folder(const QString &path)
{
    // Cached by absolute path. A missing folder is cached too, with exists false and no names, so
    // later calls neither touch the disk nor report anything again.
    const QString key = canonical(path);
    const auto found = m_folders.constFind(key);
    if (found != m_folders.cend())
        return *found;
    Folder listing;
    listing.path = key;
    listing.exists = isFolder(key);
    if (listing.exists) {
        // Names as the disk keeps them: one copied from a Windows disk may hold bytes
        // that are no UTF-8, which Qt's folder listing would turn into another name.
        QStringList entries = NativeName::entries(key);
        // Without case first, then by code units, so twins always come in one order: "ROM.zip"
        // sorts before "rom.zip", is kept in names, and "rom.zip" is reported as its twin.
        std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
            const int order = a.compare(b, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a < b;
        });
        listing.names.reserve(entries.size());
        for (const QString &name : std::as_const(entries)) {
            const QString entryPath = key + QLatin1Char('/') + name;
            const QString lower = name.toLower();
            // names maps a lower-case name to the name as the disk spells it, for folders as well
            // as files.
            const auto twin = listing.names.constFind(lower);
            // On Windows, where the front end runs, the second name replaces the first.
            if (twin != listing.names.cend())
                add(Kind::CaseTwins, shown(entryPath), 0, {*twin, name});
            else
                listing.names.insert(lower, name);
            QString reason;
            // A raw name is reported with its decoded form beside it; only a name without raw
            // bytes is tested for safety, so one entry gets at most one of the two findings.
            if (NativeName::hasRawBytes(name))
                add(Kind::RawName, shown(entryPath), 0, {name, TextFile::decode(NativeName::encode(name))});
            else if (!SafeName::isSafe(name, &reason))
                add(Kind::UnsafeName, shown(entryPath), 0, {name, reason});
            // files holds plain files only, for the checks that walk a folder's files; names holds
            // every entry.
            if (isPlainFile(entryPath))
                listing.files.append(name);
        }
    }
    return *m_folders.insert(key, listing);
}

QString CabinetCheck::fileIn(const QString &folderPath, const QString &name)
{
    // The look-up ignores case and answers with the disk's own spelling. It finds folders too,
    // which is how the plugnplay folder is found. An empty result means the name is absent or the
    // folder is missing.
    const Folder &listing = folder(folderPath);
    const auto found = listing.names.constFind(name.toLower());
    if (found == listing.names.cend())
        return {};
    return listing.path + QLatin1Char('/') + *found;
}

QString CabinetCheck::resolveFolder(const QString &stored) const
{
    return FrontEndPath::resolve(stored, m_frontEndFolder);
}

bool CabinetCheck::readChecked(const QString &path, QByteArray *bytes, qsizetype *lineCount, QString *error)
{
    QString message;
    // A file that cannot be read at all passes its message on and is neither counted nor judged.
    if (!TextFile::readBytes(path, bytes, &message)) {
        if (error)
            *error = message;
        return false;
    }
    // Counts every successful read, repeats of the same file included; the progress callback hears
    // of every 500th.
    ++m_filesRead;
    if (m_progress && m_filesRead % 500 == 0)
        m_progress(m_filesRead);
    // What the tools refuse to read, the check says they cannot read; the lines are
    // counted before any is made, so that a file of millions of blank lines takes
    // no more than its bytes.
    qsizetype count = 0;
    TextFile::ReadNotes notes;
    // Only counts the lines and fills notes; no line is decoded here.
    TextFile::splitLines(
        *bytes, [&count](QByteArrayView) { ++count; }, &notes);
    QString refusal;
    // Wide text is refused before the line count is looked at, so a wide file is reported as wide
    // however many lines it has.
    if (TextFile::isWideText(*bytes))
        refusal = CommonMessages::text(CommonMessages::wideText);
    else if (count > TextFile::maxLines)
        refusal = CommonMessages::text(CommonMessages::tooManyLines).arg(TextFile::maxLines);
    if (!refusal.isEmpty()) {
        if (error)
            *error =
                CommonMessages::text(CommonMessages::cannotOpen).arg(QDir::toNativeSeparators(path), refusal);
        return false;
    }
    // Set only on success, and only when the caller asked for it.
    if (lineCount)
        *lineCount = count;
    // Each file's bytes are judged once, however many configurations name it.
    const QString key = canonical(path);
    // A file named by several configurations is read and refused each time, but its line ends and
    // encoding are reported once.
    if (m_filesDone.contains(key))
        return true;
    m_filesDone.insert(key);
    int lone = 0;
    // Reported at the first line with a lone end, with the count of all of them as the argument.
    if (const int line = firstLoneLineEnd(*bytes, &lone); line > 0)
        add(Kind::LoneLineEnd, shown(path), line, {QString::number(lone)});
    if (notes.byteOrderMark)
        add(Kind::ByteOrderMark, shown(path), 1);
    else if (looksLikeUtf8(*bytes))
        add(Kind::Utf8Text, shown(path), 0);
    return true;
}

bool CabinetCheck::readText(const QString &path, QStringList *lines, QString *error)
{
    QByteArray bytes;
    if (!readChecked(path, &bytes, nullptr, error))
        return false;
    *lines = TextFile::decodeLines(bytes);
    return true;
}

bool CabinetCheck::run(QString *error)
{
    // Only the findings and their counters are cleared; the folder cache and the done-sets are
    // kept.
    m_findings.clear();
    m_ofAKind.clear();
    m_leftOut.clear();
    m_filesRead = 0;
    // Without the front-end folder nothing else can be checked, and no finding is added.
    if (!QFileInfo(m_frontEndFolder).isDir()) {
        *error = M::text(M::checkNoFolder).arg(ShownText::cut(QDir::toNativeSeparators(m_frontEndFolder)));
        return false;
    }
    // Found without regard to case and read through readText, so the pointer file's own bytes are
    // judged too.
    const QString pointer = fileIn(m_frontEndFolder, QStringLiteral("config.zorbit"));
    QStringList lines;
    if (pointer.isEmpty() || !readText(pointer, &lines)) {
        *error = M::text(M::checkNoStartup);
        return false;
    }
    QString startup;
    ReadStartupPointer(m_frontEndFolder, &startup);
    checkConfiguration(startup, QStringLiteral("config.zorbit"), 1);

    // Modules are configurations the front end starts too.
    checkModules();
    // Multi-configuration sets kept beside the front end.
    for (const QString &name : folder(m_frontEndFolder).names) {
        if (stopped())
            break;
        const QString path = m_frontEndFolder + QLatin1Char('/') + name;
        if (isFolder(path) && !fileIn(path, QStringLiteral("Tree.multiconf")).isEmpty())
            checkMultiConfSet(path);
    }
    checkLedWiz();
    checkGpWiz();
    checkLanguagePointers();
    // A last report with the full count, since reports otherwise come only at each 500th file.
    if (m_progress)
        m_progress(m_filesRead);
    // Cancellation is reported once every step has returned, each having stopped early.
    if (stopped()) {
        *error = M::text(M::checkCancelled);
        return false;
    }
    return true;
}

void CabinetCheck::checkConfiguration(const QString &stored, const QString &pointingFile, int pointingLine)
{
    if (stopped())
        return;
    // An empty stored path is reported as a missing configuration at the line that names it.
    if (stored.isEmpty()) {
        add(Kind::ConfigMissing, pointingFile, pointingLine, {stored});
        return;
    }
#ifndef Q_OS_WIN
    // A second character ':' marks a drive letter, such as C:\cab\main.cfg. Off Windows it cannot
    // be found, so it gets a note and is not looked up.
    if (stored.size() > 1 && stored.at(1) == QLatin1Char(':')) {
        add(Kind::FolderOnOtherSystem, pointingFile, pointingLine, {stored});
        return;
    }
#endif
    const QString path = FrontEndPath::resolve(stored, m_frontEndFolder);
    // A folder, or anything else that is no regular file, counts as missing.
    if (!isPlainFile(path)) {
        add(Kind::ConfigMissing, pointingFile, pointingLine, {stored});
        return;
    }
    const QString key = canonical(path);
    // The stack holds only the chain of configurations whose lists are being walked. When menu A
    // lists B and B lists A, B is checked from A, then A is met on the stack and the loop is
    // reported at B's menu line.
    if (m_configStack.contains(key)) {
        add(Kind::MenuLoop, pointingFile, pointingLine, {QFileInfo(path).fileName()});
        return;
    }
    // Tested after the stack, so a loop is still reported though A is done; a second mention
    // without a loop adds nothing.
    if (m_configsDone.contains(key))
        return;
    m_configsDone.insert(key);

    const QString file = shown(path);
    QStringList lines;
    QString error;
    // readText judges the file's bytes; ReadConfigFile then parses the settings, and either
    // failure ends the check of this configuration.
    if (!readText(path, &lines, &error)) {
        add(Kind::ConfigUnreadable, file, 0, {error});
        return;
    }
    ConfigSettings settings(m_frontEndFolder);
    if (ReadConfigFile(path, settings, &error) != ConfigReadResult::Read) {
        add(Kind::ConfigUnreadable, file, 0, {error});
        return;
    }
    // The lists are checked from their own files: their lines need no second copy.
    settings.gameList = QStringList();
    settings.metadataList = QStringList();
    checkFolders(settings, file, lines);
    checkExclusionList(settings, file);
    checkMetadata(settings);
    checkPlugins(settings, path);
    const QString layoutStored = settings.text(ConfigKey::TEMPLATEDIR);
    if (!layoutStored.isEmpty())
        checkLayout(resolveFolder(layoutStored), file);
    const QString creditsStored = settings.text(ConfigKey::CREDITSDIR);
    if (!creditsStored.isEmpty())
        checkCredits(resolveFolder(creditsStored));
    // A selector's menu may be a generated list of a multi-configuration set.
    const QString configFolder = QFileInfo(path).absolutePath();
    if (!fileIn(configFolder, QStringLiteral("Tree.multiconf")).isEmpty())
        checkMultiConfSet(configFolder);

    // Pushed only around the game list, where the recursion happens; the folder, layout, plug-in
    // and credit checks above run before this configuration joins the chain.
    m_configStack.append(key);
    checkGameList(settings, file);
    m_configStack.removeLast();
}

void CabinetCheck::checkFolders(const ConfigSettings &settings, const QString &file, const QStringList &lines)
{
    struct FolderKey
    {
        ConfigKey key;
        const char *name;
        bool needed; // the front end shows nothing without it
    };
    static const FolderKey keys[] = {
        {ConfigKey::ROMDIR, "ROMDIR", true},
        {ConfigKey::TEMPLATEDIR, "TEMPLATEDIR", true},
        {ConfigKey::SNAPDIR, "SNAPDIR", false},
        {ConfigKey::MARQUEEDIR, "MARQUEEDIR", false},
        {ConfigKey::SNAPVIDEODIR, "SNAPVIDEODIR", false},
        {ConfigKey::METADATADIR, "METADATADIR", false},
        {ConfigKey::CREDITSDIR, "CREDITSDIR", false},
        {ConfigKey::PLUGINDIR, "PLUGINDIR", false},
        {ConfigKey::SCREENSAVERDIR, "SCREENSAVERDIR", false},
    };
    for (const FolderKey &folderKey : keys) {
        const QString stored = settings.text(folderKey.key);
        if (stored.isEmpty())
            continue;
        const QString prefix = QLatin1String(folderKey.name) + QLatin1Char('=');
        // The finding's line is the first line beginning with KEY=, matched without case, counted
        // from 1.
        const auto at = std::find_if(lines.cbegin(), lines.cend(), [&prefix](const QString &text) {
            return text.startsWith(prefix, Qt::CaseInsensitive);
        });
        // A key the file lacks is the manager's default, not the cabinet's choice.
        if (at == lines.cend())
            continue;
        const int line = int(at - lines.cbegin()) + 1;
#ifndef Q_OS_WIN
        if (stored.size() > 1 && stored.at(1) == QLatin1Char(':')) {
            add(Kind::FolderOnOtherSystem, file, line, {stored});
            continue;
        }
#endif
        // Missing folders are cached, so one shared by many configurations is looked up once but
        // reported for each file that names it. A needed folder is an error, any other a warning.
        if (!folder(resolveFolder(stored)).exists)
            add(folderKey.needed ? Kind::FolderMissing : Kind::OptionalFolderMissing, file, line,
                {QLatin1String(folderKey.name), stored});
    }
}

void CabinetCheck::checkGameList(const ConfigSettings &settings, const QString &file)
{
    // With the flag off no list is looked at, whatever GAMELIST says.
    if (!settings.flag(ConfigKey::UseGameList))
        return;
    const QString stored = settings.text(ConfigKey::GAMELIST);
    if (stored.isEmpty())
        return;
    const QString listPath = settings.resolve(stored);
    // A selector's list is a menu of configurations, an enhanced list one of multi-emulator lines;
    // neither is a plain game list.
    if (settings.kind() == ConfigKind::Selector) {
        checkMenu(settings, file, listPath);
        return;
    }
    if (settings.flag(ConfigKey::USEENHANCELIST)) {
        checkMultiEmuList(listPath);
        return;
    }
    // Keyed by the list and the ROM folder's stored text together, so one list used with two ROM
    // folders is checked against each.
    if (m_listsDone.contains(canonical(listPath) + QLatin1Char('|') + settings.text(ConfigKey::ROMDIR)))
        return;
    m_listsDone.insert(canonical(listPath) + QLatin1Char('|') + settings.text(ConfigKey::ROMDIR));
    QString error;
    if (!QFileInfo::exists(listPath))
        return; // the front end shows every ROM of the folder then
    QByteArray bytes;
    qsizetype lineCount = 0;
    // The bytes are kept and walked below; the line count is known before any line is decoded.
    if (!readChecked(listPath, &bytes, &lineCount, &error)) {
        add(Kind::ListUnreadable, shown(listPath), 0, {error});
        return;
    }
    const QString listFile = shown(listPath);
    const QString romStored = settings.text(ConfigKey::ROMDIR);
    const Folder &roms = folder(resolveFolder(romStored));
    // Line by line from the list's bytes: a list of a million games is never held
    // as a million strings.
    SeenEntries seen(bytes);
    const QString noFile = QStringLiteral("<NO FILE>");
    int lineNumber = 0;
    TextFile::splitLines(bytes, [&](QByteArrayView line) {
        ++lineNumber;
        if (line.isEmpty())
            return;
        const QString entry = TextFile::decode(line);
        // The placeholder entry is reported only in a list with more than one line, blank lines
        // included; a list holding it alone gives nothing.
        if (entry == noFile) {
            if (lineCount > 1)
                add(Kind::NoFileAmongGames, listFile, lineNumber);
            return;
        }
        const QString lower = entry.toLower();
        // Twins are found without regard to case. Each repeat after the first is reported and not
        // looked for among the ROMs, so a missing game is reported once.
        if (!seen.insert(line, lower)) {
            add(Kind::GameTwice, listFile, lineNumber, {entry});
            return;
        }
        // With a missing ROM folder nothing is said here, since its key was already reported. The
        // entry must equal a name in the folder, case aside, extension included.
        if (roms.exists && !roms.names.contains(lower))
            add(Kind::GameMissing, listFile, lineNumber, {entry, romStored});
    });
}

void CabinetCheck::checkMenu(const ConfigSettings &settings, const QString &file, const QString &listPath)
{
    Q_UNUSED(file);
    QStringList lines;
    QString error;
    if (!readText(listPath, &lines, &error)) {
        add(Kind::ListUnreadable, shown(listPath), 0, {error});
        return;
    }
    // The entries of a menu are configuration files of the selector's ROM folder.
    const QString romFolder = resolveFolder(settings.text(ConfigKey::ROMDIR));
    const QString listFile = shown(listPath);
    // Each entry is a configuration, checked with this menu's line as the one pointing at it.
    for (qsizetype i = 0; i < lines.size() && !stopped(); ++i) {
        const QString &entry = lines.at(i);
        if (entry.isEmpty() || entry == QLatin1String("<NO FILE>"))
            continue;
        // A relative entry is looked for in the ROM folder without regard to case; one not found
        // there is passed on as written, so checkConfiguration resolves it itself and reports it
        // missing at this line.
        const QString found = FrontEndPath::isAbsolute(entry) ? entry : fileIn(romFolder, entry);
        checkConfiguration(found.isEmpty() ? entry : found, listFile, int(i + 1));
    }
}

void CabinetCheck::checkMultiEmuList(const QString &listPath)
{
    // Keyed by the path alone: each line names its own configuration and so its own ROM folder.
    if (m_listsDone.contains(canonical(listPath)))
        return;
    m_listsDone.insert(canonical(listPath));
    QStringList lines;
    QString error;
    if (!QFileInfo::exists(listPath))
        return;
    if (!readText(listPath, &lines, &error)) {
        add(Kind::ListUnreadable, shown(listPath), 0, {error});
        return;
    }
    const QString listFile = shown(listPath);
    for (qsizetype i = 0; i < lines.size() && !stopped(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty() || line == QLatin1String("<NO FILE>"))
            continue;
        // A malformed line is reported with its text and nothing in it is followed.
        if (!MultiEmuList::isWellFormed(line)) {
            add(Kind::MultiEmuLine, listFile, int(i + 1), {line});
            continue;
        }
        const MultiEmuList::Entry entry = MultiEmuList::parse(line);
        // This list is walked while its own configuration is on the stack, so a line naming that
        // configuration is reported as a loop.
        checkConfiguration(entry.configPath, listFile, int(i + 1));
        // The game's file is looked for in the ROM folder of its own configuration.
        const QString configPath = FrontEndPath::resolve(entry.configPath, m_frontEndFolder);
        if (!QFileInfo(configPath).isFile())
            continue;
        const QString configKey = canonical(configPath);
        // ROMDIR is taken from the origin configuration's raw lines, the last such line winning,
        // and cached per configuration. This read is neither counted nor judged; an unreadable
        // file leaves the folder empty and the line's game unchecked.
        if (!m_romFolders.contains(configKey)) {
            QStringList originLines;
            QString stored;
            if (TextFile::read(configPath, &originLines)) {
                for (const QString &originLine : std::as_const(originLines)) {
                    if (originLine.startsWith(QLatin1String("ROMDIR="), Qt::CaseInsensitive))
                        stored = originLine.mid(7);
                }
            }
            m_romFolders.insert(configKey, stored);
        }
        const QString romStored = m_romFolders.value(configKey);
        if (romStored.isEmpty())
            continue;
        const Folder &roms = folder(resolveFolder(romStored));
        // Compared in lower case against the folder's names, like a plain game list.
        if (roms.exists && !roms.names.contains(entry.romFile.toLower()))
            add(Kind::GameMissing, listFile, int(i + 1), {entry.romFile, romStored});
    }
}

void CabinetCheck::checkExclusionList(const ConfigSettings &settings, const QString &file)
{
    Q_UNUSED(file);
    const QString stored = settings.text(ConfigKey::EXCLUDELIST);
    if (stored.isEmpty())
        return;
    // Only whether the file can be read is checked; its entries are not compared with anything.
    const QString path = settings.resolve(stored);
    // Shares the done-set with the game lists, keyed by path alone.
    if (!QFileInfo::exists(path) || m_listsDone.contains(canonical(path)))
        return; // no exclusion list: nothing is hidden
    m_listsDone.insert(canonical(path));
    QStringList lines;
    QString error;
    if (!readText(path, &lines, &error))
        add(Kind::ListUnreadable, shown(path), 0, {error});
}

void CabinetCheck::checkMetadata(const ConfigSettings &settings)
{
    const QString stored = settings.text(ConfigKey::METADATADIR);
    if (stored.isEmpty())
        return;
    const QString path = metadataListPath(stored, m_frontEndFolder);
    if (!QFileInfo::exists(path) || m_metadataDone.contains(canonical(path)))
        return;
    m_metadataDone.insert(canonical(path));
    QStringList lines;
    QString error;
    const QString file = shown(path);
    if (!readText(path, &lines, &error)) {
        add(Kind::ListUnreadable, file, 0, {error});
        return;
    }
    QStringList sorted = lines;
    MetadataList::sort(sorted);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i) != sorted.at(i)) {
            add(Kind::MetadataUnsorted, file, int(i + 1));
            break;
        }
    }
    QSet<QString> codes;
    codes.reserve(lines.size());
    const QString emptyLine = MetadataList::emptyListLine();
    // Each repeat of a code after the first is reported at its own line; blank lines and the
    // empty-list line carry no code and are skipped.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty() || lines.at(i) == emptyLine)
            continue;
        const QString code = MetadataLines::editorEntry(lines.at(i)).code;
        if (codes.contains(code))
            add(Kind::MetadataTwice, file, int(i + 1), {code});
        codes.insert(code);
    }
}

void CabinetCheck::checkPlugins(const ConfigSettings &settings, const QString &configPath)
{
    if (settings.activePlugins.isEmpty())
        return;
    const QString listPath = pluginListPath(settings, configPath);
    const QString listFile = shown(listPath);
    QStringList listLines;
    // Read only to judge the list's bytes; a failure is not reported here.
    readText(listPath, &listLines);
    const QString pluginFolder = resolveFolder(settings.text(ConfigKey::PLUGINDIR));
    // The line given is the plug-in's place in activePlugins, counted from 1, pointing into the
    // plug-in list file.
    for (qsizetype i = 0; i < settings.activePlugins.size(); ++i) {
        const QString &plugin = settings.activePlugins.at(i);
        QString error;
        // Usability first, then presence in the plug-in folder, then the parameter file; the first
        // that fails is the only finding for that plug-in.
        if (!Plugins::isUsable(plugin, &error)) {
            add(Kind::PluginUnusable, listFile, int(i + 1), {plugin, error});
            continue;
        }
        if (fileIn(pluginFolder, plugin).isEmpty()) {
            add(Kind::PluginMissing, listFile, int(i + 1), {plugin});
            continue;
        }
        const QString parameters = Plugins::parameterFileName(plugin);
        const QString parameterPath = fileIn(pluginFolder, parameters);
        if (parameterPath.isEmpty()) {
            add(Kind::PluginParametersMissing, listFile, int(i + 1), {plugin, parameters});
            continue;
        }
        QStringList lines;
        // Only whether the parameter file can be read is checked.
        if (!readText(parameterPath, &lines, &error))
            add(Kind::ListUnreadable, shown(parameterPath), 0, {error});
    }
}

void CabinetCheck::checkLayout(const QString &folderPath, const QString &file)
{
    // Layout folders are done once however many configurations share them.
    if (m_layoutsDone.contains(canonical(folderPath)))
        return;
    m_layoutsDone.insert(canonical(folderPath));
    const Folder &listing = folder(folderPath);
    if (!listing.exists)
        return; // said with the configuration's folders
    const QString layoutPath = fileIn(folderPath, QStringLiteral("layout.cfg"));
    if (layoutPath.isEmpty()) {
        add(Kind::LayoutMissing, file, 0, {shown(folderPath)});
        return;
    }
    const QString layoutFile = shown(layoutPath);
    QStringList raw;
    readText(layoutPath, &raw); // counted and judged as a text file; the document unscrambles it
    LayoutDocument document;
    document.setLayoutFolder(folderPath);
    QString error;
    // Loading and building are both needed before the slots' objects hold their file names.
    if (!document.LoadLayout(layoutPath, &error) || !document.BuildObjectsFromLines(&error)) {
        add(Kind::LayoutUnreadable, layoutFile, 0, {error});
        return;
    }
    // Names in lower case. layout.cfg is seeded so it is never reported unused.
    QSet<QString> used{QStringLiteral("layout.cfg")};
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document.object(slot);
        for (const QString &name : {object.imagefilename, object.selectionfilename, object.imagemaskfilename,
                                    object.selectionmaskfilename, object.trajectoryFile}) {
            if (name.isEmpty())
                continue;
            // Counted as used before the visibility test, so the files of a hidden object are
            // neither missing nor unused.
            used.insert(name.toLower());
            if (!object.visible)
                continue;
            const QString lower = name.toLower();
            // A name is protected when it holds ".zor" anywhere, or when the .zor twin of its
            // first ".png" is in the folder: for back.png, png is 4, the left five characters are
            // "back.", and the twin looked for is back.zor.
            const qsizetype png = lower.indexOf(QLatin1String(".png"));
            const bool protectedPicture =
                lower.contains(QLatin1String(".zor")) ||
                (png >= 0 && listing.names.contains(lower.left(png + 1) + QLatin1String("zor")));
            if (protectedPicture)
                add(Kind::ProtectedPicture, layoutFile, 0, {name, object.name});
            else if (!listing.names.contains(lower))
                add(Kind::LayoutFileMissing, layoutFile, 0, {name, object.name});
        }
    }
    // Only plain files are weighed; files kept by cleaning are never reported unused, whether
    // named or not.
    for (const QString &name : listing.files) {
        if (!used.contains(name.toLower()) && !FixedFiles::keptByCleaning(name))
            add(Kind::LayoutFileUnused, shown(folderPath + QLatin1Char('/') + name), 0, {name});
    }
}

void CabinetCheck::checkMultiConfSet(const QString &folderPath)
{
    if (m_setsDone.contains(canonical(folderPath)))
        return;
    m_setsDone.insert(canonical(folderPath));
    MultiConfSet set;
    MessageSlots messages;
    QString error;
    // Messages of the read are collected and dropped; only an outright failure is a finding.
    if (set.read(folderPath, messages, &error) == MultiConfSet::ReadResult::Failed)
        add(Kind::MultiConfUnreadable, shown(folderPath), 0, {error});
    // Each .multiconf file is read only so that its bytes are judged.
    for (const QString &name : folder(folderPath).files) {
        if (name.endsWith(QLatin1String(".multiconf"), Qt::CaseInsensitive)) {
            QStringList lines;
            readText(folderPath + QLatin1Char('/') + name, &lines);
        }
    }
}

void CabinetCheck::checkLedWiz()
{
    const QString settingsPath = fileIn(m_frontEndFolder, LampwrightSettings::fileName());
    if (settingsPath.isEmpty())
        return; // a cabinet without LED-Wiz boards
    QStringList lines;
    QString error;
    LampwrightSettings settings;
    // Both steps must succeed: readText judges the bytes and load parses them, reading from the
    // front-end folder itself.
    if (!readText(settingsPath, &lines, &error) || !settings.load(m_frontEndFolder, &error)) {
        add(Kind::LampwrightUnreadable, shown(settingsPath), 0, {error});
        return;
    }
    const QString ledFolder = settings.resolvedLedWizFolder(m_frontEndFolder);
    // No LED-Wiz folder set means no board or game files to check.
    if (ledFolder.isEmpty())
        return;
    const Folder &listing = folder(ledFolder);
    if (!listing.exists) {
        add(Kind::LedFolderMissing, shown(settingsPath), 1, {settings.ledWizFolder});
        return;
    }
    WiringMap wiring;
    QStringList problems;
    // LedWiz1.conf to LedWiz16.conf, each found without regard to case; boards without a file are
    // skipped.
    for (int board = 1; board <= 16; ++board) {
        const QString name = QStringLiteral("LedWiz%1.conf").arg(board);
        const QString path = fileIn(ledFolder, name);
        if (path.isEmpty())
            continue;
        QStringList boardLines;
        if (!readText(path, &boardLines, &error)) {
            add(Kind::BoardLine, shown(path), 0, {error});
            continue;
        }
        QStringList boardProblems;
        // All boards are gathered before any .led file is read, so a control wired on any board
        // counts as wired.
        wiring.addLines(boardLines, name, &boardProblems);
        for (const QString &problem : std::as_const(boardProblems))
            add(Kind::BoardLine, shown(path), 0, {problem});
    }
    for (const QString &name : listing.files) {
        if (stopped())
            return;
        if (!name.endsWith(QLatin1String(".led"), Qt::CaseInsensitive))
            continue;
        const QString path = listing.path + QLatin1Char('/') + name;
        QStringList gameLines;
        if (!readText(path, &gameLines, &error)) {
            add(Kind::LedFileUnreadable, shown(path), 0, {error});
            continue;
        }
        QSet<QString> said;
        for (qsizetype i = 0; i < gameLines.size(); ++i) {
            // The control is the text before the first '/', trimmed: "P1 / x" gives "P1".
            const QString control = gameLines.at(i).section(QLatin1Char('/'), 0, 0).trimmed();
            // Each unwired control is reported once per file, at the first line naming it.
            if (control.isEmpty() || said.contains(control) || wiring.isWired(control))
                continue;
            said.insert(control);
            add(Kind::LedControlUnwired, shown(path), int(i + 1), {control});
        }
    }
}

void CabinetCheck::checkGpWiz()
{
    const QString path = fileIn(m_frontEndFolder, GpWiz::fileName());
    if (path.isEmpty())
        return;
    QStringList lines;
    QString error;
    if (!readText(path, &lines, &error)) {
        add(Kind::GpWizUnreadable, shown(path), 0, {error});
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        bool number = false;
        // The key before '=' must not be empty, and the value after it must be a whole number;
        // "Joy1=12" passes, while "Joy1=9", "Joy1=" and "=3" are each reported.
        const int mode = equals > 0 ? line.mid(equals + 1).trimmed().toInt(&number) : 0;
        const bool valid = number && ((mode >= 1 && mode <= 8) || (mode >= 11 && mode <= 18));
        if (!valid)
            add(Kind::GpWizLine, shown(path), int(i + 1), {line});
    }
}

void CabinetCheck::checkCredits(const QString &folderPath)
{
    if (m_creditFoldersDone.contains(canonical(folderPath)))
        return;
    m_creditFoldersDone.insert(canonical(folderPath));
    const Folder &listing = folder(folderPath);
    for (const QString &name : listing.files) {
        // Only files ending in .$$$; every other file of the credits folder is passed over.
        if (!name.endsWith(QLatin1String(".$$$")))
            continue;
        const QString path = listing.path + QLatin1Char('/') + name;
        QStringList lines;
        QString error;
        CreditSettings credits;
        // Readable bytes are not enough: the lines must also apply as credit settings.
        if (!readText(path, &lines, &error) || !credits.apply(lines, name, &error))
            add(Kind::CreditUnreadable, shown(path), 0, {error});
    }
}

void CabinetCheck::checkModules()
{
    // Found like a file, since names holds folders too.
    const QString modulesFolder = fileIn(m_frontEndFolder, QStringLiteral("plugnplay"));
    if (modulesFolder.isEmpty())
        return;
    const Folder &listing = folder(modulesFolder);
    const QString globalPath = fileIn(modulesFolder, QStringLiteral("global.cfg"));
    if (!globalPath.isEmpty()) {
        QStringList lines;
        QString error;
        GlobalSettings global;
        // A global file that reads only partly is no finding; only a failed load is.
        if (!readText(globalPath, &lines, &error) ||
            LoadConfig(globalPath, global, &error) == ConfigReadResult::Failed)
            add(Kind::GlobalUnreadable, shown(globalPath), 0, {error});
    }
    for (const QString &name : listing.files) {
        if (stopped())
            return;
        if (!name.endsWith(QLatin1String(".pnp"), Qt::CaseInsensitive) &&
            !name.endsWith(QLatin1String(".pnx"), Qt::CaseInsensitive))
            continue;
        const QString path = listing.path + QLatin1Char('/') + name;
        // The extension, four characters with its dot, is dropped to give the module's name.
        const QString module = name.left(name.size() - 4);
        if (fileIn(modulesFolder, module + QStringLiteral(".png")).isEmpty())
            add(Kind::ModulePictureMissing, shown(path), 0, {module, module + QStringLiteral(".png")});
        QStringList lines;
        QString error;
        if (!readText(path, &lines, &error)) {
            add(Kind::ConfigUnreadable, shown(path), 0, {error});
            continue;
        }
        // Only an enabled module is offered by the front end.
        if (name.endsWith(QLatin1String(".pnp"), Qt::CaseInsensitive) && !lines.isEmpty())
            checkConfiguration(lines.first().section(QLatin1Char('='), 1), shown(path), 1);
    }
}

void CabinetCheck::checkLanguagePointers()
{
    for (const LanguageFiles &files :
         {LanguageFiles::zorbitManager(), LanguageFiles::treewright(), LanguageFiles::slotwright()}) {
        const QString pointer = fileIn(m_frontEndFolder, files.pointerFile);
        if (pointer.isEmpty())
            continue;
        QStringList lines;
        readText(pointer, &lines);
        QString named;
        // Nothing is reported when the pointer cannot be read, names nothing, or names the
        // built-in texts.
        if (!LanguageChoice::readPointer(m_frontEndFolder, files, &named) || named.isEmpty() ||
            LanguageChoice::keepsBuiltInTexts(named, files))
            continue;
        const QString located = LanguageChoice::locate(named, m_frontEndFolder);
        if (located.isEmpty() || !QFileInfo(located).isFile()) {
            add(Kind::LanguageMissing, shown(pointer), 1, {named});
            continue;
        }
        QStringList languageLines;
        // Read only so that the language file's bytes are judged.
        readText(located, &languageLines);
    }
}
