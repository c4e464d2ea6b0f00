/*
 * Holds the open layout document and turns each user gesture into edits recorded as history steps.
 * An edit takes a LayoutState snapshot of the touched objects before and after the change, pushes
 * a step only when the two differ, and emits changed() with the before snapshot. Selection
 * (current slot, list row, active flag) is kept in step with the objects' selected flags, and the
 * leave check is consulted before it moves. Files copied into the layout folder are tracked as
 * ChangedFile entries holding the original bytes and what the session last left there. Undo, redo,
 * save and discard update, forget or put back these files, and replace() discards them before
 * swapping documents.
 */
#include "layout/layoutsession.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "layout/layoutattributes.h"
#include "layout/layoutfile.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/paletteapply.h"
#include "layout/trajectory.h"

#include <array>
#include <numeric>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

// Every slot, for a step that may touch all objects.
constexpr std::array<int, LayoutSlots::Count> allSlots = [] {
    // Filled with 0 to Count-1, so a snapshot over allSlots covers each object exactly once.
    std::array<int, LayoutSlots::Count> touched{};
    std::iota(touched.begin(), touched.end(), 0);
    return touched;
}();

// The touched an Objects menu item changes: the two lists exclude each other.
std::vector<int> shownSlots(int slot)
{
    // Only list kinds widen the snapshot: showing one list may hide the other, so every slot of
    // either list kind is touched; any other kind gives just {slot}.
    const LayoutKind kind = LayoutSlots::at(slot).kind;
    if (kind != LayoutKind::TextList && kind != LayoutKind::PictureList)
        return {slot};
    std::vector<int> touched;
    for (int other = 0; other < LayoutSlots::Count; ++other) {
        const LayoutKind otherKind = LayoutSlots::at(other).kind;
        if (otherKind == LayoutKind::TextList || otherKind == LayoutKind::PictureList)
            touched.push_back(other);
    }
    return touched;
}

// The step that names a file in `member`.
QLatin1String stepOf(QString TLayoutObject::*member)
{
    // Compared by member pointer; any member other than these four falls through to the trajectory
    // step text.
    if (member == &TLayoutObject::imagefilename)
        return LayoutMessages::stepPicture;
    if (member == &TLayoutObject::selectionfilename)
        return LayoutMessages::stepSelectionPicture;
    if (member == &TLayoutObject::imagemaskfilename)
        return LayoutMessages::stepImageMask;
    if (member == &TLayoutObject::selectionmaskfilename)
        return LayoutMessages::stepSelectionMask;
    return LayoutMessages::stepTrajectory;
}

} // namespace

LayoutSession::LayoutSession(const QString &startFolder, QObject *parent)
    : QObject(parent), m_startFolder(startFolder), m_document(std::make_unique<LayoutDocument>())
{
}

LayoutSession::~LayoutSession() = default;

QString LayoutSession::filePath() const
{
    // Empty until load, newLayout or restore has gone through replace() and set m_open.
    return m_open ? m_document->layoutFilePath() : QString();
}

QString LayoutSession::resolutionRefusal(int value)
{
    // Accepts 1 to LargestResolution inclusive: 0, a negative value or 16385 is refused, and the
    // message carries both the value and the limit.
    if (value >= 1 && value <= LargestResolution)
        return {};
    return LayoutMessages::text(LayoutMessages::resolutionNotDrawn).arg(value).arg(LargestResolution);
}

const TLayoutObject *LayoutSession::current() const
{
    return m_current < 0 ? nullptr : &m_document->object(m_current);
}

void LayoutSession::replace(std::unique_ptr<LayoutDocument> document)
{
    // The work of the layout replaced was not saved (or it would have no files left
    // to put back): its folder goes back to what the layout's file knows.
    discardFolderChanges();
    // Taken from the old document before the move below destroys it; the preview file is removed
    // while the old document still exists.
    document->rememberUsedFiles(m_document->usedFiles());
    m_document->removePreviewFile();
    m_document = std::move(document);
    // Slot indexes, the drag and properties snapshots and the history all refer to the old
    // document, so each is reset here.
    m_open = true;
    m_current = -1;
    m_selectionActive = false;
    m_listIndex = -1;
    m_dragging = false;
    m_propertiesBefore.reset();
    m_history.clear();
    Q_EMIT documentReplaced();
}

bool LayoutSession::load(const QString &path, QString *error, QString *warning)
{
    // Built as a separate document so that a failure at any stage leaves the open layout
    // untouched.
    auto loaded = std::make_unique<LayoutDocument>();
    loaded->setLayoutFolder(QFileInfo(path).absolutePath());
    if (!loaded->LoadLayout(path, error, warning) || !loaded->BuildObjectsFromLines(error))
        return false;
    // The bounded-values message is appended after any earlier warning (such as the old-generation
    // one), with a blank line between them.
    if (const QString bounded = loaded->boundedValuesMessage(); warning && !bounded.isEmpty())
        *warning = warning->isEmpty() ? bounded : *warning + QStringLiteral("\n\n") + bounded;
    // Checked after the objects are built: a file whose resolution cannot be drawn fails here and
    // never replaces the open layout.
    for (int value : {loaded->resolutionX(), loaded->resolutionY()}) {
        const QString refusal = resolutionRefusal(value);
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
    }
    replace(std::move(loaded));
    return true;
}

bool LayoutSession::newLayout(const QString &folder, int resolutionX, int resolutionY, QString *error)
{
    // Resolutions are checked first, so a refusal creates nothing.
    for (int value : {resolutionX, resolutionY}) {
        const QString refusal = resolutionRefusal(value);
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
    }
    auto made = std::make_unique<LayoutDocument>();
    made->setLayoutFolder(folder);
    // What the folder holds as layout.cfg now is what a save of the new layout
    // replaces: a file that appears there meanwhile is asked about.
    FileRecord found;
    QByteArray bytes;
    // Only the FileRecord is kept; the bytes and any read failure are ignored, because later saves
    // compare against the record.
    TextFile::readBytes(made->layoutFilePath(), &bytes, nullptr, TextFile::maxFileBytes, &found);
    made->setFileRecord(found);
    made->setResolutionX(resolutionX);
    made->setResolutionY(resolutionY);
    made->CreateNewObjects();
    replace(std::move(made));
    return true;
}

bool LayoutSession::save(QString *error, bool overwrite)
{
    DiskFile::SaveRules rules;
    rules.overwrite = overwrite;
    // On failure nothing here changes: the history stays dirty and folder changes stay tracked, so
    // they can still be discarded.
    if (!m_document->Save(error, rules))
        return false;
    // Once written, the files brought in belong to the layout, so their tracking is dropped before
    // the history is marked clean.
    filesSaved();
    m_history.markClean();
    Q_EMIT historyChanged();
    return true;
}

bool LayoutSession::cleanAndSave(const LayoutDocument::ConfirmDelete &confirm, QString *error, bool overwrite)
{
    DiskFile::SaveRules rules;
    rules.overwrite = overwrite;
    if (!m_document->CleanAndSave(confirm, error, rules))
        return false;
    filesSaved();
    m_history.markClean();
    Q_EMIT historyChanged();
    return true;
}

bool LayoutSession::preview(LayoutPreview::Orientation orientation, QString *error)
{
    return m_document->Preview(orientation, m_startFolder, error);
}

bool LayoutSession::mayLeaveFor(int slot)
{
    // Leaving needs no question when the slot is already current, when nothing is current or when
    // no check is set; otherwise the check decides.
    return slot == m_current || m_current < 0 || !m_leaveCheck || m_leaveCheck();
}

void LayoutSession::select(int slot)
{
    if (!mayLeaveFor(slot))
        return;
    // The previous flag is cleared before the new one is set, so a select leaves at most these two
    // objects changed and exactly one flagged.
    if (TLayoutObject *previous = m_current < 0 ? nullptr : &m_document->object(m_current))
        previous->selected = false;
    m_current = slot;
    TLayoutObject &object = m_document->object(slot);
    object.selected = true;
    m_selectionActive = true;
    // The chosen list row follows the object's layer.
    m_listIndex = object.layer;
    Q_EMIT selectionChanged();
}

bool LayoutSession::selectRow(int row)
{
    // The leave check gets -1 because the new current object is only known after the scan below.
    if (row == m_listIndex || !m_open || !mayLeaveFor(-1))
        return false;
    m_listIndex = row;
    m_current = -1;
    m_selectionActive = false;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        TLayoutObject &object = m_document->object(slot);
        // Each visible object on the row is flagged; if several share the row, the last one
        // scanned becomes current.
        object.selected = object.visible && object.layer == row;
        if (object.selected) {
            m_current = slot;
            m_selectionActive = true;
        }
    }
    Q_EMIT selectionChanged();
    return true;
}

QRect LayoutSession::boundsOf(const TLayoutObject &object)
{
    const LayoutRect bounds = object.GetBounds();
    // Layout bounds exclude right and bottom while QRect corners are inclusive: left 10 and right
    // 20 give x 10 to 19, width 10.
    return QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right - 1, bounds.bottom - 1));
}

int LayoutSession::topmostAt(QPoint at) const
{
    const auto under = [&](int slot) {
        const TLayoutObject &object = m_document->object(slot);
        return object.visible && boundsOf(object).contains(at);
    };
    // Click zones are drawn over everything, the last one on top; then the layers.
    for (int slot = LayoutSlots::Count - 1; slot >= 0; --slot) {
        // Scanned from the highest slot down, so the last click zone wins where zones overlap.
        if (LayoutSlots::at(slot).kind == LayoutKind::ClickZone && under(slot))
            return slot;
    }
    // Layers are scanned from the top down; a negative slot for a layer is skipped.
    for (int layer = LayoutSlots::Count - 1; layer >= 0; --layer) {
        const int slot = m_document->slotOnLayer(layer);
        if (slot >= 0 && under(slot))
            return slot;
    }
    return -1;
}

LayoutSession::Zone LayoutSession::zoneAt(QPoint at) const
{
    const TLayoutObject *object = current();
    if (!object || !m_selectionActive)
        return Zone::Outside;
    const QRect bounds = boundsOf(*object);
    // Inside is the bounds shrunk by SmallestSide on each side, and the ring left over is Border:
    // for x 0 to 99, x 5 to 94 is Inside, while x 0 to 4 and 95 to 99 are Border.
    if (bounds.adjusted(SmallestSide, SmallestSide, -SmallestSide, -SmallestSide).contains(at))
        return Zone::Inside;
    return bounds.contains(at) ? Zone::Border : Zone::Outside;
}

bool LayoutSession::press(QPoint at)
{
    if (!m_open)
        return false;
    // A press inside or on the border of the selected object keeps the selection; only a press
    // elsewhere looks for another object.
    if (zoneAt(at) == Zone::Outside) {
        // Elsewhere, the press takes the object the designer sees there.
        const int slot = topmostAt(at);
        // No drag starts when nothing is under the point or the leave check refuses.
        if (slot < 0 || !mayLeaveFor(slot))
            return false;
        select(slot);
    }
    const TLayoutObject &object = m_document->object(m_current);
    m_dragging = true;
    // The zone is computed again after a possible select, so a press on the border of a newly
    // taken object resizes that object.
    m_resizing = zoneAt(at) == Zone::Border;
    // m_grab is the offset from the object's top-left corner to the press point, computed in
    // qint64 and then bounded; dragTo subtracts it so the object stays under the same point.
    m_grab = QPoint(LayoutAttributes::bounded(qint64(at.x()) - object.left),
                    LayoutAttributes::bounded(qint64(at.y()) - object.top));
    const int slot = m_current;
    // The before snapshot covers only the dragged object; release() compares against it.
    m_dragBefore = LayoutState::of(*m_document, std::span(&slot, 1), false, false);
    return true;
}

void LayoutSession::dragTo(QPoint at)
{
    if (!m_dragging || m_current < 0)
        return;
    TLayoutObject &object = m_document->object(m_current);
    // A drag, like every edit, keeps the numbers within what a layout holds.
    if (m_resizing) {
        // The size runs from the object's edge to the pointer and never goes below SmallestSide:
        // left 100 and pointer x 103 give width 5, not 3.
        object.width =
            LayoutAttributes::bounded(std::max<qint64>(SmallestSide, qint64(at.x()) - object.left));
        object.height =
            LayoutAttributes::bounded(std::max<qint64>(SmallestSide, qint64(at.y()) - object.top));
    } else {
        object.left = LayoutAttributes::bounded(qint64(at.x()) - m_grab.x());
        object.top = LayoutAttributes::bounded(qint64(at.y()) - m_grab.y());
    }
}

void LayoutSession::release()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const int slot = m_current;
    LayoutState after = LayoutState::of(*m_document, std::span(&slot, 1), false, false);
    // A press and release without motion leaves equal snapshots, so no step is pushed, but
    // changed() is still emitted.
    if (!(after == m_dragBefore)) {
        const QString name = m_document->object(slot).name;
        m_history.push({stepText(m_resizing ? LayoutMessages::stepResize : LayoutMessages::stepMove, name),
                        {},
                        m_dragBefore,
                        std::move(after)});
    }
    Q_EMIT changed(m_dragBefore);
}

bool LayoutSession::nudge(int dx, int dy)
{
    // Nothing moves without a current visible object, or while a drag is in progress.
    if (!m_open || m_current < 0 || m_dragging || !m_document->object(m_current).visible)
        return false;
    const int slot = m_current;
    // The merge key names the slot, so successive nudges of the same object carry the same key.
    return record(
        stepText(LayoutMessages::stepMove, m_document->object(slot).name), std::span(&slot, 1), false, false,
        [&](QString *) {
            TLayoutObject &object = m_document->object(slot);
            object.left = LayoutAttributes::bounded(qint64(object.left) + dx);
            object.top = LayoutAttributes::bounded(qint64(object.top) + dy);
            return true;
        },
        nullptr, QStringLiteral("nudge %1").arg(slot));
}

void LayoutSession::setShown(int slot, bool visible)
{
    if (!mayLeaveFor(slot))
        return;
    // Snapshots every slot that setShown may change, not only the clicked one.
    const std::vector<int> touched = shownSlots(slot);
    record(stepText(visible ? LayoutMessages::stepShow : LayoutMessages::stepHide,
                    m_document->object(slot).name),
           touched, false, false, [&](QString *) {
               m_document->setShown(slot, visible);
               return true;
           });
    // Selected after the step is recorded, even when it was just hidden; select asks the leave
    // check again.
    select(slot);
}

bool LayoutSession::toggleRow(int row)
{
    // An out-of-range row yields an empty name from value(), and the call fails whenever find
    // gives a negative slot.
    const int slot = LayoutSlots::find(m_document->objectList().value(row));
    if (!m_open || slot < 0)
        return false;
    setShown(slot, !m_document->object(slot).visible);
    return true;
}

bool LayoutSession::moveLayer(int step)
{
    const int row = m_listIndex;
    const int slot = LayoutSlots::find(m_document->objectList().value(row));
    const int count = int(m_document->objectList().size());
    // The target row must exist: with 5 rows, row 4 and step +1 give 5 and are refused, and a
    // chosen row of -1 names no slot.
    if (!m_open || slot < 0 || row + step < 0 || row + step >= count)
        return false;
    // The neighbour row may name no slot; then only the moving object is snapshotted, together
    // with the object list because rows swap.
    const int other = LayoutSlots::find(m_document->objectList().value(row + step));
    std::vector<int> touched{slot};
    if (other >= 0)
        touched.push_back(other);
    record(stepText(step > 0 ? LayoutMessages::stepRaise : LayoutMessages::stepLower,
                    m_document->object(slot).name),
           touched, false, true, [&](QString *) { return m_document->swapRows(row, row + step); });
    // The row moves with its object, and stays the chosen row.
    m_listIndex = row + step;
    Q_EMIT selectionChanged();
    return true;
}

bool LayoutSession::changeCurrent(const QString &step,
                                  const std::function<bool(TLayoutObject &, QString *)> &change,
                                  QString *error, const QString &mergeKey)
{
    if (m_current < 0)
        return false;
    const int slot = m_current;
    TLayoutObject &object = m_document->object(slot);
    // An empty key makes stepText return the text alone, since the caller's step word is already
    // joined to the name here.
    return record(
        stepText(QLatin1String(), step + QLatin1Char(' ') + object.name), std::span(&slot, 1), false, false,
        [&](QString *why) { return change(object, why); }, error, mergeKey);
}

bool LayoutSession::apply(const PaletteFields &fields, QString *error)
{
    return changeCurrent(
        LayoutMessages::text(LayoutMessages::stepApply),
        [&](TLayoutObject &object, QString *why) { return PaletteApply::apply(object, fields, why); }, error);
}

void LayoutSession::setFile(QString TLayoutObject::*member, const QString &name)
{
    changeCurrent(LayoutMessages::text(stepOf(member)), [&](TLayoutObject &object, QString *) {
        object.*member = name;
        return true;
    });
}

void LayoutSession::beginProperties()
{
    // Snapshot of every object plus the layout settings, taken when the dialog opens;
    // endProperties compares against it.
    m_propertiesBefore = LayoutState::of(*m_document, allSlots, true, false);
}

void LayoutSession::setProperties(const LayoutSettings &settings)
{
    // Each live change emits its own before snapshot for redrawing, but pushes no step.
    const LayoutState before = LayoutState::of(*m_document, allSlots, true, false);
    m_document->setSettings(settings);
    Q_EMIT changed(before);
}

void LayoutSession::endProperties()
{
    // Without a beginProperties there is nothing to compare, so neither a step nor a signal
    // follows.
    if (!m_propertiesBefore)
        return;
    // Every object draws with the layout's transparent colour once the dialog closes.
    m_document->setSettings(m_document->settings());
    LayoutState after = LayoutState::of(*m_document, allSlots, true, false);
    // The whole dialog session becomes a single step, and only when something differs.
    if (!(after == *m_propertiesBefore)) {
        m_history.push({LayoutMessages::text(LayoutMessages::stepProperties),
                        {},
                        std::move(*m_propertiesBefore),
                        std::move(after)});
    }
    m_propertiesBefore.reset();
    // Each change of the dialog was shown as it was made.
    Q_EMIT historyChanged();
}

bool LayoutSession::record(const QString &text, std::span<const int> touched, bool withSettings,
                           bool withObjectList, const std::function<bool(QString *)> &change, QString *error,
                           const QString &mergeKey)
{
    // A step is pushed only when the snapshots differ, but changed() is emitted and change's
    // result returned either way, so a change that fails part-way after altering fields still
    // becomes a step.
    const LayoutState before = LayoutState::of(*m_document, touched, withSettings, withObjectList);
    const bool done = change(error);
    LayoutState after = LayoutState::of(*m_document, touched, withSettings, withObjectList);
    if (!(after == before))
        m_history.push({text, mergeKey, before, std::move(after)});
    Q_EMIT changed(before);
    return done;
}

bool LayoutSession::undo()
{
    // Refused during a drag; otherwise the history restores the document and adds each folder file
    // it could not put back to m_folderProblems.
    const LayoutHistory::Step *step = m_dragging ? nullptr : m_history.undo(*m_document, &m_folderProblems);
    if (!step)
        return false;
    // After an undo the step's before files are what the folder holds, so the change records are
    // brought in line with them; redo uses the after files.
    filesSettled(step->before.files);
    followCurrentRow();
    // changed() gets the state being left, so the canvas redraws what differs from it.
    Q_EMIT changed(step->after);
    Q_EMIT restored();
    return true;
}

bool LayoutSession::redo()
{
    const LayoutHistory::Step *step = m_dragging ? nullptr : m_history.redo(*m_document, &m_folderProblems);
    if (!step)
        return false;
    filesSettled(step->after.files);
    followCurrentRow();
    Q_EMIT changed(step->before);
    Q_EMIT restored();
    return true;
}

void LayoutSession::followCurrentRow()
{
    // A layer step undone moves the object back: its row goes with it.
    if (const TLayoutObject *object = current())
        m_listIndex = object->layer;
}

QString LayoutSession::stepText(QLatin1String key, const QString &objectName) const
{
    // An empty key yields the name alone; otherwise the translated key and the name, separated by
    // a space.
    if (key.isEmpty())
        return objectName;
    return LayoutMessages::text(key) + QLatin1Char(' ') + objectName;
}

void LayoutSession::startTrajectory()
{
    m_recording = true;
    // Starting again discards any earlier points and begins with a fresh header.
    m_trajectoryPoints = {Trajectory::drawnHeader()};
}

void LayoutSession::addTrajectoryPoint(QPoint at)
{
    // Points arriving while not recording are ignored.
    if (m_recording)
        m_trajectoryPoints.append(Trajectory::drawnPoint(at.x(), at.y()));
}

namespace {

// The file of the layout folder called `name` in any case, and what it holds (none
// when there is none); false when it is there but cannot be read.
bool folderFile(const QString &folder, const QString &name, QString *path, std::optional<QByteArray> *bytes,
                FileRecord *record = nullptr, QString *error = nullptr)
{
    *path = FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name));
    QByteArray read;
    FileRecord seen;
    // A failed read of a file that is missing still counts as success with no bytes; a failed read
    // of a file that is present makes the result false.
    const bool whole = TextFile::readBytes(*path, &read, error, TextFile::maxFileBytes, &seen);
    *bytes = whole ? std::optional<QByteArray>(std::move(read)) : std::nullopt;
    if (record)
        *record = seen;
    return whole || seen.missing();
}

} // namespace

LayoutSession::FileThere LayoutSession::fileThere(const QString &source, const QString &name) const
{
    // An unsafe name reports None, since such a name is refused before any copy.
    if (!SafeName::isSafe(name))
        return FileThere::None; // refused when brought in
    QString path;
    std::optional<QByteArray> there;
    const bool readable = folderFile(m_document->layoutFolder(), name, &path, &there);
    // Readable and absent means no file; unreadable also leaves there empty and is treated as
    // Different.
    if (readable && !there)
        return FileThere::None;
    if (!there)
        return FileThere::Different; // there, but not readable: never written over unasked
    // Equal canonical paths mean the source is the folder's own file.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
        return FileThere::Same;
    QByteArray chosen;
    // A source that cannot be read compares as Different.
    if (TextFile::readBytes(source, &chosen, nullptr) && chosen == *there)
        return FileThere::Same;
    return FileThere::Different;
}

QString LayoutSession::freeName(const QString &name) const
{
    const QFileInfo parts(name);
    const QString stem = parts.completeBaseName();
    const QString suffix = parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix();
    // Counts up from 2 with no limit: for "a.tar.gz" the stem is "a.tar", so it tries
    // "a.tar-2.gz", "a.tar-3.gz" and so on.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
        const QString path =
            FrontEndPath::findCaseInsensitive(FrontEndPath::join(m_document->layoutFolder(), candidate));
        // isSymLink also rejects a link whose target is gone, for which exists() is false.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return candidate;
    }
}

bool LayoutSession::bringFile(const QString &source, const QString &name, QString TLayoutObject::*member,
                              QString *error)
{
    const QString folder = m_document->layoutFolder();
    QString why;
    if (!SafeName::isSafe(name, &why)) {
        if (error)
            *error = CommonMessages::text(CommonMessages::copyNameRefused)
                         .arg(ShownText::cut(name), QDir::toNativeSeparators(folder), why);
        return false;
    }
    QByteArray bytes;
    // The source is read in full before anything in the folder is touched.
    if (!TextFile::readBytes(source, &bytes, &why)) {
        if (error)
            *error = CommonMessages::text(CommonMessages::copyNotRead).arg(why);
        return false;
    }
    QString path;
    std::optional<QByteArray> there;
    FileRecord record;
    if (!folderFile(folder, name, &path, &there, &record, error))
        return false; // a file of that name that cannot be read is never written over
    // The name as the folder spells it, for the front end finds it in any case.
    const FolderFile before{there ? QFileInfo(path).fileName() : name, there};
    // The write is skipped when the folder already holds these bytes; an absent file never equals
    // the bytes, so it is always written.
    if (there != bytes && !TextFile::writeBytes(path, bytes, error, &record))
        return false;
    const FolderFile after{before.name, bytes};
    // Tracked at once; a later copy to the same name keeps the first original and only updates
    // what was left.
    fileLeft(before, after.bytes);

    // Without a member no object changes, and the step holds only the file.
    const int slot = member ? m_current : -1;
    const std::vector<int> touched = slot >= 0 ? std::vector<int>{slot} : std::vector<int>{};
    LayoutState was = LayoutState::of(*m_document, touched, false, false);
    if (slot >= 0)
        m_document->object(slot).*member = name;
    LayoutState now = LayoutState::of(*m_document, touched, false, false);
    // Files enter the snapshots only when their content changed, so copying identical bytes under
    // an unchanged attribute pushes no step.
    if (before.bytes != after.bytes) {
        was.files.push_back(before);
        now.files.push_back(after);
    }
    if (!(was == now)) {
        QLatin1String step = LayoutMessages::stepFile;
        if (member)
            step = stepOf(member);
        const QString object = slot >= 0 ? m_document->object(slot).name : before.name;
        m_history.push({stepText(step, object), {}, was, std::move(now)});
    }
    Q_EMIT changed(was);
    return true;
}

void LayoutSession::fileLeft(const FolderFile &original, const std::optional<QByteArray> &left)
{
    for (ChangedFile &changed : m_changedFiles) {
        // Names compare without regard to case, as the folder lookup does; the first original for
        // a name is kept.
        if (changed.original.name.compare(original.name, Qt::CaseInsensitive) == 0) {
            changed.left = left;
            return;
        }
    }
    m_changedFiles.push_back({original, left});
}

void LayoutSession::filesSettled(const std::vector<FolderFile> &files)
{
    // An undo or a redo put these files back: they are what the session left
    // there last. A file someone else changed meanwhile was left alone, and stays
    // theirs: no discard writes over it either.
    for (const FolderFile &file : files) {
        QString path;
        std::optional<QByteArray> now;
        // Skipped when the file cannot be read or holds other bytes than the step put back; its
        // record then keeps the earlier content as left.
        if (!folderFile(m_document->layoutFolder(), file.name, &path, &now) || now != file.bytes)
            continue;
        for (ChangedFile &changed : m_changedFiles) {
            if (changed.original.name.compare(file.name, Qt::CaseInsensitive) == 0)
                changed.left = now;
        }
    }
}

void LayoutSession::filesSaved()
{
    // After a save the folder's contents are the layout's own, so nothing is left to put back.
    m_changedFiles.clear();
    m_history.forgetFiles();
}

void LayoutSession::discardFolderChanges()
{
    std::vector<FolderFile> left;
    std::vector<FolderFile> originals;
    // Each tracked file is handed over with both what the session last left and its original;
    // anything that cannot be put back is added to m_folderProblems.
    for (const ChangedFile &changed : std::as_const(m_changedFiles)) {
        left.push_back({changed.original.name, changed.left});
        originals.push_back(changed.original);
    }
    putFolderFiles(m_document->layoutFolder(), left, originals, &m_folderProblems);
    m_changedFiles.clear();
    m_history.forgetFiles();
}

QStringList LayoutSession::takeFolderProblems()
{
    return std::exchange(m_folderProblems, {});
}

std::optional<RecoveryEntry> LayoutSession::unsavedWork(const QString &tool, const QString &cabinet) const
{
    // A clean layout gives nothing to recover.
    if (!isModified())
        return std::nullopt;
    RecoveryEntry entry;
    QString error;
    if (!m_document->fileBytes(&entry.bytes, &error))
        return std::nullopt; // a layout that cannot be written cannot be kept either
    entry.tool = tool;
    entry.cabinet = cabinet;
    entry.document = m_document->layoutFilePath();
    entry.saved = QDateTime::currentDateTimeUtc();
    entry.base = m_document->fileRecord();
    for (const ChangedFile &changed : m_changedFiles) {
        RecoveryEntry::File file;
        file.path = FrontEndPath::join(m_document->layoutFolder(), changed.original.name);
        // A file that did not exist is stored with existed false and empty bytes; what the session
        // left travels only as a SHA-1 hash.
        file.existed = changed.original.bytes.has_value();
        file.bytes = changed.original.bytes.value_or(QByteArray());
        if (changed.left)
            file.leftHash = QCryptographicHash::hash(*changed.left, QCryptographicHash::Sha1);
        entry.replaced.append(file);
    }
    return entry;
}

bool LayoutSession::restore(const RecoveryEntry &entry, QString *error, QString *warning)
{
    auto restored = std::make_unique<LayoutDocument>();
    restored->setLayoutFolder(QFileInfo(entry.document).absolutePath());
    // The generation is passed to decodeLines by pointer and then handed to the document along
    // with the lines.
    int generation = 2;
    restored->takeLoadedLines(LayoutFile::decodeLines(entry.bytes, &generation), generation);
    // The scripts come from the folder on disk, not from the recovery copy.
    restored->readScript();
    if (!restored->BuildObjectsFromLines(error))
        return false;
    for (int value : {restored->resolutionX(), restored->resolutionY()}) {
        const QString refusal = resolutionRefusal(value);
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
    }
    if (warning)
        *warning = restored->boundedValuesMessage();
    restored->setFileRecord(RecoveryStore::recordFor(entry));
    replace(std::move(restored));
    // The files the work had replaced are still to put back, should it be discarded.
    for (const RecoveryEntry::File &file : entry.replaced) {
        const FolderFile original{QFileInfo(file.path).fileName(),
                                  file.existed ? std::optional<QByteArray>(file.bytes) : std::nullopt};
        QString path;
        std::optional<QByteArray> now;
        // What the folder holds now becomes left; a file that cannot be read gives no bytes, and
        // the result is not checked.
        folderFile(m_document->layoutFolder(), original.name, &path, &now);
        m_changedFiles.push_back({original, now});
    }
    // Marked unsaved after replace() has cleared the history, so the restored layout counts as
    // modified.
    m_history.markUnsaved();
    Q_EMIT historyChanged();
    return true;
}
