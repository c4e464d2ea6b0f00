/*
 * Edits the credit settings of each game: openFor checks the credits folder and lists the games of
 * the ROM folder, picking a game loads its credit file (or the folder's default file, or built-in
 * defaults), and leaving a game saves the controls back. The controls are the only copy of the
 * values: values() reads them into a CreditSettings and showValues writes one back. m_currentFile
 * and m_currentEntry follow the game being edited, and m_goingBack keeps the selection handler
 * from reacting to its own undo when a save fails.
 */
#include "manager/ui/creditmanagerdialog.h"

#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/ui/messagebox.h"
#include "manager/managerlanguage.h"
#include "manager/ui/linesview.h"
#include "ui_creditmanagerdialog.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStringListModel>

TCreditManagerDlg::TCreditManagerDlg(const MessageSlots &messages, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CreditManagerDialog>()), m_messages(messages)
{
    m_ui->setupUi(this);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);

    LinesView::attach(m_ui->FileListBox1, QAbstractItemView::SingleSelection);
    QPalette games = m_ui->FileListBox1->palette();
    games.setColor(QPalette::Base, Qt::black);
    games.setColor(QPalette::Text, Qt::green);
    m_ui->FileListBox1->setPalette(games);
    QFont bold = m_ui->FileListBox1->font();
    bold.setBold(true);
    m_ui->FileListBox1->setFont(bold);

    for (QLabel *seconds : {m_ui->Label6, m_ui->Label7, m_ui->Label8}) {
        QPalette red = seconds->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        seconds->setPalette(red);
        seconds->setFont(bold);
        // Each seconds label is widened to fit "600s" in bold, so it keeps its width as its slider
        // moves.
        seconds->setMinimumWidth(seconds->fontMetrics().horizontalAdvance(QStringLiteral("600s")) + 4);
    }
    for (QSlider *delay : {m_ui->TrackBarStartDelay, m_ui->TrackBarCreditDelay, m_ui->TrackBarInactivity})
        connect(delay, &QSlider::valueChanged, this, &TCreditManagerDlg::showDelays);

    // The game is the one the user picks: the list makes its first row current when
    // it first gets the keyboard focus, which picks nothing.
    connect(m_ui->FileListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TCreditManagerDlg::gamePicked);
    connect(m_ui->ButtonAsDefault, &QPushButton::clicked, this, &TCreditManagerDlg::ButtonAsDefaultClick);
    connect(m_ui->ButtonCreditClose, &QPushButton::clicked, this, &TCreditManagerDlg::ButtonCreditCloseClick);
    // Starts from built-in defaults, which also fills the seconds labels.
    showValues(CreditSettings());
}

TCreditManagerDlg::~TCreditManagerDlg() = default;

void TCreditManagerDlg::openFor(const ConfigSettings &settings)
{
    // An empty setting names no folder (it is not the front-end folder).
    const QString stored = settings.text(ConfigKey::CREDITSDIR).trimmed();
    const QString credits = settings.resolve(stored);
    if (stored.isEmpty() || !QFileInfo(credits).isDir()) {
        // The warning goes to the parent's window when there is one, as the dialog is not open
        // yet.
        MessageBox::warning(parentWidget() ? parentWidget()->window() : this,
                            m_messages.text(ManagerLanguage::creditDirError));
        return;
    }
    // The ROM folder setting is resolved the same way as the credits folder.
    setFolders(credits, settings.resolve(settings.text(ConfigKey::ROMDIR)));
    open();
}

void TCreditManagerDlg::setFolders(const QString &creditsFolder, const QString &romFolder)
{
    m_creditsFolder = creditsFolder;
    m_currentFile.clear();
    m_currentEntry.clear();
    m_ui->ButtonAsDefault->setEnabled(false);
    // Blocking the selection model keeps the refill and the clear from reaching gamePicked, which
    // would save or load a game.
    const QSignalBlocker blocker(m_ui->FileListBox1->selectionModel());
    LinesView::show(m_ui->FileListBox1, CreditFile::games(romFolder));
    // Nothing is selected after the refill, so no game is current until the user picks one.
    m_ui->FileListBox1->selectionModel()->clear();
}

void TCreditManagerDlg::LoadConfig(const QString &path)
{
    // Loading starts from the values on screen.
    CreditSettings read = values();
    QString error;
    const bool ok = read.load(path, &error);
    // What came before a line that does not read is applied.
    showValues(read);
    if (!ok)
        MessageBox::error(this, error);
}

bool TCreditManagerDlg::SaveConfig(const QString &path)
{
    QString error;
    if (values().save(path, &error))
        return true;
    MessageBox::error(this, error);
    return false;
}

CreditSettings TCreditManagerDlg::values() const
{
    CreditSettings shown;
    shown.startDelay = m_ui->TrackBarStartDelay->value();
    shown.creditDelay = m_ui->TrackBarCreditDelay->value();
    shown.inactivity = m_ui->TrackBarInactivity->value();
    shown.start2Credits = m_ui->CheckBox2credits->isChecked();
    shown.coins1 = m_ui->SpinEditCoiner1->value();
    shown.coins2 = m_ui->SpinEditCoiner2->value();
    return shown;
}

void TCreditManagerDlg::showValues(const CreditSettings &shown)
{
    m_ui->TrackBarStartDelay->setValue(shown.startDelay);
    m_ui->TrackBarCreditDelay->setValue(shown.creditDelay);
    m_ui->TrackBarInactivity->setValue(shown.inactivity);
    m_ui->CheckBox2credits->setChecked(shown.start2Credits);
    m_ui->SpinEditCoiner1->setValue(shown.coins1);
    m_ui->SpinEditCoiner2->setValue(shown.coins2);
    showDelays();
}

void TCreditManagerDlg::gamePicked(const QItemSelection &picked, const QItemSelection &left)
{
    // Ignores the change made by its own undo below, and one that only clears the selection.
    if (m_goingBack || picked.indexes().isEmpty())
        return;
    if (!leaveCurrentGame()) {
        // The file of the game being left could not be written: it stays on screen.
        m_goingBack = true;
        QItemSelectionModel *selection = m_ui->FileListBox1->selectionModel();
        // With no game before, the list goes back to no selection; otherwise the previous game
        // becomes current and selected again.
        if (left.indexes().isEmpty())
            selection->clear();
        else
            selection->setCurrentIndex(left.indexes().first(), QItemSelectionModel::ClearAndSelect);
        m_goingBack = false;
        return;
    }
    // Saving as default is only offered once a game has been picked.
    m_ui->ButtonAsDefault->setEnabled(true);
    // The entry is the row's shown text, as CreditFile::games listed it.
    selectGame(picked.indexes().first().data().toString());
}

void TCreditManagerDlg::selectGame(const QString &entry)
{
    m_currentEntry = entry;
    // Cleared first, so a game whose file name cannot be formed has no current file and leaving it
    // saves nothing.
    m_currentFile.clear();
    QString path;
    QString error;
    if (!CreditFile::fileFor(m_creditsFolder, entry, &path, &error)) {
        MessageBox::warning(this, error);
        return;
    }
    m_currentFile = path;
    // The game's own file, else the folder's default file, else built-in defaults; m_currentFile
    // stays the game's own path, so leaving saves there even when the values came from the
    // default.
    if (QFileInfo(m_currentFile).isFile()) {
        LoadConfig(m_currentFile);
        return;
    }
    const QString fallback = CreditFile::defaultPath(m_creditsFolder);
    if (QFileInfo(fallback).isFile())
        LoadConfig(fallback);
    else
        showValues(CreditSettings());
}

bool TCreditManagerDlg::leaveCurrentGame()
{
    // No game loaded: nothing to save, and leaving is allowed.
    if (m_currentFile.isEmpty())
        return true;
    // With auto-save ticked the file is written without asking; answering no leaves without saving
    // and still returns true.
    if (!m_ui->CheckBoxAutoSave->isChecked() &&
        !MessageBox::confirm(this, m_messages.text(ManagerLanguage::creditSaveMessage) + m_currentEntry))
        return true;
    // False only when the write fails; the caller then keeps the current game.
    return SaveConfig(m_currentFile);
}

void TCreditManagerDlg::ButtonAsDefaultClick()
{
    if (!MessageBox::confirm(this, m_messages.text(ManagerLanguage::defaultMessage)))
        return;
    // Writes the controls to DEFAULT.$$$ in the credits folder; the current game's own file is not
    // written.
    SaveConfig(FrontEndPath::join(m_creditsFolder, QStringLiteral("DEFAULT.$$$")));
}

void TCreditManagerDlg::ButtonCreditCloseClick()
{
    // The dialog stays open when the current game's file cannot be written.
    if (leaveCurrentGame())
        accept();
}

void TCreditManagerDlg::showDelays()
{
    // Each label shows its slider's value in seconds, e.g. a start delay of 45 shows "45s".
    m_ui->Label6->setText(QString::number(m_ui->TrackBarStartDelay->value()) + QLatin1Char('s'));
    m_ui->Label7->setText(QString::number(m_ui->TrackBarCreditDelay->value()) + QLatin1Char('s'));
    m_ui->Label8->setText(QString::number(m_ui->TrackBarInactivity->value()) + QLatin1Char('s'));
}
