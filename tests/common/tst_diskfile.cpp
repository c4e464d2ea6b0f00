#include "common/diskfile.h"
#include "common/frontendpath.h"
#include "common/nativename.h"
#include "common/textfile.h"
#include "diskfailures.h"
#include "hostilefiles.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>

using FileState = FileRecord::State;
using Refusal = FileRecord::Refusal;
Q_DECLARE_METATYPE(FileRecord::State)
Q_DECLARE_METATYPE(FileRecord::Refusal)

// How every cabinet file is read and replaced: links stay links and their files are
// written, hard links and owners are kept, devices are never renamed over, and a
// save never writes over what it did not read whole or what changed since.
class TestDiskFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkStaysALinkAndItsFileIsWritten_data();
    void linkStaysALinkAndItsFileIsWritten();
    void linkToNothingOrLoopIsRefused_data();
    void linkToNothingOrLoopIsRefused();
    void linkWhoseFolderCannotBeWrittenNamesBoth();
    void hardLinksKeepSharingTheFile();
    void ownerGroupAndModeAreKept();
    void fileOfAnotherOwnerIsWrittenInPlace();
    void readOnlyFileNeedsForce();
    void whatIsNotAFileIsNeverReplaced_data();
    void whatIsNotAFileIsNeverReplaced();
    void namedOutputIsWrittenAsAStream_data();
    void namedOutputIsWrittenAsAStream();
    void readRecordsWhatItSaw_data();
    void readRecordsWhatItSaw();
    void changeOnDiskIsNoticed_data();
    void changeOnDiskIsNoticed();
    void fileNotReadWholeIsNeverWritten_data();
    void fileNotReadWholeIsNeverWritten();
    void recordFollowsItsSaves();
    void batchIsAllOrNothing();
    void folderLockKeepsOtherWritersOut();
    void namesThatAreNoUtf8KeepTheirBytes();
};

namespace {

QStringList entries(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

struct stat statOf(const QString &path, bool follow = true)
{
    struct stat st
    {
    };
    const QByteArray native = NativeName::encode(path);
    if ((follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        st.st_ino = 0;
    return st;
}

// Runs `work` with the effective user and group of `uid`, as another user of the
// cabinet would (root only: the test can take its identity back).
template <typename Work> void asUser(uid_t uid, Work work)
{
    QVERIFY(::setegid(uid) == 0);
    QVERIFY(::seteuid(uid) == 0);
    work();
    QVERIFY(::seteuid(0) == 0);
    QVERIFY(::setegid(0) == 0);
}

constexpr uid_t otherUser = 65534; // "nobody" on Debian

} // namespace

void TestDiskFile::linkStaysALinkAndItsFileIsWritten_data()
{
    QTest::addColumn<QString>("link");   // in the cabinet
    QTest::addColumn<QString>("target"); // what it points to, as stored in the link
    QTest::addColumn<QString>("named");  // what the save is given
    QTest::addColumn<QString>("file");   // the file that receives the bytes, from the test folder
    QTest::newRow("relative link to a shared list") << "cabinet/LISTS/mame.txt"
                                                    << "../../shared/mame.txt"
                                                    << "cabinet/LISTS/mame.txt"
                                                    << "shared/mame.txt";
    QTest::newRow("absolute link") << "cabinet/mame.cfg"
                                   << "<base>/shared/mame.cfg"
                                   << "cabinet/mame.cfg"
                                   << "shared/mame.cfg";
    QTest::newRow("link to a link") << "cabinet/LISTS/mame.txt"
                                    << "../../shared/current.txt"
                                    << "cabinet/LISTS/mame.txt"
                                    << "shared/mame.txt";
    QTest::newRow("link named in another case") << "cabinet/LISTS/Mame.TXT"
                                                << "../../shared/mame.txt"
                                                << "cabinet/lists/mame.txt"
                                                << "shared/mame.txt";
}

// A game list that configurations share through a link: the save writes the shared
// file (a new file beside it, renamed over it) and the link stays as it was.
void TestDiskFile::linkStaysALinkAndItsFileIsWritten()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, named);
    QFETCH(QString, file);
    QTemporaryDir base;
    target.replace(QStringLiteral("<base>"), base.path());
    QVERIFY(TestSupport::writeBytes(base.filePath(QStringLiteral("shared/mame.txt")), "old\r\n"));
    QVERIFY(TestSupport::writeBytes(base.filePath(QStringLiteral("shared/mame.cfg")), "old\r\n"));
    QVERIFY(QFile::link(QStringLiteral("mame.txt"), base.filePath(QStringLiteral("shared/current.txt"))));
    QVERIFY(QDir().mkpath(QFileInfo(base.filePath(link)).path()));
    QVERIFY(::symlink(target.toUtf8().constData(), base.filePath(link).toUtf8().constData()) == 0);
    const QString pointsTo = QFileInfo(base.filePath(link)).symLinkTarget();

    FileRecord record;
    QStringList lines;
    QString error;
    QVERIFY2(TextFile::read(base.filePath(named), &lines, &error, nullptr, &record), qPrintable(error));
    QCOMPARE(record.link, base.filePath(link));
    QVERIFY2(TextFile::write(base.filePath(named), {QStringLiteral("pacman")}, &error, &record),
             qPrintable(error));

    QCOMPARE(QFileInfo(base.filePath(link)).symLinkTarget(), pointsTo);
    QVERIFY(QFileInfo(base.filePath(link)).isSymLink());
    QCOMPARE(TestSupport::readBytes(base.filePath(file)), QByteArray("pacman\r\n"));
    QCOMPARE(
        entries(base.filePath(QStringLiteral("shared"))),
        (QStringList{QStringLiteral("current.txt"), QStringLiteral("mame.cfg"), QStringLiteral("mame.txt")}));
    QCOMPARE(record.state, FileState::Whole);
    QCOMPARE(QDir::cleanPath(record.file), base.filePath(file));
}

void TestDiskFile::linkToNothingOrLoopIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // A list kept on a drive that is not mounted.
    QTest::newRow("link to nothing") << "/media/unmounted/zorbit/mame.txt"
                                     << "which does not exist";
    QTest::newRow("link loop") << "mame.txt" << QString::fromLocal8Bit(std::strerror(ELOOP));
}

// Neither is read as an empty list, and neither is replaced by a plain file: the
// user is told what the link is.
void TestDiskFile::linkToNothingOrLoopIsRefused()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("mame.txt"));
    QVERIFY(QFile::link(target, link));
    QStringList lines;
    QString error;
    FileRecord record;
    QVERIFY(!TextFile::read(link, &lines, &error, nullptr, &record));
    QCOMPARE(record.state, FileState::NotRead);
    QVERIFY2(error.contains(reason) && error.contains(link), qPrintable(error));
    QVERIFY(!TextFile::write(link, {QStringLiteral("pacman")}, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!TextFile::write(link, {QStringLiteral("pacman")}, &error, &record));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("mame.txt")});
}

// The new file is made beside the file the link points to: when that folder cannot
// be written, the message names the link and its file.
void TestDiskFile::linkWhoseFolderCannotBeWrittenNamesBoth()
{
    QTemporaryDir base;
    TestSupport::FailingDisk disk;
    QString why;
    if (!disk.prepare(TestSupport::DiskFailure::ReadOnlyFolder, base.path(), &why))
        QSKIP(qPrintable(why));
    const QString shared = disk.filePath(QStringLiteral("mame.txt"));
    QVERIFY(TestSupport::writeBytes(shared, "old\r\n"));
    const QString link = base.filePath(QStringLiteral("LISTS/mame.txt"));
    QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("LISTS"))));
    QVERIFY(QFile::link(shared, link));
    QVERIFY(disk.engage());
    QString error;
    const bool saved = TextFile::write(link, {QStringLiteral("new")}, &error);
    disk.release();
    QVERIFY(!saved);
    QVERIFY2(error.contains(link) && error.contains(shared), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(shared), QByteArray("old\r\n"));
}

// A file with other names (hard links) is rewritten where it is: every name sees
// the new bytes, and it stays one file.
void TestDiskFile::hardLinksKeepSharingTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mame.txt"));
    const QString other = dir.filePath(QStringLiteral("backup-of-mame.txt"));
    QVERIFY(TestSupport::writeBytes(path, "old list, longer than the new one\r\n"));
    QVERIFY(::link(path.toUtf8().constData(), other.toUtf8().constData()) == 0);
    const ino_t inode = statOf(path).st_ino;
    for (const QStringList &lines :
         {QStringList{QStringLiteral("pacman")},
          QStringList{QStringLiteral("a much longer list than before"), QStringLiteral("with two lines")}}) {
        QString error;
        QVERIFY2(TextFile::write(path, lines, &error), qPrintable(error));
        QByteArray bytes;
        QVERIFY(TextFile::encodeLines(lines, &bytes, nullptr));
        QCOMPARE(TestSupport::readBytes(other), bytes);
        QCOMPARE(statOf(path).st_ino, inode);
        QCOMPARE(statOf(path).st_nlink, nlink_t(2));
    }
    QCOMPARE(entries(dir.path()),
             (QStringList{QStringLiteral("backup-of-mame.txt"), QStringLiteral("mame.txt")}));
}

// A save by root in a cabinet that belongs to someone else leaves the files theirs.
void TestDiskFile::ownerGroupAndModeAreKept()
{
    if (::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mame.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "ROMDIR=roms\r\n"));
    QVERIFY(::chown(path.toUtf8().constData(), 1234, 4321) == 0);
    QVERIFY(::chmod(path.toUtf8().constData(), 0640) == 0);
    QString error;
    QVERIFY2(TextFile::write(path, {QStringLiteral("ROMDIR=ROMS")}, &error), qPrintable(error));
    const struct stat st = statOf(path);
    QCOMPARE(st.st_uid, uid_t(1234));
    QCOMPARE(st.st_gid, gid_t(4321));
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=ROMS\r\n"));
}

// A user who may write a file of another owner (a group's shared cabinet) cannot
// give a new file that owner: the file is written where it is.
void TestDiskFile::fileOfAnotherOwnerIsWrittenInPlace()
{
    if (::geteuid() != 0)
        QSKIP("acting as two users needs root");
    QTemporaryDir dir;
    QVERIFY(::chmod(dir.path().toUtf8().constData(), 0777) == 0);
    const QString path = dir.filePath(QStringLiteral("mame.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "ROMDIR=roms\r\n"));
    QVERIFY(::chmod(path.toUtf8().constData(), 0666) == 0);
    const ino_t inode = statOf(path).st_ino;
    QString error;
    bool saved = false;
    asUser(otherUser, [&] { saved = TextFile::write(path, {QStringLiteral("ROMDIR=ROMS")}, &error); });
    QVERIFY2(saved, qPrintable(error));
    const struct stat st = statOf(path);
    QCOMPARE(st.st_uid, uid_t(0));
    QCOMPARE(st.st_ino, inode);
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=ROMS\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("mame.cfg")});
}

// Root writes through every right: a file made read-only is still refused, unless
// the save is forced, and stays read-only then.
void TestDiskFile::readOnlyFileNeedsForce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mame.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "ROMDIR=roms\r\n"));
    QVERIFY(::chmod(path.toUtf8().constData(), 0444) == 0);
    QString error;
    FileRecord record;
    QVERIFY(!TextFile::write(path, {QStringLiteral("ROMDIR=ROMS")}, &error, &record));
    QCOMPARE(record.refused, Refusal::ReadOnly);
    QVERIFY2(error.contains(path) && error.contains(QStringLiteral("read-only")), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=roms\r\n"));

    DiskFile::SaveRules forced;
    forced.force = true;
    QVERIFY2(TextFile::write(path, {QStringLiteral("ROMDIR=ROMS")}, &error, &record, forced),
             qPrintable(error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=ROMS\r\n"));
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0444));
    QCOMPARE(record.refused, Refusal::None);
}

void TestDiskFile::whatIsNotAFileIsNeverReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("device") << "device";
    QTest::newRow("link to a device") << "link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
}

// A device, a FIFO or a socket where a cabinet file should be is refused, and stays
// what it was: no save renames a plain file over it.
void TestDiskFile::whatIsNotAFileIsNeverReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("control.gpwiz"));
    int held = -1;
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/null");
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(path.toUtf8().constData(), 0644) == 0);
    else {
        held = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof address.sun_path - 1);
        QVERIFY(::bind(held, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    }
    const struct stat before = statOf(path, false);
    QString error;
    QVERIFY(!TextFile::write(path, {QStringLiteral("pacman,joy8way")}, &error));
    QVERIFY2(error.contains(QStringLiteral("not a plain file")), qPrintable(error));
    const struct stat after = statOf(path, false);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (held >= 0)
        ::close(held);
}

void TestDiskFile::namedOutputIsWrittenAsAStream_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("/dev/null") << "null" << true;
    QTest::newRow("FIFO with a reader") << "fifo" << true;
    QTest::newRow("/dev/full") << "full" << false;
}

// An output the user named on purpose (`--out /dev/stdout`, a FIFO) takes the bytes
// as standard output does; a device that refuses them makes the save fail.
void TestDiskFile::namedOutputIsWrittenAsAStream()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QString path = QStringLiteral("/dev/") + kind;
    QByteArray received;
    std::thread reader;
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("out"));
        QVERIFY(::mkfifo(path.toUtf8().constData(), 0644) == 0);
        reader = std::thread([&] {
            QFile fifo(path);
            if (fifo.open(QIODevice::ReadOnly))
                received = fifo.readAll();
        });
    }
    DiskFile::SaveRules rules;
    rules.stream = true;
    QString error;
    const bool saved = DiskFile::save(path, QByteArray("pacman\r\n"), &error, nullptr, rules);
    if (reader.joinable())
        reader.join();
    QCOMPARE(saved, written);
    if (!written)
        QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(received, QByteArray("pacman\r\n"));
        QVERIFY((statOf(path).st_mode & S_IFMT) == S_IFIFO);
    }
    QVERIFY((statOf(QStringLiteral("/dev/null")).st_mode & S_IFMT) == S_IFCHR);
}

void TestDiskFile::readRecordsWhatItSaw_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileState>("state");
    QTest::newRow("file") << "file" << FileState::Whole;
    QTest::newRow("no file") << "none" << FileState::Missing;
    QTest::newRow("file too large") << "large" << FileState::NotRead;
    QTest::newRow("folder") << "folder" << FileState::NotRead;
}

void TestDiskFile::readRecordsWhatItSaw()
{
    QFETCH(QString, kind);
    QFETCH(FileState, state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GameList.txt"));
    if (kind == QLatin1String("file"))
        QVERIFY(TestSupport::writeBytes(path, "pacman\r\n"));
    else if (kind == QLatin1String("large"))
        QVERIFY(TestSupport::makeHostileFile(TestSupport::HostileFile::OverSize, path, "pacman\r\n"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    FileRecord record;
    QStringList lines;
    QString error;
    TextFile::read(dir.filePath(QStringLiteral("gamelist.TXT")), &lines, &error, nullptr, &record);
    QCOMPARE(record.state, state);
    QCOMPARE(record.path, dir.filePath(QStringLiteral("gamelist.TXT")));
    if (state == FileState::Whole) {
        QCOMPARE(record.file, path);
        QCOMPARE(record.size, qint64(8));
        QCOMPARE(record.inode, quint64(statOf(path).st_ino));
        QVERIFY(!record.hash.isEmpty());
        QVERIFY(record.link.isEmpty());
    }
    if (state == FileState::NotRead)
        QVERIFY(!record.reason.isEmpty() && error.contains(record.reason));
}

void TestDiskFile::changeOnDiskIsNoticed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    QTest::newRow("other bytes, same size") << "same size" << true;
    QTest::newRow("other size") << "other size" << true;
    QTest::newRow("removed") << "removed" << true;
    QTest::newRow("made where there was none") << "made" << true;
    QTest::newRow("the same bytes written again") << "rewritten" << false;
    QTest::newRow("only its time changed") << "touched" << false;
}

// A file changed by another program between the read and the save is kept, and the
// save says so (a window asks reload / overwrite / cancel); writing the same bytes
// again is no change. An overwrite the user chose replaces it.
void TestDiskFile::changeOnDiskIsNoticed()
{
    QFETCH(QString, change);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FullList.txt"));
    if (change != QLatin1String("made"))
        QVERIFY(TestSupport::writeBytes(path, "pacman=Pac-Man\r\n"));
    FileRecord record;
    QStringList lines;
    TextFile::read(path, &lines, nullptr, nullptr, &record);
    QVERIFY(record.state == FileState::Whole || record.state == FileState::Missing);

    QByteArray outside = "pacman=Pac-Man\r\n";
    if (change == QLatin1String("same size"))
        outside = "pacman=Pac-Mam\r\n";
    else if (change == QLatin1String("other size") || change == QLatin1String("made"))
        outside = "pacman=Pac-Man\r\ngalaga=Galaga\r\n";
    if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("touched")) {
        QVERIFY(::utimes(path.toUtf8().constData(), nullptr) == 0);
    } else {
        // Another program saves as editors do: a new file renamed over the old one.
        QVERIFY(TestSupport::writeBytes(path + QStringLiteral(".other"), outside));
        QVERIFY(::rename((path + QStringLiteral(".other")).toUtf8().constData(), path.toUtf8().constData()) ==
                0);
    }
    QCOMPARE(DiskFile::unchangedSince(record), !changed);

    QString error;
    const bool saved = TextFile::write(path, {QStringLiteral("sf2=Street Fighter II")}, &error, &record);
    QCOMPARE(saved, !changed);
    if (changed) {
        QCOMPARE(record.refused, Refusal::ChangedOnDisk);
        QVERIFY2(error.contains(path) && error.contains(QStringLiteral("changed on the disk")),
                 qPrintable(error));
        if (change != QLatin1String("removed"))
            QCOMPARE(TestSupport::readBytes(path), outside);
        else
            QVERIFY(!QFileInfo::exists(path));
        DiskFile::SaveRules overwrite;
        overwrite.overwrite = true;
        QVERIFY2(TextFile::write(path, {QStringLiteral("sf2=Street Fighter II")}, &error, &record, overwrite),
                 qPrintable(error));
    }
    QCOMPARE(TestSupport::readBytes(path), QByteArray("sf2=Street Fighter II\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("FullList.txt")});
}

void TestDiskFile::fileNotReadWholeIsNeverWritten_data()
{
    QTest::addColumn<TestSupport::HostileFile>("kind");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("over 64 MB") << TestSupport::HostileFile::OverSize << Refusal::NotReadWhole
                                << "could not be read (it is larger than 64 MB";
    QTest::newRow("FIFO") << TestSupport::HostileFile::Fifo << Refusal::Other << "not a plain file";
}

// A list the tool could not read is never replaced by what the tool holds (an empty
// list, or the list of another file): the save is refused with the reason.
void TestDiskFile::fileNotReadWholeIsNeverWritten()
{
    QFETCH(TestSupport::HostileFile, kind);
    QFETCH(Refusal, refusal);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GameList.txt"));
    QVERIFY(TestSupport::makeHostileFile(kind, path, "pacman\r\n"));
    const struct stat before = statOf(path);
    FileRecord record;
    QStringList lines;
    QString error;
    QVERIFY(!TextFile::read(path, &lines, &error, nullptr, &record));
    QCOMPARE(record.state, FileState::NotRead);
    QVERIFY(!TextFile::write(path, {QStringLiteral("<NO FILE>")}, &error, &record));
    QCOMPARE(record.refused, refusal);
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
}

// After a save the record describes the saved file: the next save of the same
// session goes through, and a change made after it is noticed.
void TestDiskFile::recordFollowsItsSaves()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.cfg"));
    FileRecord record;
    QStringList lines;
    TextFile::read(path, &lines, nullptr, nullptr, &record);
    QCOMPARE(record.state, FileState::Missing);
    QString error;
    QVERIFY2(TextFile::write(path, {QStringLiteral("one")}, &error, &record), qPrintable(error));
    QCOMPARE(record.state, FileState::Whole);
    QVERIFY2(TextFile::write(path, {QStringLiteral("two")}, &error, &record), qPrintable(error));
    QVERIFY(TestSupport::writeBytes(path, "three\r\n"));
    QVERIFY(!TextFile::write(path, {QStringLiteral("four")}, &error, &record));
    QCOMPARE(record.refused, Refusal::ChangedOnDisk);
    // A record of another file (a save under a new name) does not stop the save.
    QVERIFY2(
        TextFile::write(dir.filePath(QStringLiteral("copy.cfg")), {QStringLiteral("four")}, &error, &record),
        qPrintable(error));
}

// A configuration and its lists are replaced together or not at all: one file that
// cannot be written leaves the others as they were.
void TestDiskFile::batchIsAllOrNothing()
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("mame.cfg"));
    const QString list = dir.filePath(QStringLiteral("PLUGINS/mame.cfg.plugin.load"));
    QVERIFY(TestSupport::writeBytes(config, "ROMDIR=roms\r\n"));
    QVERIFY(QDir().mkpath(list)); // a folder in the way of the list
    {
        DiskFile::SaveBatch batch;
        QString error;
        QVERIFY(TextFile::stage(batch, config, {QStringLiteral("ROMDIR=ROMS")}, &error));
        QVERIFY(!TextFile::stage(batch, list, {QStringLiteral("Lights.zorplug")}, &error));
        QVERIFY2(error.contains(QStringLiteral("folder of that name")), qPrintable(error));
    }
    QCOMPARE(TestSupport::readBytes(config), QByteArray("ROMDIR=roms\r\n"));
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("PLUGINS"), QStringLiteral("mame.cfg")}));

    QVERIFY(QDir(list).removeRecursively());
    DiskFile::SaveBatch batch;
    QString error;
    QVERIFY(TextFile::stage(batch, config, {QStringLiteral("ROMDIR=ROMS")}, &error));
    QVERIFY(TextFile::stage(batch, list, {QStringLiteral("Lights.zorplug")}, &error));
    QCOMPARE(TestSupport::readBytes(config), QByteArray("ROMDIR=roms\r\n"));
    QVERIFY2(batch.commit(&error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(config), QByteArray("ROMDIR=ROMS\r\n"));
    QCOMPARE(TestSupport::readBytes(list), QByteArray("Lights.zorplug\r\n"));
}

// The lock of a read-modify-write holds other programs off the folder until it is
// let go; a program that waits too long is told who is in the way.
void TestDiskFile::folderLockKeepsOtherWritersOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("METADATA/FullList.txt"));
    QVERIFY(TestSupport::writeBytes(path, "pacman=Pac-Man\r\n"));
    const QString folder = dir.filePath(QStringLiteral("METADATA"));
    auto othersMayLock = [&] {
        return TestSupport::runProgram(QStringLiteral("flock"),
                                       {QStringLiteral("-n"), folder, QStringLiteral("true")}, dir.path())
                   .status == 0;
    };
    {
        DiskFile::FolderLock lock;
        QString error;
        QVERIFY2(lock.lock(path, &error), qPrintable(error));
        // Taken again by the same program (a save inside the read-modify-write).
        DiskFile::FolderLock again;
        QVERIFY(again.lock(path, &error));
        again.unlock();
        QVERIFY(!othersMayLock());
    }
    QVERIFY(othersMayLock());

    QProcess holder;
    holder.start(QStringLiteral("flock"), {folder, QStringLiteral("sleep"), QStringLiteral("2")});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY(!othersMayLock());
    DiskFile::FolderLock lock;
    QString error;
    QVERIFY(!lock.lock(path, &error, 100));
    QVERIFY2(error.contains(QDir::toNativeSeparators(folder)) &&
                 error.contains(QStringLiteral("Another program")),
             qPrintable(error));
    QVERIFY2(lock.lock(path, &error, 10000), qPrintable(error));
    holder.waitForFinished();
}

// A name with bytes that are no UTF-8 (`Caf\xe9.pnp` from a Windows disk) keeps them:
// two such names never become one file, and each is found, read and written.
void TestDiskFile::namesThatAreNoUtf8KeepTheirBytes()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QString latin = NativeName::decode(folder + "/out\xff.cfg");
    const QString other = NativeName::decode(folder + "/out\xfe.cfg");
    QVERIFY(latin != other);
    QCOMPARE(NativeName::encode(latin), folder + "/out\xff.cfg");
    QVERIFY(NativeName::hasRawBytes(latin));
    QVERIFY(!NativeName::hasRawBytes(QStringLiteral("Café")));
    QCOMPARE(NativeName::decode(NativeName::encode(QStringLiteral("Café 🎮"))), QStringLiteral("Café 🎮"));

    QString error;
    QVERIFY2(TextFile::write(latin, {QStringLiteral("one")}, &error), qPrintable(error));
    QVERIFY2(TextFile::write(other, {QStringLiteral("two")}, &error), qPrintable(error));
    QStringList lines;
    QVERIFY2(TextFile::read(latin, &lines, &error), qPrintable(error));
    QCOMPARE(lines, QStringList{QStringLiteral("one")});
    QVERIFY(TextFile::read(NativeName::decode(folder + "/OUT\xfe.CFG"), &lines, &error));
    QCOMPARE(lines, QStringList{QStringLiteral("two")});
    QStringList files = FrontEndPath::listFiles(dir.path(), QStringLiteral("*.cfg"));
    QCOMPARE(files.size(), 2);
    QCOMPARE(NativeName::encode(files.at(0)) + NativeName::encode(files.at(1)),
             QByteArray("out\xfe.cfgout\xff.cfg"));
    for (const QString &name : {latin, other})
        QVERIFY(::unlink(NativeName::encode(name).constData()) == 0);
}

QTEST_GUILESS_MAIN(TestDiskFile)
#include "tst_diskfile.moc"
