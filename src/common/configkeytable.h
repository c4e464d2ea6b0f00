#pragma once

// The key table of the configuration files: one line per key, in the order the
// manager writes them. X(KEY, row): KEY is the key exactly as written (it names
// the ConfigKey enumerator too), row says how it is read, written and defaulted
// (the builders are in configkeys.cpp). Include only from configkeys.h and
// configkeys.cpp.
// clang-format off
#define ZORBIT_CONFIG_KEYS(X) \
    X(CONFIGNAME, text("", Special::ConfigName)) \
    X(ROMDIR, text("C:\\MAME\\ROMS")) \
    X(SNAPDIR, text("C:\\MAME\\SNAP")) \
    X(SNAPVIDEODIR, text("C:\\MAME\\SNAPVIDEO")) \
    X(MARQUEEDIR, text("C:\\ZORBITFE\\MARQUEE")) \
    X(TEMPLATEDIR, text("C:\\ZORBITFE\\TEMPLATE")) \
    X(METADATADIR, text("C:\\ZORBITFE\\METADATA")) \
    X(MAMEEXE, text("C:\\MAME\\MAME.EXE")) \
    X(GAMELIST, text("GameList.Txt")) \
    X(EXCLUDELIST, text("Exclude.txt")) \
    X(CUSTOMDIR1, text("C:\\ZORBITFE\\MARQUEE")) \
    X(CUSTOMDIR2, text("C:\\ZORBITFE\\MARQUEE")) \
    X(CUSTOM1VIDEODIR, text("")) \
    X(CUSTOM2VIDEODIR, text("")) \
    X(ROMEXTENSION, text("ZIP", Special::RomExtension)) \
    X(SNAPEXTENSION, text("PNG")) \
    X(USERLIST, text("FAVORITES")) \
    X(TRANSFILE, text("", Special::TransFile)) \
    X(CREDITSDIR, text("C:\\ZORBITFE\\CREDITS")) \
    X(RELATIVEROMDIR, text("C:\\MAME\\ROMS")) \
    X(PICTURELISTDIR, text("")) \
    X(PLUGINDIR, text("C:\\ZORBITFE\\PLUGINS", Special::PluginDir)) \
    X(USERELATIVEROMDIR, flag("NO")) \
    X(USEHQVIDEO, flag("NO")) \
    X(HQVIDEOWIDTH, number("640")) \
    X(HQVIDEOHEIGHT, number("480")) \
    X(HQVIDEOSPEED, number("50", 0, 500)) \
    X(USEHQVIDEO1, flag("NO")) \
    X(HQVIDEOWIDTH1, number("640")) \
    X(HQVIDEOHEIGHT1, number("480")) \
    X(HQVIDEOSPEED1, number("50", 0, 500)) \
    X(USEHQVIDEO2, flag("NO")) \
    X(HQVIDEOWIDTH2, number("640")) \
    X(HQVIDEOHEIGHT2, number("480")) \
    X(HQVIDEOSPEED2, number("50", 0, 500)) \
    X(SCREENSAVERMUSIC, flag("NO")) \
    X(CUSTOM1COMMAND, text("")) \
    X(WAITFORENDCUSTOM1COMMAND, flag("NO")) \
    X(HIDECUSTOM1COMMAND, flag("NO")) \
    X(USECUSTOM1COMMAND, flag("NO")) \
    X(CUSTOM2COMMAND, text("")) \
    X(WAITFORENDCUSTOM2COMMAND, flag("NO")) \
    X(HIDECUSTOM2COMMAND, flag("NO")) \
    X(USECUSTOM2COMMAND, flag("NO")) \
    X(CUSTOM3COMMAND, text("")) \
    X(WAITFORENDCUSTOM3COMMAND, flag("NO")) \
    X(HIDECUSTOM3COMMAND, flag("NO")) \
    X(USECUSTOM3COMMAND, flag("NO")) \
    X(PRERUNCOMMAND, text("")) \
    X(POSTRUNCOMMAND, text("")) \
    X(LOADCONFIGCOMMAND, text("")) \
    X(WAITFORENDPRECOMMAND, flag("NO")) \
    X(WAITFORENDPOSTCOMMAND, flag("NO")) \
    X(WAITFORENDLOADCONFIGCOMMAND, flag("NO")) \
    X(KILLPRERUNCOMMAND, flag("NO")) \
    X(HIDEPRERUNCOMMAND, flag("NO")) \
    X(HIDEPOSTRUNCOMMAND, flag("NO")) \
    X(HIDELOADCONFIGCOMMAND, flag("NO")) \
    X(USEPRERUNCOMMAND, flag("NO")) \
    X(USEPOSTRUNCOMMAND, flag("NO")) \
    X(USELOADCONFIGCOMMAND, flag("NO")) \
    X(STARTONFAVORITE, flag("NO")) \
    X(TURBOBROWSE, flag("NO")) \
    X(GPWIZENABLED, flag("NO")) \
    X(GPWIZFRONTENDMODE, special(Type::Text, "1", Read::Ignored, Special::GpWizMode)) \
    X(GPWIZFRONTENDMODEIDX, choice("1", 0, 17)) \
    X(SHOWMOUSECURSOR, flag("NO")) \
    X(PAGEJUMPLETTER, flag("NO")) \
    X(ESCAPEKILLPROCESS, flag("NO")) \
    X(MOUSETYPE, special(Type::Number, "0", Read::Text, Special::MouseType)) \
    X(MOUSESENSITIVITY, number("10", 1, 100)) \
    X(FONTRATIO, number("4", 1, 100)) \
    X(FONTHEIGHTDIVISOR, number("3", 1, 100)) \
    X(PAGEJUMP, number("0")) \
    X(PASSWORDENABLED, flag("NO", Read::Exact)) \
    X(PASSWORD, text("QZQZQZ", Special::None, when(PASSWORDENABLED))) \
    X(KEEPRATIO, flag("NO")) \
    X(PASSONLYROMNAME, flag("NO")) \
    X(MIRRORSCREEN, flag("NO")) \
    X(MUSICENABLED, flag("YES")) \
    X(IsSelectionScreen, special(Type::Text, "", Read::Text, Special::Kind)) \
    X(JukeBox, special(Type::Text, "", Read::Text, Special::Kind)) \
    X(Video, special(Type::Text, "", Read::Text, Special::Kind)) \
    X(AUTOROTATE, flag("NO", Read::Upper, when(AUTOROTATE))) \
    X(AUTOROTATEORIENTATION, choice("1", 2, 3, when(AUTOROTATE))) \
    X(NOEMULATOR, special(Type::Text, "", Read::Text, Special::Kind)) \
    X(SHUTDOWN, flag("NO")) \
    X(SOUNDENABLED, flag("NO")) \
    X(VIDEOSOUND, flag("NO")) \
    X(UseUserList, flag("NO")) \
    X(AUTOLISTNAME, flag("NO")) \
    X(SELECTCONFENABLED, flag("NO")) \
    X(UseTransFile, flag("NO")) \
    X(SORTED, flag("NO", Read::Upper, {}, Special::Sorted)) \
    X(SORTED2, flag("NO", Read::Upper, {}, Special::Sorted)) \
    X(RESOLUTIONX, special(Type::Text, "640", Read::Text, Special::ResolutionX)) \
    X(RESOLUTIONY, special(Type::Text, "480", Read::Text, Special::ResolutionY)) \
    X(AVGAIDX, special(Type::Text, "-1", Read::Text, Special::AvgaIndex)) \
    /* Not a key: the place of the unrecognised lines, right after AVGAIDX. */ \
    X(ExtraLines, special(Type::Text, "", Read::Ignored, Special::ExtraLines)) \
    X(UseGameList, flag("NO")) \
    X(SCREENSAVER, flag("NO", Read::Exact, when(SCREENSAVER))) \
    X(SCREENSAVERDELAY, number("180000", 1000, 345600000, when(SCREENSAVER))) \
    X(SCREENSAVEREXTENSION, text("PNG", Special::None, when(SCREENSAVER))) \
    X(SCREENSAVERDIR, text("C:\\MAME\\SNAP", Special::None, when(SCREENSAVER))) \
    X(SCREENSAVERKEEPRATIO, flag("YES", Read::Exact, when(SCREENSAVER))) \
    X(USEROMEXTENSION, flag("NO")) \
    X(COINERDELAY, number("500", 0, 2000)) \
    X(QuoteParams, flag("YES")) \
    X(REPEATKEYDELAY, number("100", 0, 10000)) \
    X(EXCLUSIFMODE, flag("NO", Read::Exact)) \
    X(FREEPLAY, flag("NO")) \
    X(WINDOWMODE, flag("NO", Read::Exact)) \
    X(CREDITS, flag("NO")) \
    X(CREDITSFONT, text("Arial", Special::None, when(CREDITS))) \
    X(CREDITSTEXTCOLOR, number("-16777208", 0, 0, when(CREDITS))) \
    X(START2CREDITS, flag("NO")) \
    X(MAMEALLOWSCONFIG, flag("YES")) \
    X(MAMEALLOWSEXIT, flag("YES")) \
    X(COCKTAIL, flag("NO")) \
    X(ENABLEMISSINGMARQUEETEXT, flag("YES", Read::Exact)) \
    X(MISSINGMARQUEEFONT, text("Arial", Special::None, when(ENABLEMISSINGMARQUEETEXT))) \
    X(MISSINGMARQUEETEXTCOLOR, number("-16777208", 0, 0, when(ENABLEMISSINGMARQUEETEXT))) \
    X(LOADINGSCREEN, special(Type::Text, "NONE", Read::Text, Special::LoadingScreen)) \
    X(HIDEEMULATORRUN, flag("YES")) \
    X(LOADINGSCREENMAXDELAY, number("40000", 1000, 9999999)) \
    X(AUTORUN, special(Type::Flag, "NO", Read::Upper, Special::AutoRun)) \
    X(GAMEDEMODELAY, number("180000", 1000, 345600000, when(AUTORUN))) \
    X(CREDITCOINCOUNTER1, number("1", 0, 100)) \
    X(CREDITCOINCOUNTER2, number("1", 0, 100)) \
    X(INACTIVITYTIME, number("60000", 0, 180000)) \
    X(LAYOUTORIENTATION, choice("2", 1, 3)) \
    X(MULTIEXTENSION, special(Type::Text, "", Read::Ignored, Special::MultiExtension)) \
    X(EXT, special(Type::Text, "", Read::Text, Special::Extension)) \
    X(TEXTALIGN, special(Type::Text, "", Read::Exact, Special::TextAlign)) \
    X(RUNGAMEATSTART, flag("NO")) \
    X(JOYANALOGMODE, flag("NO")) \
    X(RANDOMSTART, flag("YES", Read::Exact)) \
    X(STARTGAME, text("pacman")) \
    X(MARQUEELISTSPACE, number("0", 0, 999)) \
    X(LEDWIZDIR, text("")) \
    X(LEDWIZMODESELECT, special(Type::Number, "0", Read::Exact, Special::LedMode, 1, 7)) \
    X(LEDWIZMODESCREENSAVER, special(Type::Number, "0", Read::Exact, Special::LedMode, 1, 9)) \
    X(LEDWIZMODESCREENSAVERSCRIPT, text("", Special::None, when(LEDWIZMODESCREENSAVER, 9))) \
    X(LEDWIZMODEJEU, special(Type::Number, "0", Read::Exact, Special::LedMode, 1, 7)) \
    X(LEDWIZEVENT1, flag("NO", Read::Exact)) \
    X(LEDWIZEVENT1SCRIPT, text("", Special::None, when(LEDWIZEVENT1))) \
    X(LEDWIZEVENT2, flag("NO", Read::Exact)) \
    X(LEDWIZEVENT2SCRIPT, text("", Special::None, when(LEDWIZEVENT2))) \
    X(LEDWIZEVENT3, flag("NO", Read::Exact)) \
    X(LEDWIZEVENT3SCRIPT, text("", Special::None, when(LEDWIZEVENT3))) \
    X(LEDWIZEVENT4, flag("NO", Read::Exact)) \
    X(LEDWIZEVENT4SCRIPT, text("", Special::None, when(LEDWIZEVENT4))) \
    X(LEDWIZEVENT5, flag("NO", Read::Exact)) \
    X(LEDWIZEVENT5SCRIPT, text("", Special::None, when(LEDWIZEVENT5))) \
    X(LEDWIZENABLED, flag("NO", Read::Exact)) \
    X(LEDWIZSCREENSAVERDELAYLOW, number("100")) \
    X(LEDWIZSCREENSAVERDELAYHIGH, number("1000")) \
    X(USESMARTTEXT, flag("YES", Read::Exact, {}, Special::UseSmartText)) \
    X(SMARTTEXTFONTSIZE, number("8")) \
    X(SMARTTEXTFONTCOLOR, number("-16777208")) \
    X(SMARTTEXTFONTNAME, text("MS Sans Serif")) \
    X(USESMARTTEXTFONTNAME, flag("NO", Read::Exact)) \
    X(USESMARTTEXTCOLOR, special(Type::Flag, "NO", Read::Ignored, Special::UseSmartTextColor)) \
    X(SMARTTEXTFONTOFFSETX, number("0")) \
    X(SMARTTEXTFONTOFFSET, number("0")) \
    X(USEINTROAVI, flag("NO", Read::Exact)) \
    X(INTROAVIFILE, text("intro.avi")) \
    X(INTROAVISOUND, flag("NO", Read::Exact)) \
    X(SCREENSAVERUSEVIDEO, special(Type::Flag, "NO", Read::Exact, Special::ScreenSaverUseVideo)) \
    X(SCREENSAVERVIDEODIR, text("")) \
    X(SCREENSAVERUSEVIDEOSOUND, flag("NO", Read::Exact)) \
    X(SCREENSAVERVIDEOMODE, choice("0", 0, 2)) \
    X(SCREENSAVERVIDEOMAX, number("5", 1, 15)) \
    X(SCREENSAVERVIDEOBORDER, flag("NO", Read::Exact)) \
    X(USEENHANCELIST, flag("NO")) \
    /* Recognised, but a file saved by the manager no longer holds them. */ \
    X(GREETINGS, special(Type::Text, "", Read::Dropped, Special::None)) \
    X(LOADSLEEP, special(Type::Text, "", Read::Dropped, Special::None))
// clang-format on
