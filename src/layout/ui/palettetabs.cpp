/*
 * Builds the eleven tab pages of the Tools window, one builder function per page, and runs them in
 * a fixed order from build. Each builder creates its controls as children of its page, gives them
 * object names through named, lays them out in a grid or a column, and stores a pointer to every
 * control a page must reach later into the shared PaletteControls struct. build appends each page
 * to controls.tabs in the order of its builders array, so the tab order is that array's order. The
 * small factory helpers here mirror the ones PalettePage declares, but take the parent widget
 * explicitly.
 */
#include "layout/ui/palettecontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace PaletteTabs {

namespace {

// Widest values the fields take: far beyond any screen, within what the front
// end reads.
constexpr int farAway = 99999;

// Sets the object name and hands back the same pointer with its own type, so a freshly made widget
// can be named inside the expression that stores it.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The caption goes into the page's window title, not into a tab label; whoever shows the page
// reads it from there.
QWidget *tab(QWidget *parent, const char *name, const char *caption)
{
    auto *page = named(new QWidget(parent), name);
    page->setWindowTitle(QLatin1String(caption));
    return page;
}

// The range is set before the step. Qt clamps the starting value of 0 into the range, so a field
// of -farAway..farAway starts at 0, and one of 0..255 starts at 0 too.
QSpinBox *spin(QWidget *parent, const char *name, int minimum, int maximum, int step = 1)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

// The text is read as UTF-8; the name is read as Latin-1 by named.
QCheckBox *check(QWidget *parent, const char *name, const char *text)
{
    return named(new QCheckBox(QString::fromUtf8(text), parent), name);
}

QPushButton *button(QWidget *parent, const char *name, const char *text)
{
    return named(new QPushButton(QString::fromUtf8(text), parent), name);
}

// The small "?" buttons that open the quick help.
QPushButton *helpButton(QWidget *parent, const char *name)
{
    // The width is fixed at 24 pixels so that the one-character button does not stretch with its
    // row or grid cell.
    QPushButton *help = button(parent, name, "?");
    help->setFixedWidth(24);
    help->setToolTip(QStringLiteral("Quick Help"));
    return help;
}

// Plain labels get no object name, so nothing binds to them. A buddy is set only when one is
// passed, tying the label to the control it names.
QLabel *label(QWidget *parent, const char *text, QWidget *buddy = nullptr)
{
    auto *shown = new QLabel(QString::fromUtf8(text), parent);
    if (buddy)
        shown->setBuddy(buddy);
    return shown;
}

// The window's notes and hints are red.
QLabel *redLabel(QWidget *parent, const char *name, const char *text)
{
    // The red comes from the WindowText role of a copy of the label's own palette, so the other
    // roles are kept. Word wrap lets the long hints break across lines instead of widening the
    // page.
    QLabel *shown = named(label(parent, text), name);
    QPalette red = shown->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    shown->setPalette(red);
    shown->setWordWrap(true);
    return shown;
}

// A width of 0 or less leaves the field free to grow with its cell; a positive width only caps it.
QLineEdit *edit(QWidget *parent, const char *name, int width = 0)
{
    auto *field = named(new QLineEdit(parent), name);
    if (width > 0)
        field->setMaximumWidth(width);
    return field;
}

QComboBox *combo(QWidget *parent, const char *name, std::initializer_list<const char *> items)
{
    // Items are added in list order, so a choice's index is its position in the list; the
    // builders' lists rely on this order.
    auto *box = named(new QComboBox(parent), name);
    for (const char *item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

// A picture of the layout folder, shown small.
QLabel *preview(QWidget *parent, const char *name)
{
    // A fixed 96×60 framed box with its content centred. It is created empty; the picture is put
    // into it elsewhere.
    auto *picture = named(new QLabel(parent), name);
    picture->setFixedSize(96, 60);
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// The layout is returned without a parent; the grid or box layout it is added to takes ownership.
// With stretch set, a trailing stretch keeps the widgets packed to the left.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return layout;
}

// Position and size edits are laid out in a two-by-two grid, with the configuration text spanning
// all four columns below them. Further rows hold the item count and spacing, the selection
// options, and alignment with Apply. Row 8 takes any spare height, so the controls stay at the
// top.
QWidget *general(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabGeneral", "General");
    auto *grid = new QGridLayout(page);
    // Each entry holds the address of a PaletteControls member, so the loop stores every new edit
    // straight into c.
    const struct
    {
        QLineEdit **edit;
        const char *name;
        const char *label;
        int row;
        int column;
    } fields[] = {
        {&c.x, "EditX", "X :", 0, 0},
        {&c.y, "EditY", "Y :", 0, 2},
        {&c.w, "EditW", "W :", 1, 0},
        {&c.h, "EditH", "H :", 1, 2},
    };
    for (const auto &field : fields) {
        *field.edit = edit(page, field.name, 70);
        // The label goes in the entry's column and the edit in the next one. For example, EditY at
        // (0, 2) puts "Y :" at (0, 2) and the edit at (0, 3).
        grid->addWidget(label(page, field.label, *field.edit), field.row, field.column, Qt::AlignRight);
        grid->addWidget(*field.edit, field.row, field.column + 1);
    }
    c.text = edit(page, "EditText");
    grid->addWidget(label(page, "Text  for the configuration tool :", c.text), 2, 0, 1, 4);
    grid->addWidget(c.text, 3, 0, 1, 4);
    // Items range 0..100; the spacing may be negative, down to -farAway.
    c.nbItems = spin(page, "SpinEditNbItems", 0, 100);
    c.offset = spin(page, "SpinEditOffset", -farAway, farAway);
    grid->addWidget(label(page, "Nb Items :", c.nbItems), 4, 0, Qt::AlignRight);
    grid->addWidget(c.nbItems, 4, 1);
    grid->addWidget(label(page, "Space between items:", c.offset), 4, 2, Qt::AlignRight);
    grid->addWidget(c.offset, 4, 3);
    c.fixSelection = check(page, "CheckBoxFixSelection", "Fix Selection");
    // The selection position is limited to 0..254.
    c.selectionPos = spin(page, "SpinEditSelectionPos", 0, 254);
    grid->addWidget(c.fixSelection, 5, 0, 1, 2);
    grid->addWidget(label(page, "Selection Position :", c.selectionPos), 5, 2, Qt::AlignRight);
    grid->addWidget(c.selectionPos, 5, 3);
    c.selectionForeground = check(page, "CheckBoxSelectionForeground", "Selection ForeGround");
    c.includeOffset = check(page, "CheckBoxIncludeOffset", "Include space in selection");
    grid->addWidget(c.selectionForeground, 6, 0, 1, 2);
    grid->addWidget(c.includeOffset, 6, 2, 1, 2);
    c.align = combo(page, "ComboBoxAlign", {"LEFT", "RIGHT", "CENTER"});
    c.applyGeneral = button(page, "ButtonApplyGeneral", "Apply");
    grid->addWidget(label(page, "Alignment :", c.align), 7, 0, Qt::AlignRight);
    grid->addWidget(c.align, 7, 1);
    grid->addWidget(c.applyGeneral, 7, 3);
    grid->setRowStretch(8, 1);
    return page;
}

// Holds alpha and selection alpha with their help button, scroll direction and speed, scroll
// delay, the transparent colour box, the per-item alpha chooser with its hint, and mirror and flip
// with Apply Effect.
QWidget *effects(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabEffects", "Effects");
    auto *grid = new QGridLayout(page);
    c.alpha = spin(page, "SpinEditAlpha", 0, 255);
    c.helpAlpha = helpButton(page, "ButtonHelpAlpha");
    c.alphaSelection = spin(page, "SpinEditAlphaSelection", 0, 255);
    grid->addWidget(label(page, "Alpha :", c.alpha), 0, 0, Qt::AlignRight);
    grid->addLayout(row({c.alpha, c.helpAlpha}), 0, 1);
    grid->addWidget(label(page, "Selection Alpha :", c.alphaSelection), 0, 2, Qt::AlignRight);
    grid->addWidget(c.alphaSelection, 0, 3);
    c.scroll =
        combo(page, "ComboBoxScroll",
              {"Up", "Down", "Left", "Right", "Up/Right", "Down/Right", "Up/Left", "Down/Left", "<none>"});
    c.speed = spin(page, "SpinEditSpeed", 0, 255);
    grid->addWidget(label(page, "Scrollling :", c.scroll), 1, 0, Qt::AlignRight);
    grid->addWidget(c.scroll, 1, 1);
    grid->addWidget(label(page, "Speed:", c.speed), 1, 2, Qt::AlignRight);
    grid->addWidget(c.speed, 1, 3);
    c.scrollDelay = spin(page, "SpinEditScrollDelay", 0, farAway);
    grid->addWidget(label(page, "Scroll delay :", c.scrollDelay), 2, 0, Qt::AlignRight);
    grid->addLayout(row({c.scrollDelay, label(page, "ms")}), 2, 1);
    c.transparent = check(page, "CheckBoxTransparent", "Use Layout Transparent Color");
    grid->addWidget(c.transparent, 2, 2, 1, 2);
    c.alphaPerItem = check(page, "CheckBoxAlphaPerItem", "Use a specific Alpha for each list item ");
    // The item chooser is built without items, since its list depends on the selected object's
    // item count and is filled later.
    c.alphaItem = named(new QComboBox(page), "ComboBoxAlphaItem");
    grid->addWidget(c.alphaPerItem, 3, 0, 1, 3);
    grid->addWidget(c.alphaItem, 3, 3);
    c.alphaHint = redLabel(page, "LabelAlphaHint", "Choose an item , and change Alpha above.");
    grid->addWidget(c.alphaHint, 4, 0, 1, 4);
    c.mirrored = check(page, "CheckBoxMirrored", "Mirrored");
    c.flipped = check(page, "CheckBoxFlipped", "Flipped");
    c.applyEffect = button(page, "ButtonApplyEffect", "Apply Effect");
    grid->addWidget(c.mirrored, 5, 0);
    grid->addWidget(c.flipped, 5, 1);
    grid->addWidget(c.applyEffect, 5, 3);
    grid->setRowStretch(6, 1);
    return page;
}

// Two columns, the image on the left and the selection on the right. Each column has a preview, a
// change button, and an Import/Del/? row. Only the left column has the video sound box.
QWidget *images(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabImages", "Images");
    auto *grid = new QGridLayout(page);
    c.imagePreview = preview(page, "ImagePicture");
    c.changeImage = button(page, "ButtonChangeImage", "change Image");
    c.importVideo = button(page, "ButtonImportVideo", "Import Video");
    c.deleteVideo = button(page, "ButtonDelVideo", "Del");
    c.helpVideo = helpButton(page, "ButtonHelpVideo");
    c.videoSound = check(page, "CheckBoxVideoSound", "Video sound enabled");
    c.selectionPreview = preview(page, "ImageSelection");
    c.changeSelection = button(page, "ButtonChangeSelection", "change selection");
    c.importSelectionVideo = button(page, "ButtonImportSelectionVideo", "Import Video");
    c.deleteSelectionVideo = button(page, "ButtonDelSelectionVideo", "Del");
    c.helpSelectionVideo = helpButton(page, "ButtonHelpSelectionVideo");
    // Both Del buttons are fixed at 40 pixels so the two rows line up.
    for (QPushButton *del : {c.deleteVideo, c.deleteSelectionVideo})
        del->setFixedWidth(40);
    grid->addWidget(c.imagePreview, 0, 0, Qt::AlignHCenter);
    grid->addWidget(c.changeImage, 1, 0);
    // The rows are built without a trailing stretch so the buttons fill the grid cell.
    grid->addLayout(row({c.importVideo, c.deleteVideo, c.helpVideo}, false), 2, 0);
    grid->addWidget(c.videoSound, 3, 0);
    grid->addWidget(c.selectionPreview, 0, 1, Qt::AlignHCenter);
    grid->addWidget(c.changeSelection, 1, 1);
    grid->addLayout(row({c.importSelectionVideo, c.deleteSelectionVideo, c.helpSelectionVideo}, false), 2, 1);
    grid->setRowStretch(4, 1);
    return page;
}

// Stacks the font and colour buttons, a sample label, the per-item font chooser, and its red hint,
// with a stretch at the bottom.
QWidget *font(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabFont", "Font");
    auto *layout = new QVBoxLayout(page);
    c.changeFont = button(page, "ButtonChangeFont", "Change Font");
    c.changeColor = button(page, "ButtonChangeColor", "Change Color");
    layout->addLayout(row({c.changeFont, c.changeColor}));
    c.fontSample = named(label(page, "Font Sample 0123456789"), "LabelFontSample");
    // Height is fixed at 44. The Ignored horizontal policy with a 10-pixel minimum keeps a wide
    // sample text from widening the page. Auto-fill makes the label paint its palette background,
    // so a colour set there shows.
    c.fontSample->setFixedHeight(44);
    c.fontSample->setMinimumWidth(10);
    c.fontSample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    c.fontSample->setAutoFillBackground(true);
    layout->addWidget(c.fontSample);
    c.fontPerItem = check(page, "CheckBoxFontPerItem", "Use a specific font for each list item ");
    // Empty for the same reason as the alpha item chooser: it is filled per object.
    c.fontItem = named(new QComboBox(page), "ComboBoxFontItem");
    layout->addLayout(row({c.fontPerItem, c.fontItem}));
    c.fontHint = redLabel(page, "LabelFontHint", "Choose an item , and change the font using button above.");
    layout->addWidget(c.fontHint);
    layout->addStretch();
    return page;
}

// Two columns, the image mask and the selection mask. Each has a preview, a change button and a
// use box; the image side also has the gradual box. Help and Apply sit together at the lower
// right.
QWidget *mask(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabMask", "Mask");
    auto *grid = new QGridLayout(page);
    c.imageMaskPreview = preview(page, "ImageMask");
    c.changeImageMask = button(page, "ButtonChangeImageMask", "change Image Mask");
    c.useImageMask = check(page, "CheckBoxUseImageMask", "Use Image Mask");
    c.gradualMask = check(page, "CheckBoxGradualMask", "Gradual Alpha using Mask");
    c.selectionMaskPreview = preview(page, "ImageSelectionMask");
    c.changeSelectionMask = button(page, "ButtonChangeSelectionMask", "change selection Mask");
    c.useSelectionMask = check(page, "CheckBoxUseSelectionMask", "Use Selection Mask");
    c.applyMask = button(page, "ButtonApplyMask", "Apply");
    c.helpMask = helpButton(page, "ButtonHelpMask");
    grid->addWidget(c.imageMaskPreview, 0, 0, Qt::AlignHCenter);
    grid->addWidget(c.changeImageMask, 1, 0);
    grid->addWidget(c.useImageMask, 2, 0);
    grid->addWidget(c.gradualMask, 3, 0);
    grid->addWidget(c.selectionMaskPreview, 0, 1, Qt::AlignHCenter);
    grid->addWidget(c.changeSelectionMask, 1, 1);
    grid->addWidget(c.useSelectionMask, 2, 1);
    grid->addLayout(row({c.helpMask, c.applyMask}, false), 3, 1, Qt::AlignRight);
    grid->setRowStretch(4, 1);
    return page;
}

// Holds a nested tab widget with three sub-pages (free positions, horizontal offsets, selection
// adjustment), with one Apply button below them all.
QWidget *listEditor(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabListEditor", "List Editor");
    auto *layout = new QVBoxLayout(page);
    c.listPages = named(new QTabWidget(page), "PageControlList");

    auto *free = named(new QWidget(c.listPages), "TabFreeMode");
    auto *freeLayout = new QVBoxLayout(free);
    c.freeMode = named(new QRadioButton(QStringLiteral("List Free Mode"), free), "RadioFreeMode");
    c.helpList = helpButton(free, "ButtonHelpList");
    c.freeEditor = button(free, "ButtonFreeEditor", "Editor");
    freeLayout->addLayout(row({c.freeMode, c.helpList, c.freeEditor}));
    c.positions = named(new QPlainTextEdit(free), "MemoPositions");
    // The label is kept in c, apart from the memo, so the page can reach it later. The memo gets
    // stretch factor 1 so it takes the free height of its sub-page.
    c.positionsLabel = label(free, "List items position : (x,y,widht,height;)", c.positions);
    freeLayout->addWidget(c.positionsLabel);
    freeLayout->addWidget(c.positions, 1);
    freeLayout->addStretch();
    c.listPages->addTab(free, QStringLiteral("Free Mode"));

    auto *offsets = named(new QWidget(c.listPages), "TabOffsetMode");
    auto *offsetLayout = new QVBoxLayout(offsets);
    c.offsetMode =
        named(new QRadioButton(QStringLiteral("List offset definitions"), offsets), "RadioOffsetMode");
    c.offsetEditor = button(offsets, "ButtonOffsetEditor", "Editor");
    offsetLayout->addLayout(row({c.offsetMode, c.offsetEditor}));
    c.dynamicOffset = edit(offsets, "EditDynamicOffset");
    c.offsetsLabel =
        label(offsets, "List Items horizontal offsets list : (ex 10,20,30,20,10, )", c.dynamicOffset);
    c.offsetsLabel->setWordWrap(true);
    offsetLayout->addWidget(c.offsetsLabel);
    offsetLayout->addWidget(c.dynamicOffset);
    c.selectionFollows = check(offsets, "CheckBoxSelectionFollows", "Selection follows offset");
    offsetLayout->addWidget(c.selectionFollows);
    offsetLayout->addStretch();
    c.listPages->addTab(offsets, QStringLiteral("Offset Mode"));

    // The two radios sit on two pages and still exclude each other.
    c.modes = new QButtonGroup(page);
    // The group is parented to the page and is exclusive by default, so checking one radio
    // unchecks the one on the other sub-page.
    c.modes->addButton(c.freeMode);
    c.modes->addButton(c.offsetMode);

    auto *adjust = named(new QWidget(c.listPages), "TabSelectionAdjust");
    auto *grid = new QGridLayout(adjust);
    grid->addWidget(label(adjust, "Additionnal selection offset :"), 0, 0, 1, 4);
    const struct
    {
        const char *name;
        const char *label;
    } shifts[] = {
        {"SpinEditHorizSel", "Horiz :"},
        {"SpinEditVertiSel", "Verti :"},
        {"SpinEditRightSel", "Right :"},
        {"SpinEditBottomSel", "Bottom :"},
    };
    // Four spins in two rows of label/spin pairs, each ranging ±1280. For index i the row is 1 +
    // i/2 and the label column is (i % 2) * 2; for example, i = 3 ("Bottom") gives row 2, label in
    // column 2, spin in column 3.
    for (int i = 0; i < 4; ++i) {
        c.selectionShift[i] = spin(adjust, shifts[i].name, -1280, 1280);
        grid->addWidget(label(adjust, shifts[i].label, c.selectionShift[i]), 1 + i / 2, (i % 2) * 2,
                        Qt::AlignRight);
        grid->addWidget(c.selectionShift[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    grid->setRowStretch(3, 1);
    c.listPages->addTab(adjust, QStringLiteral("Selection ajustement"));

    // The tab widget gets stretch 1 so Apply stays at the bottom right under it.
    layout->addWidget(c.listPages, 1);
    c.applyList = button(page, "ButtonApplyList", "Apply");
    layout->addWidget(c.applyList, 0, Qt::AlignRight);
    return page;
}

QWidget *action(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabAction", "Action");
    auto *layout = new QVBoxLayout(page);
    // The index of an action is its place in this list. The trailing empty entry, at index 7,
    // gives a choice showing no text.
    c.action = combo(page, "ComboBoxAction",
                     {"Go Next Game ", "Go Previous Game", "Go Next Page", "Go Previous Page",
                      "Run Game / Enter config", "Go Back in config tree", "Exit Zorbit", ""});
    layout->addWidget(label(page, "Action to perfom when click on this zone :", c.action));
    layout->addWidget(c.action);
    layout->addWidget(
        redLabel(page, "LabelClickNote", "NOTE : Clickzone works only with Horizontal Layouts"));
    layout->addWidget(redLabel(page, "LabelClickNote2", "used  with Horizontal Screen Orientation."));
    layout->addStretch();
    return page;
}

// A display-condition chooser spanning three columns, a blink box, and visible and hidden
// durations in milliseconds.
QWidget *displayEvent(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabDisplayEvent", "Display Event");
    auto *grid = new QGridLayout(page);
    // Eight conditions, then an empty entry at index 8.
    c.displayEvent =
        combo(page, "ComboBoxDisplayEvent",
              {"Always displayed.", "User move to a next game in the list",
               "User move to a previous game in the list", "User is on the last game in the list",
               "User is on the first game in the list", "No user action is performed ",
               "Always except when the User is on the last game in the list",
               "Always except when the User is on the first game in the list", ""});
    grid->addWidget(label(page, "The image is displayed  when :", c.displayEvent), 0, 0, 1, 3);
    grid->addWidget(c.displayEvent, 1, 0, 1, 3);
    c.blink = check(page, "CheckBoxBlink", "the object blink ");
    grid->addWidget(c.blink, 2, 0, 1, 3);
    // A step of 10 makes each arrow press change the duration by 10 ms.
    c.visibleBlink = spin(page, "SpinEditVisibleBlink", 0, farAway, 10);
    c.hiddenBlink = spin(page, "SpinEditHiddenBlink", 0, farAway, 10);
    grid->addWidget(label(page, "visible for :", c.visibleBlink), 3, 0, Qt::AlignRight);
    grid->addWidget(c.visibleBlink, 3, 1);
    grid->addWidget(label(page, "ms "), 3, 2);
    grid->addWidget(label(page, "Hidden for :", c.hiddenBlink), 4, 0, Qt::AlignRight);
    grid->addWidget(c.hiddenBlink, 4, 1);
    grid->addWidget(label(page, "ms"), 4, 2);
    // Column 2 absorbs spare width, so the "ms" labels stay beside their spins instead of drifting
    // right.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *scrollText(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabScrollText", "Scroll Text");
    auto *grid = new QGridLayout(page);
    const struct
    {
        QSpinBox **spin;
        const char *name;
        const char *label;
    } spins[] = {
        {&c.charsByRow, "SpinEditNbChar", "Nb char by row on font picture :"},
        {&c.bitmapFontWidth, "SpinEditBitmapFontWidth", "Bitmap Font Width :"},
        {&c.bitmapFontHeight, "SpinEditBitmapFontHeight", "Bitmap Font Height :"},
        {&c.textScrollSpeed, "SpinEditTextScrollSpeed", "Scroll Speed :"},
    };
    // The row counter moves down after each row. The four spins take rows 0–3, the text row 4, the
    // delay and Apply row 5, the note row 6, and row 7 takes the spare height.
    int line = 0;
    for (const auto &field : spins) {
        *field.spin = spin(page, field.name, 0, farAway);
        grid->addWidget(label(page, field.label, *field.spin), line, 0, Qt::AlignRight);
        grid->addWidget(*field.spin, line++, 1);
    }
    c.scrollText = edit(page, "EditScrollText");
    // The field starts with this text until an object's own value is put into it.
    c.scrollText->setText(QStringLiteral("Powered by ZorbitFE"));
    grid->addWidget(label(page, "Text to display :", c.scrollText), line, 0, Qt::AlignRight);
    grid->addWidget(c.scrollText, line++, 1, 1, 2);
    c.textScrollDelay = spin(page, "SpinEditTextScrollDelay", 0, farAway);
    c.applyScrollText = button(page, "ButtonApplyScrollText", "Apply");
    grid->addWidget(label(page, "Delay :", c.textScrollDelay), line, 0, Qt::AlignRight);
    grid->addLayout(row({c.textScrollDelay, label(page, "ms")}), line, 1);
    grid->addWidget(c.applyScrollText, line++, 2);
    auto *note = label(page, "(if empty will look for file <gameinfodir>\\gamename.info to  find "
                             "information to  display , if not found will display game title )");
    note->setWordWrap(true);
    grid->addWidget(note, line++, 0, 1, 3);
    grid->setRowStretch(line, 1);
    return page;
}

// A five-column grid with the trajectory file row, start index and pass/resize options, X/Y
// offsets, replication count and index step, and the move interval. Row 8 takes any spare height.
QWidget *trajectory(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabTrajectory", "Trajectory");
    auto *grid = new QGridLayout(page);
    c.useTrajectory = check(page, "CheckBoxUseTrajectory", "Use Trajectory file :");
    c.trajectoryFile = edit(page, "EditTrajectoryFile");
    // Read-only, so the path can't be typed in; the "..." button next to it is where it is chosen.
    c.trajectoryFile->setReadOnly(true);
    c.chooseTrajectory = button(page, "ButtonTrajectoryFile", "...");
    c.chooseTrajectory->setFixedWidth(28);
    grid->addWidget(c.useTrajectory, 0, 0, 1, 2);
    grid->addLayout(row({c.trajectoryFile, c.chooseTrajectory}, false), 0, 2, 1, 3);
    c.startIndex = spin(page, "SpinEditStartIndex", 0, farAway);
    c.onePass = check(page, "CheckBoxOnePass", "Only one pass");
    c.ignoreResize = check(page, "CheckBoxIgnoreResize", "Ignore Resizing");
    grid->addWidget(label(page, "Start Index :", c.startIndex), 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(c.startIndex, 1, 2);
    grid->addWidget(c.onePass, 2, 0, 1, 2);
    grid->addWidget(c.ignoreResize, 2, 2, 1, 3);
    // The added offsets and the replication index step may be negative; the counts and delays run
    // from 0.
    c.xToAdd = spin(page, "SpinEditXToAdd", -farAway, farAway);
    c.yToAdd = spin(page, "SpinEditYToAdd", -farAway, farAway);
    grid->addWidget(label(page, "Value to add to orginal value :"), 3, 0, 1, 5);
    grid->addWidget(label(page, "X:", c.xToAdd), 4, 0, Qt::AlignRight);
    grid->addWidget(c.xToAdd, 4, 1);
    grid->addWidget(label(page, "Y:", c.yToAdd), 4, 2, Qt::AlignRight);
    grid->addWidget(c.yToAdd, 4, 3);
    c.replication = spin(page, "SpinEditReplication", 0, farAway);
    grid->addWidget(label(page, "the object is Replicated :", c.replication), 5, 0, 1, 2, Qt::AlignRight);
    grid->addLayout(row({c.replication, label(page, "times.")}), 5, 2, 1, 3);
    c.replicationIndex = spin(page, "SpinEditReplicationIndex", -farAway, farAway);
    grid->addWidget(label(page, "Index  of Replic is previous object index +", c.replicationIndex), 6, 0, 1,
                    4, Qt::AlignRight);
    grid->addWidget(c.replicationIndex, 6, 4);
    c.trajectoryDelay = spin(page, "SpinEditTrajectoryDelay", 0, farAway);
    grid->addWidget(label(page, "Move each :", c.trajectoryDelay), 7, 0, 1, 2, Qt::AlignRight);
    grid->addLayout(row({c.trajectoryDelay, label(page, "ms")}), 7, 2, 1, 3);
    grid->setRowStretch(8, 1);
    return page;
}

// The reflection source rectangle is entered as four edits, using the same table-driven loop as
// the General page, with Apply under the last column.
QWidget *reflection(QWidget *parent, PaletteControls &c)
{
    QWidget *page = tab(parent, "TabReflection", "Reflection");
    auto *grid = new QGridLayout(page);
    grid->addWidget(label(page, "Reflection source  :"), 0, 0, 1, 4);
    const struct
    {
        QLineEdit **edit;
        const char *name;
        const char *label;
        int row;
        int column;
    } fields[] = {
        {&c.sourceX, "Editsrcx", "X :", 1, 0},
        {&c.sourceY, "Editsrcy", "Y :", 1, 2},
        {&c.sourceW, "Editsrcw", "W :", 2, 0},
        {&c.sourceH, "Editsrch", "H :", 2, 2},
    };
    for (const auto &field : fields) {
        *field.edit = edit(page, field.name, 70);
        grid->addWidget(label(page, field.label, *field.edit), field.row, field.column, Qt::AlignRight);
        grid->addWidget(*field.edit, field.row, field.column + 1);
    }
    c.applyReflection = button(page, "ButtonApplyReflection", "Apply");
    grid->addWidget(c.applyReflection, 3, 3);
    // Column 4 absorbs spare width, keeping the 70-pixel fields packed to the left.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    return page;
}

} // namespace

// Each builder stores its controls into controls before the next one runs. Pages are appended to
// controls.tabs in array order, so reordering the array reorders the tabs and their indexes.
void build(QWidget *parent, PaletteControls &controls)
{
    using Builder = QWidget *(*)(QWidget *, PaletteControls &);
    const Builder builders[] = {general, effects,      images,     font,       mask,      listEditor,
                                action,  displayEvent, scrollText, trajectory, reflection};
    for (Builder builder : builders)
        controls.tabs.append(builder(parent, controls));
}

} // namespace PaletteTabs
