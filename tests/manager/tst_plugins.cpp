/*
 * Checks the plug-in rules through the static Plugins functions: how many plug-ins may be active
 * and which names are refused, how a plug-in name maps to its parameter file and path, which
 * setting keys are key codes, folders or files, how parameter lines are parsed, rewritten, saved
 * and read back, and how Qt keys become Windows virtual key codes. Each `_data` slot feeds rows to
 * the slot of the same name without the suffix. The hostile names come from the shared test
 * support rows.
 */
#include "common/safename.h"
#include "common/showntext.h"
#include "hostilenames.h"
#include "manager/plugins.h"

#include <QTemporaryDir>
#include <QTest>

// The active plug-in list, the parameter files and the key codes of plug-in settings.
class TestPlugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activeListLimits()
    {
        // The duplicate check ignores case: LIGHTS.ZORPLUG matches the listed Lights.zorplug and
        // is refused, while a new name passes.
        QStringList active{QStringLiteral("Lights.zorplug")};
        QVERIFY(!Plugins::canActivate(active, QStringLiteral("LIGHTS.ZORPLUG")));
        QVERIFY(Plugins::canActivate(active, QStringLiteral("Sound.zorplug")));
        // The loop starts at 1 because the list already holds one entry, so it ends with exactly
        // maxActive names: one plus 29 appended makes the 30 checked below. A full list refuses
        // even a name not yet in it.
        for (int i = 1; i < Plugins::maxActive; ++i)
            active.append(QStringLiteral("p%1.zorplug").arg(i));
        QCOMPARE(active.size(), 30);
        QVERIFY(!Plugins::canActivate(active, QStringLiteral("Sound.zorplug")));
    }

    void parameterFileName_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("parameters");
        // Only the first occurrence of zorplug, in any case, becomes plugcfg, even when it is not
        // the extension: zorplug.zorplug gives plugcfg.zorplug.
        QTest::newRow("plain") << "Lights.zorplug"
                               << "Lights.plugcfg";
        QTest::newRow("upper case") << "Sound.ZORPLUG"
                                    << "Sound.plugcfg";
        QTest::newRow("only the first") << "zorplug.zorplug"
                                        << "plugcfg.zorplug";
    }

    void parameterFileName()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, parameters);
        QCOMPARE(Plugins::parameterFileName(plugin), parameters);
        QString path;
        QString error;
        // parameterFile joins the folder and the parameter file name with one slash; on failure
        // its error text is printed with the check.
        QVERIFY2(Plugins::parameterFile(QStringLiteral("/cab/PLUGINS"), plugin, &path, &error),
                 qPrintable(error));
        QCOMPARE(path, QStringLiteral("/cab/PLUGINS/") + parameters);
    }

    // A plug-in list may name anything: a name that is not one file of the plug-in
    // folder is refused with its reason, and no parameter file is named for it.
    void hostilePluginNames_data() { TestSupport::addHostileNameRows(); }

    void hostilePluginNames()
    {
        QFETCH(QString, name);
        QString reason;
        // Every hostile row must fail SafeName, and that reason must reappear in both refusals
        // below, with the name shortened by ShownText::cut in the first.
        QVERIFY(!SafeName::isSafe(name, &reason));
        QString error;
        QVERIFY(!Plugins::isUsable(name, &error));
        QVERIFY2(error.contains(ShownText::cut(name)) && error.contains(reason), qPrintable(error));
        // The path starts non-empty so the check below proves a refusal clears it rather than
        // leaving it untouched.
        QString path = QStringLiteral("stale");
        error.clear();
        QVERIFY(!Plugins::parameterFile(QStringLiteral("/cab/PLUGINS"), name, &path, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(path.isEmpty());
    }

    void keyKinds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keyCode");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("filter"); // of "Select File"
        // A key ending in KEYCODE is a key code. DIR counts only at the end and without regard to
        // case, as RomDir shows, while DIRECTORY and DIRDIR fail because their first DIR is not at
        // the end. FILE makes a file key whose extension is the rest of the name.
        QTest::newRow("key code") << "PLAYERKEYCODE" << true << false << false << ""
                                  << "";
        QTest::newRow("folder") << "RomDir" << false << true << false << ""
                                << "";
        QTest::newRow("DIR not at the end") << "DIRECTORY" << false << false << false << ""
                                            << "";
        QTest::newRow("only the first DIR counts") << "DIRDIR" << false << false << false << ""
                                                   << "";
        QTest::newRow("file with its extension") << "SOUNDFILEwav" << false << false << true << "wav"
                                                 << "wav File (*.wav)";
        // Every file, those without a dot in their name too.
        QTest::newRow("file of any kind") << "LOGFILE" << false << false << true << "*"
                                          << "* File (*)";
        // PROFILEDIR is both: its FILE leaves DIR as the extension, and it ends in DIR, so the
        // filter is DIR File (*.DIR).
        QTest::newRow("two kinds") << "PROFILEDIR" << false << true << true << "DIR"
                                   << "DIR File (*.DIR)";
        QTest::newRow("none") << "XY" << false << false << false << ""
                              << "";
    }

    void keyKinds()
    {
        QFETCH(QString, key);
        QFETCH(bool, keyCode);
        QFETCH(bool, folder);
        QFETCH(bool, file);
        QFETCH(QString, extension);
        QFETCH(QString, filter);
        const Plugins::KeyKinds kinds = Plugins::kindsOf(key);
        QCOMPARE(kinds.keyCode, keyCode);
        QCOMPARE(kinds.folder, folder);
        QCOMPARE(kinds.file, file);
        QCOMPARE(kinds.extension, extension);
        // A filter is only asked for file keys; other rows expect an empty string.
        QCOMPARE(kinds.file ? Plugins::fileFilter(kinds.extension) : QString(), filter);
    }

    void parameterLinesComeBackAsRead()
    {
        // The second line has no equals sign, the third has more than one and the last has an
        // empty value; all four must come back unchanged.
        const QStringList lines{QStringLiteral("PAUSEKEYCODE=80"),
                                QStringLiteral("Lights plug-in, version 2"),
                                QStringLiteral("URL=http://x/?a=b"), QStringLiteral("EMPTY=")};
        QList<Plugins::Parameter> parameters = Plugins::parseParameters(lines);
        QCOMPARE(parameters.size(), 4);
        QVERIFY(!parameters.at(1).hasValue);
        // The value starts after the first equals sign, so the one inside the address stays in the
        // value.
        QCOMPARE(parameters.at(2).value, QStringLiteral("http://x/?a=b"));
        QCOMPARE(Plugins::parameterLines(parameters), lines);
        parameters[0].value = QStringLiteral("13");
        // Changing a value rewrites that line from its key and the new value.
        QCOMPARE(Plugins::parameterLines(parameters).first(), QStringLiteral("PAUSEKEYCODE=13"));

        // Saved and read back through the model.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lights.plugcfg"));
        QString error;
        QVERIFY(Plugins::saveParameters(path, parameters, &error));
        QList<Plugins::Parameter> read;
        QVERIFY(Plugins::readParameters(path, &read, &error));
        QCOMPARE(Plugins::parameterLines(read), Plugins::parameterLines(parameters));
        // Reading a file that does not exist fails, and the error names the file.
        QVERIFY(!Plugins::readParameters(dir.filePath(QStringLiteral("gone.plugcfg")), &read, &error));
        QVERIFY2(error.contains(QLatin1String("gone.plugcfg")), qPrintable(error));
    }

    void virtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        // A gives 65 and Z gives 90, and plain 5 gives 53, but the keypad flag turns the same
        // Qt::Key_5 into 101.
        QTest::newRow("A") << int(Qt::Key_A) << false << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << false << 90;
        QTest::newRow("5") << int(Qt::Key_5) << false << 53;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << true << 101;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << true << 107;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << 13;
        // Qt gives Return and keypad Enter different keys, but both must yield 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
        QTest::newRow("Control") << int(Qt::Key_Control) << false << 17;
        // A key without a mapping yields -1.
        QTest::newRow("a key Windows has no code for") << int(Qt::Key_VolumeUp) << false << -1;
    }

    void virtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(Plugins::virtualKeyCode(key, keypad), code);
    }
};

QTEST_GUILESS_MAIN(TestPlugins)
#include "tst_plugins.moc"
