#include "hostilefiles.h"
#include "modules/globalfile.h"
#include "modules/modulefolder.h"
#include "modules/plugnplayconfig.h"
#include "testsupport.h"

#include <functional>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// What Slotwright saves replaces only what it read: `plugnplay.cfg`, `global.cfg`
// and a module file that could not be read (a link to a drive that is not mounted,
// a file too large) are never written over, nor one that another program changed
// after Slotwright read it, unless the user chose to overwrite it.
class TestSlotwrightSaves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedOnlyOverWhatWasRead_data();
    void savedOnlyOverWhatWasRead();
};

namespace {

enum class Trouble
{
    DanglingLink, // before the read
    OverSize,     // before the read
    Changed,      // after the read
};

// One save of Slotwright: its file, the read at start, the save.
struct Saver
{
    const char *name;
    const char *file; // in the front-end folder
    std::function<void(const QString &folder)> read;
    std::function<bool(const QString &folder, bool overwrite, QString *error)> save;
};

PlugnplayConfig plugnplay;
GlobalSettings global;
FileRecord globalRecord;

const QList<Saver> &savers()
{
    static const QList<Saver> table{
        {"plugnplay.cfg", "plugnplay/plugnplay.cfg",
         [](const QString &folder) {
             plugnplay = PlugnplayConfig();
             plugnplay.ReadLayoutFolder(folder + QStringLiteral("/plugnplay/plugnplay.cfg"));
         },
         [](const QString &folder, bool overwrite, QString *error) {
             DiskFile::SaveRules rules;
             rules.overwrite = overwrite;
             return plugnplay.ApplyLayoutFolder(folder + QStringLiteral("/plugnplay/plugnplay.cfg"),
                                                QStringLiteral("TEMPLATE\\New"), nullptr, error, rules);
         }},
        {"global.cfg", "plugnplay/global.cfg",
         [](const QString &folder) {
             global = GlobalSettings();
             LoadConfig(folder + QStringLiteral("/plugnplay/global.cfg"), global, nullptr, &globalRecord);
             global.mirrorScreen = true;
         },
         [](const QString &folder, bool overwrite, QString *error) {
             DiskFile::SaveRules rules;
             rules.overwrite = overwrite;
             return SaveConfig(folder + QStringLiteral("/plugnplay/global.cfg"), global, error, &globalRecord,
                               rules);
         }},
        // Adding a module reads what it replaces at once: nothing can change in between.
        {"module", "plugnplay/Arcade.pnp", [](const QString &) {},
         [](const QString &folder, bool, QString *error) {
             writeBytes(folder + QStringLiteral("/sources/arcade.cfg"), "CONFIGNAME=Arcade\r\n");
             writeBytes(folder + QStringLiteral("/sources/arcade.png"), "picture");
             return ModuleFolder(folder).AddModule(folder + QStringLiteral("/sources/arcade.cfg"),
                                                   folder + QStringLiteral("/sources/arcade.png"),
                                                   QStringLiteral("Arcade"), error);
         }},
    };
    return table;
}

} // namespace

void TestSlotwrightSaves::savedOnlyOverWhatWasRead_data()
{
    QTest::addColumn<int>("saver");
    QTest::addColumn<int>("trouble");
    for (int i = 0; i < savers().size(); ++i) {
        const char *name = savers().at(i).name;
        QTest::addRow("%s: link to a drive that is not there", name) << i << int(Trouble::DanglingLink);
        QTest::addRow("%s: over 64 MB", name) << i << int(Trouble::OverSize);
        if (i < 2)
            QTest::addRow("%s: changed after it was read", name) << i << int(Trouble::Changed);
    }
}

void TestSlotwrightSaves::savedOnlyOverWhatWasRead()
{
    QFETCH(int, saver);
    QFETCH(int, trouble);
    const Saver &save = savers().at(saver);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString file = folder + QLatin1Char('/') + QLatin1String(save.file);
    const QByteArray earlier = "TEMPLATEDIR=TEMPLATE\\Old\r\nSHUTDOWN=YES\r\n";
    QVERIFY(writeBytes(file, earlier));
    if (Trouble(trouble) == Trouble::DanglingLink)
        QVERIFY(QFile::remove(file) && QFile::link(folder + QStringLiteral("/unmounted/drive.cfg"), file));
    else if (Trouble(trouble) == Trouble::OverSize)
        QVERIFY(TestSupport::makeHostileFile(TestSupport::HostileFile::OverSize, file, earlier));
    save.read(folder);
    const QByteArray theirs = "TEMPLATEDIR=TEMPLATE\\Theirs\r\n";
    if (Trouble(trouble) == Trouble::Changed)
        QVERIFY(writeBytes(file, theirs));
    const QFileInfo before(file);

    QString error;
    QVERIFY(!save.save(folder, false, &error));
    QVERIFY2(!error.isEmpty(), "refused without a word");
    const QFileInfo after(file);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    if (Trouble(trouble) != Trouble::Changed)
        return;
    QVERIFY2(error.contains(QStringLiteral("changed on the disk")), qPrintable(error));
    QCOMPARE(readBytes(file), theirs);

    // The user chose to write over the other program's change.
    QVERIFY2(save.save(folder, true, &error), qPrintable(error));
    QVERIFY(readBytes(file) != theirs);
}

QTEST_GUILESS_MAIN(TestSlotwrightSaves)
#include "tst_slotwrightsaves.moc"
