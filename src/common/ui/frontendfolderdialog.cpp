/*
 * Builds a modal choice, in French or English, between opening an existing front-end folder and
 * copying the installed demo cabinet into a folder. Each choice is a radio button with a path
 * field and a browse button; typing in a field, or picking a folder, selects that line. On Open,
 * accept normalises the path of the checked line and refuses empty or relative paths. It then
 * checks that the folder exists, or asks FrontEndFolder::copyDemo to copy the demo. Only on
 * success does it store the folder in m_chosen and close; every failure shows a message and leaves
 * the dialog open for another try.
 */
#include "common/ui/frontendfolderdialog.h"

#include "common/frontendfolder.h"
#include "common/ui/busycursor.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// One string per message of the dialog; the %1 and %2 named in the notes are filled with arg()
// where the text is used.
struct FrontEndFolderDialog::Texts
{
    QString title;
    QString why; // %1 the folder
    QString openFolder;
    QString copyDemo;
    QString demoNote; // %1 the installed demo
    QString noDemo;
    QString open;
    QString quit;
    QString noFolder;
    QString notAbsolute; // %1 the path
    QString missing;     // %1 the folder
    QString notEmpty;    // %1 the folder
    QString copyFailed;  // %1 the folder, %2 the cause
};

const FrontEndFolderDialog::Texts &FrontEndFolderDialog::texts(Language language)
{
    // Both tables are static locals built once, so the returned reference stays valid after the
    // call.
    static const Texts french{
        QStringLiteral("Dossier du front end"),
        QStringLiteral("Le dossier « %1 » n'est pas un dossier de front end Zorbit : il ne contient ni "
                       "config.zorbit ni le front end (zorbit.exe).\n\nLes outils lisent et écrivent les "
                       "fichiers du dossier de front end. Ouvrez celui de votre cabinet, ou essayez le "
                       "cabinet de démonstration."),
        QStringLiteral("&Ouvrir un dossier de front end :"),
        QStringLiteral("Copier le cabinet de &démonstration dans ce dossier et l'ouvrir :"),
        QStringLiteral("Le cabinet installé (%1) ne peut pas être modifié : la copie est à vous. Un dossier "
                       "qui contient déjà une copie est ouvert tel quel."),
        QStringLiteral("Le cabinet de démonstration n'est pas installé."),
        QStringLiteral("Ouvrir"),
        QStringLiteral("Quitter"),
        QStringLiteral("Choisissez un dossier."),
        QStringLiteral("« %1 » n'est pas un chemin complet : indiquez le dossier depuis la racine (/) ou "
                       "depuis votre dossier personnel (~/)."),
        QStringLiteral("Le dossier « %1 » n'existe pas."),
        QStringLiteral("Le dossier « %1 » contient déjà d'autres fichiers : choisissez un dossier vide ou "
                       "nouveau pour la copie du cabinet de démonstration."),
        QStringLiteral("Le cabinet de démonstration n'a pas pu être copié dans « %1 » ; rien n'a été gardé. "
                       "%2"),
    };
    static const Texts english{
        QStringLiteral("Front-end folder"),
        QStringLiteral("The folder \"%1\" is not a Zorbit front-end folder: it holds neither config.zorbit "
                       "nor the front end (zorbit.exe).\n\nThe tools read and write the files of the "
                       "front-end folder. Open your cabinet's, or try the demo cabinet."),
        QStringLiteral("&Open a front-end folder:"),
        QStringLiteral("Copy the &demo cabinet into this folder and open it:"),
        QStringLiteral("The installed cabinet (%1) cannot be changed: the copy is yours. A folder that "
                       "already holds a copy is opened as it is."),
        QStringLiteral("The demo cabinet is not installed."),
        QStringLiteral("Open"),
        QStringLiteral("Quit"),
        QStringLiteral("Choose a folder."),
        QStringLiteral("\"%1\" is not a full path: give the folder from the root (/) or from your home "
                       "folder (~/)."),
        QStringLiteral("The folder \"%1\" does not exist."),
        QStringLiteral("The folder \"%1\" already holds other files: choose an empty or new folder for the "
                       "copy of the demo cabinet."),
        QStringLiteral("The demo cabinet could not be copied into \"%1\"; nothing was kept. %2"),
    };
    // Any language other than French gets the English texts.
    return language == Language::French ? french : english;
}

FrontEndFolderDialog::FrontEndFolderDialog(Language language, const QString &currentFolder,
                                           const QString &demo, const QString &lastUsed, QWidget *parent)
    : QDialog(parent), m_texts(texts(language)), m_demo(demo)
{
    setObjectName(QStringLiteral("FrontEndFolderDialog"));
    setWindowTitle(m_texts.title);

    // The folder is shown with native separators, so on Windows it has backslashes.
    auto *why = new QLabel(m_texts.why.arg(QDir::toNativeSeparators(currentFolder)));
    why->setObjectName(QStringLiteral("LabelWhy"));
    why->setWordWrap(true);

    m_radioFolder = new QRadioButton(m_texts.openFolder);
    m_radioFolder->setObjectName(QStringLiteral("RadioFolder"));
    m_editFolder = new QLineEdit(QDir::toNativeSeparators(lastUsed));
    m_editFolder->setObjectName(QStringLiteral("EditFolder"));
    auto *pickFolder = new QPushButton(QStringLiteral("..."));
    pickFolder->setObjectName(QStringLiteral("ButtonFolder"));

    m_radioDemo = new QRadioButton(m_texts.copyDemo);
    m_radioDemo->setObjectName(QStringLiteral("RadioDemo"));
    // The copy target proposed by default is ZorbitDemo in the home folder, for example
    // ~/ZorbitDemo.
    m_editDemo = new QLineEdit(QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/ZorbitDemo")));
    m_editDemo->setObjectName(QStringLiteral("EditDemoFolder"));
    auto *pickDemo = new QPushButton(QStringLiteral("..."));
    pickDemo->setObjectName(QStringLiteral("ButtonDemoFolder"));
    auto *demoNote =
        new QLabel(demo.isEmpty() ? m_texts.noDemo : m_texts.demoNote.arg(QDir::toNativeSeparators(demo)));
    demoNote->setObjectName(QStringLiteral("LabelDemo"));
    demoNote->setWordWrap(true);

    auto *buttons = new QDialogButtonBox;
    QPushButton *open = buttons->addButton(m_texts.open, QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("ButtonOpen"));
    open->setDefault(true);
    QPushButton *quit = buttons->addButton(m_texts.quit, QDialogButtonBox::RejectRole);
    quit->setObjectName(QStringLiteral("ButtonQuit"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FrontEndFolderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FrontEndFolderDialog::reject);

    auto *choices = new QGridLayout;
    // Column 0 is a 20-pixel indent under each radio button, the fields in column 1 take the spare
    // width, the browse buttons sit in column 2, and row 2 is an 8-pixel gap between the two
    // choices.
    choices->setColumnMinimumWidth(0, 20);
    choices->setColumnStretch(1, 1);
    choices->addWidget(m_radioFolder, 0, 0, 1, 3);
    choices->addWidget(m_editFolder, 1, 1);
    choices->addWidget(pickFolder, 1, 2);
    choices->setRowMinimumHeight(2, 8);
    choices->addWidget(m_radioDemo, 3, 0, 1, 3);
    choices->addWidget(m_editDemo, 4, 1);
    choices->addWidget(pickDemo, 4, 2);
    choices->addWidget(demoNote, 5, 1, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(why);
    layout->addSpacing(8);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(520);

    // Typing or picking in a field chooses its line.
    connect(m_editFolder, &QLineEdit::textEdited, m_radioFolder, [this] { m_radioFolder->setChecked(true); });
    connect(m_editDemo, &QLineEdit::textEdited, m_radioDemo, [this] { m_radioDemo->setChecked(true); });
    connect(pickFolder, &QPushButton::clicked, this, [this] { chooseFolder(m_editFolder, m_radioFolder); });
    connect(pickDemo, &QPushButton::clicked, this, [this] { chooseFolder(m_editDemo, m_radioDemo); });

    // Without an installed demo the demo line is disabled and the folder line is checked, so
    // accept can only take the folder line.
    const bool haveDemo = !demo.isEmpty();
    for (QWidget *control : {static_cast<QWidget *>(m_radioDemo), static_cast<QWidget *>(m_editDemo),
                             static_cast<QWidget *>(pickDemo)})
        control->setEnabled(haveDemo);
    // The cabinet worked on last time comes first; a first start proposes the demo.
    if (!lastUsed.isEmpty() || !haveDemo)
        m_radioFolder->setChecked(true);
    else
        m_radioDemo->setChecked(true);
}

QString FrontEndFolderDialog::typedPath(const QLineEdit *edit)
{
    QString path = edit->text().trimmed();
    // For example, "~/Games" becomes the home path followed by "/Games", and "~" alone becomes the
    // home path. A form like "~name" is left as it is and then fails the full-path check in
    // accept.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // Separators become '/' before cleanPath removes ".", ".." and doubled separators. Blank text
    // gives an empty string, which accept reports as no folder chosen.
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(path));
}

void FrontEndFolderDialog::chooseFolder(QLineEdit *edit, QRadioButton *radio)
{
    const QString typed = typedPath(edit);
    // Browsing starts in the typed folder when it exists, and in the home folder otherwise.
    const QString start = typed.isEmpty() || !QFileInfo(typed).isDir() ? QDir::homePath() : typed;
    const QString chosen = FileDialog::folder(this, start);
    // A cancelled browse leaves both the field and the checked line as they were.
    if (chosen.isEmpty())
        return;
    edit->setText(QDir::toNativeSeparators(chosen));
    radio->setChecked(true);
}

void FrontEndFolderDialog::accept()
{
    // Only the checked line's field is read; the other field's text is ignored.
    QLineEdit *edit = m_radioDemo->isChecked() ? m_editDemo : m_editFolder;
    const QString folder = typedPath(edit);
    if (folder.isEmpty()) {
        MessageBox::warning(this, m_texts.noFolder);
        return;
    }
    if (QDir::isRelativePath(folder)) {
        // The message quotes the text as typed (trimmed), not the path after "~" was expanded.
        MessageBox::warning(this, m_texts.notAbsolute.arg(edit->text().trimmed()));
        return;
    }
    // m_chosen is set only after the open or the copy succeeds, so a refused attempt keeps the
    // dialog open and m_chosen unchanged.
    if (m_radioDemo->isChecked() ? copyDemo(folder) : openFolder(folder)) {
        m_chosen = folder;
        QDialog::accept();
    }
}

bool FrontEndFolderDialog::openFolder(const QString &folder)
{
    // A folder chosen here is the user's choice, even an empty one for a new cabinet.
    if (QFileInfo(folder).isDir())
        return true;
    // The path is quoted with native separators, as in the other messages.
    MessageBox::warning(this, m_texts.missing.arg(QDir::toNativeSeparators(folder)));
    return false;
}

bool FrontEndFolderDialog::copyDemo(const QString &folder)
{
    QString error;
    FrontEndFolder::DemoCopy result;
    {
        // The scope ends before the switch below, so the busy cursor's lifetime ends before any
        // message box is shown.
        BusyCursor busy;
        result = FrontEndFolder::copyDemo(m_demo, folder, &error);
    }
    switch (result) {
    case FrontEndFolder::DemoCopy::Copied:
    // Existing means the folder already holds a copy; as the demo note says, it is opened as it
    // is, just like a fresh copy.
    case FrontEndFolder::DemoCopy::Existing:
        return true;
    case FrontEndFolder::DemoCopy::NotEmpty:
        MessageBox::warning(this, m_texts.notEmpty.arg(QDir::toNativeSeparators(folder)));
        return false;
    case FrontEndFolder::DemoCopy::Failed:
        // The cause reported by copyDemo is appended after the folder as %2.
        MessageBox::error(this, m_texts.copyFailed.arg(QDir::toNativeSeparators(folder), error));
        return false;
    }
    // Reached only for a result outside the listed cases; it counts as a failure without a
    // message.
    return false;
}
