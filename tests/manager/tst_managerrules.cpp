/*
 * Checks the static tables and rules behind the manager's window without building it: the binding
 * table against the key table, the field look each configuration kind gives, the screen-saver look
 * worked out from a settings object, the translation table's size and aliases, and the default
 * message texts. Each test builds at most a settings object or a message set, which is why a
 * GUI-less test main is enough.
 */
#include "common/configkeys.h"
#include "common/messageslots.h"
#include "common/suitemessages.h"
#include "common/translationtable.h"
#include "manager/controlbindings.h"
#include "manager/managerlanguage.h"
#include "manager/windowrules.h"

#include <QSet>
#include <QTest>

// The tables behind the manager's window: which control shows which setting, what
// the kind and the screen-saver rules make of the fields, what a language file may
// translate.
class TestManagerRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each key the key table lists must be bound to a control, as its main, colour or size key, or
    // appear in the derived set.
    void everySettingHasItsControl()
    {
        // Written from other settings (the kind, the sources, the resolution, the
        // lists), or never written again.
        const QSet<QString> derived{QStringLiteral("GPWIZFRONTENDMODE"),
                                    QStringLiteral("IsSelectionScreen"),
                                    QStringLiteral("JukeBox"),
                                    QStringLiteral("Video"),
                                    QStringLiteral("NOEMULATOR"),
                                    QStringLiteral("AVGAIDX"),
                                    QStringLiteral("USESMARTTEXTCOLOR"),
                                    QStringLiteral("AUTORUN"),
                                    QStringLiteral("SCREENSAVERUSEVIDEO"),
                                    QStringLiteral("MULTIEXTENSION"),
                                    QStringLiteral("EXT"),
                                    QStringLiteral("GREETINGS"),
                                    QStringLiteral("LOADSLEEP"),
                                    QString()};
        // bound collects every key name any binding refers to; controls catches two bindings that
        // name the same control.
        QSet<QString> bound;
        QSet<QString> controls;
        for (const ControlBindings::Binding &binding : ControlBindings::all()) {
            // A duplicate control name fails, and the message is that name.
            QVERIFY2(!controls.contains(QString(binding.control)), binding.control.data());
            controls.insert(QString(binding.control));
            // All three optional keys of a binding count as bound; an empty optional adds nothing.
            for (const std::optional<ConfigKey> &key : {binding.key, binding.colorKey, binding.sizeKey}) {
                if (key)
                    bound.insert(ConfigKeys::name(*key));
            }
        }
        // Runs after the whole binding table has been gathered, so the order of the two tables
        // does not matter.
        for (const ConfigKeys::Key &key : ConfigKeys::all()) {
            const QString name(key.name);
            QVERIFY2(derived.contains(name) || bound.contains(name),
                     qPrintable(name + QStringLiteral(" has no control")));
        }
    }

    void kindLook_data()
    {
        // The kind travels as an int and is cast back to ConfigKind in kindLook.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("yellow");
        QTest::addColumn<bool>("emulator");
        QTest::addColumn<bool>("extension");
        QTest::addColumn<QString>("extensionCaption");
        // The origin changes only the extension caption, and only for the music and video kinds:
        // music chosen in the window gives "MUSIC Extension", music read from a file gives "MUSIC
        // Extension :".
        QTest::newRow("emulator") << int(ConfigKind::RunWithEmulator) << false << "Repertoire ROMS" << false
                                  << true << true << "ROM Extension:";
        QTest::newRow("selector") << int(ConfigKind::Selector) << false << "Repertoire CONFIGS" << true
                                  << false << false << "ROM Extension:";
        QTest::newRow("selector read") << int(ConfigKind::Selector) << true << "Repertoire CONFIGS" << true
                                       << false << false << "ROM Extension:";
        QTest::newRow("music") << int(ConfigKind::MusicJukebox) << false << "Repertoire Musics" << true
                               << false << true << "MUSIC Extension";
        QTest::newRow("music read") << int(ConfigKind::MusicJukebox) << true << "Repertoire Musics" << true
                                    << false << true << "MUSIC Extension :";
        QTest::newRow("video") << int(ConfigKind::VideoJukebox) << false << "Repertoire Video" << true
                               << false << true << "Video Extension";
        QTest::newRow("video read") << int(ConfigKind::VideoJukebox) << true << "Repertoire Video" << true
                                    << false << true << "VIDEO Extension :";
        QTest::newRow("programs") << int(ConfigKind::RunWithoutEmulator) << false << "Repertoire EXE/BAT"
                                  << false << false << true << "EXE Extension:";
        QTest::newRow("programs read") << int(ConfigKind::RunWithoutEmulator) << true << "Repertoire EXE/BAT"
                                       << false << false << true << "EXE Extension:";
    }

    void kindLook()
    {
        QFETCH(int, kind);
        QFETCH(bool, read);
        // Read is used for a kind that came from a file and Chosen for one picked in the window;
        // the other fields must come out the same for both.
        const WindowRules::KindLook look =
            WindowRules::kindLook(static_cast<ConfigKind>(kind),
                                  read ? WindowRules::KindOrigin::Read : WindowRules::KindOrigin::Chosen);
        // QTEST compares each field with the column of the same name in the current data row.
        QTEST(look.folderCaption, "folder");
        QTEST(look.folderHighlighted, "yellow");
        QTEST(look.emulatorShown, "emulator");
        QTEST(look.extensionShown, "extension");
        QTEST(look.extensionCaption, "extensionCaption");
    }

    void screenSaverLook()
    {
        // Default settings have the screen saver off, so its sources, picture folder and
        // random-game field are all disabled.
        ConfigSettings settings;
        WindowRules::ScreenSaverLook look = WindowRules::screenSaverLook(settings);
        QVERIFY(!look.sourcesEnabled);
        QVERIFY(!look.pictureFolderShown);
        QVERIFY(!look.randomGameEnabled);
        QVERIFY(look.windowModeEnabled); // EXCLUSIFMODE=NO: the compatibility box is ticked
        QVERIFY(look.loadScreenEnabled);
        QVERIFY(look.marqueeFontEnabled);

        // Screen saver on, with its own picture folder, in the music kind. Together with the three
        // flags set next, this turns off the window-mode, load-screen and marquee-font fields.
        settings.setFlag(ConfigKey::SCREENSAVER, true);
        settings.setScreenSaverSource(ScreenSaverSource::OwnFolder);
        settings.setKind(ConfigKind::MusicJukebox);
        settings.setFlag(ConfigKey::EXCLUSIFMODE, true);
        settings.setFlag(ConfigKey::HIDEEMULATORRUN, false);
        settings.setFlag(ConfigKey::ENABLEMISSINGMARQUEETEXT, false);
        look = WindowRules::screenSaverLook(settings);
        QVERIFY(look.sourcesEnabled);
        QVERIFY(look.pictureFolderShown);
        QVERIFY(look.musicSlideShowShown);
        QVERIFY(!look.windowModeEnabled);
        QVERIFY(!look.loadScreenEnabled);
        QVERIFY(!look.marqueeFontEnabled);

        // The slide show also shows the picture folder; the random game enables it.
        settings.setScreenSaverSource(ScreenSaverSource::RandomGame);
        // Switching to the random-game source with music on must keep the picture folder shown and
        // enable the random-game field.
        settings.setFlag(ConfigKey::SCREENSAVERMUSIC, true);
        look = WindowRules::screenSaverLook(settings);
        QVERIFY(look.pictureFolderShown);
        QVERIFY(look.randomGameEnabled);
    }

    void translationTable()
    {
        // Built from the manager's language definition.
        const TranslationTable &table = ManagerLanguage::table();
        // The 255 main-window captions and the 25 further keys the table lists, then
        // the messages the suite adds, each by a key of its own.
        qsizetype added = 0;
        // Each message catalog adds one key per text, so the expected count is 280 plus the sum of
        // their sizes.
        for (SuiteMessages *catalog : ManagerLanguage::language().catalogs)
            added += catalog->texts().size();
        QCOMPARE(table.keyCount(), 280 + added);
        // One key can translate several controls: Label51 has two entries, and the second names
        // Label53.
        const QList<TranslationTable::Entry> police = table.entriesFor(QStringLiteral("Label51"));
        QCOMPARE(police.size(), 2);
        QCOMPARE(police.at(1).name, QStringLiteral("Label53"));
        // Lookup goes by the key exactly as spelled in the table. The all-capitals key maps to the
        // control spelled otherwise, and that control's own name has no entry.
        QCOMPARE(table.entriesFor(QStringLiteral("CheckBoxSOUNDENABLED")).value(0).name,
                 QStringLiteral("CheckBoxSoundEnabled"));
        QVERIFY(table.entriesFor(QStringLiteral("CheckBoxSoundEnabled")).isEmpty());
        // The same holds for a control whose name has an odd capital: the key is btGameOk and the
        // entry is btGAmeOk.
        QCOMPARE(table.entriesFor(QStringLiteral("btGameOk")).value(0).name, QStringLiteral("btGAmeOk"));
        // This key targets a message slot rather than a widget caption.
        QCOMPARE(table.entriesFor(QStringLiteral("sSaveMessage")).value(0).target,
                 TranslationTable::Target::Message);
    }

    void messageDefaults()
    {
        MessageSlots messages;
        // defineMessages fills the slots with their default texts, before any language file is
        // read.
        ManagerLanguage::defineMessages(messages);
        // Each of these eight ids must have a non-empty default.
        for (const QLatin1String id :
             {ManagerLanguage::saveMessage, ManagerLanguage::quitMessage, ManagerLanguage::saveDone,
              ManagerLanguage::doneMessage, ManagerLanguage::gameListHidden, ManagerLanguage::creditDirError,
              ManagerLanguage::defaultMessage, ManagerLanguage::creditSaveMessage})
            QVERIFY2(!messages.text(id).isEmpty(), id.data());
        // Compared exactly, through fromUtf8 because the text holds accented characters.
        QCOMPARE(messages.text(ManagerLanguage::gameListHidden),
                 QString::fromUtf8(
                     "Repertoire ROM modifié, la GameList est desactivée, pour en re-creer une coché "
                     "\"Use game list\" sur onglet \"Avancé\""));
        QCOMPARE(messages.text(ManagerLanguage::quitMessage),
                 QStringLiteral("Confirmez vous la fermeture de l'application?"));
    }
};

QTEST_GUILESS_MAIN(TestManagerRules)
#include "tst_managerrules.moc"
