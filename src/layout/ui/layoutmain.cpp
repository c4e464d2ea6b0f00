/*
 * Builds and runs the layout editor's main window: menus, a black top bar of tool buttons that
 * mirror menu actions, a left list of objects drawn by layer, the design canvas with a trajectory
 * overlay, and a read-only script tab. Every edit goes through LayoutSession, and the window
 * follows its signals: it redraws all of the canvas or only a damaged region, refreshes the list,
 * the Objects menu checks and the Tools palette, and updates Undo/Redo and the status bar. New,
 * load, recent, recovery and close all pass through maybeSave and saveLayout, and folder problems
 * the session collects are shown after each step that can cause them.
 */
#include "layout/ui/layoutmain.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/suitetools.h"
#include "common/textfile.h"
#include "common/ui/choicequestion.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfolders.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutscript.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/recentlayouts.h"
#include "layout/render/canvasfonts.h"
#include "layout/trajectory.h"
#include "layout/ui/designcanvas.h"
#include "layout/ui/editoricons.h"
#include "layout/ui/helpbox.h"
#include "layout/ui/layoutfilechooser.h"
#include "layout/ui/listeditor.h"
#include "layout/ui/newlayout.h"
#include "layout/ui/objectlistdelegate.h"
#include "layout/ui/palettedlg.h"
#include "layout/ui/propertiesdlg.h"
#include "layout/ui/trajectoryoverlay.h"
#include "layout/ui/trajectorytool.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Height in pixels of each row of the object list, handed to the row delegate.
constexpr int rowHeight = 50;
// Width of the picture at the start of each row; the row's text starts one pixel to its right.
constexpr int thumbnailWidth = 50;
// The left panel is fixed to this width, and its header picture is drawn at the same width.
constexpr int leftPanelWidth = 161;
// The canvas is at least as large as this, and larger for larger layouts.
constexpr QSize canvasSize(1600, 1200);
// Added to a layout resolution that exceeds the minimum canvas size, so the canvas stays a little
// larger than the layout.
constexpr int canvasMargin = 30;

// The Objects menu lists the objects in this order of slots.
constexpr int objectMenuOrder[] = {10, 1,  2,  4,  0,  3,  5,  8,  9,  6,  7,  11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                   26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// A change in the number of slots stops the build until this table is changed to match.
static_assert(std::size(objectMenuOrder) == LayoutSlots::Count);

QString pictureFilter()
{
    return QStringLiteral("Png Image (*.png)");
}

// The label of an object's row in the object list.
QString rowLabel(const QString &name)
{
    // Names found here get a longer label; any other name is shown as it is, so "list" shows as
    // "Pict. List" while a name absent from the table shows unchanged.
    static const struct
    {
        const char *name;
        const char *label;
    } labels[] = {
        {"custom1", "Dyn.cust1"},   {"custom2", "Dyn.cust2"},   {"list", "Pict. List"},
        {"listtxt", "Text List"},   {"info", "Info Zone"},      {"layout", "Layout/Video"},
        {"image1", "Image1/Video"}, {"image2", "Image2/Video"}, {"image3", "Image3/Video"},
        {"image4", "Image4/Video"}, {"image5", "Image5/Video"}, {"image6", "Image6/Video"},
        {"image7", "Image7/Video"},
    };
    for (const auto &entry : labels) {
        if (name == QLatin1String(entry.name))
            return QLatin1String(entry.label);
    }
    return name;
}

// The editor's panels are black with white text, the object list included.
QWidget *blackPanel(QWidget *parent, const char *name)
{
    // Auto-fill is needed for the Window colour to paint the background; Base and Text are set
    // too, because the object list takes this same palette.
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        black.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        black.setColor(role, Qt::white);
    panel->setPalette(black);
    return panel;
}

} // namespace

// The session is created first and parented to the window, so every builder and dialog below can
// rely on it.
TEditorMain::TEditorMain(const QString &startFolder, QWidget *parent)
    : QMainWindow(parent), m_startFolder(startFolder), m_session(new LayoutSession(startFolder, this))
{
    setObjectName(QStringLiteral("TEditorMain"));
    setWindowTitle(caption());
    setWindowIcon(EditorIcons::application());
    m_icons = {EditorIcons::notVisible(), EditorIcons::pictureNotDefined(), EditorIcons::clickZone(),
               EditorIcons::reflection(), EditorIcons::textList(),          EditorIcons::pictureList()};

    // Menus must be built before the top bar, whose buttons take the actions created here; built
    // later, the bar would get null actions.
    buildMenus();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar());
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(buildLeftPanel());
    body->addWidget(buildCentre(), 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    // The open layout's file and whether it differs from it; the title stays the caption.
    m_pathLabel = new QLabel(LayoutMessages::text(LayoutMessages::noLayout), this);
    m_pathLabel->setObjectName(QStringLiteral("LabelLayoutPath"));
    m_modifiedLabel = new QLabel(this);
    m_modifiedLabel->setObjectName(QStringLiteral("LabelModified"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_pathLabel, 1);
    statusBar()->addPermanentWidget(m_modifiedLabel);

    // The dialogs are made after the central widgets; the palette needs the session, the help box
    // and the list editor before it is first filled.
    m_palette = new TPalette(this);
    m_propertyDlg = new TPropertyDlg(this);
    m_listEditor = new TListEditorDlg(this);
    m_newLayoutDlg = new TNewLayoutDlg(this);
    m_helpBox = new THelpBox(this);
    m_trajectoryTool = new TTrajectoryToolDlg(this);
    m_palette->setSession(m_session);
    m_palette->setHelpBox(m_helpBox);
    m_palette->setListEditor(m_listEditor);
    // Applied properties go through the session like every other edit, so the session's changed
    // signal redraws the canvas.
    connect(m_propertyDlg, &TPropertyDlg::applied, this,
            [this](const LayoutSettings &settings) { m_session->setProperties(settings); });
    connect(m_session, &LayoutSession::documentReplaced, this, &TEditorMain::documentReplaced);
    connect(m_session, &LayoutSession::changed, this, &TEditorMain::layoutChanged);
    connect(m_session, &LayoutSession::selectionChanged, this, &TEditorMain::selectionChanged);
    // A restore only needs the palette refilled from the session.
    connect(m_session, &LayoutSession::restored, m_palette, &TPalette::FillPalette);
    connect(m_session, &LayoutSession::historyChanged, this, &TEditorMain::showHistory);
    // The Recent menu is rebuilt each time it opens, so paths added since then appear; filling it
    // once now also sets its enabled state at start.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TEditorMain::fillRecentMenu);
    fillRecentMenu();
    // Sets the Undo/Redo texts and the status labels for the state with no layout open.
    showHistory();

    resize(933, 751);
}

TEditorMain::~TEditorMain() = default;

QString TEditorMain::caption()
{
    return SuiteTools::caption(SuiteTools::Tool::Scenewright);
}

LayoutDocument &TEditorMain::document()
{
    return m_session->document();
}

bool TEditorMain::layoutOpen() const
{
    return m_session->isOpen();
}

const TLayoutObject *TEditorMain::currentObject() const
{
    return m_session->current();
}

const QStringList &TEditorMain::trajectoryPoints() const
{
    return m_session->trajectoryPoints();
}

// A null handler leaves the action unconnected, for items whose caller connects them itself, such
// as Exit and the preview items.
QAction *TEditorMain::addAction(QMenu *menu, const char *name, const QString &text,
                                void (TEditorMain::*handler)())
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void TEditorMain::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Each menu opens with Alt and its first letter.

    QMenu *layout = menuBar()->addMenu(QStringLiteral("&Layout"));
    layout->setObjectName(QStringLiteral("MenuLayout"));
    m_new = addAction(layout, "New1", QStringLiteral("New"), &TEditorMain::btNewClick);
    m_new->setToolTip(QStringLiteral("New Layout"));
    m_new->setIcon(EditorIcons::newLayout());
    m_load = addAction(layout, "Load1", QStringLiteral("Load..."), &TEditorMain::btLoadClick);
    m_load->setToolTip(QStringLiteral("Load Layout"));
    m_load->setIcon(EditorIcons::loadLayout());
    m_save = addAction(layout, "Save1", QStringLiteral("Save..."), &TEditorMain::btSaveClick);
    m_save->setToolTip(QStringLiteral("Save Layout"));
    m_save->setIcon(EditorIcons::saveLayout());
    m_cleanAndSave = addAction(layout, "CleanandSave1", QStringLiteral("Clean and Save..."),
                               &TEditorMain::CleanAndSaveClick);
    m_recentMenu = layout->addMenu(QStringLiteral("Recent"));
    m_recentMenu->setObjectName(QStringLiteral("MenuRecent"));
    layout->addSeparator();
    m_properties =
        addAction(layout, "Properties1", QStringLiteral("Properties"), &TEditorMain::btPropertiesClick);
    m_properties->setToolTip(QStringLiteral("Layout properties"));
    m_properties->setIcon(EditorIcons::layoutProperties());
    layout->addSeparator();
    QAction *exit = addAction(layout, "Exit1", QStringLiteral("Exit"), nullptr);
    // Exit closes the window, so the save question in closeEvent still runs.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // The keys every editor has.
    m_new->setShortcut(QKeySequence::New);
    m_load->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    m_undo = addAction(edit, "Undo1", QString(), &TEditorMain::UndoClick);
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = addAction(edit, "Redo1", QString(), &TEditorMain::RedoClick);
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // From the Tools window too, where most changes are made.
    for (QAction *action : {m_undo, m_redo, m_save})
        action->setShortcutContext(Qt::ApplicationShortcut);
    edit->addSeparator();
    m_hideSelected = addAction(edit, "HideSelected1", QStringLiteral("Hide Selected Object"),
                               &TEditorMain::HideSelectedClick);
    // Delete only hides the selected object; it removes nothing.
    m_hideSelected->setShortcut(QKeySequence::Delete);

    m_objectsMenu = menuBar()->addMenu(QStringLiteral("&Objects"));
    m_objectsMenu->setObjectName(QStringLiteral("MenuObjects"));
    // Items are stored by slot, not by menu position, so the list is sized first: the first menu
    // item, slot 10, goes into entry 10.
    m_objectItems.resize(LayoutSlots::Count);
    for (int slot : objectMenuOrder) {
        const LayoutSlot &kind = LayoutSlots::at(slot);
        QAction *item = m_objectsMenu->addAction(QLatin1String(kind.caption));
        item->setObjectName(QLatin1String(kind.name) + QStringLiteral("Item"));
        item->setCheckable(true);
        // The slot is captured by value, and the item's new check state tells the session whether
        // to show or hide that object.
        connect(item, &QAction::triggered, this,
                [this, slot](bool checked) { ObjectMenuClick(slot, checked); });
        m_objectItems[slot] = item;
    }

    m_imagesMenu = menuBar()->addMenu(QStringLiteral("&Images"));
    m_imagesMenu->setObjectName(QStringLiteral("MenuImages"));
    m_defineImage = addAction(m_imagesMenu, "DefineImage1",
                              QStringLiteral("Define image for selected object"), &TEditorMain::btImageClick);
    m_defineImage->setToolTip(QStringLiteral("Define Image"));
    m_defineImage->setIcon(EditorIcons::defineImage());
    m_defineSelection = addAction(m_imagesMenu, "DefineSelectionImage1",
                                  QStringLiteral("Define selection image for selected object"),
                                  &TEditorMain::btImageSelectionClick);
    m_defineSelection->setToolTip(QStringLiteral("Define selection image"));
    m_defineSelection->setIcon(EditorIcons::defineSelectionImage());
    m_defineMissing = addAction(m_imagesMenu, "DefineMissingImage1",
                                QStringLiteral("Define \"Missing Object\" image for selected object"),
                                &TEditorMain::btImageMissingClick);
    m_defineMissing->setToolTip(QStringLiteral("Define Missing Image"));
    m_defineMissing->setIcon(EditorIcons::defineMissingImage());

    m_viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    m_viewMenu->setObjectName(QStringLiteral("MenuView"));
    const struct
    {
        const char *name;
        const char *text;
        LayoutPreview::Orientation orientation;
    } previews[] = {
        {"PreviewHorizontal1", "Preview in ZorbitFE Horizontal", LayoutPreview::Orientation::Horizontal},
        {"PreviewVerticalLeft1", "Preview in ZorbitFE Vertical <--",
         LayoutPreview::Orientation::VerticalLeft},
        {"PreviewVerticalRight1", "Preview in ZorbitFE Vertical -->",
         LayoutPreview::Orientation::VerticalRight},
    };
    for (const auto &preview : previews) {
        QAction *item = addAction(m_viewMenu, preview.name, QLatin1String(preview.text), nullptr);
        // The orientation is copied into a local so the lambda captures the value and not the
        // loop's reference.
        const LayoutPreview::Orientation orientation = preview.orientation;
        connect(item, &QAction::triggered, this, [this, orientation] { PreviewClick(orientation); });
    }

    QMenu *trajectory = menuBar()->addMenu(QStringLiteral("&Trajectory"));
    trajectory->setObjectName(QStringLiteral("MenuTrajectory"));
    m_startEdition = addAction(trajectory, "StartEdition1", QStringLiteral("Start Edition"),
                               &TEditorMain::StartEditionClick);
    m_stopEdition =
        addAction(trajectory, "StopEdition1", QStringLiteral("Stop Edition"), &TEditorMain::StopEditionClick);
    m_saveTrajectory = addAction(trajectory, "SaveTrajectory1", QStringLiteral("Save Trajectory"),
                                 &TEditorMain::SaveTrajectoryClick);
    m_cancelTrajectory =
        addAction(trajectory, "Cancel1", QStringLiteral("Cancel"), &TEditorMain::CancelTrajectoryClick);
    // Stop, Save and Cancel start disabled; the trajectory handlers enable them step by step.
    for (QAction *later : {m_stopEdition, m_saveTrajectory, m_cancelTrajectory})
        later->setEnabled(false);
    trajectory->addSeparator();
    m_trajectoryHelper =
        addAction(trajectory, "TrajectoryHelperTool1", QStringLiteral("Trajectory Helper Tool"),
                  &TEditorMain::TrajectoryHelperToolClick);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    QAction *quickHelp =
        addAction(help, "QuickHelp1", QStringLiteral("Quick Help"), &TEditorMain::QuickHelpClick);
    quickHelp->setShortcut(QKeySequence::HelpContents);

    // Until a layout is open these actions and menus stay disabled; enableLayoutControls turns
    // them on, while Undo and Redo are handled by showHistory.
    for (QAction *action :
         {m_save, m_cleanAndSave, m_properties, m_defineImage, m_defineSelection, m_defineMissing})
        action->setEnabled(false);
    for (QMenu *menu : {m_objectsMenu, m_imagesMenu, m_viewMenu})
        menu->setEnabled(false);
}

// With an action, the button takes its icon, handler and enabled state from it and the icon
// argument is ignored; without one, the caller connects the click itself. The tooltip is set after
// the action, so the hint replaces the action's own.
QToolButton *TEditorMain::speedButton(QWidget *parent, const char *name, QAction *action, const QString &hint,
                                      const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(32, 32));
    if (action) {
        // The button is the menu item's twin: same handler, same enabled state.
        button->setDefaultAction(action);
    } else {
        button->setIcon(icon);
    }
    button->setToolTip(hint);
    return button;
}

// The buttons wrap actions made in buildMenus, so this must run after it; the stretch pushes the
// logo to the right edge.
QWidget *TEditorMain::buildTopBar()
{
    QWidget *bar = blackPanel(this, "PanelTop");
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 4, 6, 4);

    const struct
    {
        const char *name;
        QAction *action;
        const char *hint;
    } buttons[] = {
        {"btNew", m_new, "New Layout"},
        {"btLoad", m_load, "Load Layout"},
        {"btSave", m_save, "Save Layout"},
        {"btProperties", m_properties, "Layout properties"},
        {"btImage", m_defineImage, "Define Image"},
        {"btImageSelection", m_defineSelection, "Define selection image"},
        {"btImageMissing", m_defineMissing, "Define Missing Image"},
    };
    for (const auto &button : buttons)
        layout->addWidget(speedButton(bar, button.name, button.action, QLatin1String(button.hint), QIcon()));

    m_labelXY = new QLabel(QStringLiteral("( x , y )"), bar);
    m_labelXY->setObjectName(QStringLiteral("LabelXY"));
    // A minimum width keeps the bar from shifting as the coordinate text grows and shrinks.
    m_labelXY->setMinimumWidth(110);
    layout->addSpacing(16);
    layout->addWidget(m_labelXY);
    layout->addStretch();
    auto *logo = new QLabel(bar);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setPixmap(EditorIcons::logo(36));
    layout->addWidget(logo);
    return bar;
}

// The list copies the panel's black palette, and each row is painted by ListObjectsDrawItem
// through the delegate.
QWidget *TEditorMain::buildLeftPanel()
{
    QWidget *panel = blackPanel(this, "PanelLeft");
    panel->setFixedWidth(leftPanelWidth);
    const QPalette black = panel->palette();

    auto *header = new QLabel(panel);
    header->setObjectName(QStringLiteral("ImageHeader"));
    header->setPixmap(EditorIcons::listHeader(leftPanelWidth, 28));

    m_list = new QListWidget(panel);
    m_list->setObjectName(QStringLiteral("ListObjects"));
    m_list->setPalette(black);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setItemDelegate(new ObjectListDelegate(
        rowHeight,
        [this](QPainter *painter, int row, const QRect &rect, bool selected) {
            ListObjectsDrawItem(painter, row, rect, selected);
        },
        m_list));
    // One placeholder row per slot is added now; repaintObjectList only changes the text of
    // existing rows and never adds any.
    for (int row = 0; row < LayoutSlots::Count; ++row)
        m_list->addItem(LayoutDocument::undefinedRow());
    m_list->setEnabled(false);
    // currentRowChanged covers moves by keyboard; itemPressed also catches a press on the row that
    // is already current, which changes no row.
    connect(m_list, &QListWidget::currentRowChanged, this, &TEditorMain::ListObjectsClick);
    connect(m_list, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { ListObjectsClick(m_list->row(item)); });
    // A double-click shows or hides the object of the current row, the same as the Show/Hide
    // button.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TEditorMain::btShowClick);

    m_increaseLayer = speedButton(panel, "BtIncLayer", nullptr, QStringLiteral("Increase Layer"),
                                  EditorIcons::increaseLayer());
    m_decreaseLayer = speedButton(panel, "BtDecLayer", nullptr, QStringLiteral("Decrease Layer"),
                                  EditorIcons::decreaseLayer());
    m_show = speedButton(panel, "btShow", nullptr, QStringLiteral("Show/Hide"), EditorIcons::showHide());
    connect(m_increaseLayer, &QToolButton::clicked, this, &TEditorMain::BtIncLayerClick);
    connect(m_decreaseLayer, &QToolButton::clicked, this, &TEditorMain::BtDecLayerClick);
    connect(m_show, &QToolButton::clicked, this, &TEditorMain::btShowClick);
    auto *buttons = new QHBoxLayout;
    for (QToolButton *button : {m_increaseLayer, m_decreaseLayer, m_show}) {
        button->setEnabled(false);
        buttons->addWidget(button);
    }

    // The list takes the panel's height; the buttons stay at its bottom.
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(header);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    return panel;
}

// The canvas sits in a scroll area on the Design tab; the Script tab holds the loaded lines and
// one read-only text per script section.
QWidget *TEditorMain::buildCentre()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setTabPosition(QTabWidget::South);

    auto *scroll = new QScrollArea(m_pages);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_canvas = new DesignCanvas;
    connect(m_canvas, &DesignCanvas::mouseMoved, this, &TEditorMain::baseMouseMove);
    connect(m_canvas, &DesignCanvas::mousePressed, this, &TEditorMain::baseMouseDown);
    connect(m_canvas, &DesignCanvas::mouseReleased, this, &TEditorMain::baseMouseUp);
    connect(m_canvas, &DesignCanvas::keyPressed, this, &TEditorMain::baseKeyPress);
    // The transparent overlay on which trajectories are drawn point by point.
    m_paintBox = new TrajectoryOverlay(m_canvas);
    connect(m_paintBox, &TrajectoryOverlay::pressed, this, &TEditorMain::PaintBox1MouseDown);
    // While the overlay covers the canvas it receives the mouse, so it updates the coordinate
    // label in the canvas's place.
    connect(m_paintBox, &TrajectoryOverlay::moved, this,
            [this](QPoint at) { m_labelXY->setText(QStringLiteral("( %1 , %2 )").arg(at.x()).arg(at.y())); });
    m_paintBox->setGeometry(m_canvas->rect());
    m_paintBox->hide();
    scroll->setWidget(m_canvas);
    m_pages->addTab(scroll, QStringLiteral("Design"));

    // The lines of the last layout read and its event scripts, for reading only.
    auto *script = new QWidget(m_pages);
    script->setObjectName(QStringLiteral("TabScript"));
    auto *scriptLayout = new QVBoxLayout(script);
    m_loadedLines = new QListWidget(script);
    m_loadedLines->setObjectName(QStringLiteral("ListBox1"));
    scriptLayout->addWidget(m_loadedLines, 1);
    auto *sections = new QTabWidget(script);
    sections->setObjectName(QStringLiteral("PageControl2"));
    QFont memoFont = font();
    memoFont.setBold(true);
    for (const LayoutScript::Section &section : LayoutScript::sections()) {
        auto *memo = new QPlainTextEdit(sections);
        memo->setObjectName(QLatin1String(section.memo));
        memo->setReadOnly(true);
        memo->setFont(memoFont);
        QPalette navy = memo->palette();
        navy.setColor(QPalette::Text, QColor(0, 0, 128));
        memo->setPalette(navy);
        sections->addTab(memo, QLatin1String(section.caption));
        // The texts are appended in the order of LayoutScript::sections, so showScript can index
        // them by section number.
        m_memos.append(memo);
    }
    scriptLayout->addWidget(sections, 2);
    m_pages->addTab(script, QStringLiteral("Script"));
    // The Script tab, at index 1, is built but kept hidden.
    m_pages->setTabVisible(1, false);
    return m_pages;
}

// The palette is placed and shown only on the first show, once the main window has a frame
// geometry and a screen to place it against.
void TEditorMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_palettePlaced) {
        m_palettePlaced = true;
        placePalette();
        m_palette->show();
    }
}

void TEditorMain::placePalette()
{
    // placeBeside works from the window's frame, the palette's size and the screen's available
    // area; with no screen the palette stays where it is.
    if (const QScreen *screen = this->screen())
        m_palette->move(TPalette::placeBeside(frameGeometry(), m_palette->frameGeometry().size(),
                                              screen->availableGeometry()));
}

// If the user cancels the save question, the close is ignored and the window stays open.
void TEditorMain::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // Changes not saved leave the layout folder as the layout's file knows it.
    m_session->discardFolderChanges();
    showFolderProblems();
    // The front end had its time to read the preview copy.
    m_session->document().removePreviewFile();
    m_palette->close();
    event->accept();
}

// The wait cursor covers the full redraw. m_marked records the slot whose marker is drawn, only
// for a current object that is both selected and visible, so toggleMarker can take it off later.
void TEditorMain::RedrawDesign()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_renderer.setLayoutFolder(m_session->document().layoutFolder());
    m_renderer.RedrawDesign(m_canvas->image(), m_session->document());
    const TLayoutObject *current = m_session->current();
    m_marked = current && current->selected && current->visible ? m_session->currentSlot() : -1;
    m_canvas->update();
    QGuiApplication::restoreOverrideCursor();
}

// Same as RedrawDesign, but only within the damaged region, and without the wait cursor.
void TEditorMain::redrawWithin(const QRegion &damage)
{
    m_renderer.setLayoutFolder(m_session->document().layoutFolder());
    m_renderer.RedrawDesign(m_canvas->image(), m_session->document(), damage);
    const TLayoutObject *current = m_session->current();
    m_marked = current && current->selected && current->visible ? m_session->currentSlot() : -1;
    m_canvas->update(damage);
}

// Callers pair calls: one to take the marker off before the selection changes or the object moves,
// one to draw it at its new place. A negative slot means no marker. The repainted area reaches 8
// px past the object's bounds on each side.
void TEditorMain::toggleMarker(int slot)
{
    if (slot < 0)
        return;
    const TLayoutObject &object = m_session->document().object(slot);
    QPainter painter(&m_canvas->image());
    LayoutRenderer::DrawMarker(painter, object);
    painter.end();
    m_canvas->update(LayoutSession::boundsOf(object).adjusted(-8, -8, 8, 8));
}

// Each side is the layout's resolution plus the margin when that exceeds the minimum, else the
// minimum: 1920 x 1080 gives a canvas of 1950 x 1200. The overlay is resized to match.
void TEditorMain::fitCanvas()
{
    const LayoutDocument &document = m_session->document();
    const int width = document.resolutionX();
    const int height = document.resolutionY();
    m_canvas->fit(QSize(width > canvasSize.width() ? width + canvasMargin : canvasSize.width(),
                        height > canvasSize.height() ? height + canvasMargin : canvasSize.height()));
    m_paintBox->setGeometry(m_canvas->rect());
}

void TEditorMain::FillPalette()
{
    m_palette->FillPalette();
}

void TEditorMain::ShowGeometryInPalette()
{
    if (const TLayoutObject *object = m_session->current())
        m_palette->showGeometry(*object);
}

void TEditorMain::RebuildObjectList()
{
    m_session->document().RebuildObjectList();
    repaintObjectList();
}

void TEditorMain::LayersFromObjectList()
{
    m_session->document().LayersFromObjectList();
}

// Only rows present in both the widget and the document get new text; the viewport is repainted
// because rows are drawn from the document, not only from their text.
void TEditorMain::repaintObjectList()
{
    const QStringList &rows = m_session->document().objectList();
    for (int row = 0; row < m_list->count() && row < rows.size(); ++row)
        m_list->item(row)->setText(rows.at(row));
    m_list->viewport()->update();
}

// Each Objects item is checked to match its object's visible flag, then the Images items follow
// the current object.
void TEditorMain::SyncObjectMenu()
{
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        m_objectItems[slot]->setChecked(m_session->document().object(slot).visible);
    setImageItemsFor(m_session->current());
}

// A dynamik object gets only a Missing image, any other object only a plain image, and the
// selection image needs hasSelection.
void TEditorMain::setImageItemsFor(const TLayoutObject *object)
{
    // Without a current object there is nothing to give a picture to.
    m_defineImage->setEnabled(object && !object->dynamik);
    m_defineSelection->setEnabled(object && object->hasSelection);
    m_defineMissing->setEnabled(object && object->dynamik);
}

void TEditorMain::enableLayoutControls()
{
    for (QMenu *menu : {m_objectsMenu, m_viewMenu, m_imagesMenu})
        menu->setEnabled(true);
    m_list->setEnabled(true);
    for (QToolButton *button : {m_increaseLayer, m_decreaseLayer, m_show})
        button->setEnabled(true);
    for (QAction *action : {m_save, m_cleanAndSave, m_properties})
        action->setEnabled(true);
}

// The current row is cleared with signals blocked, so it does not reach ListObjectsClick and ask
// the session to select nothing. The canvas is fitted before the redraw, so the image already has
// the new layout's size.
void TEditorMain::documentReplaced()
{
    m_marked = -1;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(-1);
    }
    m_list->scrollToTop();
    repaintObjectList();
    SyncObjectMenu();
    fitCanvas();
    RedrawDesign();
    enableLayoutControls();
    m_palette->FillPalette();
    showHistory();
}

// The canvas size is read before fitCanvas. A resize, or any file that changed in the folder,
// forces a full redraw; otherwise the renderer's damage decides the redraw. An empty damage region
// means nothing on the canvas changed.
void TEditorMain::layoutChanged(const LayoutState &before)
{
    const QSize canvas = m_canvas->image().size();
    fitCanvas();
    // Only what the change moved, hid, showed or drew otherwise is drawn again:
    // an edit, its undo and its redo show within a frame on a layout of large
    // pictures.
    m_renderer.setLayoutFolder(m_session->document().layoutFolder());
    // A file of the folder that changed under its name (a picture replaced, or put
    // back) shows wherever it is used.
    const std::optional<QRegion> damage = canvas == m_canvas->image().size() && before.files.empty()
                                              ? m_renderer.damage(before, m_session->document())
                                              : std::nullopt;
    if (!damage)
        RedrawDesign();
    else if (!damage->isEmpty())
        redrawWithin(*damage);
    repaintObjectList();
    SyncObjectMenu();
    showListRow();
    m_palette->objectChanged();
    showHistory();
}

// The old marker is taken off first and a new one is drawn only for a visible current object;
// m_marked stays -1 otherwise.
void TEditorMain::selectionChanged()
{
    // Only the marker moves; the layout itself did not change.
    toggleMarker(m_marked);
    m_marked = -1;
    const TLayoutObject *current = m_session->current();
    if (current && current->visible) {
        m_marked = m_session->currentSlot();
        toggleMarker(m_marked);
    }
    setImageItemsFor(current);
    showListRow();
    repaintObjectList();
    m_palette->FillPalette();
    showHistory();
}

// Signals are blocked so setting the row does not call back into ListObjectsClick and select
// again.
void TEditorMain::showListRow()
{
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(m_session->listIndex());
}

// Stops at the save question or a cancelled dialog. A folder shorter than two characters, empty
// for example, is refused before the session is asked.
void TEditorMain::btNewClick()
{
    if (!maybeSave() || !m_newLayoutDlg->run())
        return;
    const QString folder = m_newLayoutDlg->folder();
    if (folder.size() < 2) {
        MessageBox::error(
            this, QStringLiteral("Invalid Layout folder, you must specify a folder to store the layout"));
        return;
    }
    QString error;
    if (!m_session->newLayout(folder, m_newLayoutDlg->resolutionX(), m_newLayoutDlg->resolutionY(), &error))
        MessageBox::error(this, error);
    // Folder problems are shown whether or not the new layout was made.
    showFolderProblems();
}

void TEditorMain::btLoadClick()
{
    if (!maybeSave())
        return;
    const QString start =
        layoutOpen() ? m_session->document().layoutFolder() : LayoutFolders::startFolder(m_startFolder);
    const QString path = FileDialog::open(this, QStringLiteral("Load Layout"), start,
                                          QStringLiteral("Zorbit Layout (layout.cfg Layout.cfg LAYOUT.CFG)"));
    if (!path.isEmpty())
        openLayout(path);
}

// Folder problems come first, then any warning, which is shown even when loading fails. Only a
// successful load is added to Recent and shows its script.
bool TEditorMain::openLayout(const QString &path)
{
    QString error;
    QString warning;
    const bool loaded = m_session->load(path, &error, &warning);
    showFolderProblems();
    if (!warning.isEmpty())
        MessageBox::warning(this, warning);
    if (!loaded) {
        MessageBox::error(this, error);
        return false;
    }
    RecentLayouts::add(path);
    showScript();
    return true;
}

// A .traj path, its suffix compared in any case, opens layout.cfg in the same folder; any other
// path is opened as given.
void TEditorMain::openFile(const QString &path)
{
    QString layout = path;
    if (QFileInfo(path).suffix().compare(QLatin1String("traj"), Qt::CaseInsensitive) == 0) {
        // The layout is found without regard to the case of its name, as the front end finds it.
        layout = FrontEndPath::findCaseInsensitive(
            FrontEndPath::join(QFileInfo(path).absolutePath(), QStringLiteral("layout.cfg")));
    }
    if (maybeSave())
        openLayout(layout);
}

// The palette's pending values are applied without messages before the session builds its recovery
// entry.
std::optional<RecoveryEntry> TEditorMain::unsavedWork()
{
    // Nobody is there to read a message: what does not convert stays out.
    m_palette->applyPending(false);
    return m_session->unsavedWork(SuiteTools::program(SuiteTools::Tool::Scenewright),
                                  RecoveryStore::cabinetOf(m_startFolder));
}

// Each saved copy is offered in turn. Discard deletes it and moves on, Later leaves it, and the
// first copy restored ends the loop with true; false means none was restored.
bool TEditorMain::offerRecovery()
{
    const QList<RecoveryEntry> entries = RecoveryStore::entries(
        SuiteTools::program(SuiteTools::Tool::Scenewright), RecoveryStore::cabinetOf(m_startFolder));
    enum
    {
        Restore,
        Discard,
        Later,
    };
    for (const RecoveryEntry &entry : entries) {
        const QString question =
            LayoutMessages::text(LayoutMessages::recoveryOffer)
                .arg(ShownText::cut(QDir::toNativeSeparators(entry.document), 120),
                     QLocale().toString(entry.saved.toLocalTime(), QLocale::ShortFormat));
        // Restoring loses nothing: it is what Enter answers; Escape leaves the copy for later.
        const int answer = ChoiceQuestion::ask(this, question,
                                               {LayoutMessages::text(LayoutMessages::buttonRestore),
                                                LayoutMessages::text(LayoutMessages::buttonDiscard),
                                                LayoutMessages::text(LayoutMessages::buttonLater)},
                                               Restore, Later);
        // One error string serves both the discard and the restore path of each entry.
        QString error;
        if (answer == Discard) {
            if (!RecoveryStore::discard(entry, &error))
                MessageBox::error(this,
                                  LayoutMessages::text(LayoutMessages::recoveryNotDiscarded).arg(error));
            continue;
        }
        if (answer != Restore)
            continue;
        QString warning;
        if (!m_session->restore(entry, &error, &warning)) {
            MessageBox::error(this, error);
            continue;
        }
        showFolderProblems();
        if (!warning.isEmpty())
            MessageBox::warning(this, warning);
        showScript();
        // The work is open again: a new logout makes a new copy.
        RecoveryStore::remove(entry, &error);
        return true;
    }
    return false;
}

void TEditorMain::openStartupLayout()
{
    const QString path = LayoutFolders::startupLayout(m_startFolder);
    if (!path.isEmpty())
        openLayout(path);
}

// Items are numbered from 1 with an & so each digit works as an accelerator, and each lambda keeps
// its own copy of the path.
void TEditorMain::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList paths = RecentLayouts::list();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        QAction *item = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(ShownText::cut(QDir::toNativeSeparators(path), 120)));
        item->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] {
            if (!maybeSave())
                return;
            // A path whose file is gone is reported, dropped from the recent list, and the menu is
            // rebuilt without it.
            if (!QFileInfo(path).isFile()) {
                MessageBox::error(
                    this,
                    LayoutMessages::text(LayoutMessages::recentMissing).arg(QDir::toNativeSeparators(path)));
                RecentLayouts::remove(path);
                fillRecentMenu();
                return;
            }
            openLayout(path);
        });
    }
    m_recentMenu->setEnabled(!paths.isEmpty());
}

// Returns true when nothing is unsaved or the user saves or discards; false keeps the caller from
// going on.
bool TEditorMain::maybeSave()
{
    // Values typed in the Tools window and not applied are unsaved work too: Save
    // applies them first.
    const bool typed = m_palette->hasPendingValues();
    if (!m_session->isModified() && !typed)
        return true;
    const QString question = LayoutMessages::text(LayoutMessages::saveChanges)
                                 .arg(ShownText::cut(QDir::toNativeSeparators(m_session->filePath()), 120));
    // A layout read again from its changed file leaves nothing unsaved either.
    return MessageBox::saveOrDiscard(this, question, [this, typed] {
        // The save answer fails when pending values do not apply or nothing was saved; Reloaded
        // counts as success.
        return (!typed || m_palette->applyPending()) && saveLayout() != SaveOutcome::NotSaved;
    });
}

// Loops at most twice. A first try without overwrite that is refused because the file changed on
// disk asks what to do, and Ok retries with overwrite. Any other refusal, or a failure while
// overwriting, shows the error and returns NotSaved.
TEditorMain::SaveOutcome TEditorMain::saveLayout(bool clean)
{
    // Enter never deletes: keeping the file is the default answer.
    const auto confirmDelete = [this](const QString &question) {
        return MessageBox::confirm(this, question, MessageBox::Cancel);
    };
    bool overwrite = false;
    for (;;) {
        QString error;
        const bool saved = clean ? m_session->cleanAndSave(confirmDelete, &error, overwrite)
                                 : m_session->save(&error, overwrite);
        if (saved) {
            RecentLayouts::add(m_session->filePath());
            return SaveOutcome::Saved;
        }
        if (overwrite || m_session->saveRefusal() != FileRecord::Refusal::ChangedOnDisk) {
            MessageBox::error(this, error);
            return SaveOutcome::NotSaved;
        }
        // Another program (or another Scenewright) saved the layout since it was read.
        const QString path = m_session->filePath();
        switch (
            MessageBox::askAboutChange(this, MessageBox::changedOnDiskText(QDir::toNativeSeparators(path)))) {
        case MessageBox::Ok:
            overwrite = true;
            break;
        case MessageBox::Reload:
            // Reload reads the file again, dropping the edits made here, and reports Reloaded when
            // it opens.
            return openLayout(path) ? SaveOutcome::Reloaded : SaveOutcome::NotSaved;
        case MessageBox::Cancel:
        case MessageBox::Discard:
            return SaveOutcome::NotSaved;
        }
    }
}

// An empty step text shows the "nothing to undo" or "nothing to redo" message instead; Hide
// Selected is enabled whenever there is a current object.
void TEditorMain::showHistory()
{
    const auto stepText = [](QLatin1String key, QLatin1String none, const QString &step) {
        return step.isEmpty() ? LayoutMessages::text(none) : LayoutMessages::text(key).arg(step);
    };
    m_undo->setText(stepText(LayoutMessages::undo, LayoutMessages::undoNothing, m_session->undoText()));
    m_redo->setText(stepText(LayoutMessages::redo, LayoutMessages::redoNothing, m_session->redoText()));
    m_undo->setEnabled(m_session->canUndo());
    m_redo->setEnabled(m_session->canRedo());
    m_hideSelected->setEnabled(m_session->current() != nullptr);
    m_pathLabel->setText(layoutOpen() ? QDir::toNativeSeparators(m_session->filePath())
                                      : LayoutMessages::text(LayoutMessages::noLayout));
    m_modifiedLabel->setText(m_session->isModified() ? LayoutMessages::text(LayoutMessages::modified)
                                                     : QString());
}

// Undo and redo can put files back in the layout folder, so any problems they report are shown.
void TEditorMain::UndoClick()
{
    m_session->undo();
    showFolderProblems();
}

void TEditorMain::RedoClick()
{
    m_session->redo();
    showFolderProblems();
}

// The joined list is cut to 2000 characters before it is shown.
void TEditorMain::showFolderProblems()
{
    const QStringList problems = m_session->takeFolderProblems();
    if (!problems.isEmpty())
        MessageBox::warning(this, LayoutMessages::text(LayoutMessages::folderNotPutBack)
                                      .arg(ShownText::cut(problems.join(QLatin1Char('\n')), 2000)));
}

// Only a visible current object is hidden; otherwise the key does nothing.
void TEditorMain::HideSelectedClick()
{
    if (const TLayoutObject *current = m_session->current(); current && current->visible)
        m_session->setShown(m_session->currentSlot(), false);
}

void TEditorMain::QuickHelpClick()
{
    m_helpBox->showTopic(THelpBox::Topic::Editor);
}

// Arrow keys nudge the selected object 1 px, or 10 px with Shift: Shift+Left moves it by -10, 0.
// Any other key is ignored.
void TEditorMain::baseKeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        m_session->nudge(-step, 0);
        break;
    case Qt::Key_Right:
        m_session->nudge(step, 0);
        break;
    case Qt::Key_Up:
        m_session->nudge(0, -step);
        break;
    case Qt::Key_Down:
        m_session->nudge(0, step);
        break;
    default:
        break;
    }
}

// The loaded lines are always replaced; the section texts are replaced only when the script was
// read.
void TEditorMain::showScript()
{
    const LayoutDocument &document = m_session->document();
    m_loadedLines->clear();
    m_loadedLines->addItems(document.loadedLines());
    // A layout without Zorbit.vbs leaves the scripts shown as they were.
    if (!document.scriptRead())
        return;
    // The index stays within both the section count and the number of text boxes built.
    for (int i = 0; i < LayoutScript::SectionCount && i < m_memos.size(); ++i)
        m_memos[i]->setPlainText(document.script()[size_t(i)].join(QLatin1Char('\n')));
}

// "Done!" appears only for a real save, not for a reload after a conflict.
void TEditorMain::btSaveClick()
{
    if (layoutOpen() && MessageBox::confirm(this, m_session->document().saveQuestion()) &&
        saveLayout() == SaveOutcome::Saved)
        MessageBox::information(this, QStringLiteral("Done!"));
}

// The list and canvas are redrawn whatever the save outcome.
void TEditorMain::CleanAndSaveClick()
{
    if (!MessageBox::confirm(this, m_session->document().cleanAndSaveQuestion()))
        return;
    saveLayout(true);
    repaintObjectList();
    RedrawDesign();
}

// The dialog runs modally between begin and end, and each applied signal during the run reaches
// setProperties.
void TEditorMain::btPropertiesClick()
{
    m_session->beginProperties();
    m_propertyDlg->run(m_session->document().settings(), m_session->document().layoutFolder());
    m_session->endProperties();
}

void TEditorMain::btImageClick()
{
    defineImage(&TLayoutObject::imagefilename);
}

void TEditorMain::btImageSelectionClick()
{
    defineImage(&TLayoutObject::selectionfilename);
}

void TEditorMain::btImageMissingClick()
{
    defineImage(&TLayoutObject::imagefilename);
}

// member names the field of the current object that receives the chosen file; with no current
// object nothing is asked.
void TEditorMain::defineImage(QString TLayoutObject::*member)
{
    if (!m_session->current())
        return;
    LayoutFileChooser::bringIn(this, *m_session, pictureFilter(), member);
}

void TEditorMain::PreviewClick(LayoutPreview::Orientation orientation)
{
    QString error;
    if (!m_session->preview(orientation, &error))
        MessageBox::error(this, error);
}

void TEditorMain::ObjectMenuClick(int slot, bool checked)
{
    m_session->setShown(slot, checked);
}

void TEditorMain::SelectObject(int slot)
{
    m_session->select(slot);
}

void TEditorMain::ListObjectsClick(int row)
{
    m_session->selectRow(row);
}

// Shows or hides the object of the list's current row, whichever it is now.
void TEditorMain::btShowClick()
{
    m_session->toggleRow(m_list->currentRow());
}

void TEditorMain::BtIncLayerClick()
{
    // +1 and -1 move the current object one layer up or down.
    m_session->moveLayer(1);
}

void TEditorMain::BtDecLayerClick()
{
    m_session->moveLayer(-1);
}

// The coordinates always follow the mouse. During a drag the marker is taken off, the object moved
// and the marker drawn again, and the palette shows the new geometry. With no drag the cursor only
// changes shape while a selection is active.
void TEditorMain::baseMouseMove(QPoint at)
{
    m_labelXY->setText(QStringLiteral("( %1 , %2 )").arg(at.x()).arg(at.y()));
    if (m_session->dragging()) {
        // Only the marker follows the mouse; the object is drawn again on release.
        toggleMarker(m_marked);
        m_session->dragTo(at);
        toggleMarker(m_marked);
        ShowGeometryInPalette();
        return;
    }
    if (!m_session->selectionActive())
        return;
    switch (m_session->zoneAt(at)) {
    case LayoutSession::Zone::Inside:
        m_canvas->setCursor(Qt::OpenHandCursor);
        break;
    case LayoutSession::Zone::Border:
        m_canvas->setCursor(Qt::SizeFDiagCursor);
        break;
    case LayoutSession::Zone::Outside:
        m_canvas->setCursor(Qt::ArrowCursor);
        break;
    }
}

void TEditorMain::baseMouseDown(QPoint at, Qt::MouseButton button)
{
    // press reports whether a move or resize began; the cursor then shows which.
    if (button != Qt::LeftButton || !m_session->press(at))
        return;
    m_canvas->setCursor(m_session->resizing() ? Qt::SizeFDiagCursor : Qt::ClosedHandCursor);
}

void TEditorMain::baseMouseUp(QPoint, Qt::MouseButton)
{
    // A release with no drag in progress does nothing.
    if (!m_session->dragging())
        return;
    m_session->release();
    m_canvas->setCursor(Qt::ArrowCursor);
}

// The background is filled first, so a row with no layout open or no slot on its layer stays a
// plain bar. Hidden objects and those without a picture get icons at their own size. Pictures,
// list icons and the click-zone and reflection icons are scaled into the thumbnail. The label's
// baseline lies 15 px plus the ascent below the row's top.
void TEditorMain::ListObjectsDrawItem(QPainter *painter, int row, const QRect &rect, bool selected)
{
    painter->fillRect(rect, selected ? QColor(40, 70, 150) : QColor(Qt::black));
    if (!layoutOpen())
        return;
    LayoutDocument &document = m_session->document();
    const int slot = document.slotOnLayer(row);
    if (slot < 0)
        return;
    TLayoutObject &object = document.object(slot);
    const QRect thumbnail(rect.left(), rect.top(), thumbnailWidth, rect.height());
    const QString picture = m_renderer.filePath(object.imagefilename);
    const LayoutKind kind = LayoutSlots::at(slot).kind;
    if (!object.visible) {
        painter->drawPixmap(rect.topLeft(), m_icons.notVisible);
    } else if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
        if (kind == LayoutKind::TextList)
            painter->drawPixmap(thumbnail, m_icons.textList);
        else if (kind == LayoutKind::PictureList)
            painter->drawPixmap(thumbnail, m_icons.pictureList);
        else
            m_renderer.DrawInRect(*painter, object, thumbnail);
    } else if (object.name.contains(QLatin1String("clickzone"))) {
        painter->drawPixmap(thumbnail, m_icons.clickZone);
    } else if (object.name.contains(QLatin1String("reflection"))) {
        painter->drawPixmap(thumbnail, m_icons.reflection);
    } else {
        painter->drawPixmap(rect.topLeft(), m_icons.pictureNotDefined);
    }

    painter->setFont(CanvasFonts::pointFont(QStringLiteral("impact"), 10));
    painter->setPen(Qt::white);
    const QFontMetrics metrics(painter->font());
    painter->drawText(QPoint(rect.left() + thumbnailWidth + 1, rect.top() + 15 + metrics.ascent()),
                      rowLabel(document.objectList().value(row)));
}

// The overlay is cleared, resized and raised above the canvas; only Stop Edition stays enabled
// while points are clicked.
void TEditorMain::StartEditionClick()
{
    m_session->startTrajectory();
    m_paintBox->clearMarks();
    m_paintBox->setGeometry(m_canvas->rect());
    m_paintBox->show();
    m_paintBox->raise();
    for (QAction *action : {m_startEdition, m_saveTrajectory, m_cancelTrajectory, m_trajectoryHelper})
        action->setEnabled(false);
    m_stopEdition->setEnabled(true);
    MessageBox::information(this,
                            QStringLiteral("Click on the layout to define each point of the trajectory  "
                                           "you want define in the right order."));
}

// Only left clicks during recording count; each point goes to the session and is marked on the
// overlay together.
void TEditorMain::PaintBox1MouseDown(QPoint at, Qt::MouseButton button)
{
    if (!m_session->recordingTrajectory() || button != Qt::LeftButton)
        return;
    m_session->addTrajectoryPoint(at);
    m_paintBox->addMark(at);
}

// Save and Cancel become available, and Start and Stop are disabled until one of them ends the
// edition.
void TEditorMain::StopEditionClick()
{
    m_startEdition->setEnabled(false);
    m_stopEdition->setEnabled(false);
    m_saveTrajectory->setEnabled(true);
    m_cancelTrajectory->setEnabled(true);
    MessageBox::information(
        this,
        QStringLiteral("Now, click on \"Save Trajectory\" or \"Cancel\" to go back to the normal mode."));
}

void TEditorMain::SaveTrajectoryClick()
{
    // The save dialog opens in the layout folder, or in the start folder when no layout is open.
    const QString start = layoutOpen() ? m_session->document().layoutFolder() : m_startFolder;
    const QString path = Trajectory::withExtension(FileDialog::save(
        this, QStringLiteral("Save Trajectory"), start, QStringLiteral("Trajectory File (*.traj)")));
    // A cancelled dialog keeps the points: Save can be chosen again, or Cancel.
    if (path.isEmpty())
        return;
    // A failed write keeps the edition going, so the user can try Save again.
    if (!TTrajectoryToolDlg::writeTrajectory(this, path, m_session->trajectoryPoints()))
        return;
    MessageBox::information(this, QStringLiteral("Trajectory Saved in :") + QDir::toNativeSeparators(path));
    endTrajectoryEdition();
}

void TEditorMain::CancelTrajectoryClick()
{
    endTrajectoryEdition();
}

// Start and the helper tool come back, and the other trajectory items are disabled again.
void TEditorMain::endTrajectoryEdition()
{
    // The edition flag stays: with the overlay hidden no click reaches it.
    m_startEdition->setEnabled(true);
    m_trajectoryHelper->setEnabled(true);
    for (QAction *action : {m_stopEdition, m_saveTrajectory, m_cancelTrajectory})
        action->setEnabled(false);
    m_paintBox->hide();
}

void TEditorMain::TrajectoryHelperToolClick()
{
    // The helper tool starts in the layout folder, or in the start folder when no layout is open.
    m_trajectoryTool->run(layoutOpen() ? m_session->document().layoutFolder() : m_startFolder);
}
