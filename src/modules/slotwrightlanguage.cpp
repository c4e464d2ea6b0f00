/*
 * Builds, once, the table of what the tool's language files may change, and the ToolLanguage that
 * ties those files to the common and module message catalogs. table() lists control captions
 * scoped by window objectName, the save-question message slot, and then the catalog keys taken
 * from language(). Both live in function-local statics shared by all callers; table() calls
 * language(), never the reverse, so their construction cannot loop.
 */
#include "modules/slotwrightlanguage.h"

#include "common/commonmessages.h"
#include "common/translationtable.h"
#include "modules/modulemessages.h"

namespace SlotwrightLanguage {

const TranslationTable &table()
{
    // An immediately invoked lambda fills the table in full before the static is set, so no caller
    // ever sees it half built. The 29 names of the loop, the 5 captions below and the save message
    // make the 35 own keys.
    static const TranslationTable entries = [] {
        TranslationTable t;
        // Keys that name a control of the main window. The add-configuration dialog
        // has a `Button1` too; naming the window keeps its "..." untouched.
        for (const char *name : {"TabSheet1",
                                 "TabSheet2",
                                 "TabSheet3",
                                 "Label1",
                                 "Label8",
                                 "GroupBox1",
                                 "RadioButton1",
                                 "RadioButton2",
                                 "CheckBoxSHUTDOWN",
                                 "GroupBox2",
                                 "Label2",
                                 "Button1",
                                 "Button2",
                                 "Label25",
                                 "Label26",
                                 "CheckBoxScreenSaver",
                                 "CheckBoxRatio",
                                 "Label52",
                                 "CheckBoxPassword",
                                 "ButtonDefinePassword",
                                 "RadioKeyboard",
                                 "RadioTrackBall",
                                 "RadioSpinner",
                                 "Label56",
                                 "CheckBoxLayoutMusic",
                                 "Label3",
                                 "Appliquer",
                                 "ButtonSaveGlobal",
                                 "Button3"})
            t.caption(name, name, mainWindow);
        // The key CheckBoxSOUNDENABLED differs in case from the control's objectName, so the key
        // and the control are given apart here.
        t.caption("CheckBoxSOUNDENABLED", "CheckBoxSoundEnabled", mainWindow)
            .caption("LabelPasswordSeq", "LabelPasswordSeq", passwordDialog)
            .caption("Labelconfig", "Labelconfig", addConfigDialog)
            .caption("LabelImage", "LabelImage", addConfigDialog)
            .caption("Labelnom", "Labelnom", addConfigDialog)
            .messages({saveMessage});
        // The messages the suite adds, by their keys.
        language().addCatalogKeys(t);
        return t;
    }();
    return entries;
}

// The catalogs are passed by address, so texts the language files replace by key are the ones
// ModuleMessages::text and the common catalog return afterwards.
const ToolLanguage &language()
{
    static const ToolLanguage slotwright{LanguageFiles::slotwright(),
                                         {&CommonMessages::catalog(), &ModuleMessages::catalog()}};
    return slotwright;
}

} // namespace SlotwrightLanguage
