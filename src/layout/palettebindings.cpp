/*
 * Holds the two lookup tables of the Tools window's bindings. Each table is a function-local
 * static built on first call and returned by reference, so all callers share one copy. The binding
 * table names each control by objectName and gives it either an attribute key, which changes the
 * selected object at once, or a PaletteFields member pointer, which is gathered for Apply.
 * CheckBoxAlphaPerItem and CheckBoxGradualMask appear in two rows each, one of each sort, so a
 * walk over the table meets them twice. The action list gives the keywords that the Keyword row
 * maps its entry indexes to.
 */
#include "layout/palettebindings.h"

namespace PaletteBindings {

// Entry index i of the action chooser stands for keywords[i]. Reordering or inserting here changes
// which entry shows an action already stored in a layout, so the order must stay in step with the
// chooser's entries.
const QList<QLatin1String> &actionKeywords()
{
    // The trailing empty string is the chooser's last entry and means no action. An object whose
    // action is empty therefore shows that last entry.
    static const QList<QLatin1String> keywords{
        QLatin1String("NEXTGAME"), QLatin1String("PREVGAME"), QLatin1String("NEXTPAGE"),
        QLatin1String("PREVPAGE"), QLatin1String("RUNGAME"),  QLatin1String("GOBACK"),
        QLatin1String("EXIT"),     QLatin1String(""),
    };
    return keywords;
}

const QList<Binding> &all()
{
    using C = Control;
    using F = PaletteFields;
    // Rows are brace-initialised in Binding's member order: control, type, key, field, value,
    // step, keywords. A row with a key and no field changes the object at once, and a row with
    // nullptr and a member pointer belongs to an Apply group. RadioFreeMode and RadioOffsetMode
    // both bind the bool freeMode, with values 1 and 0, so exactly one of them is checked. The
    // blink spin boxes step by 10 instead of 1. The Action row copies actionKeywords(), so that
    // table is built first, on the first call here.
    static const QList<Binding> table{
        // "General"
        {QLatin1String("EditX"), C::Text, nullptr, &F::x},
        {QLatin1String("EditY"), C::Text, nullptr, &F::y},
        {QLatin1String("EditW"), C::Text, nullptr, &F::w},
        {QLatin1String("EditH"), C::Text, nullptr, &F::h},
        {QLatin1String("EditText"), C::Text, nullptr, &F::text},
        {QLatin1String("SpinEditNbItems"), C::Number, nullptr, &F::nbItems},
        {QLatin1String("SpinEditOffset"), C::Number, nullptr, &F::offset},
        {QLatin1String("CheckBoxFixSelection"), C::Check, nullptr, &F::fixSelection},
        {QLatin1String("SpinEditSelectionPos"), C::Number, nullptr, &F::selectionPos},
        {QLatin1String("CheckBoxSelectionForeground"), C::Check, nullptr, &F::selectionForeground},
        {QLatin1String("CheckBoxIncludeOffset"), C::Check, nullptr, &F::includeOffset},
        {QLatin1String("ComboBoxAlign"), C::TextChoice, nullptr, &F::textAlign},
        // "Effects"
        {QLatin1String("SpinEditAlpha"), C::Number, nullptr, &F::alpha},
        {QLatin1String("SpinEditAlphaSelection"), C::Number, nullptr, &F::alphaSelection},
        {QLatin1String("ComboBoxScroll"), C::Choice, nullptr, &F::scroll},
        {QLatin1String("SpinEditSpeed"), C::Number, nullptr, &F::speed},
        {QLatin1String("SpinEditScrollDelay"), C::Number, "scrolldelay"},
        {QLatin1String("CheckBoxTransparent"), C::Check, "usetransparentcolor"},
        {QLatin1String("CheckBoxAlphaPerItem"), C::Check, "listalphadef"},
        {QLatin1String("CheckBoxAlphaPerItem"), C::Check, nullptr, &F::alphaPerItem},
        {QLatin1String("CheckBoxMirrored"), C::Check, "mirrored"},
        {QLatin1String("CheckBoxFlipped"), C::Check, "flipped"},
        // "Images"
        {QLatin1String("CheckBoxVideoSound"), C::Check, "videosound"},
        // "Font"
        {QLatin1String("CheckBoxFontPerItem"), C::Check, "listfontdef"},
        // "Mask"
        {QLatin1String("CheckBoxUseImageMask"), C::Check, nullptr, &F::useImageMask},
        {QLatin1String("CheckBoxGradualMask"), C::Check, "gradualmask"},
        {QLatin1String("CheckBoxGradualMask"), C::Check, nullptr, &F::gradualMask},
        {QLatin1String("CheckBoxUseSelectionMask"), C::Check, nullptr, &F::useSelectionMask},
        // "List Editor"
        {QLatin1String("RadioFreeMode"), C::Radio, nullptr, &F::freeMode, 1},
        {QLatin1String("RadioOffsetMode"), C::Radio, nullptr, &F::freeMode, 0},
        {QLatin1String("MemoPositions"), C::Text, nullptr, &F::positions},
        {QLatin1String("EditDynamicOffset"), C::Text, nullptr, &F::dynamicOffset},
        {QLatin1String("CheckBoxSelectionFollows"), C::Check, nullptr, &F::includeHorizontalOffset},
        {QLatin1String("SpinEditHorizSel"), C::Number, "listhseloffset"},
        {QLatin1String("SpinEditVertiSel"), C::Number, "listvseloffset"},
        {QLatin1String("SpinEditRightSel"), C::Number, "listrseloffset"},
        {QLatin1String("SpinEditBottomSel"), C::Number, "listbseloffset"},
        // "Action"
        {QLatin1String("ComboBoxAction"), C::Keyword, "action", {}, 0, 1, actionKeywords()},
        // "Display Event"
        {QLatin1String("ComboBoxDisplayEvent"), C::Choice, "displayevent"},
        {QLatin1String("CheckBoxBlink"), C::Check, "blink"},
        {QLatin1String("SpinEditVisibleBlink"), C::Number, "visibleblink", {}, 0, 10},
        {QLatin1String("SpinEditHiddenBlink"), C::Number, "hiddenblink", {}, 0, 10},
        // "Scroll Text"
        {QLatin1String("SpinEditNbChar"), C::Number, nullptr, &F::charsByRow},
        {QLatin1String("SpinEditBitmapFontWidth"), C::Number, nullptr, &F::bitmapFontWidth},
        {QLatin1String("SpinEditBitmapFontHeight"), C::Number, nullptr, &F::bitmapFontHeight},
        {QLatin1String("SpinEditTextScrollSpeed"), C::Number, nullptr, &F::textScrollSpeed},
        {QLatin1String("EditScrollText"), C::Text, nullptr, &F::scrollText},
        {QLatin1String("SpinEditTextScrollDelay"), C::Number, "txtscrolldelay"},
        // "Trajectory"
        {QLatin1String("CheckBoxUseTrajectory"), C::Check, "usetrajectory"},
        {QLatin1String("EditTrajectoryFile"), C::Text, "trajectoryFile"},
        {QLatin1String("SpinEditStartIndex"), C::Number, "trajectorystartindex"},
        {QLatin1String("CheckBoxOnePass"), C::Check, "trajectoryonepass"},
        {QLatin1String("CheckBoxIgnoreResize"), C::Check, "trajectoryignoreresize"},
        {QLatin1String("SpinEditXToAdd"), C::Number, "trajectoryxtoadd"},
        {QLatin1String("SpinEditYToAdd"), C::Number, "trajectoryytoadd"},
        {QLatin1String("SpinEditReplication"), C::Number, "trajectoryreplication"},
        {QLatin1String("SpinEditReplicationIndex"), C::Number, "trajectoryreplicationIndex"},
        {QLatin1String("SpinEditTrajectoryDelay"), C::Number, "trajectorydelay"},
        // "Reflection"
        {QLatin1String("Editsrcx"), C::Text, nullptr, &F::sourceX},
        {QLatin1String("Editsrcy"), C::Text, nullptr, &F::sourceY},
        {QLatin1String("Editsrcw"), C::Text, nullptr, &F::sourceW},
        {QLatin1String("Editsrch"), C::Text, nullptr, &F::sourceH},
    };
    // The same static table is returned on every call. Rows are never added after construction, so
    // references into it stay valid.
    return table;
}

} // namespace PaletteBindings
