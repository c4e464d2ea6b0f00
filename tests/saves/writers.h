/*
 * Holds the table of writers the save tests run; each entry has a name and a Prepare that seeds
 * the folder with the previous file, builds what will be saved and returns a Save closure that
 * writes later. Splitting preparation from the save lets a test change the folder between the two,
 * as the hostile-file test does after calling prepare. The `large` flag picks between a 2 KiB body
 * and TestSupport::largeFileBytes through sizeFor, filler and longPath; entries marked unsized
 * leave their flag parameter unnamed and ignore it. Objects a save needs are held in shared
 * pointers captured by the closure, so they live as long as the Save does.
 */
#pragma once

#include "../wizard/wizardfixture.h"
#include "common/configfile.h"
#include "common/configsettings.h"
#include "common/lampwrightsettings.h"
#include "common/languagechoice.h"
#include "common/messageslots.h"
#include "common/textfile.h"
#include "diskfailures.h"
#include "hardware/animationscript.h"
#include "hardware/boardwiring.h"
#include "hardware/gamefolder.h"
#include "hardware/gpwiz.h"
#include "hardware/mamexml.h"
#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/trajectory.h"
#include "manager/creditfile.h"
#include "manager/managersession.h"
#include "manager/plugins.h"
#include "modules/globalfile.h"
#include "modules/globalsettings.h"
#include "modules/modulefolder.h"
#include "modules/plugnplayconfig.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"

#include <QtTest>

// Every writer of the suite, each with what it needs to save in a front-end folder
// (the previous file first): the failing-disk table and the hostile-file table run
// them all.
namespace Writers {

using Save = std::function<bool(QString *error)>;
// Makes what a save needs in `folder` (the previous file first) and returns the save.
using Prepare = std::function<Save(const QString &folder, bool large)>;

// One row of the table; tests refer to rows by index, so the order of writers() fixes the row
// numbers.
struct Writer
{
    const char *name;
    // Called once per test row; the Save it returns is called after the test has set up the
    // folder.
    Prepare prepare;
    bool sized = true; // false: the file has one size only (a board file, a layout)
};

// Lines that make a file of about `bytes`.
inline QStringList filler(const QString &key, qsizetype bytes)
{
    QStringList lines;
    // The loop adds 40 to the running size per line, so 2048 bytes gives 52 lines, from "PACMAN0="
    // followed by 30 x's up to "PACMAN51=" followed by 30 x's; the index makes every key distinct.
    for (qsizetype size = 0; size < bytes; size += 40)
        lines.append(QStringLiteral("%1%2=%3").arg(key).arg(lines.size()).arg(QString(30, QLatin1Char('x'))));
    return lines;
}

inline qsizetype sizeFor(bool large)
{
    // The small size is 2 KiB, 2048 bytes; the large one comes from the test support.
    return large ? TestSupport::largeFileBytes : 2 * 1024;
}

inline void previous(const QString &path)
{
    // Each writer seeds its target with this one CR LF line before building the save, so a test
    // can tell whether the earlier file was left as it was.
    TestSupport::writeBytes(path, "PREVIOUS=kept as it was\r\n");
}

inline QString longPath(bool large)
{
    // With `large` false this is "C:\ZORBITFE\" (12 characters), 200 'p's and ".cfg", 216
    // characters in all; with `large` true the 'p's alone take the large size.
    return QStringLiteral("C:\\ZORBITFE\\") +
           QString(large ? TestSupport::largeFileBytes : 200, QLatin1Char('p')) + QStringLiteral(".cfg");
}

inline const QList<Writer> &writers()
{
    // Built once, on the first call, as a function-local static; entries whose third field is left
    // out are sized.
    static const QList<Writer> table{
        {"configuration",
         [](const QString &folder, bool large) -> Save {
             const QString path = folder + QStringLiteral("/mame.cfg");
             previous(path);
             // A std::function must be copyable, so state the closure needs is shared through
             // std::shared_ptr rather than held by a unique owner.
             auto settings = std::make_shared<ConfigSettings>(folder);
             settings->extraLines = filler(QStringLiteral("PACMAN"), sizeFor(large));
             // The closure copies the path and the shared pointer, so it still works after prepare
             // has returned.
             return [=](QString *error) { return WriteConfigFile(path, *settings, error); };
         }},
        {"game list",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QStringLiteral("/GameList.txt"));
             auto session = std::make_shared<ManagerSession>(folder);
             // The game list is only written when the configuration names it and turns it on, so
             // both keys are set before the list is filled.
             session->settings().setText(ConfigKey::GAMELIST, QStringLiteral("GameList.txt"));
             session->settings().setFlag(ConfigKey::UseGameList, true);
             session->settings().gameList = filler(QStringLiteral("game"), sizeFor(large));
             return [=](QString *error) { return session->writeGameList(error); };
         }},
        {"configuration with its lists (ZorbitManager's Save)",
         [](const QString &folder, bool large) -> Save {
             // Every file the save writes is there first, and read: the configuration, its
             // plug-in list, the titles and the game list are saved together or not at all.
             const QString path = folder + QStringLiteral("/mame.cfg");
             TestSupport::writeBytes(
                 path, "PLUGINDIR=PLUGINS\r\nMETADATADIR=METADATA\r\nGAMELIST=LISTS\\mame.txt\r\n"
                       "UseGameList=YES\r\n");
             previous(folder + QStringLiteral("/PLUGINS/mame.cfg.plugin.load"));
             previous(folder + QStringLiteral("/METADATA/FullList.txt"));
             previous(folder + QStringLiteral("/LISTS/mame.txt"));
             auto session = std::make_shared<ManagerSession>(folder);
             // The session opens the seeded configuration so it knows where its plug-in list,
             // titles and game list live before new contents are put in.
             session->open(path, nullptr);
             session->settings().extraLines = filler(QStringLiteral("PACMAN"), sizeFor(large));
             session->settings().activePlugins = {QStringLiteral("Lights.zorplug")};
             session->settings().metadataList = filler(QStringLiteral("code"), sizeFor(large));
             session->settings().gameList = filler(QStringLiteral("game"), sizeFor(large));
             session->setMetadataModified(true);
             // The closure saves to the same path the session opened.
             return [=](QString *error) { return session->save(path, error); };
         }},
        {"exclusion list",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QStringLiteral("/Exclude.txt"));
             auto session = std::make_shared<ManagerSession>(folder);
             session->settings().setText(ConfigKey::EXCLUDELIST, QStringLiteral("Exclude.txt"));
             session->settings().gameList = filler(QStringLiteral("game"), sizeFor(large));
             return [=](QString *error) {
                 // The call reports where it wrote the list through `path`; this closure only
                 // needs the success flag and the message.
                 QString path;
                 return session->saveExclusionList(&path, error);
             };
         }},
        {"metadata list",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QStringLiteral("/METADATA/FullList.txt"));
             auto session = std::make_shared<ManagerSession>(folder);
             // The metadata list is placed under the folder the configuration names, METADATA
             // here, where its previous file was seeded.
             session->settings().setText(ConfigKey::METADATADIR, QStringLiteral("METADATA"));
             session->settings().metadataList = filler(QStringLiteral("code"), sizeFor(large));
             return [=](QString *error) { return session->writeMetadataList(error); };
         }},
        {"start-up pointer",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QStringLiteral("/config.zorbit"));
             // The pointer written is longPath, so with `large` set the pointer file itself grows
             // to about the large size.
             return [=](QString *error) { return WriteStartupPointer(folder, longPath(large), error); };
         }},
        {"language pointer",
         [](const QString &folder, bool large) -> Save {
             // The pointer file's name comes from the ZorbitManager language set, and the previous
             // file is seeded under that same name.
             const LanguageFiles files = LanguageFiles::zorbitManager();
             previous(folder + QLatin1Char('/') + files.pointerFile);
             return [=](QString *error) {
                 return LanguageChoice::writePointer(folder, files, longPath(large), error);
             };
         }},
        {"layout",
         [](const QString &folder, bool) -> Save {
             previous(folder + QStringLiteral("/layout.cfg"));
             auto document = std::make_shared<LayoutDocument>();
             // New objects are created before the layout folder is set, so the document has
             // content to write.
             document->CreateNewObjects();
             document->setLayoutFolder(folder);
             return [=](QString *error) {
                 return document->WriteLayout(folder + QStringLiteral("/layout.cfg"), error);
             };
         },
         false},
        {"layout preview",
         [](const QString &folder, bool) -> Save {
             previous(folder + QStringLiteral("/tmplayout.cfg"));
             auto document = std::make_shared<LayoutDocument>();
             document->CreateNewObjects();
             return [=](QString *error) {
                 return document->WriteLayout(folder + QStringLiteral("/tmplayout.cfg"), error);
             };
         },
         false},
        {"board file",
         [](const QString &folder, bool) -> Save {
             // Board number 1 gives both the file name and the board written, so the seeded file
             // and the saved file are the same.
             const QString path = folder + QLatin1Char('/') + BoardWiring::fileName(1);
             previous(path);
             return [=](QString *error) { return BoardWiring().save(path, 1, error); };
         },
         false},
        {"animation script",
         [](const QString &folder, bool large) -> Save {
             const QString path = folder + QStringLiteral("/attract.seq");
             previous(path);
             QStringList lines;
             // Each line counts as 20 bytes toward the size: 2048 bytes gives 103 lines, "WAIT:0"
             // to "WAIT:102", since 102 × 20 = 2040 is still below 2048.
             while (lines.size() * 20 < sizeFor(large))
                 lines.append(QStringLiteral("WAIT:%1").arg(lines.size()));
             return [=](QString *error) { return AnimationScript(lines).write(path, error); };
         }},
        {"game LED file",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QStringLiteral("/pacman.led"));
             const QStringList lines = filler(QStringLiteral("PLAYER 1 BUTTON 1/SB:1,"), sizeFor(large));
             return [=](QString *error) {
                 // Autogeneration writes many games and waits for the disk once.
                 GameFolder games(folder);
                 // The && skips the flush when the write fails, so the message is the write's own.
                 return games.write(QStringLiteral("pacman"), lines, error) && games.flush(error);
             };
         }},
        {"control.gpwiz",
         [](const QString &folder, bool large) -> Save {
             const QString path = folder + QLatin1Char('/') + GpWiz::fileName();
             previous(path);
             QList<MameInput> inputs;
             MameInput input;
             // Every input shares the same control values and differs only by its game name.
             input.control = input.gp49 = QStringLiteral("joy8way");
             // Each input counts as 12 bytes: 2048 bytes gives 171 inputs, game0 to game170, since
             // 170 × 12 = 2040 is still below 2048.
             while (inputs.size() * 12 < sizeFor(large)) {
                 input.game = QStringLiteral("game%1").arg(inputs.size());
                 inputs.append(input);
             }
             return [=](QString *error) { return GpWiz::write(path, GpWiz::lines(inputs, false), error); };
         }},
        {"lampwright.wizcfg",
         [](const QString &folder, bool large) -> Save {
             previous(folder + QLatin1Char('/') + LampwrightSettings::fileName());
             LampwrightSettings settings;
             // The long path is what makes this file large; the other settings keep their
             // defaults.
             settings.ledWizFolder = longPath(large);
             return [=](QString *error) { return settings.save(folder, error); };
         }},
        {"global.cfg",
         [](const QString &folder, bool) -> Save {
             const QString path = folder + QStringLiteral("/global.cfg");
             previous(path);
             return [=](QString *error) { return SaveConfig(path, GlobalSettings{}, error); };
         },
         false},
        {"plugnplay.cfg",
         [](const QString &folder, bool large) -> Save {
             const QString path = folder + QStringLiteral("/plugnplay.cfg");
             // This seeds a real plugnplay.cfg rather than the previous marker, since the save
             // rewrites the layout folder inside an existing file.
             TestSupport::writeBytes(path, "ROMDIR=plugnplay\r\nTEMPLATEDIR=TEMPLATE\\Old\r\n");
             return [=](QString *error) {
                 PlugnplayConfig config;
                 // The file is read inside the Save, so it is read as it stands when the save
                 // runs, not as it stood when prepare returned.
                 config.ReadLayoutFolder(path);
                 return config.ApplyLayoutFolder(path, longPath(large), nullptr, error);
             };
         }},
        {"credit file",
         [](const QString &folder, bool) -> Save {
             const QString path = folder + QStringLiteral("/pacman.$$$");
             previous(path);
             // A default CreditSettings is saved, so the file has one size whatever `large` is.
             return [=](QString *error) { return CreditSettings{}.save(path, error); };
         },
         false},
        {"module",
         [](const QString &folder, bool large) -> Save {
             // The picture that comes with a module is its large file; both come from
             // outside the front-end folder, which may be the failing one.
             const QString sources = folder + QStringLiteral("-sources");
             const QString config = sources + QStringLiteral("/arcade.cfg");
             const QString picture = sources + QStringLiteral("/arcade.png");
             TestSupport::writeBytes(config, "CONFIGNAME=Arcade\r\n");
             // Only the picture takes the chosen size; the module's configuration stays one line.
             TestSupport::writeBytes(picture, QByteArray(sizeFor(large), 'P'));
             previous(folder + QStringLiteral("/plugnplay/Arcade.pnp"));
             // The picture already in place gets its own marker bytes, so a test can check that
             // the module's picture did not replace it.
             TestSupport::writeBytes(folder + QStringLiteral("/plugnplay/Arcade.png"), "previous picture");
             return [=](QString *error) {
                 return ModuleFolder(folder).AddModule(config, picture, QStringLiteral("Arcade"), error);
             };
         }},
        {"layout picture",
         [](const QString &folder, bool large) -> Save {
             // A picture brought into a layout over the layout's own of that name
             // (Replace): the chosen file comes from outside the layout folder.
             const QString picture = folder + QStringLiteral("-sources/background.png");
             TestSupport::writeBytes(picture, QByteArray(sizeFor(large), 'P'));
             previous(folder + QStringLiteral("/background.png"));
             auto session = std::make_shared<LayoutSession>(folder);
             QString why;
             // Without a new layout there is no object to bring the picture into, so the whole
             // test process stops here.
             if (!session->newLayout(folder, 640, 480, &why))
                 qFatal("layout picture: %s", qPrintable(why));
             session->select(10); // the background
             return [=](QString *error) {
                 return session->bringFile(picture, QStringLiteral("background.png"),
                                           &TLayoutObject::imagefilename, error);
             };
         }},
        {"trajectory",
         [](const QString &folder, bool large) -> Save {
             const QString path = folder + QStringLiteral("/sweep.traj");
             previous(path);
             QStringList lines;
             Trajectory::LineOptions line;
             // The end point grows with the size: 2048 bytes gives endX and endY of 2048 / 12 =
             // 170, the integer division dropping the rest.
             line.endX = int(sizeFor(large) / 12);
             line.endY = line.endX;
             QString why;
             if (!Trajectory::generateLine(line, &lines, &why))
                 qFatal("trajectory: %s", qPrintable(why));
             // The header goes before the generated points, so the file starts with it.
             lines.prepend(Trajectory::drawnHeader());
             return [=](QString *error) { return TextFile::write(path, lines, error); };
         }},
        {"plug-in parameters",
         [](const QString &folder, bool large) -> Save {
             const QString path =
                 folder + QLatin1Char('/') + Plugins::parameterFileName(QStringLiteral("Lights.zorplug"));
             previous(path);
             const QList<Plugins::Parameter> parameters =
                 Plugins::parseParameters(filler(QStringLiteral("LIGHTKEYCODE"), sizeFor(large)));
             return [=](QString *error) { return Plugins::saveParameters(path, parameters, error); };
         }},
        {"multi-configuration",
         [](const QString &folder, bool large) -> Save {
             // The category file, the base and the existing leaf come from outside
             // the front-end folder, which may be the failing one.
             const QString sources = folder + QStringLiteral("-sources");
             // The fixture makes the base, the category file and the existing leaf the session
             // reads below; without them nothing can be generated.
             if (!WizardFixture::create(sources))
                 qFatal("cannot make the wizard's sources in %s", qPrintable(sources));
             const QString category = sources + QStringLiteral("/METADATA/Genre.ini");
             // Only for `large` is the fixture's category file replaced by a large one; the small
             // case keeps the fixture's file.
             if (large) {
                 QStringList lines{QStringLiteral("[Maze]")};
                 for (const QString &line : filler(QStringLiteral("maze"), sizeFor(true)))
                     lines.append(QString(line).replace(QLatin1Char('='), QLatin1Char('_')));
                 TextFile::write(category, lines, nullptr);
             }
             previous(folder + QStringLiteral("/config.zorbit"));
             auto messages = std::make_shared<MessageSlots>();
             TreewrightLanguage::defineMessages(*messages);
             // Both generations are built the same way and differ only in `relative`; each new
             // session reads the category file and the base again.
             auto makeSession = [=](bool relative) {
                 auto session =
                     std::make_shared<WizardSession>(folder, QStringLiteral("1234"), messages.get());
                 session->setSource(WizardSession::Source::External);
                 session->setExternalCategoryFile(category);
                 QString error;
                 if (!session->readCategoryFile(&error))
                     qFatal("category file: %s", qPrintable(error));
                 session->add(0);
                 session->setBasePath(sources + QStringLiteral("/base.cfg"));
                 if (!session->readBaseConfiguration(&error))
                     qFatal("base: %s", qPrintable(error));
                 // The generated and the existing leaves both go under the first child of the
                 // tree's root.
                 const ConfigTree::NodeId zorbit = session->tree().children(ConfigTree::none).first();
                 session->tree().AddGenerated(zorbit, session->selected());
                 session->tree().AddExisting(zorbit, sources + QStringLiteral("/cfgs/Street.cfg"));
                 session->setName(QStringLiteral("Arcade"));
                 session->setRelative(relative);
                 // The clock is fixed at 500 for every session, so both generations see the same
                 // time.
                 session->setClock([] { return qint64(500); });
                 if (!session->buildGrid(&error))
                     qFatal("grid: %s", qPrintable(error));
                 return session;
             };
             // A set generated before, when the folder takes one: every file of the
             // new generation is there with other bytes, and must stay as it was.
             QStringList written;
             bool startupPointer = false;
             QString error;
             // The earlier set is generated without relative paths and the later one with them, so
             // the two write the same files with different contents.
             if (QFileInfo(folder).isDir() &&
                 !makeSession(false)->generate(&written, &startupPointer, &error))
                 qFatal("first generation: %s", qPrintable(error));
             auto session = makeSession(true);
             // Capturing `messages` as well as `session` keeps the message slots alive for the
             // session's raw pointer as long as the Save exists.
             return [session, messages](QString *error) {
                 QStringList written;
                 bool startupPointer = false;
                 // Only success and the message are reported; the list of written files and the
                 // start-up pointer flag are dropped.
                 return session->generate(&written, &startupPointer, error);
             };
         }},
    };
    return table;
}

} // namespace Writers
