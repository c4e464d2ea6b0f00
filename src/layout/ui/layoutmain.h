#pragma once

#include "common/recoverystore.h"
#include "layout/layoutpreview.h"
#include "layout/layoutsession.h"
#include "layout/render/layoutrenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QVector>

class DesignCanvas;
class LayoutDocument;
class LayoutSession;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TLayoutObject;
class TListEditorDlg;
class TNewLayoutDlg;
class TrajectoryOverlay;
class TTrajectoryToolDlg;
class TPalette;
class TPropertyDlg;
class THelpBox;

// Scenewright's main window, "Zorbit Front End / Layout Editor v0.19.1": the
// open layout on the design canvas, its objects in a list by layer, the menus and
// speed buttons that make, load, save, clean and preview a layout. The selected
// object is moved and resized with the mouse; the "Tools" window beside the
// window shows it.
class TEditorMain : public QMainWindow
{
    Q_OBJECT

public:
    // `startFolder` is the front-end folder: previews run the front end there,
    // and the first Load looks for the start-up configuration's layout from it.
    explicit TEditorMain(const QString &startFolder, QWidget *parent = nullptr);
    ~TEditorMain() override;

    static QString caption();

    LayoutSession &session() { return *m_session; }
    // The open layout, as the canvas draws it.
    LayoutDocument &document();
    LayoutRenderer &renderer() { return m_renderer; }
    DesignCanvas *canvas() const { return m_canvas; }
    TPalette *palette() const { return m_palette; }
    bool layoutOpen() const;
    // The object the "Tools" window edits, or null.
    const TLayoutObject *currentObject() const;

    // Repaints the whole canvas from the layout.
    void RedrawDesign();
    // Makes the object of the slot the current, selected one.
    void SelectObject(int slot);
    void FillPalette();
    void ShowGeometryInPalette();
    void RebuildObjectList();
    void LayersFromObjectList();
    void SyncObjectMenu();
    void repaintObjectList();

    // Handlers of the menus, speed buttons, list and canvas.
    void btNewClick();
    void btLoadClick();
    void btSaveClick();
    void CleanAndSaveClick();
    void btPropertiesClick();
    void btImageClick();
    void btImageSelectionClick();
    void btImageMissingClick();
    void PreviewClick(LayoutPreview::Orientation orientation);
    void ObjectMenuClick(int slot, bool checked);
    void ListObjectsClick(int row);
    void btShowClick();
    void BtIncLayerClick();
    void BtDecLayerClick();
    void baseMouseMove(QPoint at);
    void baseMouseDown(QPoint at, Qt::MouseButton button);
    void baseMouseUp(QPoint at, Qt::MouseButton button);
    void ListObjectsDrawItem(QPainter *painter, int row, const QRect &rect, bool selected);
    void StartEditionClick();
    void StopEditionClick();
    void SaveTrajectoryClick();
    void CancelTrajectoryClick();
    void TrajectoryHelperToolClick();
    void PaintBox1MouseDown(QPoint at, Qt::MouseButton button);

    // The trajectory being drawn on the canvas: its lines as they will be saved.
    const QStringList &trajectoryPoints() const;

    // Opens the layout of the front end's start-up configuration, when there is one.
    void openStartupLayout();
    // Opens a layout file, as Load does once its file is chosen; false when it did not open.
    bool openLayout(const QString &path);
    // Opens a file another tool asked for (the manager's cabinet check): a layout,
    // or for a trajectory the layout of its folder. Unsaved work is asked about first.
    void openFile(const QString &path);

    // The unsaved work as a recovery copy (values typed in the Tools window are
    // applied first, without a word); nothing when everything is saved. What a
    // logout keeps (see RecoveryOnSignal).
    std::optional<RecoveryEntry> unsavedWork();
    // At start: the recovery copies of unsaved work on this cabinet, newest first.
    // Restore opens the layout from the copy, as unsaved work; Discard removes the
    // copy and puts back the files the work had replaced; Later keeps it for the
    // next start. True when a copy was restored.
    bool offerRecovery();

    // Edit menu and keys.
    void UndoClick();
    void RedoClick();
    void HideSelectedClick();
    void QuickHelpClick();
    void baseKeyPress(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *buildTopBar();
    QWidget *buildLeftPanel();
    QWidget *buildCentre();
    QAction *addAction(QMenu *menu, const char *name, const QString &text, void (TEditorMain::*handler)());
    QToolButton *speedButton(QWidget *parent, const char *name, QAction *action, const QString &hint,
                             const QIcon &icon);

    // What the session tells: another layout, a change, another selection.
    void documentReplaced();
    void layoutChanged(const LayoutState &before);
    void selectionChanged();

    // Before unsaved changes are closed or replaced: Save, Discard or Cancel.
    // False when the user cancels or the save fails: nothing is replaced then.
    bool maybeSave();
    // How a save ended: saved; or the file had changed on the disk and the user
    // chose to read it again, dropping the changes; or not saved (refused, failed
    // or cancelled; the window has said why).
    enum class SaveOutcome
    {
        Saved,
        Reloaded,
        NotSaved,
    };
    // Save (or Clean and Save) of the open layout. When layout.cfg changed on the
    // disk since it was read, asks Reload, Overwrite or Cancel first.
    SaveOutcome saveLayout(bool clean = false);
    void showHistory();
    // What an undo, a redo or a discard could not put back in the layout folder.
    void showFolderProblems();
    void redrawWithin(const QRegion &damage);
    void fillRecentMenu();
    void enableLayoutControls();
    void setImageItemsFor(const TLayoutObject *object);
    void showListRow();
    // Draws or erases the selection marker of the object in the slot.
    void toggleMarker(int slot);
    void defineImage(QString TLayoutObject::*member);
    void fitCanvas();
    void showScript();
    void placePalette();
    void endTrajectoryEdition();

    QString m_startFolder;
    LayoutSession *m_session;
    LayoutRenderer m_renderer;
    // The object whose marker is on the canvas, or -1.
    int m_marked = -1;
    bool m_palettePlaced = false;

    DesignCanvas *m_canvas = nullptr;
    TrajectoryOverlay *m_paintBox = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_labelXY = nullptr;
    QTabWidget *m_pages = nullptr;
    QListWidget *m_loadedLines = nullptr;
    QVector<QPlainTextEdit *> m_memos;
    QVector<QAction *> m_objectItems; // by slot
    QMenu *m_objectsMenu = nullptr;
    QMenu *m_imagesMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QAction *m_new = nullptr;
    QAction *m_load = nullptr;
    QAction *m_save = nullptr;
    QAction *m_cleanAndSave = nullptr;
    QAction *m_properties = nullptr;
    QAction *m_defineImage = nullptr;
    QAction *m_defineSelection = nullptr;
    QAction *m_defineMissing = nullptr;
    QAction *m_startEdition = nullptr;
    QAction *m_stopEdition = nullptr;
    QAction *m_saveTrajectory = nullptr;
    QAction *m_cancelTrajectory = nullptr;
    QAction *m_trajectoryHelper = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_hideSelected = nullptr;
    QMenu *m_recentMenu = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_modifiedLabel = nullptr;
    QToolButton *m_increaseLayer = nullptr;
    QToolButton *m_decreaseLayer = nullptr;
    QToolButton *m_show = nullptr;

    // The object list's icons, drawn once.
    struct RowIcons
    {
        QPixmap notVisible;
        QPixmap pictureNotDefined;
        QPixmap clickZone;
        QPixmap reflection;
        QPixmap textList;
        QPixmap pictureList;
    } m_icons;

    TPalette *m_palette = nullptr;
    TPropertyDlg *m_propertyDlg = nullptr;
    TListEditorDlg *m_listEditor = nullptr;
    TNewLayoutDlg *m_newLayoutDlg = nullptr;
    THelpBox *m_helpBox = nullptr;
    TTrajectoryToolDlg *m_trajectoryTool = nullptr;
};
