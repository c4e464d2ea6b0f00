#pragma once

#include "common/diskfile.h"
#include "common/filerecord.h"
#include "layout/layoutpreview.h"
#include "layout/layoutscript.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

class TLayoutObject;

// The layout-wide settings of the properties dialog.
struct LayoutSettings
{
    int resolutionX = 640;
    int resolutionY = 480;
    int transparentColor = 0;
    int controlType = 1; // 1 up/down, 2 left/right

    friend bool operator==(const LayoutSettings &, const LayoutSettings &) = default;
};

// An open layout: the 39 objects, the layout-wide settings and the layout folder,
// with reading and writing layout.cfg, cleaning the folder and previews. The
// editor's main window shows and edits it; zorbitctl works on it without a window.
class LayoutDocument
{
public:
    // Asked before cleaning deletes a file; true deletes it.
    using ConfirmDelete = std::function<bool(const QString &question)>;

    LayoutDocument();
    ~LayoutDocument();
    LayoutDocument(const LayoutDocument &) = delete;
    LayoutDocument &operator=(const LayoutDocument &) = delete;

    TLayoutObject &object(int slot);
    const TLayoutObject &object(int slot) const;

    int resolutionX() const { return m_resolutionX; }
    void setResolutionX(int value) { m_resolutionX = value; }
    int resolutionY() const { return m_resolutionY; }
    void setResolutionY(int value) { m_resolutionY = value; }
    int transparentColor() const { return m_transparentColor; }
    void setTransparentColor(int value) { m_transparentColor = value; }
    int controlType() const { return m_controlType; } // 1 up/down, 2 left/right
    void setControlType(int value) { m_controlType = value; }
    int generation() const { return m_generation; } // of the last file read
    LayoutSettings settings() const;
    // The settings, and the transparent colour given to every object for drawing.
    void setSettings(const LayoutSettings &settings);

    // The folder of layout.cfg and of every file the objects name.
    QString layoutFolder() const { return m_layoutFolder; }
    void setLayoutFolder(const QString &folder) { m_layoutFolder = folder; }
    QString layoutFilePath() const;

    // The lines of the last file read, unscrambled.
    const QStringList &loadedLines() const { return m_loadedLines; }
    // Names (lower case) of the files the objects named at any write since start:
    // cleaning never deletes them.
    const QStringList &usedFiles() const { return m_usedFiles; }
    const LayoutScript::Sections &script() const { return m_script; }
    // The last read found a Zorbit.vbs (a layout without one leaves the scripts shown).
    bool scriptRead() const { return m_scriptRead; }

    // The object list: one row per layer holding the name of the object drawn on
    // it, "[UNDEF]" for a row nobody took.
    const QStringList &objectList() const { return m_objectList; }
    void setObjectList(const QStringList &rows) { m_objectList = rows; }
    static QString undefinedRow();

    // What the editor shows after reading a layout of an old front end.
    static QString oldGenerationMessage();

    // Reads the file into the loaded lines, sets the generation and reads the
    // folder's Zorbit.vbs. For an old-generation file *warning gets
    // oldGenerationMessage(). Objects are not touched: BuildObjectsFromLines.
    // The file's record is kept for Save.
    bool LoadLayout(const QString &path, QString *error, QString *warning = nullptr);
    // What was read of <layout folder>/layout.cfg (or found there for a new layout):
    // Save and Clean and Save name it, so that a file changed on the disk since is
    // not written over without the user's word. After a save it describes the file saved.
    const FileRecord &fileRecord() const { return m_record; }
    void setFileRecord(const FileRecord &record) { m_record = record; }
    // Takes the lines of a layout file, unscrambled, as LoadLayout takes a file's,
    // without its folder's script.
    void takeLoadedLines(const QStringList &lines, int generation);
    // Reads the layout folder's Zorbit.vbs, as LoadLayout does.
    void readScript();
    // The bytes Save would write for the layout; false when a value cannot be written.
    bool fileBytes(QByteArray *bytes, QString *error) const;

    // Makes the 39 objects anew from the loaded lines, then gives each a layer of
    // its own. A value that does not convert stops the build with an error naming
    // the line; the lines before it stay applied. A number beyond what a layout
    // can hold is brought within it (LayoutAttributes::NumberLimit) and named in
    // boundedValues().
    bool BuildObjectsFromLines(QString *error);
    // The settings of the last build whose numbers had to be brought within the
    // limit, as "listtxt_font_sizey=-2147483648 (line 17)": a save writes them within it.
    const QStringList &boundedValues() const { return m_boundedValues; }
    // What the editor tells about them, naming the first few; empty when there are none.
    QString boundedValuesMessage() const;

    // Writes the layout (always generation 2) to `target`. With cleaning on, files
    // of the target's folder that no object uses are then offered for deletion.
    // `record` and `rules` go to the file layer (see LayoutFile::writeLines).
    bool WriteLayout(const QString &target, QString *error, FileRecord *record = nullptr,
                     const DiskFile::SaveRules &rules = {});
    // The lines WriteLayout writes, unscrambled.
    QStringList layoutLines() const;

    // The objects of a new layout: every object hidden, placed diagonally 20
    // pixels apart in slot order, 100 by 100, on the layer of its slot; the
    // background at 0, 0 in 640 by 480.
    void CreateNewObjects();

    // Shows or hides an object as its Objects menu item does. The text list and
    // the picture list are never shown together: showing or hiding one does the
    // opposite to the other.
    void setShown(int slot, bool visible);

    // The slot of the object on layer `layer`, or -1.
    int slotOnLayer(int layer) const;

    // Swaps two rows of the object list and gives every object its row as layer.
    // False, and nothing changes, when a row is outside the list.
    bool swapRows(int row, int other);

    // Adds names to the used-file list (carried over from another document).
    void rememberUsedFiles(const QStringList &names);

    // Fills the object list by layer and gives every object its row as layer, so
    // that no two objects share one.
    void RebuildObjectList();
    // Every object takes the index of its row as layer.
    void LayersFromObjectList();

    // Save and Clean and Save on <layout folder>/layout.cfg; the questions the
    // window asks first.
    QString saveQuestion() const;
    QString cleanAndSaveQuestion() const;
    // Each names the file's record: a layout.cfg changed on the disk since it was
    // read is refused (fileRecord().refused is ChangedOnDisk) unless `rules` say to
    // overwrite it, and nothing is cleaned then.
    bool Save(QString *error, const DiskFile::SaveRules &rules = {});
    bool CleanAndSave(const ConfirmDelete &confirm, QString *error, const DiskFile::SaveRules &rules = {});

    // Writes <layout folder>/tmplayout.cfg and starts the front end of
    // `startFolder` on it. The file stays for the front end to read; the next
    // preview replaces it and removePreviewFile deletes it.
    bool Preview(LayoutPreview::Orientation orientation, const QString &startFolder, QString *error);
    QString previewFilePath() const;
    void removePreviewFile();

private:
    void createObjects();
    void cleanFolder(const QString &folder);

    std::vector<TLayoutObject> m_objects;
    int m_resolutionX = 640;
    int m_resolutionY = 480;
    int m_transparentColor = 0;
    int m_controlType = 1;
    int m_generation = 2;
    QString m_layoutFolder;
    QStringList m_loadedLines;
    QString m_loadedPath; // for the messages of the build
    FileRecord m_record;
    QStringList m_usedFiles;
    QStringList m_boundedValues;
    QStringList m_objectList;
    LayoutScript::Sections m_script;
    bool m_scriptRead = false;
    bool m_cleaning = false;
    ConfirmDelete m_confirmDelete;
};
