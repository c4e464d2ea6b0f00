/*
 * Holds one table that ties each configuration form control, by object name, to the configuration
 * key it shows and to the kind of control it is: a check box, an inverted check, text, a number, a
 * slider, a choice, a radio button standing for a value, a font, or a radio button picking the
 * configuration kind or the screen-saver source. all() builds the table on its first call and
 * returns that same list afterwards. find() looks a control up by name through an index built from
 * all() on its own first call.
 */
#include "manager/controlbindings.h"

#include "common/configsettings.h"

#include <QHash>
#include <QString>

namespace ControlBindings {

namespace {

// Short form for wrapping each control name literal as a QLatin1String.
QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

// The helpers fill a Binding's fields in declared order: name, control kind, key, then a value,
// then a second number, then the effect. A check puts 0 and 1 in the two numbers.
Binding check(const char *control, ConfigKey key, Effect effect = Effect::None)
{
    return {l1(control), Control::Check, key, 0, 1, effect};
}

// Same fields as check; only the control kind differs.
Binding inverted(const char *control, ConfigKey key, Effect effect = Effect::None)
{
    return {l1(control), Control::InvertedCheck, key, 0, 1, effect};
}

// Text, slider and choice rows give only the name, the kind and the key; the other fields keep
// their defaults.
Binding text(const char *control, ConfigKey key)
{
    return {l1(control), Control::Text, key};
}

// `step` goes in the field where check puts 1. The table passes 50 for the repeat delay and 1000
// for the screen-saver, game-demo, loading-screen display and inactivity delays; the other number
// rows keep 1.
Binding number(const char *control, ConfigKey key, int step = 1)
{
    return {l1(control), Control::Number, key, 0, step};
}

Binding slider(const char *control, ConfigKey key)
{
    return {l1(control), Control::Slider, key};
}

Binding choice(const char *control, ConfigKey key)
{
    return {l1(control), Control::Choice, key};
}

Binding textChoice(const char *control, ConfigKey key)
{
    return {l1(control), Control::TextChoice, key};
}

// `value` is what this button stands for on its key. Several buttons share one key, each with its
// own value, as the four mouse types do on MOUSETYPE with 0, 2, 1 and 4.
Binding radio(const char *control, ConfigKey key, int value)
{
    return {l1(control), Control::Radio, key, value};
}

// Two radio buttons on one key: true is stored as 1 and false as 0, as with RadioButtonRandomStart
// and RadioButtonSpecifique on RANDOMSTART.
Binding flagRadio(const char *control, ConfigKey key, bool on)
{
    return {l1(control), Control::FlagRadio, key, on ? 1 : 0};
}

// A font row carries up to three keys: the name in the key field, then the colour, then an
// optional size. It puts 0, 1 and Effect::None in the places before the colour key, the same
// values check uses. Only EditSmartTextFont gives a size key.
Binding font(const char *control, ConfigKey nameKey, ConfigKey colorKey,
             std::optional<ConfigKey> sizeKey = std::nullopt)
{
    return {l1(control), Control::Font, nameKey, 0, 1, Effect::None, colorKey, sizeKey};
}

// Kind and source rows have no key; the enum, cast to int, goes in the value field. Every kind row
// carries Effect::KindChoice.
Binding kind(const char *control, ConfigKind kind)
{
    return {l1(control), Control::KindRadio, {}, static_cast<int>(kind), 1, Effect::KindChoice};
}

// Unlike kind, source takes its effect from the caller: the snapshot, own-folder and random-game
// sources pass Effect::ScreenSaverRules, and the video source passes Effect::None.
Binding source(const char *control, ScreenSaverSource source, Effect effect)
{
    return {l1(control), Control::SourceRadio, {}, static_cast<int>(source), 1, effect};
}

QList<Binding> buildTable()
{
    using enum ConfigKey;
    // Rows follow the form's tabs. The first three rows are keyless: RadioButton1 and RadioButton2
    // as ArcadeRadio with values 1 and 0, and ComboBoxReso as Resolution. One key may have several
    // rows; LOADINGSCREEN is bound both to CheckBoxLoadScreen as Control::LoadingScreen and to
    // EditLoadingScreen as text.
    QList<Binding> rows{
        // General
        {l1("RadioButton1"), Control::ArcadeRadio, {}, 1},
        {l1("RadioButton2"), Control::ArcadeRadio, {}, 0},
        {l1("ComboBoxReso"), Control::Resolution},
        text("EditRESOLUTIONX", RESOLUTIONX),
        text("EditRESOLUTIONY", RESOLUTIONY),
        choice("ComboLayoutOrientation", LAYOUTORIENTATION),
        check("CheckBoxSHUTDOWN", SHUTDOWN),
        check("CheckBoxSorted", SORTED),
        check("CheckBoxSorted2", SORTED2),
        check("CheckBoxSoundEnabled", SOUNDENABLED),
        check("CheckBoxVideoSound", VIDEOSOUND),
        kind("RadioRunGame", ConfigKind::RunWithEmulator),
        kind("CheckBoxMultiConfig", ConfigKind::Selector),
        kind("CheckBoxJukeBox", ConfigKind::MusicJukebox),
        kind("CheckBoxVideo", ConfigKind::VideoJukebox),
        kind("CheckboxWithoutEmulator", ConfigKind::RunWithoutEmulator),
        radio("RadioKeyboard", MOUSETYPE, 0),
        radio("RadioTrackBall", MOUSETYPE, 2),
        radio("RadioSpinner", MOUSETYPE, 1),
        radio("RadioLightGun", MOUSETYPE, 4),
        check("CheckBoxShowPOINTER", SHOWMOUSECURSOR),
        slider("TrackMouseSens", MOUSESENSITIVITY),
        inverted("CheckBoxExclusif", EXCLUSIFMODE, Effect::ScreenSaverRules),
        check("CheckBoxWindowMode", WINDOWMODE),

        // Repertoires
        text("EditROMDIR", ROMDIR),
        text("EditSNAPDIR", SNAPDIR),
        text("EditTEMPLATEDIR", TEMPLATEDIR),
        text("EditMAMEEXE", MAMEEXE),
        text("EditSNAPVIDEODIR", SNAPVIDEODIR),
        text("EditMARQUEEDIR", MARQUEEDIR),
        text("EditCUSTOMDIR1", CUSTOMDIR1),
        text("EditCUSTOMDIR2", CUSTOMDIR2),
        text("EditPictureListDir", PICTURELISTDIR),
        text("EditVIDEOCUSTOM1", CUSTOM1VIDEODIR),
        text("EditVIDEOCUSTOM2", CUSTOM2VIDEODIR),
        text("EditMETADATADIR", METADATADIR),
        text("EditRelativeROMDIR", RELATIVEROMDIR),
        check("CheckBoxUseRelativeROMDir", USERELATIVEROMDIR),

        // Avances: emulator options, game list, plug-ins, old front ends, videos
        text("EditROMExtension", ROMEXTENSION),
        text("EditSNAPExtension", SNAPEXTENSION),
        check("CheckBoxUseExtension", USEROMEXTENSION),
        check("CheckBoxQuoteParams", QuoteParams),
        check("CheckBoxRomOnly", PASSONLYROMNAME),
        check("CheckBoxEscapeTerminate", ESCAPEKILLPROCESS),
        check("CheckBoxTransRom", UseTransFile),
        textChoice("ComboBoxTransFile", TRANSFILE),
        check("CheckBoxGameList", UseGameList, Effect::GameListTab),
        check("CheckBoxAutoName", AUTOLISTNAME),
        text("EditGAMELIST", GAMELIST),
        text("EditEXCLUDELIST", EXCLUDELIST),
        check("CheckBoxUseAdvancedList", USEENHANCELIST, Effect::GameListTab),
        text("EditPLUGINDIR", PLUGINDIR),
        number("SpinFONTRATIO", FONTRATIO),
        number("SpinFONTHEIGHTDIVISOR", FONTHEIGHTDIVISOR),
        textChoice("ComboBoxAlign", TEXTALIGN),
        number("SpinMARQUEELISTSPACE", MARQUEELISTSPACE),
        number("SpinEditRepeatDelay", REPEATKEYDELAY, 50),
        check("CheckBoxHQVIDEO", USEHQVIDEO),
        number("SpinEditHQVIDEOWIDTH", HQVIDEOWIDTH),
        number("SpinEditHQVIDEOHEIGHT", HQVIDEOHEIGHT),
        number("SpinEditHQVIDEOSPEED", HQVIDEOSPEED),
        check("CheckBoxHQVIDEO1", USEHQVIDEO1),
        number("SpinEditHQVIDEOWIDTH1", HQVIDEOWIDTH1),
        number("SpinEditHQVIDEOHEIGHT1", HQVIDEOHEIGHT1),
        number("SpinEditHQVIDEOSPEED1", HQVIDEOSPEED1),
        check("CheckBoxHQVIDEO2", USEHQVIDEO2),
        number("SpinEditHQVIDEOWIDTH2", HQVIDEOWIDTH2),
        number("SpinEditHQVIDEOHEIGHT2", HQVIDEOHEIGHT2),
        number("SpinEditHQVIDEOSPEED2", HQVIDEOSPEED2),

        // Screen Saver
        check("CheckBoxScreenSaver", SCREENSAVER, Effect::ScreenSaverRules),
        number("SpinEditDelay", SCREENSAVERDELAY, 1000),
        source("RadioButtonSnap", ScreenSaverSource::Snapshots, Effect::ScreenSaverRules),
        inverted("CheckBoxRatio", SCREENSAVERKEEPRATIO),
        source("RadioButtonRep", ScreenSaverSource::OwnFolder, Effect::ScreenSaverRules),
        text("EditSCREENSAVERDIR", SCREENSAVERDIR),
        text("EditSCREENSAVERExtension", SCREENSAVEREXTENSION),
        source("RadioButtonRadomGame", ScreenSaverSource::RandomGame, Effect::ScreenSaverRules),
        number("EditGAMEDEMODELAY", GAMEDEMODELAY, 1000),
        check("CheckBoxMusicSlideShow", SCREENSAVERMUSIC, Effect::ScreenSaverRules),
        // The video source is the one choice that leaves the other fields as they are.
        source("RadioButtonVideoScreenSaver", ScreenSaverSource::Video, Effect::None),
        text("EditScreenSaverVideoFolder", SCREENSAVERVIDEODIR),
        check("CheckBoxUseScreenSaverVideoSound", SCREENSAVERUSEVIDEOSOUND),
        choice("ComboBoxShowType", SCREENSAVERVIDEOMODE),
        number("SpinEditMaxVideo", SCREENSAVERVIDEOMAX),
        check("CheckBoxVideoShowBorder", SCREENSAVERVIDEOBORDER),

        // Options 1
        check("CheckBoxKeepRatioSnap", KEEPRATIO),
        check("CheckBoxOnFlyConf", SELECTCONFENABLED),
        check("CheckBoxUserList", UseUserList),
        text("EditUserList", USERLIST),
        check("CheckBoxStartOnFav", STARTONFAVORITE),
        check("CheckBoxLayoutMusic", MUSICENABLED),
        check("CheckBoxPageNextLetter", PAGEJUMPLETTER),
        number("SpinEditPageJump", PAGEJUMP),
        check("checkJoyanalog", JOYANALOGMODE),
        check("CheckBoxTurboBrowse", TURBOBROWSE),
        // Options 2
        check("CheckBoxHideEmulator", HIDEEMULATORRUN, Effect::ScreenSaverRules),
        {l1("CheckBoxLoadScreen"), Control::LoadingScreen, LOADINGSCREEN},
        text("EditLoadingScreen", LOADINGSCREEN),
        number("SpinEditDisplayTime", LOADINGSCREENMAXDELAY, 1000),
        check("CheckBoxCocktail", COCKTAIL),
        check("CheckBoxMarqueeText", ENABLEMISSINGMARQUEETEXT, Effect::ScreenSaverRules),
        font("EditFont", MISSINGMARQUEEFONT, MISSINGMARQUEETEXTCOLOR),
        check("CheckBoxAutorotate", AUTOROTATE),
        choice("ComboBoxRotateOrientation", AUTOROTATEORIENTATION),
        check("CheckBoxMIRRORSCREEN", MIRRORSCREEN),
        // Option 3
        check("CheckBoxPassword", PASSWORDENABLED),
        text("EditPassword", PASSWORD),
        check("CheckBoxRUNGAMEATSTART", RUNGAMEATSTART),
        flagRadio("RadioButtonRandomStart", RANDOMSTART, true),
        flagRadio("RadioButtonSpecifique", RANDOMSTART, false),
        text("EditStartGame", STARTGAME),
        text("EditConfigName", CONFIGNAME),
        // Option 4
        check("CheckBoxUseSmartText", USESMARTTEXT),
        number("SpinEditSmartTextOffsetX", SMARTTEXTFONTOFFSETX),
        number("SpinEditSmartTextOffsetY", SMARTTEXTFONTOFFSET),
        check("CheckBoxUseSmartTextFont", USESMARTTEXTFONTNAME),
        font("EditSmartTextFont", SMARTTEXTFONTNAME, SMARTTEXTFONTCOLOR, SMARTTEXTFONTSIZE),
        check("CheckBoxUseIntroVideo", USEINTROAVI),
        text("EditIntroVideo", INTROAVIFILE),
        check("CheckBoxUseIntroSound", INTROAVISOUND),

        // Exploitation
        check("CheckBoxDisplayCredits", CREDITS),
        font("EditCreditFont", CREDITSFONT, CREDITSTEXTCOLOR),
        number("EditCREDITCOINCOUNTER1", CREDITCOINCOUNTER1),
        number("EditCREDITCOINCOUNTER2", CREDITCOINCOUNTER2),
        slider("TrackCoiner", COINERDELAY),
        check("CheckBoxSTART2CREDITS", START2CREDITS),
        check("CheckBoxFreePlay", FREEPLAY),
        inverted("CheckBoxMAMEALLOWSCONFIG", MAMEALLOWSCONFIG),
        inverted("CheckBoxMAMEALLOWSEXIT", MAMEALLOWSEXIT),
        number("EditINACTIVITYTIME", INACTIVITYTIME, 1000),
        text("EditCreditDir", CREDITSDIR),

        // LED-Wiz
        text("EditLedWizDir", LEDWIZDIR),
        check("CheckBoxEnableLedWiz", LEDWIZENABLED),
        number("SpinEditTimingMin", LEDWIZSCREENSAVERDELAYLOW),
        number("SpinEditTimingMax", LEDWIZSCREENSAVERDELAYHIGH),
        text("EditModeScreenSaver", LEDWIZMODESCREENSAVERSCRIPT),

        // GP49-Wiz
        check("CheckBoxGP49", GPWIZENABLED),
        choice("ComboBoxGPWizMode", GPWIZFRONTENDMODEIDX),

        // Commandes Externes
        text("EditPRECOMMAND", PRERUNCOMMAND),
        check("CheckBoxUSEPRECOMMAND", USEPRERUNCOMMAND),
        check("CheckBoxWAITPRECOMMAND", WAITFORENDPRECOMMAND),
        check("CheckBoxKILLPRECOMMAND", KILLPRERUNCOMMAND),
        check("CheckBoxHIDEPRECOMMAND", HIDEPRERUNCOMMAND),
        text("EditPOSTCOMMAND", POSTRUNCOMMAND),
        check("CheckBoxUSEPOSTCOMMAND", USEPOSTRUNCOMMAND),
        check("CheckBoxWAITPOSTCOMMAND", WAITFORENDPOSTCOMMAND),
        check("CheckBoxHIDEPOSTCOMMAND", HIDEPOSTRUNCOMMAND),
        text("EditLOADCONFIGCOMMAND", LOADCONFIGCOMMAND),
        check("CheckBoxUSELOADCONFIGCOMMAND", USELOADCONFIGCOMMAND),
        check("CheckBoxWAITLOADCONFIGCOMMAND", WAITFORENDLOADCONFIGCOMMAND),
        check("CheckBoxHIDELOADCONFIGCOMMAND", HIDELOADCONFIGCOMMAND),
    };

    // The LED modes: one radio button per mode, then the five event scripts.
    static const char *const selection[] = {
        "RadioModeSelection1", "RadioModeSelection2", "RadioModeSelection3", "RadioModeSelection4",
        "RadioModeSelection5", "RadioModeSelection6", "RadioModeSelection7"};
    static const char *const game[] = {"RadioModeJeu1", "RadioModeJeu2", "RadioModeJeu3", "RadioModeJeu4",
                                       "RadioModeJeu5", "RadioModeJeu6", "RadioModeJeu7"};
    static const char *const screenSaver[] = {
        "RadioModeScreenSaver1", "RadioModeScreenSaver2", "RadioModeScreenSaver3",
        "RadioModeScreenSaver4", "RadioModeScreenSaver5", "RadioModeScreenSaver6",
        "RadioModeScreenSaver7", "RadioModeScreenSaver8", "RadioModeScreenSaver9"};
    // Selection and game buttons are appended in pairs, mode by mode, and each array is indexed
    // from mode - 1. For mode 3, RadioModeSelection3 goes on LEDWIZMODESELECT with value 3, then
    // RadioModeJeu3 on LEDWIZMODEJEU with value 3.
    for (int mode = 1; mode <= 7; ++mode) {
        rows.append(radio(selection[mode - 1], LEDWIZMODESELECT, mode));
        rows.append(radio(game[mode - 1], LEDWIZMODEJEU, mode));
    }
    // The screen-saver modes run to 9, two more than the others, and come after all 14 selection
    // and game rows.
    for (int mode = 1; mode <= 9; ++mode)
        rows.append(radio(screenSaver[mode - 1], LEDWIZMODESCREENSAVER, mode));

    static const char *const eventBoxes[] = {"CheckBoxEvent1", "CheckBoxEvent2", "CheckBoxEvent3",
                                             "CheckBoxEvent4", "CheckBoxEvent5"};
    static const ConfigKey eventKeys[] = {LEDWIZEVENT1, LEDWIZEVENT2, LEDWIZEVENT3, LEDWIZEVENT4,
                                          LEDWIZEVENT5};
    static const char *const eventFields[] = {"EditEvent1", "EditEvent2", "EditEvent3", "EditEvent4",
                                              "EditEvent5"};
    static const ConfigKey eventScripts[] = {LEDWIZEVENT1SCRIPT, LEDWIZEVENT2SCRIPT, LEDWIZEVENT3SCRIPT,
                                             LEDWIZEVENT4SCRIPT, LEDWIZEVENT5SCRIPT};
    // Each event appends its check box and then its script field, giving ten rows in event order.
    for (int n = 0; n < 5; ++n) {
        rows.append(check(eventBoxes[n], eventKeys[n]));
        rows.append(text(eventFields[n], eventScripts[n]));
    }

    // The three custom keys of "Action Utilisateur".
    static const char *const customFields[] = {"EditCUSTOM1COMMAND", "EditCUSTOM2COMMAND",
                                               "EditCUSTOM3COMMAND"};
    static const ConfigKey customKeys[] = {CUSTOM1COMMAND, CUSTOM2COMMAND, CUSTOM3COMMAND};
    static const char *const useBoxes[] = {"CheckBoxUSECUSTOM1", "CheckBoxUSECUSTOM2", "CheckBoxUSECUSTOM3"};
    static const ConfigKey useKeys[] = {USECUSTOM1COMMAND, USECUSTOM2COMMAND, USECUSTOM3COMMAND};
    static const char *const waitBoxes[] = {"CheckBoxWAITCUSTOM1", "CheckBoxWAITCUSTOM2",
                                            "CheckBoxWAITCUSTOM3"};
    static const ConfigKey waitKeys[] = {WAITFORENDCUSTOM1COMMAND, WAITFORENDCUSTOM2COMMAND,
                                         WAITFORENDCUSTOM3COMMAND};
    static const char *const hideBoxes[] = {"CheckBoxHIDECUSTOM1", "CheckBoxHIDECUSTOM2",
                                            "CheckBoxHIDECUSTOM3"};
    static const ConfigKey hideKeys[] = {HIDECUSTOM1COMMAND, HIDECUSTOM2COMMAND, HIDECUSTOM3COMMAND};
    // Each custom command appends four rows in a fixed order: the command text, then its use, wait
    // and hide boxes. That makes 12 rows for the three commands.
    for (int n = 0; n < 3; ++n) {
        rows.append(text(customFields[n], customKeys[n]));
        rows.append(check(useBoxes[n], useKeys[n]));
        rows.append(check(waitBoxes[n], waitKeys[n]));
        rows.append(check(hideBoxes[n], hideKeys[n]));
    }
    return rows;
}

} // namespace

const QList<Binding> &all()
{
    // The static is initialised on first use, which C++ makes thread-safe. Every later call gets
    // the same list, and nothing changes it afterwards, so pointers into it stay valid for the
    // rest of the program.
    static const QList<Binding> rows = buildTable();
    return rows;
}

// Returns the row for a control name, or null when no row has that name. Matching is exact, letter
// case included.
const Binding *find(QStringView control)
{
    // The index maps each name to its position in all(). QHash::insert replaces an earlier entry,
    // so a name listed twice would resolve to its last row.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        for (qsizetype i = 0; i < all().size(); ++i)
            byName.insert(QString(all().at(i).control), i);
        return byName;
    }();
    // The view is copied into a QString for each lookup, because the index is keyed by QString.
    const auto it = index.constFind(control.toString());
    // The pointer returned points into the static list from all().
    return it == index.cend() ? nullptr : &all().at(*it);
}

} // namespace ControlBindings
