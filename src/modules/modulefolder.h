#pragma once

#include <QString>
#include <QStringList>

// The `plugnplay` folder of the front end, where each plug'n play module is one
// small file: `<name>.pnp` while the module is enabled, `<name>.pnx` while it is
// disabled, with its picture `<name>.png` beside it. Switching a module only
// renames its file.
class ModuleFolder
{
public:
    explicit ModuleFolder(QString frontEndFolder);

    // The module folder: `plugnplay` of the front-end folder, in whatever case it has.
    QString path() const;
    // A file of the module folder (the name in whatever case it already has).
    QString filePath(const QString &fileName) const;

    // The module files (`*.pnp`, `*.pnx`), sorted by name without regard to case.
    // A file whose name holds a control character (a TAB, a line break) is left
    // out: no module can be given such a name, and it would show as a broken row.
    QStringList ListModules() const;
    // The files with a module extension that ListModules leaves out, sorted alike.
    QStringList unusableFiles() const;

    // The module's name: the entry without its extension and the dot.
    static QString moduleName(const QString &entry);
    // False for a disabled module (extension `.pnx` in any case).
    static bool isEnabled(const QString &entry);
    // The name the entry gets when it is switched: the other extension, in lower case.
    static QString toggledName(const QString &entry);

    // Switches a module on or off by renaming its file. Refused, with nothing
    // changed, when a file of the new name exists already (in any case): the two
    // files would otherwise overwrite each other. *newName receives the new entry.
    bool ToggleModule(const QString &entry, QString *newName = nullptr, QString *error = nullptr) const;

    // Turns a configuration file into an enabled module called `name`: writes
    // `<name>.pnp` naming the configuration and copies the picture to `<name>.png`,
    // replacing a module and a picture of that name (a disabled `<name>.pnx` is
    // removed). Nothing is written when the name, the configuration or the picture
    // is not usable.
    bool AddModule(const QString &configPath, const QString &picturePath, const QString &name,
                   QString *error = nullptr) const;

    // True when `name` can become the module's file names (SafeName's rules, with
    // the extension counted in the length); *error says why not.
    static bool isValidModuleName(const QString &name, QString *error = nullptr);

private:
    // Every file with a module extension, sorted.
    QStringList moduleFiles() const;

    QString m_frontEndFolder;
};
