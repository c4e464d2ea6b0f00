/*
 * Keeps copies of unsaved work, one file for each tool, cabinet and document in the user's state
 * folder, named by a hash of those three, so that saving the same document again overwrites its
 * copy. Each file is a header of base64 fields followed by the raw bytes of the document and of
 * every replaced file. entries lists a tool's copies for a cabinet, newest first. discard restores
 * the replaced files that are still as the work left them, then removes the copy; recordFor
 * rebuilds the document's base record.
 */
#include "common/recoverystore.h"

#include "common/diskfile.h"
#include "common/frontendpath.h"
#include "common/nativename.h"
#include "common/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace RecoveryStore {

namespace {

// The first line of every entry, and the line that ends its header: the bytes of
// the document and of the replaced files follow, in the header's order.
const QByteArray magic = QByteArrayLiteral("ZORBIT RECOVERY 1");
// No header line is ever just this word, because every field line has a key and a value.
const QByteArray dataLine = QByteArrayLiteral("data");
const QLatin1String suffix(".recovery");

// An entry holds a layout or a configuration and a few pictures.
constexpr qint64 largestEntry = 512 * 1024 * 1024;

QByteArray text(const QString &value)
{
    // Base64 of the native bytes keeps blanks and newlines out of the space-split header, and
    // raw-byte names survive the round trip.
    return NativeName::encode(value).toBase64();
}

QString untext(const QByteArray &value)
{
    return NativeName::decode(QByteArray::fromBase64(value));
}

QByteArray sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString entryName(const RecoveryEntry &entry)
{
    // Base64 holds no newline, so different triples give different keys. The name is the tool, a
    // dash, 24 hex digits of the SHA-256 and `.recovery`.
    const QByteArray key = text(entry.tool) + '\n' + text(entry.cabinet) + '\n' + text(entry.document);
    return entry.tool + QLatin1Char('-') +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24)) +
           suffix;
}

QByteArray encoded(const RecoveryEntry &entry)
{
    QByteArray out = magic + '\n';
    out += "tool " + text(entry.tool) + '\n';
    out += "cabinet " + text(entry.cabinet) + '\n';
    out += "document " + text(entry.document) + '\n';
    // Stored in UTC with milliseconds, in the form decoded reads back.
    out += "saved " + entry.saved.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    switch (entry.base.state) {
    case FileRecord::State::Missing:
        out += "base missing\n";
        break;
    case FileRecord::State::Whole:
        out += "base whole " + QByteArray::number(entry.base.size) + ' ' + entry.base.hash.toHex() + '\n';
        break;
    // Unknown and NotRead are both written as unknown; decoded leaves such an entry at its default
    // base state.
    case FileRecord::State::Unknown:
    case FileRecord::State::NotRead:
        out += "base unknown\n";
        break;
    }
    out += "bytes " + QByteArray::number(entry.bytes.size()) + '\n';
    for (const RecoveryEntry::File &file : entry.replaced) {
        // One line per file: the encoded path, its byte count or "absent" for a file that did not
        // exist, and the hash of what the work left or "absent". The lines keep the order of the
        // blobs after `data`.
        out += "file " + text(file.path) + ' ' +
               (file.existed ? QByteArray::number(file.bytes.size()) : QByteArrayLiteral("absent")) + ' ' +
               (file.leftHash.isEmpty() ? QByteArrayLiteral("absent") : file.leftHash.toHex()) + '\n';
    }
    out += dataLine + '\n';
    // The blobs follow with no separators; only the header's sizes split them.
    out += entry.bytes;
    for (const RecoveryEntry::File &file : entry.replaced)
        out += file.bytes;
    return out;
}

bool decoded(const QByteArray &bytes, RecoveryEntry *entry)
{
    qsizetype at = 0;
    // nextLine moves past the newline; a last line without one is never returned, so a header that
    // lacks a final `data\n` fails.
    auto nextLine = [&](QByteArray *line) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return false;
        *line = bytes.mid(at, end - at);
        at = end + 1;
        return true;
    };
    QByteArray line;
    if (!nextLine(&line) || line != magic)
        return false;
    qint64 documentSize = -1;
    QList<qint64> fileSizes;
    // Unknown keys or wrong part counts reject the whole entry, except a `base` line with an
    // unknown word such as `unknown`, which leaves the default state.
    while (nextLine(&line) && line != dataLine) {
        const QList<QByteArray> parts = line.split(' ');
        // parts.at(0) always exists: an empty line splits into one empty part, which the last
        // branch rejects.
        const QByteArray &key = parts.at(0);
        if (key == "tool" && parts.size() == 2) {
            entry->tool = untext(parts.at(1));
        } else if (key == "cabinet" && parts.size() == 2) {
            entry->cabinet = untext(parts.at(1));
        } else if (key == "document" && parts.size() == 2) {
            entry->document = untext(parts.at(1));
        } else if (key == "saved" && parts.size() == 2) {
            entry->saved = QDateTime::fromString(QString::fromLatin1(parts.at(1)), Qt::ISODateWithMs);
        } else if (key == "base" && parts.size() >= 2) {
            if (parts.at(1) == "missing") {
                entry->base.state = FileRecord::State::Missing;
            } else if (parts.at(1) == "whole" && parts.size() == 4) {
                entry->base.state = FileRecord::State::Whole;
                // No validity check here: a bad number reads as 0.
                entry->base.size = parts.at(2).toLongLong();
                entry->base.hash = QByteArray::fromHex(parts.at(3));
            }
        } else if (key == "bytes" && parts.size() == 2) {
            bool ok = false;
            documentSize = parts.at(1).toLongLong(&ok);
            if (!ok || documentSize < 0)
                return false;
        } else if (key == "file" && parts.size() == 4) {
            RecoveryEntry::File file;
            file.path = untext(parts.at(1));
            file.existed = parts.at(2) != "absent";
            bool ok = true;
            // A file marked absent did not exist; it adds 0 bytes to the data.
            const qint64 size = file.existed ? parts.at(2).toLongLong(&ok) : 0;
            if (!ok || size < 0)
                return false;
            if (parts.at(3) != "absent")
                file.leftHash = QByteArray::fromHex(parts.at(3));
            entry->replaced.append(file);
            fileSizes.append(size);
        } else {
            return false;
        }
    }
    if (line != dataLine || documentSize < 0 || entry->tool.isEmpty() || entry->document.isEmpty())
        return false;
    qint64 total = documentSize;
    for (qint64 size : std::as_const(fileSizes))
        total += size;
    // What follows `data` must match the sizes exactly, so a cut or padded file is refused.
    // Example: bytes 10 and files of 3 and absent need 13 bytes.
    if (bytes.size() - at != total)
        return false;
    entry->bytes = bytes.mid(at, documentSize);
    at += documentSize;
    for (qsizetype i = 0; i < entry->replaced.size(); ++i) {
        entry->replaced[i].bytes = bytes.mid(at, fileSizes.at(i));
        at += fileSizes.at(i);
    }
    return true;
}

// What is at `path` now: its bytes' hash, or empty when there is no file.
QByteArray hashNow(const QString &path, bool *readable)
{
    QByteArray bytes;
    FileRecord record;
    *readable = TextFile::readBytes(path, &bytes, nullptr, largestEntry, &record) || record.missing();
    return record.readWhole() ? sha1(bytes) : QByteArray();
}

// Removes the file at `path` (gone already is no failure); the system's reason when
// it cannot.
bool removeFile(const QString &path, QString *error)
{
    // unlink takes the encoded name, so names holding raw bytes are reached too.
    if (::unlink(NativeName::encode(path).constData()) == 0 || errno == ENOENT)
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules ask.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zorbit/recovery");
}

QString cabinetOf(const QString &folder)
{
    // canonicalFilePath is empty for a folder that does not exist; the cleaned absolute path
    // stands in then, and entries compares both sides through this same function.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

bool save(RecoveryEntry &entry, QString *error)
{
    const QString where = folder();
    if (!DiskFile::makeFolder(where, error))
        return false;
    // The copies hold the user's work: nobody else reads them.
    QFile::setPermissions(where, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // storedAt is set on the caller's entry even when the write then fails.
    entry.storedAt = FrontEndPath::join(where, entryName(entry));
    return TextFile::writeBytes(entry.storedAt, encoded(entry), error);
}

QList<RecoveryEntry> entries(const QString &tool, const QString &cabinet)
{
    const QString where = folder();
    const QString wanted = cabinetOf(cabinet);
    QList<RecoveryEntry> found;
    for (const QString &name : NativeName::entries(where)) {
        // The name's prefix is only a quick filter; the hash cannot be reversed, so tool and
        // cabinet are checked again after decoding.
        if (!name.startsWith(tool + QLatin1Char('-')) || !name.endsWith(suffix))
            continue;
        const QString path = FrontEndPath::join(where, name);
        QByteArray bytes;
        RecoveryEntry entry;
        if (!TextFile::readBytes(path, &bytes, nullptr, largestEntry) || !decoded(bytes, &entry) ||
            entry.tool != tool || cabinetOf(entry.cabinet) != wanted)
            continue;
        entry.storedAt = path;
        found.append(entry);
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryEntry &a, const RecoveryEntry &b) { return a.saved > b.saved; });
    return found;
}

bool remove(const RecoveryEntry &entry, QString *error)
{
    // An entry that was never stored, with an empty storedAt, counts as removed.
    return entry.storedAt.isEmpty() || removeFile(entry.storedAt, error);
}

bool discard(const RecoveryEntry &entry, QString *error)
{
    for (const RecoveryEntry::File &file : entry.replaced) {
        bool readable = false;
        const QByteArray now = hashNow(file.path, &readable);
        // Someone changed the file after the work left it: it stays as it is.
        if (!readable || now != file.leftHash)
            continue;
        // A file that existed gets its bytes from before the work; one that the work created is
        // deleted, found without regard to case.
        if (file.existed) {
            if (!TextFile::writeBytes(file.path, file.bytes, error))
                return false;
        } else if (!removeFile(FrontEndPath::findCaseInsensitive(file.path), error)) {
            return false;
        }
    }
    // The copy goes only once every file is back; a failure returns early and keeps it.
    return remove(entry, error);
}

FileRecord recordFor(const RecoveryEntry &entry)
{
    FileRecord record;
    QByteArray bytes;
    // The read fills the record from the document as it is now; the refusal is then cleared and
    // the state taken from the stored base. For Missing only the state changes, while Unknown and
    // NotRead drop everything the read found.
    TextFile::readBytes(entry.document, &bytes, nullptr, TextFile::maxFileBytes, &record);
    record.refused = FileRecord::Refusal::None;
    switch (entry.base.state) {
    case FileRecord::State::Missing:
        record.state = FileRecord::State::Missing;
        break;
    case FileRecord::State::Whole:
        record.state = FileRecord::State::Whole;
        record.size = entry.base.size;
        record.hash = entry.base.hash;
        break;
    case FileRecord::State::Unknown:
    case FileRecord::State::NotRead:
        record = FileRecord();
        break;
    }
    return record;
}

} // namespace RecoveryStore
