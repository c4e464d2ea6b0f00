/*
 * Drives the game list tab. The game list itself lives in the settings, while a GameListBuilder
 * holds the ROM files and the ROMs not in the list. The handlers move entries between the two and
 * redraw both views through showLists. enter lists the ROM folder and reads the chosen category
 * file, whose lines and names feed the automatic add and remove. Long steps run under a busy
 * cursor, a progress bar and suspended list drawing, all scoped objects released before the lists
 * are redrawn. Saving the exclusion list asks before overwriting a file changed elsewhere.
 */
#include "manager/ui/gamelistpage.h"

#include "common/categoryfile.h"
#include "common/configsettings.h"
#include "common/messageslots.h"
#include "common/ui/busycursor.h"
#include "common/ui/messagebox.h"
#include "manager/managerlanguage.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/ui/linesview.h"
#include "manager/ui/mamelistdialog.h"
#include "ui_gamelistpage.h"

#include <QDir>
#include <QProgressBar>

namespace {

// Shows a progress bar over `maximum` steps while it lives.
class ProgressShown
{
public:
    ProgressShown(QProgressBar *bar, qsizetype maximum) : m_bar(bar)
    {
        // A negative maximum is clamped to 0, giving an empty range.
        m_bar->setRange(0, int(std::max<qsizetype>(maximum, 0)));
        m_bar->setValue(0);
        m_bar->show();
    }
    // The bar is hidden on every way out of the scope, early returns included.
    ~ProgressShown() { m_bar->hide(); }
    // Copies are forbidden because each copy would hide the bar again on destruction.
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

private:
    QProgressBar *m_bar;
};

} // namespace

GameListPage::GameListPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::GameListPage>())
{
    m_ui->setupUi(this);
    // The bars are shown only while a long step runs, through ProgressShown.
    m_ui->ProgressBarCategory->hide();
    m_ui->ProgressBarRoms->hide();
    LinesView::attach(m_ui->ListBoxRomNonSel, QAbstractItemView::ExtendedSelection);
    LinesView::attach(m_ui->ListBoxGameList, QAbstractItemView::ExtendedSelection);

    // Choosing another category file reads it at once and refills the category choices.
    connect(m_ui->ComboBoxType, &QComboBox::currentIndexChanged, this, &GameListPage::readCategory);
    connect(m_ui->ButtonGauche, &QPushButton::clicked, this, &GameListPage::ButtonGaucheClick);
    connect(m_ui->ButtonDroite, &QPushButton::clicked, this, &GameListPage::ButtonDroiteClick);
    connect(m_ui->ButtonToutGauche, &QPushButton::clicked, this, &GameListPage::ButtonToutGaucheClick);
    connect(m_ui->ButtonToutDroite, &QPushButton::clicked, this, &GameListPage::ButtonToutDroiteClick);
    connect(m_ui->ButtonAutoSort, &QPushButton::clicked, this, &GameListPage::ButtonAutoSortClick);
    connect(m_ui->ButtonRemoveCat, &QPushButton::clicked, this, &GameListPage::ButtonRemoveCatClick);
    connect(m_ui->ButtonSaveExclude, &QPushButton::clicked, this, &GameListPage::ButtonSaveExcludeClick);
    connect(m_ui->CheckBoxAlphaSort, &QCheckBox::toggled, this, &GameListPage::CheckBoxAlphaSortClick);
    m_ui->ButtonFromMame->setText(ManagerMessages::text(ManagerMessages::mameGameListButton));
    connect(m_ui->ButtonFromMame, &QPushButton::clicked, this, &GameListPage::ButtonFromMameClick);
}

GameListPage::~GameListPage() = default;

void GameListPage::showSettings()
{
    // While "Trier par ordre alphabetique" is ticked, a list read from its file is sorted too.
    m_builder.setSortsGameList(m_ui->CheckBoxAlphaSort->isChecked(), settings().gameList);
    LinesView::show(m_ui->ListBoxGameList, settings().gameList);
}

void GameListPage::setCategoryFiles(const QStringList &names)
{
    // Blocked so that clearing and refilling does not read a category file for each change of
    // index. The file is read on the next enter or on a later selection.
    const QSignalBlocker blocker(m_ui->ComboBoxType);
    m_ui->ComboBoxType->clear();
    m_ui->ComboBoxType->addItems(names);
}

void GameListPage::enter()
{
    // The ROM folder setting is resolved before listing, so a relative folder is read from the
    // right place.
    m_builder.setRomFiles(GameListBuilder::listRomFiles(
        settings().resolve(settings().text(ConfigKey::ROMDIR)), settings().text(ConfigKey::ROMEXTENSION)));
    readCategory();
    QString error;
    // Returns true only when the list was read again. A failed read still returns true and fills
    // `error`.
    if (m_context.session->reloadGameListIfDue(&error)) {
        showSettings();
        // The list is empty and its file kept as it is: said before the ROMs show.
        if (!error.isEmpty())
            MessageBox::warning(window(), ManagerSession::listsNotReadMessage({error}));
        refreshNonSelected();
    }
}

void GameListPage::readCategory()
{
    CategoryFile categories;
    QString error;
    const QString path =
        CategoryFile::managerPath(settings().text(ConfigKey::METADATADIR), m_ui->ComboBoxType->currentText(),
                                  settings().frontEndFolder());
    if (!categories.read(path, CategoryFile::NameOrder::Sorted, &error))
        MessageBox::warning(window(), error);
    else if (!categories.leftOut.isEmpty())
        MessageBox::warning(window(), categories.leftOutMessage(path));
    // Lines and names are taken even after a failed read, replacing those of the previous file.
    m_categoryLines = categories.lines;
    m_ui->ComboBoxSortType->clear();
    m_ui->ComboBoxSortType->addItems(categories.names);
}

void GameListPage::refreshNonSelected()
{
    // With no ROM files there is nothing to compare, so only the notice is shown.
    if (m_builder.romFiles().isEmpty()) {
        MessageBox::information(window(), GameListBuilder::noRomsMessage());
        return;
    }
    const BusyCursor busy;
    const ProgressShown progress(m_ui->ProgressBarRoms, m_builder.romFiles().size());
    // Both lists stop drawing for the whole step, and are drawn again once by showLists after
    // these guards are gone.
    const LinesView::DrawingSuspended suspended({m_ui->ListBoxRomNonSel, m_ui->ListBoxGameList});
    m_builder.refreshNonSelected(settings().gameList, progressOn(m_ui->ProgressBarRoms));
    showLists();
}

void GameListPage::ButtonGaucheClick()
{
    // The selected rows of the non-selected view go into the game list in the settings.
    m_builder.moveToGameList(settings().gameList, LinesView::selectedRows(m_ui->ListBoxRomNonSel));
    showLists();
}

void GameListPage::ButtonDroiteClick()
{
    m_builder.moveToNonSelected(settings().gameList, LinesView::selectedRows(m_ui->ListBoxGameList));
    showLists();
}

void GameListPage::ButtonToutGaucheClick()
{
    m_builder.moveAllToGameList(settings().gameList);
    showLists();
}

void GameListPage::ButtonToutDroiteClick()
{
    m_builder.moveAllToNonSelected(settings().gameList);
    showLists();
}

void GameListPage::ButtonAutoSortClick()
{
    // With no category lines read, both category buttons do nothing and say nothing.
    if (m_categoryLines.isEmpty())
        return;
    const QString category = m_ui->ComboBoxSortType->currentText();
    const bool ownedOnly = m_ui->CheckBoxRomOwnedOnly->isChecked();
    const GameListBuilder::CategoryCount count = moveCategory([&](const GameListBuilder::Progress &progress) {
        return m_builder.addCategory(settings().gameList, m_categoryLines, category,
                                     settings().text(ConfigKey::ROMEXTENSION), ownedOnly, progress);
    });
    // The non-selected list is rebuilt against the grown game list. That rebuild draws its own
    // progress and may show the no-ROM notice.
    refreshNonSelected();
    // The count is reported only when adding was limited to owned ROMs.
    if (ownedOnly)
        MessageBox::information(window(), GameListBuilder::addedMessage(category, count));
}

void GameListPage::ButtonRemoveCatClick()
{
    if (m_categoryLines.isEmpty())
        return;
    const QString category = m_ui->ComboBoxSortType->currentText();
    const GameListBuilder::CategoryCount count = moveCategory([&](const GameListBuilder::Progress &progress) {
        return m_builder.removeCategory(settings().gameList, m_categoryLines, category,
                                        settings().text(ConfigKey::ROMEXTENSION), progress);
    });
    // A removal always reports its count.
    MessageBox::information(window(), GameListBuilder::removedMessage(category, count));
}

GameListBuilder::CategoryCount GameListPage::moveCategory(
    const std::function<GameListBuilder::CategoryCount(const GameListBuilder::Progress &)> &move)
{
    GameListBuilder::CategoryCount count;
    {
        const BusyCursor busy;
        // The bar runs over one step fewer than there are category lines.
        const ProgressShown progress(m_ui->ProgressBarCategory, m_categoryLines.size() - 1);
        const LinesView::DrawingSuspended suspended({m_ui->ListBoxRomNonSel, m_ui->ListBoxGameList});
        count = move(progressOn(m_ui->ProgressBarCategory));
    }
    showLists();
    return count;
}

void GameListPage::ButtonSaveExcludeClick()
{
    QString path;
    QString error;
    bool changed = false;
    // The first try does not overwrite. `changed` comes back true when the file changed since this
    // program saved it.
    bool saved = m_context.session->saveExclusionList(&path, &error, false, &changed);
    if (!saved && changed) {
        // Another program changed the list since it was saved here: overwritten only when asked.
        if (!MessageBox::confirm(window(),
                                 ManagerMessages::text(ManagerMessages::exclusionListChanged)
                                     .arg(QDir::toNativeSeparators(path)),
                                 MessageBox::Cancel))
            return;
        // The second try forces the overwrite, and is made only after the user confirms.
        saved = m_context.session->saveExclusionList(&path, &error, true);
    }
    if (!saved) {
        MessageBox::error(window(), error);
        return;
    }
    MessageBox::information(window(), m_context.messages->text(ManagerLanguage::saveDone) +
                                          QDir::toNativeSeparators(path));
}

void GameListPage::ButtonFromMameClick()
{
    // Created on the heap and deleted when closed. open() returns at once, so the work is done in
    // the applied handler.
    auto *dialog = new MameListDialog(MameListDialog::Mode::GameList, settings(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &MameListDialog::applied, this, [this] {
        // The list the dialog wrote is sorted again if the box is ticked, then the non-selected
        // ROMs are rebuilt against it.
        m_builder.setSortsGameList(m_ui->CheckBoxAlphaSort->isChecked(), settings().gameList);
        refreshNonSelected();
        showLists();
        Q_EMIT settingsChanged();
    });
    dialog->open();
}

void GameListPage::CheckBoxAlphaSortClick(bool checked)
{
    // Ticking sorts the current game list at once, and sorting is kept for lists read later.
    m_builder.setSortsGameList(checked, settings().gameList);
    showLists();
}

void GameListPage::showLists()
{
    LinesView::show(m_ui->ListBoxRomNonSel, m_builder.nonSelected());
    // showSettings draws the game list, so both views are redrawn here.
    showSettings();
}

GameListBuilder::Progress GameListPage::progressOn(QProgressBar *bar)
{
    // Example: with maximum 1000 the bar is set at 0, 512 and 1000. A count past the maximum is
    // clamped to it.
    return [bar](qsizetype done) {
        // Every step would redraw the bar tens of thousands of times.
        if (done % 512 == 0 || done >= bar->maximum())
            bar->setValue(int(std::min<qsizetype>(done, bar->maximum())));
    };
}
