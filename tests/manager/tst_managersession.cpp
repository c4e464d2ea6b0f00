/*
 * Exercises ManagerSession, the load and save logic without a window, and the tool-program lookup.
 * init gives every test and every data row a fresh copy of the demo folder, so files one test
 * writes never reach the next. Start-up goes through a fixed order: beginStartup,
 * readStartupPointer, readStartupConfiguration, then finishStartup. Saves write the configuration
 * and its plug-in, metadata and game-list files. These tests pin down save's guards: unreadable
 * lists are left alone, files changed on disk are refused until a SaveChoice allows them, and a
 * file in the way stops the save before anything is put in place. Several tests use lstat, mkfifo
 * and symbolic links, so they need a POSIX system.
 */
#include "common/configkeys.h"
#include "common/textfile.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/toolprograms.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The load / save cycle and the helpers of ZorbitManager, without a window.
class TestManagerSession : public QObject
{
    Q_OBJECT

private:
    // Resolves a name inside this test's copy of the demo folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Reads a file of the copy as lines and fails the test when the read fails.
    QStringList lines(const QString &name) const
    {
        QStringList read;
        QString error;
        if (!TextFile::read(path(name), &read, &error))
            TestSupport::fail(error);
        return read;
    }
    void write(const QString &name, const QStringList &content) const
    {
        QVERIFY(TextFile::write(path(name), content));
    }

    // Held by pointer so that init can replace it; replacing it deletes the previous copy.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
    }

    void startupReadsThePointerAndItsConfiguration()
    {
        ManagerSession session(m_dir->path());
        // Same order as the window's start-up; finishStartup comes last because it acts on what
        // the two reads found.
        session.beginStartup();
        QString error;
        QVERIFY(session.readStartupPointer(&error));
        // The path is kept as the pointer file spells it, relative to the base folder.
        QCOMPARE(session.startupPath(), QStringLiteral("mame.cfg"));
        QCOMPARE(session.readStartupConfiguration(&error), ConfigReadResult::Read);
        session.finishStartup();
        QCOMPARE(session.settings().text(ConfigKey::CONFIGNAME), QStringLiteral("MAME"));
        // A finished start-up leaves the metadata list due for reading, and file dialogs open in
        // the base folder.
        QVERIFY(session.metadataReloadDue());
        QCOMPARE(session.dialogFolder(), m_dir->path());
        QStringList categories;
        QVERIFY(session.categoryFiles(&categories, &error));
        // The demo metadata folder holds a single category file.
        QCOMPARE(categories, QStringList{QStringLiteral("Genre.ini")});

        // Set as start-up right after start-up writes the path as it was read.
        write(QStringLiteral("config.zorbit"), {QStringLiteral("ConfigName=mame.cfg")});
        QVERIFY(session.writeStartupPointer(&error));
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("config.zorbit"))),
                 QByteArray("ConfigName=mame.cfg\r\n"));
    }

    void startupFailures()
    {
        QString error;
        {
            // With no pointer file the read fails with a message and the settings keep an empty
            // path.
            QFile::remove(path(QStringLiteral("config.zorbit")));
            ManagerSession session(m_dir->path());
            QVERIFY(!session.readStartupPointer(&error));
            QVERIFY(!error.isEmpty());
            QVERIFY(session.settings().path.isEmpty());
        }
        {
            // A missing start-up configuration is no error: the defaults stay, the
            // path is the one named.
            write(QStringLiteral("config.zorbit"), {QStringLiteral("ConfigName=gone.cfg")});
            ManagerSession session(m_dir->path());
            QVERIFY(session.readStartupPointer(&error));
            // Missing rather than Failed: the defaults, such as the ROM folder and orientation 2
            // checked below, stay in place.
            QCOMPARE(session.readStartupConfiguration(&error), ConfigReadResult::Missing);
            session.finishStartup();
            QCOMPARE(session.settings().path, QStringLiteral("gone.cfg"));
            QCOMPARE(session.settings().text(ConfigKey::ROMDIR), QStringLiteral("C:\\MAME\\ROMS"));
            QCOMPARE(session.settings().number(ConfigKey::LAYOUTORIENTATION), 2);
        }
        {
            // No metadata folder: the category list fails with the folder named.
            ManagerSession session(m_dir->path());
            // A relative name the copy does not contain.
            session.settings().setText(ConfigKey::METADATADIR, QStringLiteral("NOWHERE"));
            // Filled beforehand so the test shows that a failing call clears the output list.
            QStringList categories{QStringLiteral("stale.ini")};
            QVERIFY(!session.categoryFiles(&categories, &error));
            QVERIFY(categories.isEmpty());
            QVERIFY(error.contains(QStringLiteral("NOWHERE")));
        }
    }

    void openKeepsThePathOfAFailedRead()
    {
        ManagerSession session(m_dir->path());
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);
        // ROMDIR is valid and FONTRATIO is not a number, so the read fails. The path stays the one
        // opened before, while the value read ahead of the bad line is already in the settings.
        write(QStringLiteral("bad.cfg"), {QStringLiteral("ROMDIR=X"), QStringLiteral("FONTRATIO=abc")});
        QCOMPARE(session.open(path(QStringLiteral("bad.cfg")), &error), ConfigReadResult::Failed);
        QCOMPARE(session.settings().path, path(QStringLiteral("mame.cfg")));
        QCOMPARE(session.settings().text(ConfigKey::ROMDIR), QStringLiteral("X"));
        // A name typed for a file that is not there still becomes the current path.
        QCOMPARE(session.open(path(QStringLiteral("new.cfg")), &error), ConfigReadResult::Missing);
        QCOMPARE(session.settings().path, path(QStringLiteral("new.cfg")));
    }

    void ledWizDirFromTheHardwareManager_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("after");
        // A LEDWIZDIR that is empty or only blanks takes the first line of the hardware manager's
        // file in the base folder; a folder already set is kept, and with no file it stays empty.
        QTest::newRow("empty takes the first line") << QString() << true << QStringLiteral("D:\\LedWiz");
        QTest::newRow("blanks count as empty")
            << QStringLiteral("  ") << true << QStringLiteral("D:\\LedWiz");
        QTest::newRow("a folder set stays")
            << QStringLiteral("E:\\Leds") << true << QStringLiteral("E:\\Leds");
        QTest::newRow("no file, nothing") << QString() << false << QString();
    }

    void ledWizDirFromTheHardwareManager()
    {
        QFETCH(QString, before);
        QFETCH(bool, fileThere);
        QFETCH(QString, after);
        QFile::remove(path(QStringLiteral("lampwright.wizcfg")));
        if (fileThere)
            write(QStringLiteral("Lampwright.WIZCFG"),
                  {QStringLiteral("D:\\LedWiz"), QStringLiteral("other")});
        ManagerSession session(m_dir->path());
        session.settings().setText(ConfigKey::LEDWIZDIR, before);
        // Called without arguments; it reads the file from the session's base folder.
        session.fillLedWizDir();
        // Trimmed so that the blanks row, when nothing is filled, would compare as empty.
        QCOMPARE(session.settings().text(ConfigKey::LEDWIZDIR).trimmed(), after);
    }

    void saveWritesTheSideFiles()
    {
        ManagerSession session(m_dir->path());
        ConfigSettings &settings = session.settings();
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);

        // An emptied game list is written as "<NO FILE>", which stays in the list;
        // an edited, emptied metadata list as "Metadata".
        settings.gameList.clear();
        settings.metadataList.clear();
        session.setMetadataModified(true);
        QVERIFY2(session.save(path(QStringLiteral("copy.cfg")), &error), qPrintable(error));
        QCOMPARE(lines(QStringLiteral("LISTS/mame.txt")), QStringList{QStringLiteral("<NO FILE>")});
        QCOMPARE(settings.gameList, QStringList{QStringLiteral("<NO FILE>")});
        QCOMPARE(lines(QStringLiteral("METADATA/FullList.txt")), QStringList{QStringLiteral("Metadata")});
        QCOMPARE(settings.metadataList, QStringList{QStringLiteral("Metadata")});
        // A successful save clears the edited mark and makes the saved name the current path.
        QVERIFY(!session.metadataModified());
        QCOMPARE(settings.path, path(QStringLiteral("copy.cfg")));

        // The multi-emulator list takes the game list's place; nothing without a game list.
        settings.setFlag(ConfigKey::USEENHANCELIST, true);
        settings.multiEmuList = QStringList{QStringLiteral("Alpha[:]C:\\a.cfg[/]futureuse[;]a.zip")};
        QVERIFY(session.save(path(QStringLiteral("copy.cfg")), &error));
        QCOMPARE(lines(QStringLiteral("LISTS/mame.txt")), settings.multiEmuList);
        // With the game list turned off and its file deleted, a save does not create the file
        // again.
        settings.setFlag(ConfigKey::UseGameList, false);
        QFile::remove(path(QStringLiteral("LISTS/mame.txt")));
        QVERIFY(session.save(path(QStringLiteral("copy.cfg")), &error));
        QVERIFY(!QFile::exists(path(QStringLiteral("LISTS/mame.txt"))));
    }

    void saveNeverWritesAListOverAnotherFile_data()
    {
        // "pick" and "new" set GAMELIST directly; "auto" and "multi" tick the automatic names,
        // which then follow the path saved to.
        QTest::addColumn<QString>("change"); // how GAMELIST comes to name another file
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QStringList>("written");
        const QStringList other{QStringLiteral("dkong.zip"), QStringLiteral("tron.zip")};
        QTest::newRow("an existing file picked") << "pick"
                                                 << "LISTS/other.txt" << other;
        QTest::newRow("a new name typed") << "new"
                                          << "LISTS/new.txt" << QStringList{QStringLiteral("<NO FILE>")};
        QTest::newRow("automatic names ticked") << "auto"
                                                << "copy.cfg.gamelist.txt" << other;
        QTest::newRow("multi-emulator list, automatic names") << "multi"
                                                              << "copy.cfg.multiemulist.txt" << other;
    }

    // GAMELIST is changed to another file, then Save: the list read from the first
    // file is not written over the second, and the first file is left alone. The
    // list in memory is the second file's from then on, as the Game List tab shows it.
    void saveNeverWritesAListOverAnotherFile()
    {
        QFETCH(QString, change);
        QFETCH(QString, listFile);
        QFETCH(QStringList, written);
        ManagerSession session(m_dir->path());
        ConfigSettings &settings = session.settings();
        QString error;
        // A relative name: the session resolves it against its own folder, since this test never
        // changes the current folder.
        QCOMPARE(session.open(QStringLiteral("mame.cfg"), &error), ConfigReadResult::Read);
        const QStringList mame = lines(QStringLiteral("LISTS/mame.txt"));
        QCOMPARE(settings.gameList, mame);
        const QStringList other{QStringLiteral("dkong.zip"), QStringLiteral("tron.zip")};
        // In every case but "new", the second file already exists with other games in it.
        if (change != QLatin1String("new"))
            write(listFile, other);

        // noteChanged after each setting tells the session which key moved, as the window would
        // after an edit.
        if (change == QLatin1String("pick") || change == QLatin1String("new")) {
            settings.setText(ConfigKey::GAMELIST, QDir::toNativeSeparators(listFile));
            session.noteChanged(ConfigKey::GAMELIST);
        } else {
            if (change == QLatin1String("multi")) {
                settings.setFlag(ConfigKey::USEENHANCELIST, true);
                session.noteChanged(ConfigKey::USEENHANCELIST);
            }
            settings.setFlag(ConfigKey::AUTOLISTNAME, true);
            session.noteChanged(ConfigKey::AUTOLISTNAME);
        }
        // Saved under copy.cfg, so the automatic names become copy.cfg.gamelist.txt or
        // copy.cfg.multiemulist.txt, not names built from the file opened.
        QVERIFY2(session.save(QStringLiteral("copy.cfg"), &error), qPrintable(error));
        // The second file ends up with its own games, or, for a new name, with the placeholder an
        // empty list gets.
        QCOMPARE(lines(listFile), written);
        QCOMPARE(lines(QStringLiteral("LISTS/mame.txt")), mame);
        // The list in memory matches the second file; with the multi-emulator list that is
        // multiEmuList, otherwise gameList.
        QCOMPARE(change == QLatin1String("multi") ? settings.multiEmuList : settings.gameList, written);
    }

    void aFailedSaveWritesNothingElse()
    {
        ManagerSession session(m_dir->path());
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);
        // The game list is changed so that a successful save would have to rewrite its file.
        session.settings().gameList = QStringList{QStringLiteral("changed.zip")};
        const QByteArray list = TestSupport::readBytes(path(QStringLiteral("LISTS/mame.txt")));
        // The folder does not exist, so the configuration cannot be written. The path stays, and
        // the game-list file keeps its bytes.
        QVERIFY(!session.save(path(QStringLiteral("missing-folder/x.cfg")), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(session.settings().path, path(QStringLiteral("mame.cfg")));
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("LISTS/mame.txt"))), list);
    }

private:
    // How a list of the configuration comes to be one that cannot be read.
    enum class Unreadable
    {
        OverSize,      // larger than any cabinet file
        WideText,      // UTF-16, as an editor may save it
        LinkToNothing, // a link to a drive that is not mounted
        // A named pipe rather than a regular file.
        Fifo,
    };

    // Removes any old file first, because both QFile::link and mkfifo fail when the name is
    // already taken. Returns false if the entry could not be made.
    bool makeUnreadable(Unreadable how, const QString &file) const
    {
        QFile::remove(file);
        switch (how) {
        case Unreadable::OverSize: {
            QFile big(file);
            // Writes one 12-byte line, then extends the file to one byte past
            // TextFile::maxFileBytes; resize fills the rest with zero bytes.
            return big.open(QIODevice::WriteOnly) && big.write("pacman.zip\r\n") == 12 &&
                   big.resize(TextFile::maxFileBytes + 1);
        }
        case Unreadable::WideText:
            return TestSupport::writeBytes(file, QByteArray("\xFF\xFEp\0a\0c\0\r\0\n\0", 12));
        case Unreadable::LinkToNothing:
            // The link points into an "unmounted" folder that is never created inside the copy, so
            // the link leads nowhere.
            return QFile::link(path(QStringLiteral("unmounted/")) + QFileInfo(file).fileName(), file);
        case Unreadable::Fifo:
            return ::mkfifo(QFile::encodeName(file).constData(), 0644) == 0;
        }
        // Reached only for a value outside the enumeration.
        return false;
    }

    // What a file is on the disk, without reading it: any save changes it.
    static QByteArray identity(const QString &file)
    {
        // Zero-initialised, so fields lstat does not set compare equal.
        struct stat st
        {
        };
        // lstat describes a link itself rather than its target; a name that does not exist gives
        // "none".
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0)
            return "none";
        // Mode, inode, size, modification time to the nanosecond, and link target. Putting a file
        // in place by rename gives it a new inode, and rewriting it changes its time, so even a
        // save of identical bytes shows.
        return QByteArray::number(st.st_mode) + ' ' + QByteArray::number(quint64(st.st_ino)) + ' ' +
               QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
               '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
               QFile::encodeName(QFileInfo(file).symLinkTarget());
    }

    // Maps a list's file path to the list in memory: the LISTS and METADATA prefixes give the game
    // and metadata lists, and anything else is the plug-in list.
    static QStringList &listOf(ManagerSession &session, const QString &list)
    {
        ConfigSettings &settings = session.settings();
        if (list.startsWith(QLatin1String("LISTS")))
            return settings.gameList;
        return list.startsWith(QLatin1String("METADATA")) ? settings.metadataList : settings.activePlugins;
    }

    // The files a save of mame.cfg writes, in the order it puts them in place.
    static QStringList savedFiles(const QString &config)
    {
        // The plug-in list is named after the configuration: "mame.cfg" gives
        // "PLUGINS/mame.cfg.plugin.load".
        return {config, QStringLiteral("PLUGINS/%1.plugin.load").arg(config),
                QStringLiteral("METADATA/FullList.txt"), QStringLiteral("LISTS/mame.txt")};
    }

    // Fingerprints of the given files, keyed by their relative names, so two snapshots compare in
    // a single QCOMPARE.
    QMap<QString, QByteArray> identities(const QStringList &files) const
    {
        QMap<QString, QByteArray> found;
        for (const QString &file : files)
            found.insert(file, identity(path(file)));
        return found;
    }

private Q_SLOTS:
    void aListThatCannotBeReadIsNeverWritten_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("replaceable"); // a file the user may choose to replace
        const std::pair<const char *, Unreadable> kinds[] = {
            {"over the size limit", Unreadable::OverSize},
            {"UTF-16", Unreadable::WideText},
            {"link to a drive not mounted", Unreadable::LinkToNothing},
            {"FIFO", Unreadable::Fifo},
        };
        // Three lists times four kinds gives twelve rows. Only the oversize and UTF-16 files are
        // replaceable; the dangling link and the pipe cannot be replaced.
        for (const char *list : {"LISTS/mame.txt", "METADATA/FullList.txt", "PLUGINS/mame.cfg.plugin.load"}) {
            for (const auto &[name, how] : kinds)
                QTest::addRow("%s, %s", list, name)
                    << QString::fromLatin1(list) << int(how)
                    << (how == Unreadable::OverSize || how == Unreadable::WideText);
        }
    }

    // The list is said to be unreadable when it is read, shown empty, and its file
    // is left as it is by a save; changed on purpose, it is only replaced when the
    // user says so, and nothing is written before that.
    void aListThatCannotBeReadIsNeverWritten()
    {
        QFETCH(QString, list);
        QFETCH(int, how);
        QFETCH(bool, replaceable);
        const QString file = path(list);
        const QString name = QFileInfo(file).fileName();
        QVERIFY(makeUnreadable(Unreadable(how), file));
        // Taken before any session exists, so it is the file as the test made it.
        const QByteArray before = identity(file);

        ManagerSession session(m_dir->path());
        QString error;
        QStringList notRead;
        // notRead receives one message for each list that could not be read, naming its file.
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error, &notRead), ConfigReadResult::Read);
        QCOMPARE(notRead.size(), 1);
        QVERIFY2(notRead.first().contains(name), qPrintable(notRead.first()));
        QVERIFY(listOf(session, list).isEmpty());
        // A list that could not be read does not count as an unsaved change.
        QVERIFY(!session.hasUnsavedChanges());
        // "Supprimer" without a line marks the titles as edited: still nothing to write.
        session.setMetadataModified(true);
        // Marking the titles edited with nothing to write must not touch the file.
        QVERIFY2(session.save(path(QStringLiteral("mame.cfg")), &error), qPrintable(error));
        QCOMPARE(identity(file), before);
        QVERIFY(!session.hasUnsavedChanges());

        // Now both a real list change and a setting change are pending.
        listOf(session, list).append(QStringLiteral("added"));
        session.setMetadataModified(true);
        session.settings().setText(ConfigKey::SNAPEXTENSION, QStringLiteral("JPG"));
        const QMap<QString, QByteArray> saved = identities(savedFiles(QStringLiteral("mame.cfg")));
        ManagerSession::Refusals refused;
        // With the default SaveChoice the save refuses. refused.changed stays empty, because
        // nothing changed on disk.
        QVERIFY(!session.save(path(QStringLiteral("mame.cfg")), &error, {}, &refused));
        // None of the four files is written, the configuration included, even though a setting
        // changed.
        QCOMPARE(identities(savedFiles(QStringLiteral("mame.cfg"))), saved);
        QVERIFY(refused.changed.isEmpty());
        if (!replaceable) {
            // A drive that is not there, a FIFO: nothing could take the list; the
            // save says why instead of asking.
            QVERIFY(refused.unread.isEmpty());
            QVERIFY2(error.contains(name), qPrintable(error));
            return;
        }
        // A file that could be replaced is reported in refused.unread, so the caller can ask the
        // user.
        QCOMPARE(refused.unread.size(), 1);
        QVERIFY2(refused.unread.first().contains(name), qPrintable(refused.unread.first()));

        SaveChoice choice;
        // Answers yes to replacing the unreadable list; the same call then writes the list and the
        // setting.
        choice.replaceUnread = true;
        QVERIFY2(session.save(path(QStringLiteral("mame.cfg")), &error, choice, &refused), qPrintable(error));
        QCOMPARE(lines(list), QStringList{QStringLiteral("added")});
        QVERIFY(lines(QStringLiteral("mame.cfg")).contains(QStringLiteral("SNAPEXTENSION=JPG")));
    }

    void aFileChangedOnDiskStopsTheSave_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("outside"); // what another program writes there
        QTest::addColumn<bool>("missingFirst");
        // Each row names the file another program writes, what it writes there, and whether the
        // file was absent when the configuration was opened.
        QTest::newRow("configuration") << "mame.cfg" << QByteArray("CONFIGNAME=Theirs\r\n") << false;
        QTest::newRow("game list") << "LISTS/mame.txt" << QByteArray("tron.zip\r\n") << false;
        QTest::newRow("metadata list") << "METADATA/FullList.txt" << QByteArray("tron\"Tron\"\r\n") << false;
        QTest::newRow("plug-in list")
            << "PLUGINS/mame.cfg.plugin.load" << QByteArray("Sound.zorplug\r\n") << false;
        QTest::newRow("plug-in list made since it was found missing")
            << "PLUGINS/mame.cfg.plugin.load" << QByteArray("Sound.zorplug\r\n") << true;
    }

    // Another program changes a file between the read and the save: the save stops
    // with nothing written and names it; the user's "overwrite" then writes them all.
    void aFileChangedOnDiskStopsTheSave()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, outside);
        QFETCH(bool, missingFirst);
        if (missingFirst)
            QVERIFY(QFile::remove(path(file)));
        ManagerSession session(m_dir->path());
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);
        session.settings().setText(ConfigKey::SNAPEXTENSION, QStringLiteral("JPG"));
        session.setMetadataModified(true);
        // This write comes between open and save, the way another program's would.
        QVERIFY(TestSupport::writeBytes(path(file), outside));
        const QMap<QString, QByteArray> before = identities(savedFiles(QStringLiteral("mame.cfg")));

        ManagerSession::Refusals refused;
        QVERIFY(!session.save(path(QStringLiteral("mame.cfg")), &error, {}, &refused));
        // Exactly one file is named, with native separators.
        QCOMPARE(refused.changed.size(), 1);
        QVERIFY2(refused.changed.first().endsWith(QDir::toNativeSeparators(file)),
                 qPrintable(refused.changed.first()));
        QVERIFY(refused.unread.isEmpty());
        QCOMPARE(identities(savedFiles(QStringLiteral("mame.cfg"))), before);

        SaveChoice choice;
        choice.overwriteChanged = true;
        QVERIFY2(session.save(path(QStringLiteral("mame.cfg")), &error, choice), qPrintable(error));
        // The file now holds the session's content instead of the outside bytes.
        QVERIFY(TestSupport::readBytes(path(file)) != outside);
        QVERIFY(lines(QStringLiteral("mame.cfg")).contains(QStringLiteral("SNAPEXTENSION=JPG")));
        // What was saved is what the next save compares with: it needs no answer.
        QVERIFY2(session.save(path(QStringLiteral("mame.cfg")), &error), qPrintable(error));
    }

    // One file that cannot be written, wherever it comes in the save: nothing is
    // written, and the session stays as it was.
    void aFileThatCannotBeWrittenLeavesEveryFileAsItWas_data()
    {
        QTest::addColumn<QString>("inTheWay");
        // One row per file that a save of copy.cfg writes.
        for (const QString &file : savedFiles(QStringLiteral("copy.cfg")))
            QTest::newRow(qPrintable(file)) << file;
    }

    void aFileThatCannotBeWrittenLeavesEveryFileAsItWas()
    {
        QFETCH(QString, inTheWay);
        ManagerSession session(m_dir->path());
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);
        session.settings().gameList = QStringList{QStringLiteral("changed.zip")};
        session.settings().metadataList = QStringList{QStringLiteral("changed\"Changed\"")};
        session.setMetadataModified(true);
        // A folder where the file should go.
        QFile::remove(path(inTheWay));
        // A folder at the target name cannot be replaced by a file.
        QVERIFY(QDir().mkpath(path(inTheWay)));
        const QMap<QString, QByteArray> before = identities(savedFiles(QStringLiteral("copy.cfg")));

        QVERIFY(!session.save(path(QStringLiteral("copy.cfg")), &error));
        // The error names the blocked file and does not say that anything was saved before it.
        QVERIFY2(error.contains(QFileInfo(inTheWay).fileName()), qPrintable(error));
        QVERIFY2(!error.contains(ManagerMessages::text(ManagerMessages::savedBeforeError)),
                 qPrintable(error));
        QCOMPARE(identities(savedFiles(QStringLiteral("copy.cfg"))), before);
        // The session keeps its old path and still counts the titles as edited.
        QCOMPARE(session.settings().path, path(QStringLiteral("mame.cfg")));
        QVERIFY(session.metadataModified());
    }

    // The disk refuses a file once every file was written beside its target (rare):
    // the files put in place before it are saved, and the message says which.
    void aDiskThatRefusesPartWayNamesWhatWasSaved_data()
    {
        // The index into savedFiles, whose order is the order in which the save puts files in
        // place.
        QTest::addColumn<int>("failing"); // in the order the save puts the files in place
        const QStringList files = savedFiles(QStringLiteral("mame.cfg"));
        for (int i = 0; i < files.size(); ++i)
            QTest::newRow(qPrintable(files.at(i))) << i;
    }

    void aDiskThatRefusesPartWayNamesWhatWasSaved()
    {
        QFETCH(int, failing);
        const QStringList files = savedFiles(QStringLiteral("mame.cfg"));
        ManagerSession session(m_dir->path());
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);
        session.settings().setText(ConfigKey::SNAPEXTENSION, QStringLiteral("JPG"));
        session.settings().activePlugins = QStringList{QStringLiteral("Sound.zorplug")};
        session.settings().gameList = QStringList{QStringLiteral("changed.zip")};
        session.settings().metadataList = QStringList{QStringLiteral("changed\"Changed\"")};
        session.setMetadataModified(true);
        // The hook runs once every file has been written beside its target and before any is put
        // in place. It turns the chosen target into a folder, so that step fails.
        session.setBeforeCommit([&] {
            QFile::remove(path(files.at(failing)));
            QDir().mkpath(path(files.at(failing)));
        });
        const QMap<QString, QByteArray> before = identities(files);

        QVERIFY(!session.save(path(QStringLiteral("mame.cfg")), &error));
        // Files placed before the failing one: with failing 2, the configuration and plug-in list
        // are placed, while the metadata and game lists keep their old state.
        const QStringList saved = files.mid(0, failing);
        for (const QString &file : files.mid(failing + 1))
            QCOMPARE(identity(path(file)), before.value(file));
        for (const QString &file : saved)
            QVERIFY2(identity(path(file)) != before.value(file), qPrintable(file));
        if (saved.isEmpty()) {
            QVERIFY2(!error.contains(ManagerMessages::text(ManagerMessages::savedBeforeError)),
                     qPrintable(error));
            QVERIFY(session.metadataModified());
            return;
        }
        // Expected tail of the message. The two empty strings give a blank line after the main
        // error, then come the saved-before text, the saved paths, the not-saved text and the
        // remaining paths. With failing 1 that is the configuration under saved, then the plug-in,
        // metadata and game-list paths under not saved.
        QStringList expected{QString(), QString(), ManagerMessages::text(ManagerMessages::savedBeforeError)};
        for (const QString &file : saved)
            expected.append(QDir::toNativeSeparators(path(file)));
        expected.append(ManagerMessages::text(ManagerMessages::notSaved));
        for (const QString &file : files.mid(failing))
            expected.append(QDir::toNativeSeparators(path(file)));
        QVERIFY2(error.endsWith(expected.join(QLatin1Char('\n'))), qPrintable(error));
        // The titles are still to save when their list was not saved.
        QCOMPARE(session.metadataModified(), failing <= 2);
    }

    void makePathsRelative_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // With base folder C:\Zorbit, a path inside the base folder and followed by a backslash
        // loses that prefix. Another drive, a prefix without the backslash (C:\ZorbitFE), another
        // letter case, and a key the session does not treat all stay as they were.
        QTest::newRow("inside") << "MARQUEEDIR"
                                << "C:\\Zorbit\\MARQUEE"
                                << "MARQUEE";
        QTest::newRow("other drive") << "SNAPDIR"
                                     << "D:\\Roms"
                                     << "D:\\Roms";
        QTest::newRow("no backslash after") << "CUSTOMDIR1"
                                            << "C:\\ZorbitFE\\SNAP"
                                            << "C:\\ZorbitFE\\SNAP";
        QTest::newRow("other case") << "CUSTOMDIR2"
                                    << "c:\\zorbit\\snap"
                                    << "c:\\zorbit\\snap";
        QTest::newRow("loading screen") << "LOADINGSCREEN"
                                        << "C:\\Zorbit\\load.png"
                                        << "load.png";
        QTest::newRow("emulator") << "MAMEEXE"
                                  << "C:\\Zorbit\\mame\\mame.exe"
                                  << "mame\\mame.exe";
        QTest::newRow("not in the list") << "CREDITSDIR"
                                         << "C:\\Zorbit\\CREDITS"
                                         << "C:\\Zorbit\\CREDITS";
    }

    void makePathsRelative()
    {
        QFETCH(QString, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Every key name in the data table exists, so find returns an entry.
        const ConfigKey id = ConfigKeys::find(key)->id;
        // A Windows-style base path; this test touches no files.
        ManagerSession session(QStringLiteral("C:\\Zorbit"));
        ConfigSettings &settings = session.settings();
        // ROMDIR is also inside the base folder, so every row checks its handling too.
        settings.setText(ConfigKey::ROMDIR, QStringLiteral("C:\\Zorbit\\ROMS"));
        settings.setText(id, before);
        session.makePathsRelative();
        QCOMPARE(settings.text(id), after);
        // The emulator keeps the full ROM folder, and is told to use it.
        QCOMPARE(settings.text(ConfigKey::ROMDIR), QStringLiteral("ROMS"));
        QCOMPARE(settings.text(ConfigKey::RELATIVEROMDIR), QStringLiteral("C:\\Zorbit\\ROMS"));
        QVERIFY(settings.flag(ConfigKey::USERELATIVEROMDIR));
    }

    void romFolderPicker()
    {
        ManagerSession session(m_dir->path());
        ConfigSettings &settings = session.settings();
        settings.setText(ConfigKey::ROMDIR, QStringLiteral("D:\\Roms"));
        settings.setFlag(ConfigKey::UseGameList, true);
        // Choosing the folder already set returns false and keeps UseGameList, and RELATIVEROMDIR
        // takes the folder.
        QVERIFY(!session.chooseRomFolder(QStringLiteral("D:\\Roms")));
        QVERIFY(settings.flag(ConfigKey::UseGameList));
        QCOMPARE(settings.text(ConfigKey::RELATIVEROMDIR), QStringLiteral("D:\\Roms"));
        // Compared with case: another spelling is another folder.
        QVERIFY(session.chooseRomFolder(QStringLiteral("d:\\roms")));
        QVERIFY(!settings.flag(ConfigKey::UseGameList));
        QVERIFY(!session.chooseRomFolder(QStringLiteral("E:\\Other")));
        QCOMPARE(settings.text(ConfigKey::ROMDIR), QStringLiteral("E:\\Other"));
    }

    void reloadFlags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("gameList");
        QTest::addColumn<bool>("metadata");
        // Folder and list keys make only the game list due. The metadata and plug-in folders make
        // both lists due, and the snapshot folder makes neither due.
        for (const char *key :
             {"ROMDIR", "RELATIVEROMDIR", "LEDWIZDIR", "GAMELIST", "EXCLUDELIST", "UseGameList"})
            QTest::newRow(key) << QString::fromLatin1(key) << true << false;
        QTest::newRow("METADATADIR") << "METADATADIR" << true << true;
        QTest::newRow("PLUGINDIR") << "PLUGINDIR" << true << true;
        QTest::newRow("SNAPDIR") << "SNAPDIR" << false << false;
    }

    void reloadFlags()
    {
        QFETCH(QString, key);
        QFETCH(bool, gameList);
        QFETCH(bool, metadata);
        ManagerSession session(m_dir->path());
        QString error;
        session.settings().setFlag(ConfigKey::UseGameList, true);
        // A fresh session is due for a game-list reload; after it, both flags are false before the
        // key under test changes.
        QVERIFY(session.reloadGameListIfDue());
        QVERIFY(!session.gameListReloadDue());
        QVERIFY(!session.metadataReloadDue());
        session.noteChanged(ConfigKeys::find(key)->id);
        QCOMPARE(session.gameListReloadDue(), gameList);
        QCOMPARE(session.metadataReloadDue(), metadata);
    }

    void gameListFilesAreReadAgainAndSavedAsExclusions()
    {
        ManagerSession session(m_dir->path());
        ConfigSettings &settings = session.settings();
        QString error;
        QCOMPARE(session.open(path(QStringLiteral("mame.cfg")), &error), ConfigReadResult::Read);

        // Read again into the list the configuration uses; a file that is gone empties it.
        write(QStringLiteral("LISTS/mame.txt"), {QStringLiteral("tron.zip")});
        // With USEENHANCELIST set, the reload fills multiEmuList instead of gameList.
        settings.setFlag(ConfigKey::USEENHANCELIST, true);
        session.reloadGameList();
        QCOMPARE(settings.multiEmuList, QStringList{QStringLiteral("tron.zip")});
        QVERIFY(!session.gameListReloadDue());
        settings.setFlag(ConfigKey::USEENHANCELIST, false);
        // A list file that does not exist reads as empty, and the reload succeeds.
        settings.setText(ConfigKey::GAMELIST, QStringLiteral("LISTS\\gone.txt"));
        QVERIFY(session.reloadGameList(&error));
        QVERIFY(settings.gameList.isEmpty());
        // A link to a drive that is not mounted is no missing list: it is said, and
        // the save leaves the link as it is.
        settings.gameList = {QStringLiteral("stale.zip")};
        // A link whose target folder is absent makes the reload fail, naming the file, and leaves
        // the list empty.
        QVERIFY(
            QFile::link(path(QStringLiteral("unmounted/gone.txt")), path(QStringLiteral("LISTS/gone.txt"))));
        QVERIFY(!session.reloadGameList(&error));
        QVERIFY2(error.contains(QStringLiteral("gone.txt")), qPrintable(error));
        QVERIFY(settings.gameList.isEmpty());
        QVERIFY2(session.save(path(QStringLiteral("mame.cfg")), &error), qPrintable(error));
        QCOMPARE(QFileInfo(path(QStringLiteral("LISTS/gone.txt"))).symLinkTarget(),
                 path(QStringLiteral("unmounted/gone.txt")));
        // The save created no folder for the link's target.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("unmounted"))));

        // The exclusion list is the game list as it stands, written at once.
        settings.gameList = {QStringLiteral("b.zip"), QStringLiteral("a.zip")};
        QString written;
        // Writes the game list to the file EXCLUDELIST names and returns that file's path in
        // written.
        QVERIFY(session.saveExclusionList(&written, &error));
        QCOMPARE(written, path(QStringLiteral("LISTS/mame-exclude.txt")));
        QCOMPARE(lines(QStringLiteral("LISTS/mame-exclude.txt")), settings.gameList);
        // Changed by another program since: kept, unless the user overwrites it.
        write(QStringLiteral("LISTS/mame-exclude.txt"), {QStringLiteral("theirs.zip")});
        bool changed = false;
        // Third argument false: do not overwrite. The fourth reports that the file changed since
        // this session wrote it, and the file is left as it was.
        QVERIFY(!session.saveExclusionList(&written, &error, false, &changed));
        QVERIFY(changed);
        QCOMPARE(lines(QStringLiteral("LISTS/mame-exclude.txt")), QStringList{QStringLiteral("theirs.zip")});
        // With overwrite true the list is written, and changed comes back false.
        QVERIFY(session.saveExclusionList(&written, &error, true, &changed));
        QVERIFY(!changed);
        QCOMPARE(lines(QStringLiteral("LISTS/mame-exclude.txt")), settings.gameList);
        // A list in a folder that does not exist cannot be written.
        settings.setText(ConfigKey::EXCLUDELIST, QStringLiteral("NOFOLDER\\x.txt"));
        QVERIFY(!session.saveExclusionList(&written, &error));
        QVERIFY(!error.isEmpty());
    }

    void automaticListNamesFollowTheirBoxes()
    {
        ManagerSession session(QStringLiteral("C:\\Zorbit"));
        ConfigSettings &settings = session.settings();
        settings.path = QStringLiteral("C:\\Zorbit\\Arcade.cfg");
        settings.setFlag(ConfigKey::AUTOLISTNAME, true);
        session.noteChanged(ConfigKey::AUTOLISTNAME);
        // GAMELIST gets the full configuration path plus ".gamelist.txt", while EXCLUDELIST gets
        // the file name only, plus ".Excludelist.txt".
        QCOMPARE(settings.text(ConfigKey::GAMELIST), QStringLiteral("C:\\Zorbit\\Arcade.cfg.gamelist.txt"));
        QCOMPARE(settings.text(ConfigKey::EXCLUDELIST), QStringLiteral("Arcade.cfg.Excludelist.txt"));
        settings.setFlag(ConfigKey::USEENHANCELIST, true);
        session.noteChanged(ConfigKey::USEENHANCELIST);
        // Setting USEENHANCELIST afterwards switches the automatic game-list name to the
        // multi-emulator suffix.
        QCOMPARE(settings.text(ConfigKey::GAMELIST),
                 QStringLiteral("C:\\Zorbit\\Arcade.cfg.multiemulist.txt"));
    }

    void metadataReloadWhenItsTabShows()
    {
        ManagerSession session(m_dir->path());
        QString error;
        QVERIFY(session.readStartupPointer(&error));
        session.readStartupConfiguration(&error);
        session.finishStartup();
        session.settings().metadataList.clear();
        // After start-up the metadata list is due, so the first call reads the demo titles; the
        // second call has nothing due and returns false.
        QVERIFY(session.reloadMetadataIfDue());
        QVERIFY(session.settings().metadataList.contains(QStringLiteral("pacman\"Pac-Man\"")));
        QVERIFY(!session.reloadMetadataIfDue());
    }

    void commandLines_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("refusal"); // part of the message; empty: none
        // Codes are trimmed. A four-character command line is neither added nor refused.
        QTest::newRow("code trimmed") << "1941 "
                                      << "run.exe x"
                                      << "1941=run.exe x" << QString();
        QTest::newRow("four characters add nothing") << "1941"
                                                     << "abcd" << QString() << QString();
        // A line the next read would drop or take for a setting is refused.
        QTest::newRow("empty code") << ""
                                    << "run.exe -y" << QString() << "ROM code";
        QTest::newRow("blank code") << "  "
                                    << "run.exe -y" << QString() << "ROM code";
        // A code matching a configuration key in any case is refused, and the message names the
        // key in capitals.
        QTest::newRow("a key of the file, in another case") << "romdir"
                                                            << "D:\\Other" << QString() << "ROMDIR";
        // This key is refused too, even though the file keeps it only on reading.
        QTest::newRow("a key that is read and never written") << "Greetings"
                                                              << "hello all" << QString() << "GREETINGS";
        QTest::newRow("code holding =") << "sf2=x"
                                        << "run.exe -y" << QString() << "\"sf2=x\"";
        // Keys compare in ASCII only, as the reader compares them.
        QTest::newRow("not a key for the reader") << QString::fromUtf8("paßword") << "run.exe -y"
                                                  << QString::fromUtf8("paßword=run.exe -y") << QString();
    }

    void commandLines()
    {
        QFETCH(QString, code);
        QFETCH(QString, commandLine);
        QFETCH(QString, added);
        QFETCH(QString, refusal);
        ManagerSession session(m_dir->path());
        // An existing line for sf2 stays in front of whatever is added.
        session.settings().extraLines = QStringList{QStringLiteral("sf2=-x")};
        QString why;
        // Returns true exactly when a line is added.
        QCOMPARE(session.addCommandLine(code, commandLine, &why), !added.isEmpty());
        QStringList expected{QStringLiteral("sf2=-x")};
        if (!added.isEmpty())
            expected.append(added);
        QCOMPARE(session.settings().extraLines, expected);
        QCOMPARE(why.isEmpty(), refusal.isEmpty());
        // For rows with no refusal, why is empty, and contains of an empty string is true.
        QVERIFY2(why.contains(refusal), qPrintable(why));

        // What is added comes back as it was on the next read.
        QVERIFY(WriteConfigFile(QStringLiteral("back.cfg"), session.settings()));
        ManagerSession reread(m_dir->path());
        // A null error pointer is accepted.
        QCOMPARE(reread.open(QStringLiteral("back.cfg"), nullptr), ConfigReadResult::Read);
        QCOMPARE(reread.settings().extraLines, expected);
    }

    void romCodesComeFromTheRomFolder()
    {
        ManagerSession session(m_dir->path());
        session.settings().setText(ConfigKey::ROMDIR, QStringLiteral("roms"));
        const QStringList codes = session.romCodes();
        // The demo ROM folder yields thirty codes.
        QCOMPARE(codes.size(), 30);
        QCOMPARE(codes.first(), QStringLiteral("1942"));
        QVERIFY(codes.contains(QStringLiteral("pacman")));
    }

    void purgeGeneratedLists()
    {
        ManagerSession session(m_dir->path());
        session.settings().path = QStringLiteral("mame.cfg");
        QString error;
        // With no generated list files present, the purge still reports success.
        QVERIFY(session.purgeGeneratedLists(&error)); // nothing there: still done
        write(QStringLiteral("mame.cfg.dynagamelst"), {QStringLiteral("x")});
        write(QStringLiteral("mame.cfg.dynaextlst"), {QStringLiteral("y")});
        QVERIFY(session.purgeGeneratedLists(&error));
        QVERIFY(!QFile::exists(path(QStringLiteral("mame.cfg.dynagamelst"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("mame.cfg.dynaextlst"))));
        // Only the two generated lists go; the configuration they are named after is kept.
        QVERIFY(QFile::exists(path(QStringLiteral("mame.cfg"))));
    }

    void toolProgramsAreLookedForInTheFrontEndFolderFirst()
    {
        using SuiteTools::Tool;
        // Buttons map to tools; a button without a tool gives a null result.
        QCOMPARE(ToolPrograms::forButton(u"BtHardware")->tool, Tool::Lampwright);
        QCOMPARE(SuiteTools::caption(Tool::Lampwright), QStringLiteral("ZorbitFE Hardware Manager"));
        QCOMPARE(ToolPrograms::forButton(u"BtZorbitKey")->tool, Tool::ZorbitKeys);
        // The keys tool has no channel name.
        QVERIFY(SuiteTools::channel(Tool::ZorbitKeys).isEmpty());
        QVERIFY(!ToolPrograms::forButton(u"Button1"));

        const QString name = SuiteTools::executableName(Tool::Lampwright);
        QTemporaryDir beside;
        QTemporaryDir installed;
        const QStringList programFolders{beside.path(), installed.path()};
        const QString front = m_dir->filePath(QStringLiteral("front"));
        QDir().mkpath(front);
        // No program anywhere yet, so locate returns an empty string.
        QCOMPARE(SuiteTools::locate(Tool::Lampwright, front, programFolders), QString());
        // Makes a one-byte file executable by its owner, since locate needs an executable program.
        const auto writeProgram = [](const QString &path) {
            return TestSupport::writeBytes(path, "x") &&
                   QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // An installed suite: the program is in the installed programs' folder.
        QVERIFY(writeProgram(installed.filePath(name)));
        QCOMPARE(SuiteTools::locate(Tool::Lampwright, front, programFolders), installed.filePath(name));
        // One beside the running manager comes first.
        QVERIFY(writeProgram(beside.filePath(name)));
        QCOMPARE(SuiteTools::locate(Tool::Lampwright, front, programFolders), beside.filePath(name));
        // The front-end folder wins, its file found without regard to case.
        QVERIFY(writeProgram(front + QLatin1Char('/') + name.toLower()));
        QCOMPARE(SuiteTools::locate(Tool::Lampwright, front, programFolders),
                 front + QLatin1Char('/') + name.toLower());
    }
};

QTEST_GUILESS_MAIN(TestManagerSession)
#include "tst_managersession.moc"
