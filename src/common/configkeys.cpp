#include "common/configkeys.h"

#include "common/settingsline.h"

#include <QHash>

namespace ConfigKeys {

namespace {

QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

Key text(const char *name, const char *defaultValue, Special special = Special::None, const char *when = "")
{
    return {l1(name), Type::Text, l1(defaultValue), Read::Text, special, 0, 0, l1(when)};
}

Key flag(const char *name, const char *defaultValue, Read read = Read::Upper, const char *when = "",
         Special special = Special::None)
{
    return {l1(name), Type::Flag, l1(defaultValue), read, special, 0, 0, l1(when)};
}

Key number(const char *name, const char *defaultValue, int min = 0, int max = 0, const char *when = "")
{
    return {l1(name), Type::Number, l1(defaultValue), Read::Number, Special::None, min, max, l1(when)};
}

Key choice(const char *name, const char *defaultValue, int min, int max, const char *when = "")
{
    return {l1(name), Type::Number, l1(defaultValue), Read::Number, Special::Choice, min, max, l1(when)};
}

Key special(const char *name, Type type, const char *defaultValue, Read read, Special special, int min = 0,
            int max = 0)
{
    return {l1(name), type, l1(defaultValue), read, special, min, max, {}};
}

QList<Key> buildTable()
{
    QList<Key> keys{
        text("CONFIGNAME", "", Special::ConfigName),
        text("ROMDIR", "C:\\MAME\\ROMS"),
        text("SNAPDIR", "C:\\MAME\\SNAP"),
        text("SNAPVIDEODIR", "C:\\MAME\\SNAPVIDEO"),
        text("MARQUEEDIR", "C:\\ZORBITFE\\MARQUEE"),
        text("TEMPLATEDIR", "C:\\ZORBITFE\\TEMPLATE"),
        text("METADATADIR", "C:\\ZORBITFE\\METADATA"),
        text("MAMEEXE", "C:\\MAME\\MAME.EXE"),
        text("GAMELIST", "GameList.Txt"),
        text("EXCLUDELIST", "Exclude.txt"),
        text("CUSTOMDIR1", "C:\\ZORBITFE\\MARQUEE"),
        text("CUSTOMDIR2", "C:\\ZORBITFE\\MARQUEE"),
        text("CUSTOM1VIDEODIR", ""),
        text("CUSTOM2VIDEODIR", ""),
        text("ROMEXTENSION", "ZIP", Special::RomExtension),
        text("SNAPEXTENSION", "PNG"),
        text("USERLIST", "FAVORITES"),
        text("TRANSFILE", "", Special::TransFile),
        text("CREDITSDIR", "C:\\ZORBITFE\\CREDITS"),
        text("RELATIVEROMDIR", "C:\\MAME\\ROMS"),
        text("PICTURELISTDIR", ""),
        text("PLUGINDIR", "C:\\ZORBITFE\\PLUGINS", Special::PluginDir),
        flag("USERELATIVEROMDIR", "NO"),
        flag("USEHQVIDEO", "NO"),
        number("HQVIDEOWIDTH", "640"),
        number("HQVIDEOHEIGHT", "480"),
        number("HQVIDEOSPEED", "50", 0, 500),
        flag("USEHQVIDEO1", "NO"),
        number("HQVIDEOWIDTH1", "640"),
        number("HQVIDEOHEIGHT1", "480"),
        number("HQVIDEOSPEED1", "50", 0, 500),
        flag("USEHQVIDEO2", "NO"),
        number("HQVIDEOWIDTH2", "640"),
        number("HQVIDEOHEIGHT2", "480"),
        number("HQVIDEOSPEED2", "50", 0, 500),
    };
    keys.append(flag("SCREENSAVERMUSIC", "NO"));
    keys.append({
        text("CUSTOM1COMMAND", ""), flag("WAITFORENDCUSTOM1COMMAND", "NO"), flag("HIDECUSTOM1COMMAND", "NO"),
        flag("USECUSTOM1COMMAND", "NO"),
        text("CUSTOM2COMMAND", ""), flag("WAITFORENDCUSTOM2COMMAND", "NO"), flag("HIDECUSTOM2COMMAND", "NO"),
        flag("USECUSTOM2COMMAND", "NO"),
        text("CUSTOM3COMMAND", ""), flag("WAITFORENDCUSTOM3COMMAND", "NO"), flag("HIDECUSTOM3COMMAND", "NO"),
        flag("USECUSTOM3COMMAND", "NO"),
        text("PRERUNCOMMAND", ""),
        text("POSTRUNCOMMAND", ""),
        text("LOADCONFIGCOMMAND", ""),
        flag("WAITFORENDPRECOMMAND", "NO"),
        flag("WAITFORENDPOSTCOMMAND", "NO"),
        flag("WAITFORENDLOADCONFIGCOMMAND", "NO"),
        flag("KILLPRERUNCOMMAND", "NO"),
        flag("HIDEPRERUNCOMMAND", "NO"),
        flag("HIDEPOSTRUNCOMMAND", "NO"),
        flag("HIDELOADCONFIGCOMMAND", "NO"),
        flag("USEPRERUNCOMMAND", "NO"),
        flag("USEPOSTRUNCOMMAND", "NO"),
        flag("USELOADCONFIGCOMMAND", "NO"),
        flag("STARTONFAVORITE", "NO"),
        flag("TURBOBROWSE", "NO"),
        flag("GPWIZENABLED", "NO"),
        special("GPWIZFRONTENDMODE", Type::Text, "1", Read::Ignored, Special::GpWizMode),
        choice("GPWIZFRONTENDMODEIDX", "1", 0, 17),
        flag("SHOWMOUSECURSOR", "NO"),
        flag("PAGEJUMPLETTER", "NO"),
        flag("ESCAPEKILLPROCESS", "NO"),
        special("MOUSETYPE", Type::Number, "0", Read::Text, Special::MouseType),
        number("MOUSESENSITIVITY", "10", 1, 100),
        number("FONTRATIO", "4", 1, 100),
        number("FONTHEIGHTDIVISOR", "3", 1, 100),
        number("PAGEJUMP", "0"),
        flag("PASSWORDENABLED", "NO", Read::Exact),
        text("PASSWORD", "QZQZQZ", Special::None, "PASSWORDENABLED"),
        flag("KEEPRATIO", "NO"),
        flag("PASSONLYROMNAME", "NO"),
        flag("MIRRORSCREEN", "NO"),
        flag("MUSICENABLED", "YES"),
        special("IsSelectionScreen", Type::Text, "", Read::Text, Special::Kind),
        special("JukeBox", Type::Text, "", Read::Text, Special::Kind),
        special("Video", Type::Text, "", Read::Text, Special::Kind),
        flag("AUTOROTATE", "NO", Read::Upper, "AUTOROTATE"),
        choice("AUTOROTATEORIENTATION", "1", 2, 3, "AUTOROTATE"),
        special("NOEMULATOR", Type::Text, "", Read::Text, Special::Kind),
        flag("SHUTDOWN", "NO"),
        flag("SOUNDENABLED", "NO"),
        flag("VIDEOSOUND", "NO"),
        flag("UseUserList", "NO"),
        flag("AUTOLISTNAME", "NO"),
        flag("SELECTCONFENABLED", "NO"),
        flag("UseTransFile", "NO"),
        flag("SORTED", "NO", Read::Upper, "", Special::Sorted),
        flag("SORTED2", "NO", Read::Upper, "", Special::Sorted),
        special("RESOLUTIONX", Type::Text, "640", Read::Text, Special::ResolutionX),
        special("RESOLUTIONY", Type::Text, "480", Read::Text, Special::ResolutionY),
        special("AVGAIDX", Type::Text, "-1", Read::Text, Special::AvgaIndex),
        special("", Type::Text, "", Read::Ignored, Special::ExtraLines),
        flag("UseGameList", "NO"),
        flag("SCREENSAVER", "NO", Read::Exact, "SCREENSAVER"),
        number("SCREENSAVERDELAY", "180000", 1000, 345600000, "SCREENSAVER"),
        text("SCREENSAVEREXTENSION", "PNG", Special::None, "SCREENSAVER"),
        text("SCREENSAVERDIR", "C:\\MAME\\SNAP", Special::None, "SCREENSAVER"),
        flag("SCREENSAVERKEEPRATIO", "YES", Read::Exact, "SCREENSAVER"),
        flag("USEROMEXTENSION", "NO"),
        number("COINERDELAY", "500", 0, 2000),
        flag("QuoteParams", "YES"),
        number("REPEATKEYDELAY", "100", 0, 10000),
        flag("EXCLUSIFMODE", "NO", Read::Exact),
        flag("FREEPLAY", "NO"),
        flag("WINDOWMODE", "NO", Read::Exact),
        flag("CREDITS", "NO"),
        text("CREDITSFONT", "Arial", Special::None, "CREDITS"),
        number("CREDITSTEXTCOLOR", "-16777208", 0, 0, "CREDITS"),
        flag("START2CREDITS", "NO"),
        flag("MAMEALLOWSCONFIG", "YES"),
        flag("MAMEALLOWSEXIT", "YES"),
        flag("COCKTAIL", "NO"),
        flag("ENABLEMISSINGMARQUEETEXT", "YES", Read::Exact),
        text("MISSINGMARQUEEFONT", "Arial", Special::None, "ENABLEMISSINGMARQUEETEXT"),
        number("MISSINGMARQUEETEXTCOLOR", "-16777208", 0, 0, "ENABLEMISSINGMARQUEETEXT"),
        special("LOADINGSCREEN", Type::Text, "NONE", Read::Text, Special::LoadingScreen),
        flag("HIDEEMULATORRUN", "YES"),
        number("LOADINGSCREENMAXDELAY", "40000", 1000, 9999999),
        special("AUTORUN", Type::Flag, "NO", Read::Upper, Special::AutoRun),
        number("GAMEDEMODELAY", "180000", 1000, 345600000, "AUTORUN"),
        number("CREDITCOINCOUNTER1", "1", 0, 100),
        number("CREDITCOINCOUNTER2", "1", 0, 100),
        number("INACTIVITYTIME", "60000", 0, 180000),
        choice("LAYOUTORIENTATION", "2", 1, 3),
        special("MULTIEXTENSION", Type::Text, "", Read::Ignored, Special::MultiExtension),
        special("EXT", Type::Text, "", Read::Text, Special::Extension),
        special("TEXTALIGN", Type::Text, "", Read::Exact, Special::TextAlign),
        flag("RUNGAMEATSTART", "NO"),
        flag("JOYANALOGMODE", "NO"),
        flag("RANDOMSTART", "YES", Read::Exact),
        text("STARTGAME", "pacman"),
        number("MARQUEELISTSPACE", "0", 0, 999),
        text("LEDWIZDIR", ""),
        special("LEDWIZMODESELECT", Type::Number, "0", Read::Exact, Special::LedMode, 1, 7),
        special("LEDWIZMODESCREENSAVER", Type::Number, "0", Read::Exact, Special::LedMode, 1, 9),
        text("LEDWIZMODESCREENSAVERSCRIPT", "", Special::None, "LEDWIZMODESCREENSAVER=9"),
        special("LEDWIZMODEJEU", Type::Number, "0", Read::Exact, Special::LedMode, 1, 7),
        flag("LEDWIZEVENT1", "NO", Read::Exact),
        text("LEDWIZEVENT1SCRIPT", "", Special::None, "LEDWIZEVENT1"),
        flag("LEDWIZEVENT2", "NO", Read::Exact),
        text("LEDWIZEVENT2SCRIPT", "", Special::None, "LEDWIZEVENT2"),
        flag("LEDWIZEVENT3", "NO", Read::Exact),
        text("LEDWIZEVENT3SCRIPT", "", Special::None, "LEDWIZEVENT3"),
        flag("LEDWIZEVENT4", "NO", Read::Exact),
        text("LEDWIZEVENT4SCRIPT", "", Special::None, "LEDWIZEVENT4"),
        flag("LEDWIZEVENT5", "NO", Read::Exact),
        text("LEDWIZEVENT5SCRIPT", "", Special::None, "LEDWIZEVENT5"),
        flag("LEDWIZENABLED", "NO", Read::Exact),
        number("LEDWIZSCREENSAVERDELAYLOW", "100"),
        number("LEDWIZSCREENSAVERDELAYHIGH", "1000"),
        flag("USESMARTTEXT", "YES", Read::Exact, "", Special::UseSmartText),
        number("SMARTTEXTFONTSIZE", "8"),
        number("SMARTTEXTFONTCOLOR", "-16777208"),
        text("SMARTTEXTFONTNAME", "MS Sans Serif"),
        flag("USESMARTTEXTFONTNAME", "NO", Read::Exact),
        special("USESMARTTEXTCOLOR", Type::Flag, "NO", Read::Ignored, Special::UseSmartTextColor),
        number("SMARTTEXTFONTOFFSETX", "0"),
        number("SMARTTEXTFONTOFFSET", "0"),
        flag("USEINTROAVI", "NO", Read::Exact),
        text("INTROAVIFILE", "intro.avi"),
        flag("INTROAVISOUND", "NO", Read::Exact),
        special("SCREENSAVERUSEVIDEO", Type::Flag, "NO", Read::Exact, Special::ScreenSaverUseVideo),
        text("SCREENSAVERVIDEODIR", ""),
        flag("SCREENSAVERUSEVIDEOSOUND", "NO", Read::Exact),
        choice("SCREENSAVERVIDEOMODE", "0", 0, 2),
        number("SCREENSAVERVIDEOMAX", "5", 1, 15),
        flag("SCREENSAVERVIDEOBORDER", "NO", Read::Exact),
        flag("USEENHANCELIST", "NO"),
        // Recognised, but a file saved by the manager no longer holds them.
        special("GREETINGS", Type::Text, "", Read::Dropped, Special::None),
        special("LOADSLEEP", Type::Text, "", Read::Dropped, Special::None),
    });
    return keys;
}

} // namespace

const QList<Key> &all()
{
    static const QList<Key> keys = buildTable();
    return keys;
}

const Key *find(QStringView name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<Key> &keys = all();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (!keys[i].name.isEmpty())
                byName.insert(SettingsLine::asciiUpper(QString(keys[i].name)), i);
        }
        return byName;
    }();
    // ASCII only, as the front end compares keys: `paßword` is not PASSWORD.
    const auto it = index.constFind(SettingsLine::asciiUpper(name));
    return it == index.cend() ? nullptr : &all()[*it];
}

const QList<QLatin1String> &gp49Modes()
{
    static const QList<QLatin1String> modes{
        l1("0"),  l1("1"),  l1("2"),  l1("3"),  l1("4"),  l1("5"),  l1("6"),  l1("7"),  l1("8"),
        l1("10"), l1("11"), l1("12"), l1("13"), l1("14"), l1("15"), l1("16"), l1("17"), l1("18"),
    };
    return modes;
}

const QList<QLatin1String> &resolutions()
{
    static const QList<QLatin1String> entries{
        l1("240x240"), l1("256x240"), l1("256x256"), l1("256x264"), l1("288x240"), l1("296x240"), l1("304x240"),
        l1("321x200"), l1("321x240"), l1("320x256"), l1("336x240"), l1("352x256"), l1("352x264"), l1("352x288"),
        l1("368x240"), l1("392x240"), l1("384x288"), l1("401x256"), l1("448x240"), l1("512x240"), l1("512x288"),
        l1("512x448"), l1("512x512"), l1("632x264"), l1("640x240"), l1("640x288"), l1("640x480"), l1("800x600"),
    };
    return entries;
}

} // namespace ConfigKeys
