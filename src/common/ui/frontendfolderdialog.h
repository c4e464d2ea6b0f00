#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Shown by a tool started outside a front-end folder (from the desktop's menu, the
// current folder is the home folder): it says so, and offers to open the cabinet's
// folder or a copy of the demo cabinet instead. The installed demo is read-only, so
// it is copied first into a folder of the user's (`~/ZorbitDemo` unless changed); a
// folder that already holds a copy is opened as it is. Quitting ends the tool.
class FrontEndFolderDialog : public QDialog
{
    Q_OBJECT

public:
    // The texts follow the tool: French for ZorbitManager, Treewright and Slotwright,
    // English for Scenewright and Lampwright. No language file can apply yet: they
    // live in the front-end folder being chosen.
    enum class Language
    {
        French,
        English
    };

    // `demo` is the installed demo cabinet (empty when there is none); `lastUsed` the
    // folder the tools last worked on, proposed first.
    FrontEndFolderDialog(Language language, const QString &currentFolder, const QString &demo,
                         const QString &lastUsed, QWidget *parent = nullptr);

    // The folder to work in once "Open" succeeded; empty before, or after "Quit".
    QString chosenFolder() const { return m_chosen; }

    void accept() override;

private:
    struct Texts;
    static const Texts &texts(Language language);
    // A typed path with `~` for the home folder; empty when none was typed.
    static QString typedPath(const QLineEdit *edit);

    void chooseFolder(QLineEdit *edit, QRadioButton *radio);
    bool openFolder(const QString &folder);
    bool copyDemo(const QString &folder);

    const Texts &m_texts;
    QString m_demo;
    QString m_chosen;
    QRadioButton *m_radioFolder = nullptr;
    QRadioButton *m_radioDemo = nullptr;
    QLineEdit *m_editFolder = nullptr;
    QLineEdit *m_editDemo = nullptr;
};
