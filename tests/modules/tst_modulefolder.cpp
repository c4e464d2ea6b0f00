/*
 * Checks ModuleFolder, which works on the plugnplay folder under a given root. Module files ending
 * in .pnp are enabled and those ending in .pnx are disabled, each beside a picture of the same
 * name ending in .png. Listing returns module files only, toggling renames a module file to the
 * other extension, and adding writes a module file that names a configuration path, together with
 * a copy of a picture. Before each slot, init makes a temporary root holding an empty plugnplay
 * folder with a configuration and a picture beside it. The slots can then check both what lands in
 * the folder and that nothing else changes.
 */
#include "common/nativename.h"
#include "common/showntext.h"
#include "hostilenames.h"
#include "modules/modulefolder.h"
#include "testsupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

class TestModuleFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listsModuleFilesSorted();
    void folderFoundWithoutRegardToCase();
    void entryRules_data();
    void entryRules();
    void toggleRenamesOnlyTheModuleFile_data();
    void toggleRenamesOnlyTheModuleFile();
    void toggleRefusedWhenBothFilesExist_data();
    void toggleRefusedWhenBothFilesExist();
    void toggleOfVanishedEntryFails();
    void namesThatAreNoUtf8_data();
    void namesThatAreNoUtf8();
    void addWritesModuleAndPicture();
    void addAgainReplacesBoth();
    void addReplacesDisabledModule();
    void addCreatesTheFolder();
    void addTakesDotsInsideAName();
    void addRefusesBadNames_data();
    void addRefusesBadNames();
    void addRefusesMissingFiles_data();
    void addRefusesMissingFiles();
    void failedAddLeavesTheFolderAsItWas_data();
    void failedAddLeavesTheFolderAsItWas();

private:
    // Path of an entry inside the plugnplay folder of the current root, with the folder in lower
    // case.
    QString modulePath(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("plugnplay/") + name);
    }
    QStringList folderEntries() const;

    // Replaced in each init, which removes the previous root with everything it holds.
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir;
    // The configuration and picture made by init outside the plugnplay folder, used as sources for
    // adding.
    QString m_config;
    QString m_picture;
};

void TestModuleFolder::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_dir = QDir(m_temp->path());
    QVERIFY(m_dir.mkdir(QStringLiteral("plugnplay")));
    m_config = m_dir.filePath(QStringLiteral("mame.cfg"));
    m_picture = m_dir.filePath(QStringLiteral("mame.png"));
    // Both fixtures sit in the root, not in plugnplay, so a slot that expects an empty folder
    // starts from one.
    QVERIFY(writeBytes(m_config, "CONFIGNAME=MAME\r\n"));
    QVERIFY(writeBytes(m_picture, QByteArray("\x89PNG\r\n\x1a\n picture one", 20)));
}

// Lists everything in plugnplay, folders included, sorted by name with case counting, so
// upper-case letters come first: USER CONFIG.PNP sorts before User Config.png.
QStringList TestModuleFolder::folderEntries() const
{
    return QDir(m_dir.filePath(QStringLiteral("plugnplay")))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

void TestModuleFolder::listsModuleFilesSorted()
{
    // Only .pnp and .pnx files, in any case, are modules. The other extensions, d.pnpx whose
    // extension merely starts with pnp, and the folder named folder.pnp are all left out.
    for (const char *name : {"b.pnp", "A.PNX", "c.Pnp", "readme.txt", "b.png", "global.cfg", "d.pnpx"})
        QVERIFY(writeBytes(modulePath(QLatin1String(name)), "x"));
    QVERIFY(m_dir.mkpath(QStringLiteral("plugnplay/folder.pnp")));

    // A name with a TAB, a line feed or a C1 control is no module: it would draw as a
    // broken row (and print as two rows in zorbitctl).
    for (const QString &name : {QStringLiteral("Bad\tName\nfake.pnp"), QStringLiteral("c1\u0085.pnx")})
        QVERIFY(writeBytes(modulePath(name), "x"));

    const ModuleFolder modules(m_dir.path());
    // The three modules come back in this order, with the disabled A.PNX included.
    QCOMPARE(modules.ListModules(),
             (QStringList{QStringLiteral("A.PNX"), QStringLiteral("b.pnp"), QStringLiteral("c.Pnp")}));
    // Names with control characters are not listed as modules but are reported apart by
    // unusableFiles.
    QCOMPARE(modules.unusableFiles(),
             (QStringList{QStringLiteral("Bad\tName\nfake.pnp"), QStringLiteral("c1\u0085.pnx")}));
}

void TestModuleFolder::folderFoundWithoutRegardToCase()
{
    // The folder is found under a name in another case.
    QVERIFY(m_dir.rename(QStringLiteral("plugnplay"), QStringLiteral("PlugNPlay")));
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("PlugNPlay/Arcade.pnp")), "x"));
    const ModuleFolder modules(m_dir.path());
    QCOMPARE(modules.ListModules(), QStringList{QStringLiteral("Arcade.pnp")});

    // A root without the folder lists nothing rather than failing.
    const ModuleFolder none(m_dir.filePath(QStringLiteral("nowhere")));
    QVERIFY(none.ListModules().isEmpty());
}

void TestModuleFolder::entryRules_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toggled");

    // moduleName drops the last extension, isEnabled reads it without regard to case, and
    // toggledName writes the other extension in lower case: ARCADE.PNX becomes ARCADE.pnp.
    QTest::newRow("enabled") << "Arcade.pnp"
                             << "Arcade" << true << "Arcade.pnx";
    QTest::newRow("disabled upper case") << "ARCADE.PNX"
                                         << "ARCADE" << false << "ARCADE.pnp";
    QTest::newRow("enabled upper case") << "ARCADE.PNP"
                                        << "ARCADE" << true << "ARCADE.pnx";
    QTest::newRow("dots in the name") << "Best.of.1980.pnp"
                                      << "Best.of.1980" << true << "Best.of.1980.pnx";
    // The extension alone decides, so such a module can be switched back on.
    QTest::newRow(".pnp inside a disabled name") << "Best.pnp.pnx"
                                                 << "Best.pnp" << false << "Best.pnp.pnp";
}

void TestModuleFolder::entryRules()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(QString, toggled);
    QCOMPARE(ModuleFolder::moduleName(entry), name);
    QCOMPARE(ModuleFolder::isEnabled(entry), enabled);
    QCOMPARE(ModuleFolder::toggledName(entry), toggled);
}

void TestModuleFolder::toggleRenamesOnlyTheModuleFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("after");
    QTest::newRow("disable") << "Arcade.pnp"
                             << "Arcade.pnx";
    QTest::newRow("enable upper case") << "ARCADE.PNX"
                                       << "ARCADE.pnp";
}

void TestModuleFolder::toggleRenamesOnlyTheModuleFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, after);
    // The content, backslash path included, must come out of the rename byte for byte.
    const QByteArray content = "ConfigName=C:\\ZorbitFE\\mame.cfg\r\n";
    QVERIFY(writeBytes(modulePath(entry), content));
    QVERIFY(writeBytes(modulePath(ModuleFolder::moduleName(entry) + QStringLiteral(".png")), "picture"));

    const ModuleFolder modules(m_dir.path());
    QString newName;
    QString error;
    QVERIFY2(modules.ToggleModule(entry, &newName, &error), qPrintable(error));
    QCOMPARE(newName, after);
    QCOMPARE(readBytes(modulePath(after)), content);
    // Only the module file is renamed: the folder holds exactly the untouched picture and the new
    // name, so the old name is gone rather than copied.
    QCOMPARE(folderEntries(), (QStringList{ModuleFolder::moduleName(entry) + QStringLiteral(".png"), after}));

    // Switching back restores the first state, the picture untouched.
    QVERIFY(modules.ToggleModule(after, &newName, &error));
    // The name after two switches may differ in case from the first, as ARCADE.PNX comes back as
    // ARCADE.pnx, so only the enabled state is compared.
    QCOMPARE(ModuleFolder::isEnabled(newName), ModuleFolder::isEnabled(entry));
    QCOMPARE(readBytes(modulePath(ModuleFolder::moduleName(entry) + QStringLiteral(".png"))),
             QByteArray("picture"));
}

void TestModuleFolder::toggleRefusedWhenBothFilesExist_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<bool>("switchEnabled");
    QTest::newRow("switch the enabled one") << "Arcade.pnp"
                                            << "Arcade.pnx" << true;
    QTest::newRow("switch the disabled one") << "Arcade.pnp"
                                             << "Arcade.pnx" << false;
    // The twin is found without regard to case.
    QTest::newRow("names in other cases") << "Arcade.pnp"
                                          << "ARCADE.PNX" << true;
}

void TestModuleFolder::toggleRefusedWhenBothFilesExist()
{
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    QFETCH(bool, switchEnabled);
    // Both extensions of one module exist. Switching either one would overwrite the other, so each
    // direction must be refused.
    QVERIFY(writeBytes(modulePath(enabled), "ConfigName=one.cfg\r\n"));
    QVERIFY(writeBytes(modulePath(disabled), "ConfigName=two.cfg\r\n"));

    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY(!modules.ToggleModule(switchEnabled ? enabled : disabled, nullptr, &error));
    QVERIFY2(error.contains(QLatin1String("exists already")), qPrintable(error));
    // After the refusal both files keep their own content and no third entry appears.
    QCOMPARE(readBytes(modulePath(enabled)), QByteArray("ConfigName=one.cfg\r\n"));
    QCOMPARE(readBytes(modulePath(disabled)), QByteArray("ConfigName=two.cfg\r\n"));
    QCOMPARE(folderEntries().size(), 2);
}

void TestModuleFolder::toggleOfVanishedEntryFails()
{
    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY(!modules.ToggleModule(QStringLiteral("Gone.pnp"), nullptr, &error));
    QVERIFY(error.contains(QLatin1String("Gone.pnp")));
    // A name leading out of the folder fails, and the configuration it points at stays in place.
    QVERIFY(!modules.ToggleModule(QStringLiteral("../mame.cfg"), nullptr, &error));
    QVERIFY(QFile::exists(m_config));
}

// Module files copied from a Windows disk keep their Windows-1252 bytes, which are
// no UTF-8: each is listed by a name that addresses it, switched by renaming those
// very bytes, and never switched over a twin of the other extension.
void TestModuleFolder::namesThatAreNoUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("switched");
    QTest::addColumn<QByteArray>("twin"); // made first when given: the switch is refused
    // The first two rows switch a single name whose bytes are no UTF-8. The third adds the UTF-8
    // spelling with the other extension, which is a different file, so the switch goes ahead and
    // leaves it alone.
    QTest::newRow("disabled") << QByteArray("Jeux r\xe9tro.pnx") << QByteArray("Jeux r\xe9tro.pnp")
                              << QByteArray();
    QTest::newRow("enabled") << QByteArray("Caf\xe9.pnp") << QByteArray("Caf\xe9.pnx") << QByteArray();
    QTest::newRow("a Latin-1 name beside its UTF-8 spelling")
        << QByteArray("Caf\xe9.pnp") << QByteArray("Caf\xe9.pnx") << QByteArray("Caf\xc3\xa9.pnx");
    // Here the twin differs only in the case of one letter and of its extension, so it counts as
    // the same module and the switch is refused.
    QTest::newRow("twin in another case")
        << QByteArray("\xc9T\xc9.pnp") << QByteArray() << QByteArray("\xc9t\xc9.PNX");
}

void TestModuleFolder::namesThatAreNoUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, switched);
    QFETCH(QByteArray, twin);
    // Paths are built as raw bytes so the fixture names keep their exact bytes.
    const QByteArray folder = QFile::encodeName(m_dir.filePath(QStringLiteral("plugnplay"))) + '/';
    // QTemporaryDir cannot remove such names.
    const auto removed = qScopeGuard([&] {
        // The guard runs on every exit, including the early returns of failed checks.
        for (const QByteArray &name : {file, switched, twin})
            ::unlink((folder + name).constData());
    });
    QVERIFY(TestSupport::writeNative(folder + file, "ConfigName=C:\\ZorbitFE\\retro.cfg\r\n"));
    if (!twin.isEmpty())
        QVERIFY(TestSupport::writeNative(folder + twin, "twin\r\n"));
    const ModuleFolder modules(m_dir.path());
    // The decoded entry must appear in the listing, and ToggleModule must turn it back into the
    // same bytes.
    const QString entry = NativeName::decode(file);
    QVERIFY2(modules.ListModules().contains(entry),
             qPrintable(ShownText::escaped(modules.ListModules().join(u' '))));

    QString newName;
    QString error;
    const bool toggled = modules.ToggleModule(entry, &newName, &error);
    if (switched.isEmpty()) {
        QVERIFY(!toggled);
        QVERIFY2(error.contains(QStringLiteral("exists already")), qPrintable(error));
        // The error shows the byte escaped as text rather than raw.
        QVERIFY2(error.contains(QStringLiteral("\\xc9")), qPrintable(error));
        QCOMPARE(TestSupport::readNative(folder + file),
                 QByteArray("ConfigName=C:\\ZorbitFE\\retro.cfg\r\n"));
        return;
    }
    QVERIFY2(toggled, qPrintable(error));
    // Encoding the new name must give exactly the expected bytes, with only the extension changed.
    QCOMPARE(NativeName::encode(newName), switched);
    QCOMPARE(TestSupport::readNative(folder + switched),
             QByteArray("ConfigName=C:\\ZorbitFE\\retro.cfg\r\n"));
    // The old name no longer exists, so this was a rename, not a copy.
    QVERIFY(::access((folder + file).constData(), F_OK) != 0);
    QVERIFY(modules.ListModules().contains(newName));
    if (!twin.isEmpty())
        QCOMPARE(TestSupport::readNative(folder + twin), QByteArray("twin\r\n"));
}

void TestModuleFolder::addWritesModuleAndPicture()
{
    const ModuleFolder modules(m_dir.path());
    QString error;
    // AddModule takes the configuration path, the picture path and the module name.
    QVERIFY2(modules.AddModule(m_config, m_picture, QStringLiteral("User Config"), &error),
             qPrintable(error));
    QCOMPARE(folderEntries(),
             (QStringList{QStringLiteral("User Config.png"), QStringLiteral("User Config.pnp")}));
    // The module file is one CRLF-ended line naming the configuration by its full path.
    QCOMPARE(readBytes(modulePath(QStringLiteral("User Config.pnp"))),
             "ConfigName=" + m_config.toUtf8() + "\r\n");
    QCOMPARE(readBytes(modulePath(QStringLiteral("User Config.png"))), readBytes(m_picture));
    QCOMPARE(modules.ListModules(), QStringList{QStringLiteral("User Config.pnp")});
}

void TestModuleFolder::addAgainReplacesBoth()
{
    const ModuleFolder modules(m_dir.path());
    // Adding the same name again must replace both files, not add new ones beside them.
    QVERIFY(modules.AddModule(m_config, m_picture, QStringLiteral("User Config")));
    const QString otherConfig = m_dir.filePath(QStringLiteral("selector.cfg"));
    const QString otherPicture = m_dir.filePath(QStringLiteral("selector.png"));
    QVERIFY(writeBytes(otherConfig, "CONFIGNAME=Menu\r\n"));
    QVERIFY(writeBytes(otherPicture, "second picture"));
    // Another case of the same name on disk: on the cabinet it is the same file.
    QVERIFY(QFile::rename(modulePath(QStringLiteral("User Config.pnp")),
                          modulePath(QStringLiteral("USER CONFIG.PNP"))));

    QString error;
    QVERIFY2(modules.AddModule(otherConfig, otherPicture, QStringLiteral("User Config"), &error),
             qPrintable(error));
    // No second module file appears: the file in the other case keeps its name and gets the new
    // content.
    QCOMPARE(folderEntries(),
             (QStringList{QStringLiteral("USER CONFIG.PNP"), QStringLiteral("User Config.png")}));
    QCOMPARE(readBytes(modulePath(QStringLiteral("USER CONFIG.PNP"))),
             "ConfigName=" + otherConfig.toUtf8() + "\r\n");
    QCOMPARE(readBytes(modulePath(QStringLiteral("User Config.png"))), QByteArray("second picture"));
}

void TestModuleFolder::addReplacesDisabledModule()
{
    // An existing disabled file of the same name is replaced, so afterwards only the enabled
    // Arcade.pnp is listed.
    QVERIFY(writeBytes(modulePath(QStringLiteral("Arcade.pnx")), "ConfigName=old.cfg\r\n"));
    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY2(modules.AddModule(m_config, m_picture, QStringLiteral("Arcade"), &error), qPrintable(error));
    QCOMPARE(modules.ListModules(), QStringList{QStringLiteral("Arcade.pnp")});
}

void TestModuleFolder::addCreatesTheFolder()
{
    // Adding into a root without plugnplay makes the folder first.
    QVERIFY(m_dir.rmdir(QStringLiteral("plugnplay")));
    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY2(modules.AddModule(m_config, m_picture, QStringLiteral("Arcade"), &error), qPrintable(error));
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral("Arcade.png"), QStringLiteral("Arcade.pnp")}));
}

// Only a name made of dots would leave the folder; dots inside a name are fine.
void TestModuleFolder::addTakesDotsInsideAName()
{
    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY2(modules.AddModule(m_config, m_picture, QStringLiteral("Best..Of"), &error), qPrintable(error));
    // Both files take the full name, Best..Of, with the extension added after it.
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral("Best..Of.png"), QStringLiteral("Best..Of.pnp")}));
}

void TestModuleFolder::addRefusesBadNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("slash") << "games/arcade";
    QTest::newRow("backslash") << "games\\arcade";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("dots only") << "...";
    QTest::newRow("colon") << "C:arcade";
    QTest::newRow("star") << "arcade*";
    QTest::newRow("question mark") << "arcade?";
    QTest::newRow("pipe") << "a|b";
    QTest::newRow("angle brackets") << "<arcade>";
    QTest::newRow("double quote") << "\"arcade\"";
    QTest::newRow("tab") << "arc\tade";
    QTest::newRow("delete character") << "arc\x7f";
    QTest::newRow("C1 control") << QStringLiteral("arc\u0090ade");
    QTest::newRow("emoji") << QStringLiteral("arcade \U0001F579");
    QTest::newRow("device name") << "NUL";
    QTest::newRow("not in Windows-1252") << QStringLiteral(u"アーケード");
    // 252 letters plus the four characters of .pnp make 256.
    QTest::newRow("too long with its extension") << QString(252, QLatin1Char('a'));
    // Every shared hostile name is refused as a module name too.
    for (const TestSupport::HostileName &hostile : TestSupport::hostileNames())
        QTest::addRow("hostile: %s", hostile.row) << hostile.name;
}

void TestModuleFolder::addRefusesBadNames()
{
    QFETCH(QString, name);
    const ModuleFolder modules(m_dir.path());
    QString error;
    // isValidModuleName and AddModule must agree, and the refusal comes with an error text.
    QVERIFY(!ModuleFolder::isValidModuleName(name));
    QVERIFY(!modules.AddModule(m_config, m_picture, name, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(folderEntries().isEmpty());
    // The root still holds just the two fixtures, so no name led a file out of plugnplay.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files).size(), 2);
}

void TestModuleFolder::addRefusesMissingFiles_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("create");
    QTest::newRow("no configuration") << "gone.cfg"
                                      << "mame.png"
                                      << "gone.cfg" << false;
    QTest::newRow("no picture") << "mame.cfg"
                                << "gone.png"
                                << "gone.png" << false;
    // Empty fields are passed on empty, not joined to the root, and the error then names the
    // configuration.
    QTest::newRow("empty fields") << ""
                                  << ""
                                  << "configuration" << false;
    // The module file is Windows-1252 text: a path it cannot hold is refused.
    QTest::newRow("path not in Windows-1252") << QStringLiteral(u"アーケード.cfg") << "mame.png"
                                              << "Windows-1252" << true;
}

void TestModuleFolder::addRefusesMissingFiles()
{
    QFETCH(QString, config);
    QFETCH(QString, picture);
    QFETCH(QString, named);
    QFETCH(bool, create);
    // Only the last row makes its configuration, so the path encoding alone is what fails.
    if (create)
        QVERIFY(writeBytes(m_dir.filePath(config), "CONFIGNAME=x\r\n"));
    const ModuleFolder modules(m_dir.path());
    QString error;
    // Relative names are placed in the root, while empty ones stay empty.
    QVERIFY(!modules.AddModule(config.isEmpty() ? config : m_dir.filePath(config),
                               picture.isEmpty() ? picture : m_dir.filePath(picture),
                               QStringLiteral("Arcade"), &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    // A refused add leaves plugnplay empty.
    QVERIFY(folderEntries().isEmpty());
}

void TestModuleFolder::failedAddLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<bool>("earlierModule");
    QTest::newRow("folder in the way of the picture") << "Arcade.png" << false;
    QTest::newRow("folder in the way of the module file") << "Arcade.pnp" << false;
    QTest::newRow("same, over an earlier picture") << "Arcade.pnp" << true;
}

// Adding a module either completes or changes nothing: no module without its
// picture, no picture of an earlier module replaced by one whose module failed.
void TestModuleFolder::failedAddLeavesTheFolderAsItWas()
{
    QFETCH(QString, inTheWay);
    QFETCH(bool, earlierModule);
    // A folder with an entry inside sits where one of the new files must go, so writing that file
    // fails.
    QVERIFY(m_dir.mkpath(QStringLiteral("plugnplay/") + inTheWay + QStringLiteral("/inside")));
    // The third row puts an earlier picture and a disabled module in place, to check that neither
    // is replaced.
    if (earlierModule) {
        QVERIFY(writeBytes(modulePath(QStringLiteral("Arcade.png")), "earlier picture"));
        QVERIFY(writeBytes(modulePath(QStringLiteral("Arcade.pnx")), "ConfigName=old.cfg\r\n"));
    }
    const QStringList before = folderEntries();
    const ModuleFolder modules(m_dir.path());
    QString error;
    QVERIFY(!modules.AddModule(m_config, m_picture, QStringLiteral("Arcade"), &error));
    QVERIFY2(error.contains(inTheWay), qPrintable(error));
    // Whichever file is blocked, the folder lists exactly what it held before: no module is left
    // without its picture and no picture without its module.
    QCOMPARE(folderEntries(), before);
    if (earlierModule) {
        // The earlier picture keeps its content, so the new picture was not put in place before
        // the module file failed.
        QCOMPARE(readBytes(modulePath(QStringLiteral("Arcade.png"))), QByteArray("earlier picture"));
        QCOMPARE(readBytes(modulePath(QStringLiteral("Arcade.pnx"))), QByteArray("ConfigName=old.cfg\r\n"));
    }
}

QTEST_GUILESS_MAIN(TestModuleFolder)
#include "tst_modulefolder.moc"
