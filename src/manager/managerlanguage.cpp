/*
 * Builds the manager's translation table once and gives its message slots their built-in French
 * texts. buildTable first lists main-window captions whose key and control share a name. It then
 * adds the entries whose key differs from the control or that belong to a dialog, then the
 * manager's message keys, then the key of every text of each added catalog. table keeps the result
 * in a function-local static, so every caller shares one table. The catalogs walked by buildTable
 * and speakFrench both come from addedMessages, so the keys a language file may set and the texts
 * switched to French cover the same catalogs.
 */
#include "manager/managerlanguage.h"

#include "common/commonmessages.h"
#include "common/messageslots.h"
#include "common/translationtable.h"
#include "manager/managermessages.h"

namespace ManagerLanguage {

namespace {

// The entries are added in the order of these calls, captions before messages.
TranslationTable buildTable()
{
    // Each name in the list below serves as both the key a language file uses and the main-window
    // control it sets.
    TranslationTable table;
    // Captions of the main-window controls of the same name.
    table.captions({
        "ButtonMdAdd",
        "ButtonMdDel",
        "ButtonMdImport",
        "ButtonMdModifier",
        "ButtonConfigSecondaire",
        "TabSheet1",
        "TabSheet2",
        "TabSheet3",
        "TabSheet4",
        "TabSheet5",
        "TabSheet6",
        "TabSheet7",
        "Label20",
        "Label19",
        "Label18",
        "GroupBox6",
        "Label14",
        "Label1",
        "Label8",
        "GroupBox1",
        "RadioButton1",
        "RadioButton2",
        "CheckBoxSHUTDOWN",
        "CheckBoxSorted",
        "GroupBox2",
        "Label2",
        "Label3",
        "Label4",
        "Label5",
        "Label6",
        "Label12",
        "Label13",
        "GroupBox5",
        "GroupBox4",
        "Label15",
        "GroupBox3",
        "Label9",
        "Label10",
        "btSave",
        "Button1",
        "RadioRunGame",
        "CheckBoxMultiConfig",
        "CheckBoxJukeBox",
        "CheckBoxVideo",
        "Label16",
        "Label17",
        "CheckBoxGameList",
        "ButtonAutoSort",
        "Label21",
        "CheckBoxAlphaSort",
        "ButtonRemoveCat",
        "Label22",
        "Label23",
        "Label24",
        "Label25",
        "Label26",
        "CheckBoxScreenSaver",
        "RadioButtonSnap",
        "RadioButtonRep",
        "Label27",
        "Label28",
        "CheckboxWithoutEmulator",
        "CheckBoxUseExtension",
        "Label29",
        "GroupBox7",
        "Label30",
        "Label31",
        "CheckBoxExclusif",
        "CheckBoxWindowMode",
        "Label32",
        "Label33",
        "Label35",
        "CheckBoxOnFlyConf",
        "CheckBoxUserList",
        "Label36",
        "CheckBoxTransRom",
        "Label37",
        "CheckBoxQuoteParams",
        "ButtonSaveExclude",
        "TabSheet9",
        "CheckBoxDisplayCredits",
        "Label40",
        "Label42",
        "CheckBoxSTART2CREDITS",
        "CheckBoxMAMEALLOWSCONFIG",
        "CheckBoxMAMEALLOWSEXIT",
        "Label43",
        "Label46",
        "RadioButtonRadomGame",
        "Label39",
        "CheckBox1",
        "CheckBox2",
        "CheckBox4",
        "GroupBox8",
        "CheckBoxRatio",
        "CheckBoxLoadScreen",
        "Label34",
        "Label47",
        "CheckBoxHideEmulator",
        "CheckBoxCocktail",
        "CheckBoxMarqueeText",
        "Label50",
        "Label52",
        "CheckBoxPassword",
        "ButtonDefinePassword",
        "CheckBoxAutoName",
        "CheckBoxFreePlay",
        "CheckBoxRomOwnedOnly",
        "RadioKeyboard",
        "RadioTrackBall",
        "RadioSpinner",
        "Label56",
        "CheckBoxSorted2",
        "CheckBoxLayoutMusic",
        "ButtonStartupConf",
        "btSaveMeta",
        "CheckBoxEscapeTerminate",
        "CheckBoxKeepRatioSnap",
        "CheckBoxRUNGAMEATSTART",
        "RadioButtonRandomStart",
        "RadioButtonSpecifique",
        "Label60",
        "CheckBoxAutorotate",
        "ButtonRelativepath",
        "CheckBox3",
        "CheckBoxRomOnly",
        "CheckBoxUseRelativeROMDir",
        "Label63",
        "Label66",
        "CheckBoxVideoSound",
        "CheckBoxMusicSlideShow",
        "CheckBoxPageNextLetter",
        "btPurgeGameList",
        "CheckBoxShowPOINTER",
        "RadioLightGun",
        "Label67",
        "BtZorbitKey",
        "btMulticonf",
        "btSlotwright",
        "BtEditeur",
        "BtHardware",
        "TabSheet10",
        "Label68",
        "RadioModeSelection1",
        "RadioModeSelection2",
        "RadioModeSelection3",
        "RadioModeSelection4",
        "RadioModeSelection5",
        "RadioModeSelection6",
        "RadioModeSelection7",
        "TabSheet12",
        "TabSheet13",
        "TabSheet14",
        "TabSheet15",
        "CheckBoxEnableLedWiz",
        "RadioModeScreenSaver1",
        "RadioModeScreenSaver2",
        "RadioModeScreenSaver3",
        "RadioModeScreenSaver4",
        "RadioModeScreenSaver5",
        "RadioModeScreenSaver6",
        "RadioModeScreenSaver7",
        "RadioModeScreenSaver8",
        "RadioModeScreenSaver9",
        "RadioModeJeu1",
        "RadioModeJeu2",
        "RadioModeJeu3",
        "RadioModeJeu4",
        "RadioModeJeu5",
        "RadioModeJeu6",
        "RadioModeJeu7",
        "CheckBoxEvent1",
        "CheckBoxEvent2",
        "CheckBoxEvent3",
        "CheckBoxEvent4",
        "CheckBoxEvent5",
        "TabSheet16",
        "GroupBox11",
        "GroupBox12",
        "GroupBox13",
        "CheckBoxWAITPRECOMMAND",
        "CheckBoxKILLPRECOMMAND",
        "CheckBoxHIDEPRECOMMAND",
        "CheckBoxUSEPRECOMMAND",
        "CheckBoxUSEPOSTCOMMAND",
        "CheckBoxWAITPOSTCOMMAND",
        "CheckBoxHIDEPOSTCOMMAND",
        "CheckBoxUSELOADCONFIGCOMMAND",
        "CheckBoxWAITLOADCONFIGCOMMAND",
        "CheckBoxHIDELOADCONFIGCOMMAND",
        "CheckBoxUSECUSTOM1",
        "CheckBoxWAITCUSTOM1",
        "CheckBoxHIDECUSTOM1",
        "CheckBoxUSECUSTOM2",
        "CheckBoxWAITCUSTOM2",
        "CheckBoxHIDECUSTOM2",
        "CheckBoxUSECUSTOM3",
        "CheckBoxWAITCUSTOM3",
        "CheckBoxHIDECUSTOM3",
        "GroupBox14",
        "GroupBox15",
        "GroupBox16",
        "Label69",
        "Label73",
        "Label70",
        "TabSheet17",
        "TabSheet18",
        "TabSheet19",
        "TabSheet20",
        "TabSheet21",
        "TabSheet22",
        "TabSheet23",
        "TabSheet24",
        "TabSheet25",
        "TabSheet26",
        "TabSheet27",
        "TabSheet28",
        "CheckBoxStartOnFav",
        "Label72",
        "CheckBoxGP49",
        "Label78",
        "checkJoyanalog",
        "Label79",
        "Label80",
        "Label81",
        "Label82",
        "Label83",
        "CheckBoxUseSmartText",
        "Label85",
        "Label84",
        "CheckBoxUseSmartTextFont",
        "CheckBoxUseIntroVideo",
        "CheckBoxUseIntroSound",
        "CheckBoxUseScreenSaverVideoSound",
        "RadioButtonVideoScreenSaver",
        "Label88",
        "Labelsautpage",
        "CheckBoxVideoShowBorder",
        "Label91",
        "Label92",
        "Label93",
        "CheckBoxUseAdvancedList",
        "btModifyExtendlist",
        "CheckBoxSortMultiGameList",
        "CheckBoxAddSmartText",
        "Label94",
        "Label95",
        "Label96",
        "CheckBoxTurboBrowse",
        "CheckBoxHQVIDEO",
        "CheckBoxHQVIDEO1",
        "CheckBoxHQVIDEO2",
        "Label103",
        "Label106",
        "Label108",
    });
    // One entry translates both labels that read "Police :".
    table.caption("Label51", "Label51").caption("Label51", "Label53");
    // The key differs from the control it sets only in case.
    table.caption("CheckBoxSOUNDENABLED", "CheckBoxSoundEnabled");
    // A two-argument caption with one name used twice, like the list entries, with no dialog
    // named.
    table.caption("LabelPasswordSeq", "LabelPasswordSeq");
    // The credits manager, the plug-in configuration dialog and the game details
    // dialog are translated from the same file.
    for (const char *name : {"Labeldelay1", "Labeldelay2", "Labeldelay3", "Labelcredit1", "CheckBox2credits",
                             "CheckBoxAutoSave", "ButtonAsDefault", "ButtonCreditClose"})
        table.caption(name, name, "TCreditManagerDlg");
    // Given with no dialog, like the main-window entries above.
    table.caption("LabelPressKey", "LabelPressKey");
    // These four share their key and control name within the game details dialog.
    for (const char *name : {"LabelGameDescription", "LabelGAMERom", "LabelGAMEConfig", "BtGameCancel"})
        table.caption(name, name, "TGAMEDetailsDlg");
    // The key "btGameOk" sets the dialog's control "btGAmeOk", whose name differs in case.
    table.caption("btGameOk", "btGAmeOk", "TGAMEDetailsDlg");
    // These keys are the same as the slot ids that defineMessages fills, so a language file's line
    // for one replaces its French default.
    table.messages({"SaveMessage", "QuitMessage", "sSaveDone", "DoneMessage", "sGAMELISTHIDDEN",
                    "sCreditDirError", "sDefaultMessage", "sSaveMessage"});
    // The messages the suite adds, by their keys.
    for (SuiteMessages *catalog : addedMessages()) {
        // Each text's key goes in both name positions of a message entry, with the last field left
        // empty.
        for (const SuiteMessages::Text &text : catalog->texts())
            table.add({text.key, TranslationTable::Target::Message, text.key, {}});
    }
    return table;
}

} // namespace

const TranslationTable &table()
{
    // The static local is built on the first call, an initialisation C++ makes thread-safe; every
    // later call returns the same table.
    static const TranslationTable manager = buildTable();
    return manager;
}

// Unlike the catalogs, these slots have only a French default; other languages come from the
// language files.
void defineMessages(MessageSlots &messages)
{
    // Each pair ties a slot id from the header to its built-in French text.
    const struct
    {
        QLatin1String id;
        const char *text; // UTF-8
    } defaults[] = {
        {saveMessage,
         "Si les fichiers de configuration existent  ils vont etre ecrasé. Confirmez vous la sauvegarde?"},
        {quitMessage, "Confirmez vous la fermeture de l'application?"},
        {saveDone, "Sauvegarde Effectuée dans :"},
        {doneMessage, "Fait. Zorbit regenera les listes au prochain lancement."},
        {gameListHidden, "Repertoire ROM modifié, la GameList est desactivée, pour en re-creer une coché "
                         "\"Use game list\" sur onglet \"Avancé\""},
        {creditDirError, "Le repertoire CREDITS specifié est invalide"},
        {defaultMessage, "Voulez en vous en faire les regles par defaut?"},
        {creditSaveMessage, "Confirmation de la sauvegarde pour le jeu :"},
    };
    // The texts are decoded from UTF-8, so accented letters such as "é" come through intact.
    for (const auto &slot : defaults)
        messages.define(QString(slot.id), QString::fromUtf8(slot.text));
}

LanguageFiles files()
{
    // Hands back the manager's language-file set as LanguageFiles provides it.
    return LanguageFiles::zorbitManager();
}

QList<SuiteMessages *> addedMessages()
{
    // The common catalog comes first, then the manager's own; this one list is walked by
    // buildTable and speakFrench.
    return {&CommonMessages::catalog(), &ManagerMessages::catalog()};
}

void speakFrench()
{
    // Each catalog switches to its French texts; ones already replaced by a language file are not
    // handled here.
    for (SuiteMessages *catalog : addedMessages())
        catalog->useFrench();
}

} // namespace ManagerLanguage
