#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "hostilenames.h"
#include "manager/creditfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// Per-game credit files: how they read into the credits manager's controls and how
// they are written.
class TestCreditFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("shown"); // delays in seconds, player 2, coins
        QTest::addColumn<bool>("read");
        // Each row reads over 20 s, 3 s, 120 s, player 2 on, 2 and 3 credits.
        QTest::newRow("a whole file")
            << QStringList{QStringLiteral("DELAYBEFOREINSERT=20000"), QStringLiteral("CLICKDELAY=500"),
                           QStringLiteral("INACTIVITYTIME=120000"),   QStringLiteral("START2CREDITS=1"),
                           QStringLiteral("CREDITCOINCOUNTER1=1"),    QStringLiteral("CREDITCOINCOUNTER2=2")}
            << QList<int>{20, 0, 120, 1, 1, 2} << true;
        // The remainder of the division goes; each value stays within its control's range.
        QTest::newRow("division and ranges") << QStringList{QStringLiteral("clickdelay=2500"),
                                                            QStringLiteral("DelayBeforeInsert=500000"),
                                                            QStringLiteral("INACTIVITYTIME=999"),
                                                            QStringLiteral("CREDITCOINCOUNTER1=-4"),
                                                            QStringLiteral("CREDITCOINCOUNTER2=99"),
                                                            QStringLiteral("START2CREDITS=2")}
                                             << QList<int>{180, 2, 10, 0, 0, 10} << true;
        QTest::newRow("a partial file keeps the rest")
            << QStringList{QStringLiteral("CLICKDELAY=5000"), QStringLiteral("OTHER=x"),
                           QStringLiteral("junk")}
            << QList<int>{20, 5, 120, 1, 2, 3} << true;
        QTest::newRow("a value that is not a number stops the read")
            << QStringList{QStringLiteral("CLICKDELAY=4000"), QStringLiteral("INACTIVITYTIME=$10"),
                           QStringLiteral("CREDITCOINCOUNTER1=5")}
            << QList<int>{20, 4, 120, 1, 2, 3} << false;
    }

    void reading()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, shown);
        QFETCH(bool, read);
        CreditSettings settings{20, 3, 120, true, 2, 3};
        QString error;
        QCOMPARE(settings.apply(lines, QStringLiteral("game.$$$"), &error), read);
        QCOMPARE((QList<int>{settings.startDelay, settings.creditDelay, settings.inactivity,
                             int(settings.start2Credits), settings.coins1, settings.coins2}),
                 shown);
        if (!read)
            QCOMPARE(error,
                     QStringLiteral("Line 2 of \"game.$$$\", INACTIVITYTIME: \"$10\" is not a valid whole "
                                    "number."));
    }

    void savingAndLoading()
    {
        QTemporaryDir dir;
        const CreditSettings defaults;
        QVERIFY(defaults.save(dir.filePath(QStringLiteral("pacman.$$$")), nullptr));
        QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("pacman.$$$"))),
                 QByteArray("DELAYBEFOREINSERT=10000\r\nCLICKDELAY=1000\r\nINACTIVITYTIME=60000\r\n"
                            "START2CREDITS=0\r\nCREDITCOINCOUNTER1=1\r\nCREDITCOINCOUNTER2=1\r\n"));

        // Found without regard to case; a missing file changes nothing.
        QVERIFY(
            TextFile::write(dir.filePath(QStringLiteral("SF2.$$$")), {QStringLiteral("START2CREDITS=1")}));
        CreditSettings read;
        QVERIFY(read.load(dir.filePath(QStringLiteral("sf2.$$$")), nullptr));
        QVERIFY(read.start2Credits);
        QVERIFY(read.load(dir.filePath(QStringLiteral("none.$$$")), nullptr));
        QVERIFY(read.start2Credits);

        QVERIFY(TextFile::write(dir.filePath(QStringLiteral("default.$$$")), {}));
        QCOMPARE(CreditFile::defaultPath(dir.path()), dir.filePath(QStringLiteral("default.$$$")));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "pacman.zip"
                               << "pacman.$$$";
        QTest::newRow("two dots") << "game.beta.zip"
                                  << "game.$$$";
        QTest::newRow("no dot") << "tron"
                                << "tron.$$$";
    }

    void fileNames()
    {
        QFETCH(QString, game);
        QFETCH(QString, file);
        QCOMPARE(CreditFile::nameFor(game), file);
        QString path;
        QString error;
        QVERIFY2(CreditFile::fileFor(QStringLiteral("/cab/CREDITS"), game, &path, &error), qPrintable(error));
        QCOMPARE(path, QStringLiteral("/cab/CREDITS/") + file);
    }

    // The games come from the ROM folder's file names: a game whose name is not one
    // file of the credits folder is refused with its reason, and no credit file is
    // named for it, so nothing is read or written.
    void hostileGameNames_data() { TestSupport::addHostileNameRows(); }

    void hostileGameNames()
    {
        QFETCH(QString, name);
        const QString entry = name + QStringLiteral(".zip");
        QString path = QStringLiteral("stale");
        QString error;
        QVERIFY(!CreditFile::fileFor(QStringLiteral("/cab/CREDITS"), entry, &path, &error));
        QVERIFY(path.isEmpty());
        // The reason for the game's name; a climb such as "../x" leaves it empty.
        QString reason;
        QVERIFY(!SafeName::isSafe(entry.left(entry.indexOf(QLatin1Char('.'))), &reason));
        // The name is shown escaped and cut to a readable length.
        QVERIFY2(error.contains(ShownText::cut(entry)) && error.contains(reason), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestCreditFile)
#include "tst_creditfile.moc"
