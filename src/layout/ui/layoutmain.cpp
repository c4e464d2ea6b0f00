#include "layout/ui/layoutmain.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/suitetools.h"
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfolders.h"
#include "layout/layoutobject.h"
#include "layout/layoutscript.h"
#include "layout/layoutslots.h"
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
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rowHeight = 50;
constexpr int thumbnailWidth = 50;
constexpr int leftPanelWidth = 161;
// Resizing stops at this size, so that an object can always be grabbed again.
constexpr int smallestSide = 5;
// The canvas is at least as large as this, and larger for larger layouts.
constexpr QSize canvasSize(1600, 1200);
constexpr int canvasMargin = 30;

// The Objects menu lists the objects in this order of slots.
constexpr int objectMenuOrder[] = {10, 1,  2,  4,  0,  3,  5,  8,  9,  6,  7,  11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                   26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
static_assert(std::size(objectMenuOrder) == LayoutSlots::Count);

QString pictureFilter()
{
    return QStringLiteral("Png Image (*.png)");
}

// The label of an object's row in the object list.
QString rowLabel(const QString &name)
{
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

QRect boundsOf(const TLayoutObject &object)
{
    const LayoutRect bounds = object.GetBounds();
    return QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right - 1, bounds.bottom - 1));
}

} // namespace

TEditorMain::TEditorMain(const QString &startFolder, QWidget *parent)
    : QMainWindow(parent), m_startFolder(startFolder), m_document(std::make_unique<LayoutDocument>())
{
    setObjectName(QStringLiteral("TEditorMain"));
    setWindowTitle(caption());
    setWindowIcon(EditorIcons::application());
    m_icons = {EditorIcons::notVisible(), EditorIcons::pictureNotDefined(), EditorIcons::clickZone(),
               EditorIcons::reflection(), EditorIcons::textList(),          EditorIcons::pictureList()};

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

    m_palette = new TPalette(this);
    m_propertyDlg = new TPropertyDlg(this);
    m_listEditor = new TListEditorDlg(this);
    m_newLayoutDlg = new TNewLayoutDlg(this);
    m_helpBox = new THelpBox(this);
    m_trajectoryTool = new TTrajectoryToolDlg(this);
    m_palette->setDocument(m_document.get());
    m_palette->setHelpBox(m_helpBox);
    m_palette->setListEditor(m_listEditor);
    connect(m_palette, &TPalette::objectChanged, this, [this] {
        RedrawDesign();
        repaintObjectList();
    });
    connect(m_propertyDlg, &TPropertyDlg::applied, this, [this] {
        fitCanvas();
        RedrawDesign();
    });

    resize(933, 751);
}

TEditorMain::~TEditorMain() = default;

QString TEditorMain::caption()
{
    return SuiteTools::caption(SuiteTools::Tool::Scenewright);
}

TLayoutObject *TEditorMain::currentObject()
{
    return m_current < 0 ? nullptr : &m_document->object(m_current);
}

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
    layout->addSeparator();
    m_properties =
        addAction(layout, "Properties1", QStringLiteral("Properties"), &TEditorMain::btPropertiesClick);
    m_properties->setToolTip(QStringLiteral("Layout properties"));
    m_properties->setIcon(EditorIcons::layoutProperties());

    m_objectsMenu = menuBar()->addMenu(QStringLiteral("&Objects"));
    m_objectsMenu->setObjectName(QStringLiteral("MenuObjects"));
    m_objectItems.resize(LayoutSlots::Count);
    for (int slot : objectMenuOrder) {
        const LayoutSlot &kind = LayoutSlots::at(slot);
        QAction *item = m_objectsMenu->addAction(QLatin1String(kind.caption));
        item->setObjectName(QLatin1String(kind.name) + QStringLiteral("Item"));
        item->setCheckable(true);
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
    for (QAction *later : {m_stopEdition, m_saveTrajectory, m_cancelTrajectory})
        later->setEnabled(false);
    trajectory->addSeparator();
    m_trajectoryHelper =
        addAction(trajectory, "TrajectoryHelperTool1", QStringLiteral("Trajectory Helper Tool"),
                  &TEditorMain::TrajectoryHelperToolClick);

    for (QAction *action :
         {m_save, m_cleanAndSave, m_properties, m_defineImage, m_defineSelection, m_defineMissing})
        action->setEnabled(false);
    for (QMenu *menu : {m_objectsMenu, m_imagesMenu, m_viewMenu})
        menu->setEnabled(false);
}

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
    for (int row = 0; row < LayoutSlots::Count; ++row)
        m_list->addItem(LayoutDocument::undefinedRow());
    m_list->setEnabled(false);
    connect(m_list, &QListWidget::currentRowChanged, this, &TEditorMain::ListObjectsClick);
    connect(m_list, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { ListObjectsClick(m_list->row(item)); });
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
    // The transparent overlay on which trajectories are drawn point by point.
    m_paintBox = new TrajectoryOverlay(m_canvas);
    connect(m_paintBox, &TrajectoryOverlay::pressed, this, &TEditorMain::PaintBox1MouseDown);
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
        m_memos.append(memo);
    }
    scriptLayout->addWidget(sections, 2);
    m_pages->addTab(script, QStringLiteral("Script"));
    m_pages->setTabVisible(1, false);
    return m_pages;
}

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
    // Beside the window's right edge when the screen has room, else inside it.
    const QRect frame = frameGeometry();
    QPoint at(frame.right() + 4, frame.top() + 60);
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (at.x() + m_palette->width() > available.right())
            at.setX(std::max(available.left(), frame.right() - m_palette->width() - 24));
    }
    m_palette->move(at);
}

void TEditorMain::closeEvent(QCloseEvent *event)
{
    // The front end had its time to read the preview copy.
    m_document->removePreviewFile();
    m_palette->close();
    event->accept();
}

void TEditorMain::RedrawDesign()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_renderer.setLayoutFolder(m_document->layoutFolder());
    m_renderer.RedrawDesign(m_canvas->image(), *m_document);
    m_canvas->update();
    QGuiApplication::restoreOverrideCursor();
}

void TEditorMain::toggleMarker(const TLayoutObject &object)
{
    QPainter painter(&m_canvas->image());
    LayoutRenderer::DrawMarker(painter, object);
    painter.end();
    m_canvas->update(boundsOf(object).adjusted(-8, -8, 8, 8));
}

void TEditorMain::fitCanvas()
{
    const int width = m_document->resolutionX();
    const int height = m_document->resolutionY();
    m_canvas->enlarge(QSize(width > canvasSize.width() ? width + canvasMargin : 0,
                            height > canvasSize.height() ? height + canvasMargin : 0));
    m_paintBox->setGeometry(m_canvas->rect());
}

void TEditorMain::FillPalette()
{
    m_palette->FillPalette(currentObject());
}

void TEditorMain::ShowGeometryInPalette()
{
    if (const TLayoutObject *object = currentObject())
        m_palette->showGeometry(*object);
}

void TEditorMain::RebuildObjectList()
{
    m_document->RebuildObjectList();
    repaintObjectList();
}

void TEditorMain::LayersFromObjectList()
{
    m_document->LayersFromObjectList();
}

void TEditorMain::repaintObjectList()
{
    const QStringList &rows = m_document->objectList();
    for (int row = 0; row < m_list->count() && row < rows.size(); ++row)
        m_list->item(row)->setText(rows.at(row));
    m_list->viewport()->update();
}

void TEditorMain::SyncObjectMenu()
{
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        m_objectItems[slot]->setChecked(m_document->object(slot).visible);
    setImageItemsFor(nullptr);
}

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

void TEditorMain::openLayout()
{
    m_palette->setDocument(m_document.get());
    m_layoutOpen = true;
    m_current = -1;
    m_selectionActive = false;
    m_dragging = false;
    m_listIndex = -1;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(-1);
    }
    repaintObjectList();
    SyncObjectMenu();
    fitCanvas();
    RedrawDesign();
    enableLayoutControls();
}

void TEditorMain::btNewClick()
{
    if (!m_newLayoutDlg->run())
        return;
    const QString folder = m_newLayoutDlg->folder();
    if (folder.size() < 2) {
        MessageBox::error(
            this, QStringLiteral("Invalid Layout folder, you must specify a folder to store the layout"));
        return;
    }
    m_palette->FillPalette(nullptr);
    m_document->setLayoutFolder(folder);
    m_document->setResolutionX(m_newLayoutDlg->resolutionX());
    m_document->setResolutionY(m_newLayoutDlg->resolutionY());
    m_document->CreateNewObjects();
    openLayout();
}

void TEditorMain::btLoadClick()
{
    const QString start =
        m_layoutOpen ? m_document->layoutFolder() : LayoutFolders::startFolder(m_startFolder);
    const QString path = FileDialog::open(this, QStringLiteral("Load Layout"), start,
                                          QStringLiteral("Zorbit Layout (layout.cfg Layout.cfg LAYOUT.CFG)"));
    if (path.isEmpty())
        return;

    // The layout is read aside: one that does not load leaves the open layout as
    // it was, so that a Save cannot write half a layout over the file.
    auto loaded = std::make_unique<LayoutDocument>();
    loaded->setLayoutFolder(QFileInfo(path).absolutePath());
    QString error;
    QString warning;
    if (!loaded->LoadLayout(path, &error, &warning)) {
        MessageBox::error(this, error);
        return;
    }
    if (!warning.isEmpty())
        MessageBox::warning(this, warning);
    m_loadedLines->clear();
    m_loadedLines->addItems(loaded->loadedLines());
    if (!FrontEndPath::listFiles(loaded->layoutFolder(), QStringLiteral("Zorbit.vbs")).isEmpty()) {
        for (int i = 0; i < LayoutScript::SectionCount && i < m_memos.size(); ++i)
            m_memos[i]->setPlainText(loaded->script()[size_t(i)].join(QLatin1Char('\n')));
    }
    if (!loaded->BuildObjectsFromLines(&error)) {
        MessageBox::error(this, error);
        return;
    }
    loaded->rememberUsedFiles(m_document->usedFiles());
    m_document->removePreviewFile();
    m_palette->FillPalette(nullptr);
    m_document = std::move(loaded);
    openLayout();
}

void TEditorMain::btSaveClick()
{
    if (!MessageBox::confirm(this, m_document->saveQuestion()))
        return;
    QString error;
    if (!m_document->Save(&error)) {
        MessageBox::error(this, error);
        return;
    }
    MessageBox::information(this, QStringLiteral("Done!"));
}

void TEditorMain::CleanAndSaveClick()
{
    if (!MessageBox::confirm(this, m_document->cleanAndSaveQuestion()))
        return;
    QString error;
    if (!m_document->CleanAndSave(
            [this](const QString &question) { return MessageBox::confirm(this, question); }, &error))
        MessageBox::error(this, error);
    repaintObjectList();
    RedrawDesign();
}

void TEditorMain::btPropertiesClick()
{
    m_propertyDlg->run(m_document.get());
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        m_document->object(slot).transparentcolor = m_document->transparentColor();
    RedrawDesign();
    repaintObjectList();
}

void TEditorMain::btImageClick()
{
    defineImage(false);
}

void TEditorMain::btImageSelectionClick()
{
    defineImage(true);
}

void TEditorMain::btImageMissingClick()
{
    defineImage(false);
}

void TEditorMain::defineImage(bool selectionPicture)
{
    TLayoutObject *object = currentObject();
    if (!object)
        return;
    const QString name = LayoutFileChooser::copyIn(this, m_document->layoutFolder(),
                                                   QStringLiteral("picture"), pictureFilter());
    if (name.isEmpty())
        return;
    if (selectionPicture) {
        object->selectionfilename = name;
    } else {
        object->imagefilename = name;
        repaintObjectList();
    }
    RedrawDesign();
    FillPalette();
}

void TEditorMain::PreviewClick(LayoutPreview::Orientation orientation)
{
    QString error;
    if (!m_document->Preview(orientation, m_startFolder, &error))
        MessageBox::error(this, error);
}

void TEditorMain::ObjectMenuClick(int slot, bool checked)
{
    m_document->setShown(slot, checked);
    // The two lists exclude each other: the other one's item follows.
    for (int other = 0; other < LayoutSlots::Count; ++other)
        m_objectItems[other]->setChecked(m_document->object(other).visible);
    repaintObjectList();
    SelectObject(slot);
}

void TEditorMain::SelectObject(int slot)
{
    if (TLayoutObject *previous = currentObject()) {
        previous->selected = false;
        toggleMarker(*previous);
    }
    m_current = slot;
    TLayoutObject &object = m_document->object(slot);
    object.selected = true;
    toggleMarker(object);
    m_selectionActive = true;
    setImageItemsFor(&object);
    FillPalette();
    m_listIndex = object.layer;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(object.layer);
    }
    repaintObjectList();
    RedrawDesign();
}

void TEditorMain::ListObjectsClick(int row)
{
    if (row == m_listIndex || !m_layoutOpen)
        return;
    m_listIndex = row;
    m_current = -1;
    m_selectionActive = false;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        TLayoutObject &object = m_document->object(slot);
        if (object.visible && object.layer == row) {
            if (!object.selected) {
                object.selected = true;
                toggleMarker(object);
            }
            m_current = slot;
            m_selectionActive = true;
        } else if (object.selected) {
            toggleMarker(object);
            object.selected = false;
        }
    }
    setImageItemsFor(currentObject());
    FillPalette();
}

void TEditorMain::btShowClick()
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_layoutOpen)
        return;
    const int slot = LayoutSlots::find(m_document->objectList().value(row));
    if (slot < 0)
        return;
    QAction *item = m_objectItems[slot];
    item->setChecked(!item->isChecked());
    ObjectMenuClick(slot, item->isChecked());
}

void TEditorMain::BtIncLayerClick()
{
    swapLayer(1);
}

void TEditorMain::BtDecLayerClick()
{
    swapLayer(-1);
}

void TEditorMain::swapLayer(int step)
{
    const int row = m_list->currentRow();
    if (row < 0 || !m_document->swapRows(row, row + step))
        return;
    // The row moves with its object, and stays the selected row.
    m_listIndex = row + step;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(row + step);
    }
    LayersFromObjectList();
    repaintObjectList();
    RedrawDesign();
}

void TEditorMain::baseMouseMove(QPoint at)
{
    m_labelXY->setText(QStringLiteral("( %1 , %2 )").arg(at.x()).arg(at.y()));
    TLayoutObject *object = currentObject();
    if (!object)
        return;
    if (m_dragging) {
        // Only the marker follows the mouse; the object is drawn again on release.
        toggleMarker(*object);
        if (m_resizing) {
            object->width = std::max(smallestSide, at.x() - object->left);
            object->height = std::max(smallestSide, at.y() - object->top);
        } else {
            object->left = at.x() - m_grab.x();
            object->top = at.y() - m_grab.y();
        }
        toggleMarker(*object);
        ShowGeometryInPalette();
        return;
    }
    if (!m_selectionActive)
        return;
    const QRect bounds = boundsOf(*object);
    if (bounds.adjusted(smallestSide, smallestSide, -smallestSide, -smallestSide).contains(at))
        m_canvas->setCursor(Qt::OpenHandCursor);
    else if (bounds.contains(at))
        m_canvas->setCursor(Qt::SizeFDiagCursor);
    else
        m_canvas->setCursor(Qt::ArrowCursor);
}

void TEditorMain::baseMouseDown(QPoint at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_layoutOpen)
        return;
    TLayoutObject *object = currentObject();
    if (!m_selectionActive || !object || !boundsOf(*object).contains(at)) {
        // Elsewhere, the press takes the object the designer sees there.
        const int slot = topmostAt(at);
        if (slot < 0)
            return;
        SelectObject(slot);
        object = currentObject();
    }
    const QRect bounds = boundsOf(*object);
    m_dragging = true;
    m_resizing = !bounds.adjusted(smallestSide, smallestSide, -smallestSide, -smallestSide).contains(at);
    if (m_resizing) {
        m_canvas->setCursor(Qt::SizeFDiagCursor);
    } else {
        m_grab = at - QPoint(object->left, object->top);
        m_canvas->setCursor(Qt::ClosedHandCursor);
    }
}

int TEditorMain::topmostAt(QPoint at) const
{
    const auto under = [&](int slot) {
        const TLayoutObject &object = m_document->object(slot);
        return object.visible && boundsOf(object).contains(at);
    };
    // Click zones are drawn over everything, the last one on top; then the layers.
    for (int slot = LayoutSlots::Count - 1; slot >= 0; --slot) {
        if (LayoutSlots::at(slot).kind == LayoutKind::ClickZone && under(slot))
            return slot;
    }
    for (int layer = LayoutSlots::Count - 1; layer >= 0; --layer) {
        const int slot = m_document->slotOnLayer(layer);
        if (slot >= 0 && under(slot))
            return slot;
    }
    return -1;
}

void TEditorMain::baseMouseUp(QPoint, Qt::MouseButton)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    RedrawDesign();
    m_canvas->setCursor(Qt::ArrowCursor);
}

void TEditorMain::ListObjectsDrawItem(QPainter *painter, int row, const QRect &rect, bool selected)
{
    painter->fillRect(rect, selected ? QColor(40, 70, 150) : QColor(Qt::black));
    if (!m_layoutOpen)
        return;
    const int slot = m_document->slotOnLayer(row);
    if (slot < 0)
        return;
    TLayoutObject &object = m_document->object(slot);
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
                      rowLabel(m_document->objectList().value(row)));
}

void TEditorMain::StartEditionClick()
{
    m_trajectoryEdition = true;
    m_trajectoryPoints = {Trajectory::drawnHeader()};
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

void TEditorMain::PaintBox1MouseDown(QPoint at, Qt::MouseButton button)
{
    if (!m_trajectoryEdition || button != Qt::LeftButton)
        return;
    m_trajectoryPoints.append(Trajectory::drawnPoint(at.x(), at.y()));
    m_paintBox->addMark(at);
}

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
    const QString start = m_layoutOpen ? m_document->layoutFolder() : m_startFolder;
    const QString path = FileDialog::save(this, QStringLiteral("Save Trajectory"), start,
                                          QStringLiteral("Trajectory File (*.traj)"));
    // A cancelled dialog keeps the points: Save can be chosen again, or Cancel.
    if (path.isEmpty())
        return;
    if (!TTrajectoryToolDlg::writeTrajectory(this, path, m_trajectoryPoints))
        return;
    MessageBox::information(this, QStringLiteral("Trajectory Saved in :") + QDir::toNativeSeparators(path));
    endTrajectoryEdition();
}

void TEditorMain::CancelTrajectoryClick()
{
    endTrajectoryEdition();
}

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
    m_trajectoryTool->run(m_layoutOpen ? m_document->layoutFolder() : m_startFolder);
}
