#pragma once

#include "common/recoverystore.h"
#include "layout/layoutdocument.h"
#include "layout/layouthistory.h"
#include "layout/layoutpreview.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

class TLayoutObject;
struct PaletteFields;

// What Scenewright works on behind its windows: the open layout, the object the
// Tools window edits, the mouse gestures on the canvas with their rules, the
// history of changes and whether the layout differs from its file. Every change
// to the layout goes through here and becomes one step of the history; the
// windows show the layout and pass the user's gestures on.
class LayoutSession : public QObject
{
    Q_OBJECT

public:
    // Resizing stops at this size, and the border that resizes is this wide.
    static constexpr int SmallestSide = 5;
    // The largest resolution the canvas draws, far above any cabinet screen.
    static constexpr int LargestResolution = 16384;

    // Where a point lies against the selected object: inside it a press moves it,
    // on its border it resizes it.
    enum class Zone
    {
        Outside,
        Inside,
        Border,
    };

    // `startFolder` is the front-end folder: previews run there.
    explicit LayoutSession(const QString &startFolder, QObject *parent = nullptr);
    ~LayoutSession() override;

    QString startFolder() const { return m_startFolder; }
    // The layout for drawing: drawing gives a list its default selection picture,
    // as the canvas always has. Changes of the user go through the operations below.
    LayoutDocument &document() { return *m_document; }
    const LayoutDocument &document() const { return *m_document; }
    bool isOpen() const { return m_open; }
    QString filePath() const; // <layout folder>/layout.cfg, empty before a layout is open

    // The message for a resolution the canvas cannot draw, or empty.
    static QString resolutionRefusal(int value);

    // The open sequence: the file is read aside, with its scripts and objects, and
    // replaces the open layout only when all of that worked and its resolution can
    // be drawn; the names of the files in use carry over, and the previous preview
    // file goes. *warning gets the old-generation message for an old layout (also
    // when the load then fails), and the message naming the numbers that were
    // brought within what a layout holds. Starts a new history.
    bool load(const QString &path, QString *error, QString *warning = nullptr);
    // A new layout in `folder`: every object hidden. Starts a new history.
    bool newLayout(const QString &folder, int resolutionX, int resolutionY, QString *error);

    // Save and Clean and Save; after either, the layout is the one in its file. A
    // layout.cfg that changed on the disk since it was read (another Scenewright,
    // an editor) is not written over unless `overwrite` is set: the save fails, and
    // saveRefusal() says ChangedOnDisk, for the window to ask.
    bool save(QString *error, bool overwrite = false);
    bool cleanAndSave(const LayoutDocument::ConfirmDelete &confirm, QString *error, bool overwrite = false);
    // Why the last save was refused (FileRecord::Refusal::None when it was not).
    FileRecord::Refusal saveRefusal() const { return m_document->fileRecord().refused; }
    bool preview(LayoutPreview::Orientation orientation, QString *error);
    // The layout differs from its file (a new layout, until it is saved, does not
    // count: it has no file to differ from until then, and nothing in it yet).
    bool isModified() const { return m_open && !m_history.isClean(); }

    // The selection.
    int currentSlot() const { return m_current; }
    const TLayoutObject *current() const;
    bool selectionActive() const { return m_selectionActive; }
    int listIndex() const { return m_listIndex; }
    // Makes the object of the slot the current, selected one.
    void select(int slot);
    // Asked before another object (or none) becomes the selected one: the Tools
    // window applies what the user typed for the object it leaves. False keeps the
    // selection as it is (what was typed did not apply; the window has said why).
    void setLeaveCheck(std::function<bool()> check) { m_leaveCheck = std::move(check); }
    // A click on a row of the object list: the visible object on that row becomes
    // current, or none. False, and nothing changes, for the row already chosen.
    bool selectRow(int row);

    // The object a press at a canvas point takes: the click zones first, as they
    // lie above everything, then the layers from the top; -1 when none is there.
    int topmostAt(QPoint at) const;
    Zone zoneAt(QPoint at) const;
    static QRect boundsOf(const TLayoutObject &object);

    // A drag on the canvas: a press on the selected object (or on the object on
    // top there, which becomes selected) starts moving it, or resizing it from its
    // border; each move changes the object; the release makes the whole drag one
    // step. press() is false when nothing is there to drag.
    bool press(QPoint at);
    void dragTo(QPoint at);
    void release();
    bool dragging() const { return m_dragging; }
    bool resizing() const { return m_resizing; }

    // The arrow keys: moves the selected object; nudges of one object that follow
    // each other make one step.
    bool nudge(int dx, int dy);

    // Shows or hides an object as its Objects menu item does (the two lists
    // exclude each other), then selects it.
    void setShown(int slot, bool visible);
    // Show/Hide on a row of the object list.
    bool toggleRow(int row);
    // Moves the object of the chosen row one layer up (+1) or down (-1).
    bool moveLayer(int step);

    // Changes the selected object; one step named `step` and the object's name.
    // The change may fail part-way (a field that does not convert): what it did
    // stays and is one step all the same, and the message goes into *error.
    bool changeCurrent(const QString &step, const std::function<bool(TLayoutObject &, QString *)> &change,
                       QString *error = nullptr, const QString &mergeKey = {});
    // The Tools window's Apply and its tabs' own Apply buttons.
    bool apply(const PaletteFields &fields, QString *error);
    // A file copied into the layout folder and named by an attribute of the
    // selected object (a picture, a mask, a trajectory).
    void setFile(QString TLayoutObject::*member, const QString &name);

    // What the layout folder holds under a name, against a file to bring in.
    enum class FileThere
    {
        None,      // no file of that name (in any case)
        Same,      // that very file, or one with the same bytes
        Different, // another file: bringing the new one in replaces it
    };
    FileThere fileThere(const QString &source, const QString &name) const;
    // The first name like `name` that no file of the layout folder has:
    // "background-2.png", "background-3.png"...
    QString freeName(const QString &name) const;
    // Copies `source` into the layout folder as `name` (a bare name the front end
    // can look up) and, when `member` is given, names it in that attribute of the
    // selected object: one step. The file that had that name is kept for the step's
    // undo, and is put back when the layout is closed or replaced without saving
    // (see discardFolderChanges); a save makes the new file the layout's own.
    bool bringFile(const QString &source, const QString &name, QString TLayoutObject::*member,
                   QString *error);
    // The unsaved work is dropped: every file of the layout folder this session
    // changed since the layout was opened or saved is put back as it was then
    // (where the disk still holds what the session left there).
    void discardFolderChanges();
    // What the last undo, redo or discard could not put back in the layout folder,
    // one line a file; taking them empties the list.
    QStringList takeFolderProblems();

    // The unsaved work as a recovery copy for the store, for `tool` working in the
    // front-end folder `cabinet`; nothing when everything is saved.
    std::optional<RecoveryEntry> unsavedWork(const QString &tool, const QString &cabinet) const;
    // Opens the layout of a recovery copy, as unsaved work: its objects as they were
    // (the history starts anew), its file's record as it was read, and the files the
    // work had replaced still to put back should it be discarded.
    bool restore(const RecoveryEntry &entry, QString *error, QString *warning = nullptr);

    // The properties dialog: its changes show at once and make one step when it closes.
    void beginProperties();
    void setProperties(const LayoutSettings &settings);
    void endProperties();

    // The history.
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    QString undoText() const { return m_history.undoText(); }
    QString redoText() const { return m_history.redoText(); }
    bool undo();
    bool redo();

    // A trajectory drawn point by point on the canvas, as it will be saved.
    void startTrajectory();
    bool recordingTrajectory() const { return m_recording; }
    void addTrajectoryPoint(QPoint at);
    const QStringList &trajectoryPoints() const { return m_trajectoryPoints; }

Q_SIGNALS:
    // Another layout is open (Load, New): everything shown is shown anew.
    void documentReplaced();
    // The layout changed (an edit, an undo, a redo), or its history did. `before`
    // holds what the change touched as it was (the objects, and the layout-wide
    // settings when they may have changed), for the canvas to draw again only
    // what changed; it lives as long as the signal is being delivered.
    void changed(const LayoutState &before);
    // An undo or a redo put objects back as they were: every field shows them anew.
    void restored();
    // The history alone changed (a save, the properties dialog's closing): the
    // layout itself is drawn as it was.
    void historyChanged();
    // Another object became current, or none.
    void selectionChanged();

private:
    void replace(std::unique_ptr<LayoutDocument> document);
    // Runs `change` on the objects of `touched` and records it as one step when it changed
    // anything.
    bool record(const QString &text, std::span<const int> touched, bool withSettings, bool withObjectList,
                const std::function<bool(QString *)> &change, QString *error = nullptr,
                const QString &mergeKey = {});
    void followCurrentRow();
    QString stepText(QLatin1String key, const QString &objectName) const;

    QString m_startFolder;
    std::unique_ptr<LayoutDocument> m_document;
    LayoutHistory m_history;
    bool m_open = false;

    int m_current = -1;
    bool m_selectionActive = false;
    std::function<bool()> m_leaveCheck;
    // Whether the selection may move on to `slot` (see setLeaveCheck).
    bool mayLeaveFor(int slot);
    int m_listIndex = -1;

    bool m_dragging = false;
    bool m_resizing = false;
    QPoint m_grab;
    LayoutState m_dragBefore;

    std::optional<LayoutState> m_propertiesBefore;

    bool m_recording = false;
    QStringList m_trajectoryPoints;

    // A file of the layout folder the session changed since the layout was opened
    // or saved: what it held then, and what the session left there last.
    struct ChangedFile
    {
        FolderFile original;
        std::optional<QByteArray> left;
    };
    std::vector<ChangedFile> m_changedFiles;
    QStringList m_folderProblems;
    void fileLeft(const FolderFile &original, const std::optional<QByteArray> &left);
    void filesSettled(const std::vector<FolderFile> &files);
    void filesSaved();
};
