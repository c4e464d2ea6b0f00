/*
 * Runs CabinetCheck on a fresh copy of the demo cabinet for each test. The unchanged copy must
 * give notes only. Each faultFound row applies a list of Changes and expects a finding with its
 * message key, file and line, plus no other finding above note level under another key. Every
 * check must leave the cabinet's bytes as they were, which cabinetDigest confirms by hashing all
 * names and contents before and after. This includes names whose bytes are not UTF-8, read and
 * written through NativeName. Further tests cover cabinets that cannot be checked, a cancelled
 * check and the cap on findings of one kind.
 */
#include "check/cabinetcheck.h"
#include "common/nativename.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// A change made to a copy of the demo cabinet: the file's whole bytes, `from`
// replaced by `to` in it, or the file removed.
struct Change
{
    // Chooses how apply uses path, to and from.
    enum Op
    {
        Write,
        // The file must already contain `from`; every occurrence of it is replaced by `to`.
        Replace,
        Remove,
        WriteNative, // `path` holds the name's bytes, which need not be UTF-8
    };
    Op op = Write;
    QString path;
    // The whole content for Write and WriteNative, or the replacement for Replace; Remove ignores
    // it.
    QByteArray to;
    // Read only by Replace.
    QByteArray from;
};
using Changes = QList<Change>;
// Lets a list of changes be used as a QTest data column.
Q_DECLARE_METATYPE(Changes)

namespace {

Change write(const char *path, const QByteArray &bytes)
{
    // Fields are in the order op, path, to, from, so the bytes go into `to`.
    return {Change::Write, QString::fromUtf8(path), bytes, {}};
}

Change replace(const char *path, const QByteArray &from, const QByteArray &to)
{
    // Arguments are reordered into field order, putting `to` before `from`.
    return {Change::Replace, QString::fromUtf8(path), to, from};
}

Change removal(const char *path)
{
    return {Change::Remove, QString::fromUtf8(path), {}, {}};
}

// A file whose name is bytes copied from a Windows disk (`Caf\xe9.pnp`).
Change writeNative(const char *path, const QByteArray &bytes)
{
    // The raw name bytes are decoded to a QString here, and apply encodes the full path back to
    // bytes before writing.
    return {Change::WriteNative, NativeName::decode(path), bytes, {}};
}

// Every name below `folder` (bytes that are no UTF-8 included) with its bytes.
void digest(QCryptographicHash &hash, const QString &folder, const QString &relative)
{
    // Sorted so that the hash does not depend on the order in which the folder lists its entries.
    QStringList names = NativeName::entries(folder);
    names.sort();
    for (const QString &name : std::as_const(names)) {
        const QString path = folder + QLatin1Char('/') + name;
        // Zeroed so that a failed lstat leaves st_mode at zero, which S_ISDIR rejects. lstat does
        // not follow links, so a link to a folder is not entered.
        struct stat st
        {
        };
        ::lstat(NativeName::encode(path).constData(), &st);
        // The relative name is hashed before the content, so a renamed or moved file changes the
        // digest even when its bytes do not.
        hash.addData(NativeName::encode(relative + name));
        // Recurses with the prefix extended; for example "LISTS/" then gives "LISTS/mame.txt".
        if (S_ISDIR(st.st_mode))
            digest(hash, path, relative + name + QLatin1Char('/'));
        else
            hash.addData(TestSupport::readNative(NativeName::encode(path)));
    }
}

QByteArray cabinetDigest(const QString &folder)
{
    // Used only to compare two states of the same folder.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    digest(hash, folder, QString());
    return hash.result();
}

} // namespace

class TestCabinetCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void demoChecksClean();
    void faultFound_data();
    void faultFound();
    void cabinetThatCannotBeChecked();
    void cancelledCheckStops();
    void findingsOfAKindAreCapped_data();
    void findingsOfAKindAreCapped();
    void cleanup();

private:
    bool apply(const Change &change);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cabinet;
};

void TestCabinetCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The cabinet is a subfolder of the temporary folder, which cleanup removes as a whole.
    m_cabinet = m_dir->path() + QStringLiteral("/cabinet");
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_cabinet));
}

void TestCabinetCheck::cleanup()
{
    // Removes the tree through its encoded name before the next init replaces the QTemporaryDir.
    TestSupport::removeTree(QFile::encodeName(m_dir->path()));
}

bool TestCabinetCheck::apply(const Change &change)
{
    // change.path is relative to the cabinet and uses '/' separators.
    const QString path = m_cabinet + QLatin1Char('/') + change.path;
    if (change.op == Change::Remove)
        return QFile::remove(path);
    if (change.op == Change::WriteNative)
        return TestSupport::writeNative(NativeName::encode(path), change.to);
    QByteArray bytes = change.to;
    if (change.op == Change::Replace) {
        bytes = TestSupport::readBytes(path);
        // Fails when `from` is absent, so a row whose edit no longer matches the demo files fails
        // instead of checking an unchanged cabinet.
        if (!bytes.contains(change.from))
            return false;
        bytes.replace(change.from, change.to);
    }
    QFile file(path);
    // Creates or truncates the file; the result is true only when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void TestCabinetCheck::demoChecksClean()
{
    // The shipped English language files are read too, through their pointers.
    for (const char *tool : {"ZORBITMANAGER", "TREEWRIGHT", "SLOTWRIGHT"}) {
        const QString pointer = m_cabinet + QLatin1Char('/') + QLatin1String(tool) + QStringLiteral(".LANG");
        // For example, ZORBITMANAGER.LANG holds "ZORBITMANAGER_ENGLISH.LANG\r\n".
        QVERIFY(TestSupport::writeBytes(pointer, QByteArray(tool) + "_ENGLISH.LANG\r\n"));
    }
    // Taken after the pointers are written, so only the check itself could change the digest.
    const QByteArray before = cabinetDigest(m_cabinet);
    CabinetCheck check(m_cabinet);
    QString error;
    QVERIFY2(check.run(&error), qPrintable(error));
    // On the demo cabinet, any finding above note level fails, and the message shows its file and
    // text.
    for (const CheckFinding &finding : check.findings())
        QVERIFY2(finding.level == CheckFinding::Level::Note,
                 qPrintable(finding.file + QLatin1String(": ") + finding.messageText()));
    // Every configuration reached, its lists, layout, plug-ins and the cabinet files.
    QVERIFY(check.filesRead() >= 40);
    QCOMPARE(cabinetDigest(m_cabinet), before);
}

void TestCabinetCheck::faultFound_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");

    // One valid metadata line, appended after the faulty bytes in the lone CR and byte-order mark
    // rows.
    const QByteArray metadata = "pacman\"Pac-Man\"\r\n";
    QTest::newRow("start-up configuration missing")
        << Changes{write("config.zorbit", "ConfigName=gone.cfg\r\n")} << "sCheckConfigMissing"
        << "config.zorbit" << 1;
    QTest::newRow("configuration unreadable")
        << Changes{replace("mame.cfg", "HQVIDEOWIDTH=640", "HQVIDEOWIDTH=wide")} << "sCheckConfigUnreadable"
        << "mame.cfg" << 0;
    QTest::newRow("ROM folder missing")
        << Changes{replace("mame.cfg", "\nROMDIR=ROMS", "\nROMDIR=GONE")} << "sCheckFolderMissing"
        << "mame.cfg" << 2;
    QTest::newRow("marquee folder missing")
        << Changes{replace("mame.cfg", "MARQUEEDIR=MARQUEE", "MARQUEEDIR=GONE")} << "sCheckFolderMissing"
        << "mame.cfg" << 5;
    QTest::newRow("game not in the ROM folder")
        << Changes{write("LISTS/mame.txt", "pacman.zip\r\nnogame.zip\r\n")} << "sCheckGameMissing"
        << "LISTS/mame.txt" << 2;
    QTest::newRow("game listed twice, in another case")
        << Changes{write("LISTS/mame.txt", "pacman.zip\r\ndigdug.zip\r\nPACMAN.ZIP\r\n")} << "sCheckGameTwice"
        << "LISTS/mame.txt" << 3;
    QTest::newRow("<NO FILE> among games")
        << Changes{write("LISTS/mame.txt", "pacman.zip\r\n<NO FILE>\r\n")} << "sCheckNoFileAmongGames"
        << "LISTS/mame.txt" << 2;
    QTest::newRow("metadata out of order")
        << Changes{write("METADATA/FullList.txt", "pacman\"Pac-Man\"\r\ndigdug\"Dig Dug\"\r\n")}
        << "sCheckMetadataUnsorted"
        << "METADATA/FullList.txt" << 1;
    QTest::newRow("metadata code twice")
        << Changes{write("METADATA/FullList.txt", "pacman\"Pac-Man\"\r\npacman\"Puck-Man\"\r\n")}
        << "sCheckMetadataTwice"
        << "METADATA/FullList.txt" << 2;
    QTest::newRow("menu names a missing configuration")
        << Changes{write("config.zorbit", "ConfigName=selector.cfg\r\n"),
                   write("LISTS/menu.txt", "mame.cfg\r\ngone.cfg\r\n")}
        << "sCheckConfigMissing"
        << "LISTS/menu.txt" << 2;
    QTest::newRow("menu leads back to itself")
        << Changes{write("config.zorbit", "ConfigName=selector.cfg\r\n"),
                   write("LISTS/menu.txt", "mame.cfg\r\nSELECTOR.CFG\r\n")}
        << "sCheckMenuLoop"
        << "LISTS/menu.txt" << 2;
    QTest::newRow("multi-emulator line without its marks")
        << Changes{write("config.zorbit", "ConfigName=mixed.cfg\r\n"),
                   write("LISTS/mixed.txt", "Pac-Man[:]mame.cfg[/]futureuse[;]pacman.zip\r\nPac-Man\r\n")}
        << "sCheckMultiEmuLine"
        << "LISTS/mixed.txt" << 2;
    QTest::newRow("multi-emulator game not in its configuration's ROM folder")
        << Changes{write("config.zorbit", "ConfigName=mixed.cfg\r\n"),
                   write("LISTS/mixed.txt", "Kof[:]neogeo.cfg[/]futureuse[;]kof99.zip\r\n")}
        << "sCheckGameMissing"
        << "LISTS/mixed.txt" << 1;
    QTest::newRow("layout.cfg missing")
        << Changes{removal("TEMPLATE/Arcade/layout.cfg")} << "sCheckLayoutMissing"
        << "mame.cfg" << 0;
    QTest::newRow("layout unreadable")
        << Changes{write("TEMPLATE/Arcade/layout.cfg", "background_top=high\r\n")} << "sCheckLayoutUnreadable"
        << "TEMPLATE/Arcade/layout.cfg" << 0;
    QTest::newRow("picture of a shown object missing")
        << Changes{removal("TEMPLATE/Arcade/background.png")} << "sCheckLayoutFileMissing"
        << "TEMPLATE/Arcade/layout.cfg" << 0;
    QTest::newRow("file no object uses")
        << Changes{write("TEMPLATE/Arcade/old.png", "x")} << "sCheckLayoutFileUnused"
        << "TEMPLATE/Arcade/old.png" << 0;
    QTest::newRow("protected picture")
        << Changes{write("TEMPLATE/Arcade/Background.ZOR", "x")} << "sCheckProtectedPicture"
        << "TEMPLATE/Arcade/layout.cfg" << 0;
    QTest::newRow("LED-Wiz folder missing")
        << Changes{replace("lampwright.wizcfg", "LEDWIZ", "GONE")} << "sCheckLedFolderMissing"
        << "lampwright.wizcfg" << 1;
    QTest::newRow("board line out of range")
        << Changes{write("LEDWIZ/LedWiz2.conf", "2/40:PLAYER 2 START,48;2\r\n")} << "sCheckBoardLine"
        << "LEDWIZ/LedWiz2.conf" << 0;
    QTest::newRow("LED file lights an unwired control")
        << Changes{write("LEDWIZ/pacman.led", "PLAYER 1 BUTTON 1/PB:1,1;2\r\nPLAYER 9 BUTTON 9/PB:1,2;2\r\n")}
        << "sCheckLedControlUnwired"
        << "LEDWIZ/pacman.led" << 2;
    QTest::newRow("GP49-Wiz mode out of range")
        << Changes{write("control.gpwiz", "pacman=4\r\ndkong=9\r\n")} << "sCheckGpWizLine"
        << "control.gpwiz" << 2;
    QTest::newRow("plug-in missing") << Changes{removal("PLUGINS/Lights.zorplug")} << "sCheckPluginMissing"
                                     << "PLUGINS/mame.cfg.plugin.load" << 1;
    QTest::newRow("plug-in parameters missing")
        << Changes{removal("PLUGINS/Lights.plugcfg")} << "sCheckPluginParametersMissing"
        << "PLUGINS/mame.cfg.plugin.load" << 1;
    QTest::newRow("credit file unreadable")
        << Changes{write("CREDITS/pacman.$$$", "DELAYBEFOREINSERT=soon\r\n")} << "sCheckCreditUnreadable"
        << "CREDITS/pacman.$$$" << 0;
    QTest::newRow("module without its picture")
        << Changes{removal("plugnplay/Arcade Classics.png")} << "sCheckModulePictureMissing"
        << "plugnplay/Arcade Classics.pnp" << 0;
    QTest::newRow("module names a missing configuration")
        << Changes{write("plugnplay/Arcade Classics.pnp", "ConfigName=plugnplay\\gone.cfg\r\n")}
        << "sCheckConfigMissing"
        << "plugnplay/Arcade Classics.pnp" << 1;
    QTest::newRow("global parameters unreadable")
        << Changes{write("plugnplay/global.cfg", "MOUSESENSITIVITY=much\r\n")} << "sCheckGlobalUnreadable"
        << "plugnplay/global.cfg" << 0;
    QTest::newRow("language pointer to a missing file")
        << Changes{write("ZORBITMANAGER.LANG", "ZORBITMANAGER_DEUTSCH.LANG\r\n")} << "sCheckLanguageMissing"
        << "ZORBITMANAGER.LANG" << 1;
    // This fault is reported against the folder name "ArcadeTree" itself.
    QTest::newRow("multi-configuration set unreadable")
        << Changes{write("ArcadeTree/conf.multiconf", "1700000000000\r\nmame.cfg\r\nfirst\r\n")}
        << "sCheckMultiConfUnreadable"
        << "ArcadeTree" << 0;
    QTest::newRow("lone LF") << Changes{write("LISTS/mame.txt", "pacman.zip\r\ndigdug.zip\nmappy.zip\r\n")}
                             << "sCheckLoneLineEnd"
                             << "LISTS/mame.txt" << 2;
    // The first line ends with CR alone, followed by the valid metadata line.
    QTest::newRow("lone CR") << Changes{write("METADATA/FullList.txt", "digdug\"Dig Dug\"\r" + metadata)}
                             << "sCheckLoneLineEnd"
                             << "METADATA/FullList.txt" << 1;
    QTest::newRow("UTF-8 text") << Changes{write("METADATA/FullList.txt",
                                                 "pacman\"Pac-Man \xc3\xa9t\xc3\xa9\"\r\n")}
                                << "sCheckUtf8Text"
                                << "METADATA/FullList.txt" << 0;
    QTest::newRow("byte-order mark") << Changes{write("METADATA/FullList.txt", "\xef\xbb\xbf" + metadata)}
                                     << "sCheckByteOrderMark"
                                     << "METADATA/FullList.txt" << 1;
    // "aux" is a device name reserved on Windows.
    QTest::newRow("name Windows cannot store") << Changes{write("ROMS/aux.zip", "x")} << "sCheckUnsafeName"
                                               << "ROMS/aux.zip" << 0;
    // The added PacMan.zip sits beside the demo's pacman.zip, and the finding is expected on the
    // lower-case name.
    QTest::newRow("names that differ only by case")
        << Changes{write("ROMS/PacMan.zip", "x")} << "sCheckCaseTwins"
        << "ROMS/pacman.zip" << 0;
    // Names copied from a Windows disk, in Windows-1252 bytes that are no UTF-8.
    QTest::newRow("module named in Windows-1252")
        << Changes{writeNative("plugnplay/Caf\xe9.pnp", "ConfigName=mame.cfg\r\n"),
                   writeNative("plugnplay/Caf\xe9.png", "picture")}
        << "sCheckRawName" << NativeName::decode("plugnplay/Caf\xe9.pnp") << 0;
    // The expected file is the decoded name, the same QString the finding is compared against.
    QTest::newRow("disabled module named in Windows-1252")
        << Changes{writeNative("plugnplay/Jeux r\xe9tro.pnx", "ConfigName=mame.cfg\r\n"),
                   writeNative("plugnplay/Jeux r\xe9tro.png", "picture")}
        << "sCheckRawName" << NativeName::decode("plugnplay/Jeux r\xe9tro.pnx") << 0;
    // The literal is split so that "\xe9" ends its hex escape; otherwise the following "d" would
    // be read as part of it.
    QTest::newRow("ROM named in Latin-1") << Changes{writeNative("ROMS/Pac-Man \xe9"
                                                                 "dition.zip",
                                                                 "PK")}
                                          << "sCheckRawName"
                                          << NativeName::decode("ROMS/Pac-Man \xe9"
                                                                "dition.zip")
                                          << 0;
}

void TestCabinetCheck::faultFound()
{
    QFETCH(Changes, changes);
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(int, line);
    for (const Change &change : changes)
        QVERIFY2(apply(change), qPrintable(change.path));
    // Taken after the changes: the check must leave even a faulty cabinet unchanged.
    const QByteArray before = cabinetDigest(m_cabinet);

    CabinetCheck check(m_cabinet);
    QString error;
    QVERIFY2(check.run(&error), qPrintable(error));
    QStringList found;
    bool matched = false;
    for (const CheckFinding &finding : check.findings()) {
        // Each finding is recorded as "key file:line text" for the failure message.
        found.append(QStringLiteral("%1 %2:%3 %4")
                         .arg(QString(finding.message), finding.file)
                         .arg(finding.line)
                         .arg(finding.messageText()));
        // The file name is compared ignoring case, while the key and line must match exactly.
        if (QString(finding.message) == key && finding.file.compare(file, Qt::CaseInsensitive) == 0 &&
            finding.line == line) {
            matched = true;
            QVERIFY(!finding.adviceText().isEmpty());
        }
    }
    QVERIFY2(matched, qPrintable(found.join(QLatin1Char('\n'))));
    // The fault is found, and only where it is: nothing else beyond notes.
    const int others = int(
        std::count_if(check.findings().cbegin(), check.findings().cend(), [&](const CheckFinding &finding) {
            return finding.level != CheckFinding::Level::Note && QString(finding.message) != key;
        }));
    QVERIFY2(others == 0, qPrintable(found.join(QLatin1Char('\n'))));
    QCOMPARE(cabinetDigest(m_cabinet), before);
}

void TestCabinetCheck::cabinetThatCannotBeChecked()
{
    QString error;
    // The folder does not exist, so run fails and the error names it.
    CabinetCheck missingFolder(m_cabinet + QStringLiteral("/nowhere"));
    QVERIFY(!missingFolder.run(&error));
    QVERIFY(error.contains(QLatin1String("nowhere")));

    // Without config.zorbit, run fails and the error names that file.
    QVERIFY(QFile::remove(m_cabinet + QStringLiteral("/config.zorbit")));
    CabinetCheck noStartup(m_cabinet);
    error.clear();
    QVERIFY(!noStartup.run(&error));
    QVERIFY(error.contains(QLatin1String("config.zorbit")));
}

void TestCabinetCheck::cancelledCheckStops()
{
    CabinetCheck check(m_cabinet);
    // Cancelled before it starts: run returns false, wasCancelled is set, and the error is not
    // empty.
    check.cancel();
    QString error;
    QVERIFY(!check.run(&error));
    QVERIFY(check.wasCancelled());
    QVERIFY(!error.isEmpty());
}

// A list of a thousand faults of one kind gives the first hundred findings and one
// more that counts the rest, where the first left out would stand.
void TestCabinetCheck::findingsOfAKindAreCapped_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("firstLine"); // of the first fault
    QByteArray twice = "pacman.zip\r\n";
    QByteArray missing;
    for (int i = 0; i < 1000; ++i) {
        twice += "PacMan.zip\r\n";
        missing += "nogame" + QByteArray::number(i) + ".zip\r\n";
    }
    QTest::newRow("one game listed a thousand times more") << twice << "sCheckGameTwice" << 1000 << 2;
    QTest::newRow("a thousand games not in the ROM folder") << missing << "sCheckGameMissing" << 1000 << 1;
    // Cut before "nogame100.zip", this keeps nogame0.zip to nogame99.zip, exactly 100 lines.
    QTest::newRow("a hundred, all listed")
        << missing.left(missing.indexOf("nogame100.zip")) << "sCheckGameMissing" << 100 << 1;
}

void TestCabinetCheck::findingsOfAKindAreCapped()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, key);
    QFETCH(int, faults);
    QFETCH(int, firstLine);
    QVERIFY(apply(write("LISTS/mame.txt", list)));
    CabinetCheck check(m_cabinet);
    QString error;
    QVERIFY2(check.run(&error), qPrintable(error));
    QList<CheckFinding> listed;
    QList<CheckFinding> more;
    for (const CheckFinding &finding : check.findings()) {
        if (QString(finding.message) == key)
            listed.append(finding);
        else if (QString(finding.message) == QLatin1String("sCheckMoreOfKind"))
            more.append(finding);
    }
    const int shown = std::min(faults, CabinetCheck::listedOfAKind);
    QCOMPARE(listed.size(), shown);
    QCOMPARE(listed.first().line, firstLine);
    QCOMPARE(listed.last().line, firstLine + shown - 1);
    // When every fault fits under the cap, no counting finding may appear.
    if (faults == shown) {
        QVERIFY(more.isEmpty());
        return;
    }
    QCOMPARE(more.size(), 1);
    QCOMPARE(more.first().file, QStringLiteral("LISTS/mame.txt"));
    QCOMPARE(more.first().line, firstLine + shown);
    // The counting finding takes the level of the findings it stands for.
    QCOMPARE(more.first().level, listed.first().level);
    const QString text = more.first().messageText();
    QVERIFY2(
        text.startsWith(QString::number(faults - shown) + QStringLiteral(" more findings like this one")),
        qPrintable(text));
    // It shows the first one left out.
    QVERIFY2(text.contains(QStringLiteral("nogame100.zip")) || text.contains(QStringLiteral("PacMan.zip")),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCabinetCheck)
#include "tst_cabinetcheck.moc"
