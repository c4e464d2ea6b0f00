/*
 * Holds one layout: a fixed vector with one object per slot plus the document's resolution,
 * transparent colour and control type. Loading is two steps: LoadLayout or takeLoadedLines stores
 * the raw lines and their generation, then BuildObjectsFromLines turns each "name_key=value" line
 * into object attributes through the LayoutAttributes table. The object list (one row per layer)
 * and the objects' layers are kept in step: RebuildObjectList places objects in rows by layer,
 * LayersFromObjectList writes row numbers back as layers. Every save, clean or preview goes
 * through WriteLayout, which also records the files the objects use so that cleaning spares them.
 */
#include "layout/layoutdocument.h"

#include "common/frontendpath.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "layout/fixedfiles.h"
#include "layout/layoutattributes.h"
#include "layout/layoutfile.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"

#include <algorithm>
#include <numeric>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Joins with FrontEndPath and turns separators native, for paths shown to the user.
QString nativePath(const QString &folder, const QString &fileName)
{
    return QDir::toNativeSeparators(FrontEndPath::join(folder, fileName));
}

} // namespace

LayoutDocument::LayoutDocument()
{
    // Objects come first, since the list rebuild reads their names and layers.
    createObjects();
    RebuildObjectList();
}

LayoutDocument::~LayoutDocument() = default;

TLayoutObject &LayoutDocument::object(int slot)
{
    // at() throws std::out_of_range for a slot outside the vector instead of reading past it.
    return m_objects.at(size_t(slot));
}

const TLayoutObject &LayoutDocument::object(int slot) const
{
    return m_objects.at(size_t(slot));
}

LayoutSettings LayoutDocument::settings() const
{
    return {m_resolutionX, m_resolutionY, m_transparentColor, m_controlType};
}

void LayoutDocument::setSettings(const LayoutSettings &settings)
{
    m_resolutionX = settings.resolutionX;
    m_resolutionY = settings.resolutionY;
    m_transparentColor = settings.transparentColor;
    m_controlType = settings.controlType;
    // Every object carries its own copy of the transparent colour, so a change must reach each
    // one.
    for (TLayoutObject &object : m_objects)
        object.transparentcolor = m_transparentColor;
}

QString LayoutDocument::layoutFilePath() const
{
    return FrontEndPath::join(m_layoutFolder, QStringLiteral("layout.cfg"));
}

QString LayoutDocument::undefinedRow()
{
    return QStringLiteral("[UNDEF]");
}

QString LayoutDocument::oldGenerationMessage()
{
    return QStringLiteral("You attempt to load a layout old generation.(ZorbitFE 0.15 or below)\n"
                          " The result is not warranty.\n"
                          "In the best case you will have to change font for ListText object , in the worst "
                          "nothing will appear.\n"
                          "If you save the layout it will be saved as a new generation layout loadable only "
                          "with ZorbitFE 0.16 or above.");
}

void LayoutDocument::createObjects()
{
    // Each slot gets a fresh object with its kind's name, per-game flag, selection flag and
    // load-time layer; other members keep TLayoutObject's defaults until lines or CreateNewObjects
    // set them.
    m_objects.assign(LayoutSlots::Count, TLayoutObject());
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const LayoutSlot &kind = LayoutSlots::at(slot);
        TLayoutObject &object = m_objects[size_t(slot)];
        object.name = QLatin1String(kind.name);
        object.dynamik = kind.dynamik;
        object.hasSelection = kind.hasSelection;
        object.layer = kind.loadLayer;
        object.transparentcolor = 0;
    }
}

bool LayoutDocument::LoadLayout(const QString &path, QString *error, QString *warning)
{
    QStringList lines;
    // Stays 1 unless readLines reports a newer generation; 1 brings the old-generation warning.
    int generation = 1;
    if (!LayoutFile::readLines(path, &lines, &generation, error, &m_record))
        return false;
    // Only stores the lines: objects are not rebuilt until BuildObjectsFromLines runs afterwards.
    takeLoadedLines(lines, generation);
    m_loadedPath = path;
    if (warning)
        *warning = generation == 1 ? oldGenerationMessage() : QString();
    // The script is read beside the loaded file, not from m_layoutFolder as readScript does.
    m_scriptRead = LayoutScript::read(QFileInfo(path).absolutePath(), &m_script);
    return true;
}

void LayoutDocument::takeLoadedLines(const QStringList &lines, int generation)
{
    m_loadedLines = lines;
    m_generation = generation;
}

void LayoutDocument::readScript()
{
    m_scriptRead = LayoutScript::read(m_layoutFolder, &m_script);
}

bool LayoutDocument::fileBytes(QByteArray *bytes, QString *error) const
{
    // Encodes in memory the same lines a save writes.
    return LayoutFile::encode(layoutLines(), bytes, error, layoutFilePath());
}

bool LayoutDocument::BuildObjectsFromLines(QString *error)
{
    // Starts from fresh objects and forgets earlier clamp reports, so building again gives the
    // same result.
    createObjects();
    m_boundedValues.clear();

    // Thousands of lines, each naming one object and one attribute: names, keys and
    // numbers are read in place, and only a value kept as text is copied.
    bool built = true;
    const LayoutAttribute *previous = nullptr;
    // The loop stops at the first value that fails to convert; a line without "=" is skipped.
    for (qsizetype n = 0; n < m_loadedLines.size() && built; ++n) {
        const QString &line = m_loadedLines.at(n);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue; // holds no setting
        // "Layout_ResolutionX=640" gives head "Layout_ResolutionX", name "layout", key
        // "resolutionx" and given "640". With no underscore, underscore is -1: the name is empty
        // and mid(0) makes the whole head the key, as in "RESOLUTIONX=640".
        const QStringView head = QStringView(line).left(equals);
        const qsizetype underscore = head.indexOf(QLatin1Char('_'));
        const LowerCaseName lowerName(underscore < 0 ? QStringView() : head.left(underscore));
        const LowerCaseName lowerKey(head.mid(underscore + 1));
        QStringView name = lowerName.text();
        QStringView key = lowerKey.text();
        QStringView given = QStringView(line).mid(equals + 1);
        // Scroll texts show their text as typed; everything else reads in lower case.
        QString value;
        bool valueMade = false;
        // Copies the value at most once per line: "defaultext" keeps its case, every other value
        // is lowered. Clearing valueMade makes it copy again after given changes.
        auto text = [&]() -> const QString & {
            if (!valueMade) {
                value = key == u"defaultext" ? given.toString() : given.toString().toLower();
                valueMade = true;
            }
            return value;
        };

        QString why;
        // A number enters the layout within the editor's limit (colours apart), so
        // that no later sum of the canvas or of an edit can overflow; the user is
        // told which values a save will write otherwise.
        auto number = [&](int *target, bool bound) {
            int read = 0;
            if (LayoutAttributes::toInteger(given, &read, nullptr)) {
                *target = bound ? LayoutAttributes::bounded(read) : read;
                if (*target != read)
                    m_boundedValues.append(
                        QStringLiteral("%1=%2 (line %3)")
                            .arg(ShownText::cut(head), ShownText::cut(given), QString::number(n + 1)));
                return true;
            }
            // The message shows the value as the layout read it.
            LayoutAttributes::toInteger(text(), target, &why);
            return false;
        };
        // Sets one attribute of one slot's object; an unknown key is skipped and still counts as
        // success. previous only moves on a hit, so the next line's shortcut tries the row after
        // the last known key.
        auto apply = [&](int slot) {
            TLayoutObject &target = object(slot);
            // Old layouts have no picture lines: each kind used its fixed picture. It is
            // kept in lower case like every file name read from a layout, so that it
            // reads back the same.
            if (m_generation == 1)
                target.imagefilename = QString::fromLatin1(LayoutSlots::at(slot).oldPicture).toLower();
            const LayoutAttribute *attribute = LayoutAttributes::find(key, previous);
            if (!attribute)
                return true;
            previous = attribute;
            // Int members go through number, clamped unless the row is a Colour.
            if (const auto member = std::get_if<int TLayoutObject::*>(&attribute->member))
                return number(&(target.**member), LayoutAttributes::isBounded(*attribute));
            // Switches as the tools write them, read at once; any other spelling by its rule.
            if (const auto member = std::get_if<bool TLayoutObject::*>(&attribute->member);
                member && (given == u"0" || given == u"-1")) {
                // Exact "0" and "-1" are stored without a copy; other spellings, such as "yes" for
                // visible or "true", go to setValue.
                target.**member = given == u"-1";
                return true;
            }
            // Text, file and the remaining switch spellings take the lowered value (raw for
            // defaultext).
            return LayoutAttributes::setValue(target, *attribute, text(), &why);
        };

        // The slot comes from the name as written, before the background branch may rename it.
        const int slot = LayoutSlots::find(name);
        // Slots before the background take their line here; slots after it take it at the end, and
        // only when the background branch did not take the line.
        if (slot >= 0 && slot < LayoutSlots::BackgroundSlot)
            built = apply(slot);

        bool background = false;
        // "layout" and "background" lines, and any line whose key is resolutionx or resolutiony,
        // go to the background object under the name "layout".
        if (built &&
            (name == u"layout" || name == u"background" || key == u"resolutionx" || key == u"resolutiony")) {
            background = true;
            name = u"layout";
            // An old "foreground=yes" becomes layer 10 and any other value layer 0; given now
            // views that literal, and valueMade is cleared so text() reads it.
            if (key == u"foreground") {
                key = u"layer";
                given = text() == u"yes" ? u"10" : u"0";
                valueMade = false;
            }
            // Generation 1 names the background's size resolutionx and resolutiony; renamed here,
            // those lines also never reach m_resolutionX or m_resolutionY below.
            if (m_generation == 1 && key == u"resolutionx")
                key = u"width";
            else if (m_generation == 1 && key == u"resolutiony")
                key = u"height";
            built = apply(LayoutSlots::BackgroundSlot);
        }

        // Document settings: the resolution is clamped, the transparent colour is a bit pattern
        // left unbounded, and "Control_type" lines are caught by their name "control".
        if (built && key == u"resolutionx")
            built = number(&m_resolutionX, true);
        else if (built && key == u"resolutiony")
            built = number(&m_resolutionY, true);
        else if (built && key == u"color")
            built = number(&m_transparentColor, false);
        if (built && name == u"control")
            built = number(&m_controlType, true);

        if (built && slot > LayoutSlots::BackgroundSlot && !background)
            built = apply(slot);

        // The message names the file, the 1-based line and the shortened head, then the reason why
        // holds.
        if (!built && error)
            *error = WholeNumber::place(m_loadedPath, int(n + 1), ShownText::cut(head)) +
                     QStringLiteral(": ") + why + QLatin1Char('.');
    }

    // Even a build stopped by a bad value leaves every object its own layer, so the
    // object list and the canvas stay usable.
    for (TLayoutObject &object : m_objects)
        object.transparentcolor = m_transparentColor;
    // Layers read from the file may collide or run past the rows; the rebuild gives each object
    // its own row and writes that row back as its layer.
    RebuildObjectList();
    return built;
}

QString LayoutDocument::boundedValuesMessage() const
{
    if (m_boundedValues.isEmpty())
        return {};
    // With 8 clamped values, five are named and one more part reports the other 3.
    constexpr qsizetype named = 5;
    QStringList shown = m_boundedValues.mid(0, named);
    if (m_boundedValues.size() > named)
        shown.append(LayoutMessages::text(LayoutMessages::numbersMore).arg(m_boundedValues.size() - named));
    return LayoutMessages::text(LayoutMessages::numbersBounded)
        .arg(ShownText::cut(QDir::toNativeSeparators(m_loadedPath), 120),
             QString::number(-LayoutAttributes::NumberLimit), QString::number(LayoutAttributes::NumberLimit),
             shown.join(QStringLiteral(", ")));
}

QStringList LayoutDocument::layoutLines() const
{
    // The tag line and the document-wide settings come first, in fixed capitals; then every
    // object's attributes in slot order.
    QStringList lines{LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=%1").arg(m_resolutionX),
                      QStringLiteral("RESOLUTIONY=%1").arg(m_resolutionY),
                      QStringLiteral("Transparent_color=%1").arg(m_transparentColor),
                      QStringLiteral("Control_type=%1").arg(m_controlType)};
    // Room for every object writing every attribute; only a capacity hint.
    lines.reserve(lines.size() + qsizetype(m_objects.size() * LayoutAttributes::all().size()));
    for (const TLayoutObject &object : m_objects)
        object.SaveToLines(lines);
    return lines;
}

bool LayoutDocument::WriteLayout(const QString &target, QString *error, FileRecord *record,
                                 const DiskFile::SaveRules &rules)
{
    const QStringList lines = layoutLines();
    QStringList used;
    // Every file an object names, lowered, plus layout.cfg itself joins m_usedFiles; the list is
    // appended to here and not reset, so a file named at an earlier save stays spared too.
    for (const TLayoutObject &object : m_objects) {
        for (const QString &file : {object.imagefilename, object.selectionfilename, object.imagemaskfilename,
                                    object.selectionmaskfilename, object.trajectoryFile}) {
            if (!file.isEmpty())
                used.append(file.toLower());
        }
    }
    used.append(QStringLiteral("layout.cfg"));
    for (const QString &file : std::as_const(used)) {
        if (!m_usedFiles.contains(file))
            m_usedFiles.append(file);
    }

    // A failed write returns before any file is deleted.
    if (!LayoutFile::writeLines(target, lines, error, record, rules))
        return false;
    // Cleaning comes after the write, so that a layout that could not be saved
    // never loses a file.
    if (m_cleaning)
        cleanFolder(QFileInfo(target).absolutePath());
    return true;
}

void LayoutDocument::cleanFolder(const QString &folder)
{
    const QStringList files = FrontEndPath::listFiles(folder, QStringLiteral("*"));
    for (const QString &file : files) {
        // A file survives when the fixed table keeps it or a used name matches it without regard
        // to case.
        if (FixedFiles::keptByCleaning(file) || m_usedFiles.contains(file, Qt::CaseInsensitive))
            continue;
        const QString path = nativePath(folder, file);
        // Without a confirmation callback nothing is deleted; each deletion needs a yes for that
        // file's native path.
        if (m_confirmDelete &&
            m_confirmDelete(QStringLiteral("The  file ") + path + QStringLiteral(" will be deleted .")))
            QFile::remove(FrontEndPath::join(folder, file)); // a file that stays is no harm
    }
}

void LayoutDocument::CreateNewObjects()
{
    createObjects();
    // New objects are staggered 20 pixels apart diagonally, e.g. slot 3 at (60, 60), each 100 by
    // 100 on a layer equal to its slot.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const LayoutKind kind = LayoutSlots::at(slot).kind;
        TLayoutObject &object = m_objects[size_t(slot)];
        object.top = object.left = 20 * slot;
        object.width = object.height = 100;
        object.nbitems = 5;
        object.layer = slot;
        object.fontname = QStringLiteral("courrier");
        object.font_sizex = 10;
        object.font_sizey = 40;
        // Unlike a layout read from a file, a new snap does not load per game.
        object.dynamik = kind == LayoutKind::Marquee || kind == LayoutKind::DynamicCustom;
    }
    // The background then covers 640 by 480 from the origin.
    TLayoutObject &background = m_objects[LayoutSlots::BackgroundSlot];
    background.left = background.top = 0;
    background.width = 640;
    background.height = 480;
    RebuildObjectList();
}

void LayoutDocument::setShown(int slot, bool visible)
{
    TLayoutObject &shown = object(slot);
    shown.visible = visible;
    const LayoutKind kind = LayoutSlots::at(slot).kind;
    // Text lists and picture lists exclude each other: showing a TextList hides every PictureList
    // slot, hiding it shows them, and the reverse; other kinds change alone.
    const LayoutKind other = kind == LayoutKind::TextList      ? LayoutKind::PictureList
                             : kind == LayoutKind::PictureList ? LayoutKind::TextList
                                                               : kind;
    if (other == kind)
        return;
    for (int i = 0; i < LayoutSlots::Count; ++i) {
        if (LayoutSlots::at(i).kind == other)
            object(i).visible = !visible;
    }
}

int LayoutDocument::slotOnLayer(int layer) const
{
    // The lowest slot on that layer, or -1 when none is.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        if (object(slot).layer == layer)
            return slot;
    }
    return -1;
}

bool LayoutDocument::swapRows(int row, int other)
{
    const int count = int(m_objectList.size());
    // Rows outside the list change nothing; a swap renumbers both objects' layers to their new
    // rows.
    if (row < 0 || other < 0 || row >= count || other >= count)
        return false;
    m_objectList.swapItemsAt(row, other);
    LayersFromObjectList();
    return true;
}

void LayoutDocument::rememberUsedFiles(const QStringList &names)
{
    // Each name is kept once, compared with case, unlike the lowered names WriteLayout adds.
    for (const QString &name : names) {
        if (!m_usedFiles.contains(name))
            m_usedFiles.append(name);
    }
}

void LayoutDocument::RebuildObjectList()
{
    // Every row starts as "[UNDEF]"; a row still holding it is free.
    m_objectList = QList<QString>(LayoutSlots::Count, undefinedRow());
    std::vector<int> order(m_objects.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps slot order among equal layers, so of two objects on layer 2 the lower slot
    // takes row 2 and the other the next free row.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_objects[size_t(a)].layer < m_objects[size_t(b)].layer;
    });
    for (int slot : order) {
        // A negative layer searches from row 0; a layer at or past Count searches from past the
        // end, finds nothing and falls to the first free row.
        const int layer = std::clamp(m_objects[size_t(slot)].layer, 0, LayoutSlots::Count);
        // The first free row at the object's layer or after it; when none is left
        // there (layers past the last row, or many objects on one), the first free row.
        qsizetype row = m_objectList.indexOf(undefinedRow(), layer);
        // With one row per slot and one object per slot, a free row is left for each object.
        if (row < 0)
            row = m_objectList.indexOf(undefinedRow());
        m_objectList[row] = m_objects[size_t(slot)].name;
    }
    LayersFromObjectList();
}

void LayoutDocument::LayersFromObjectList()
{
    for (qsizetype row = 0; row < m_objectList.size(); ++row) {
        // Rows still "[UNDEF]" or holding an unknown name find no slot and are skipped.
        const int slot = LayoutSlots::find(m_objectList.at(row));
        if (slot >= 0)
            m_objects[size_t(slot)].layer = int(row);
    }
}

QString LayoutDocument::saveQuestion() const
{
    return QStringLiteral("Save ") + QDir::toNativeSeparators(layoutFilePath()) + QLatin1Char('?');
}

QString LayoutDocument::cleanAndSaveQuestion() const
{
    return QStringLiteral("Clean layout folder by deleting unused files and Save ") +
           QDir::toNativeSeparators(layoutFilePath()) + QLatin1Char('?');
}

bool LayoutDocument::Save(QString *error, const DiskFile::SaveRules &rules)
{
    return WriteLayout(layoutFilePath(), error, &m_record, rules);
}

bool LayoutDocument::CleanAndSave(const ConfirmDelete &confirm, QString *error,
                                  const DiskFile::SaveRules &rules)
{
    // The flags last only for this write, so a later Save or Preview never cleans and the callback
    // is not kept.
    m_cleaning = true;
    m_confirmDelete = confirm;
    const bool saved = WriteLayout(layoutFilePath(), error, &m_record, rules);
    m_cleaning = false;
    m_confirmDelete = nullptr;
    return saved;
}

QString LayoutDocument::previewFilePath() const
{
    return FrontEndPath::join(m_layoutFolder, QStringLiteral("tmplayout.cfg"));
}

bool LayoutDocument::Preview(LayoutPreview::Orientation orientation, const QString &startFolder,
                             QString *error)
{
    const LayoutPreview::Command command =
        LayoutPreview::command(orientation, startFolder, QFileInfo(previewFilePath()).absoluteFilePath());
    // Short-circuits: the preview command is checked, the layout is written to tmplayout.cfg, then
    // the preview starts; the first failing step's reason stays in error. This write does not
    // clean, since m_cleaning is set only during CleanAndSave.
    return LayoutPreview::available(command, startFolder, error) && WriteLayout(previewFilePath(), error) &&
           LayoutPreview::start(command, startFolder, error);
}

void LayoutDocument::removePreviewFile()
{
    QFile::remove(previewFilePath());
}
