/*
 * Edits which cabinet controls each game lights. showPage reloads the wiring from the board files,
 * enables only the wired boxes, refills the game list from the LED-Wiz folder and reloads the
 * title metadata. Picking a game unticks every box and ticks those its file names. Each later tick
 * or untick adds or removes that control's lines in m_lines through the wiring, and saving writes
 * m_lines to every selected game. m_picking and m_ticksChanged together tell user edits apart from
 * ticks set while loading a game; unsavedWork relies on that. MAME's XML list can replace the game
 * list or drive LedAutogen to write every game's file.
 */
#include "hardware/ui/gamesettingspage.h"

#include "common/showntext.h"
#include "common/textfile.h"
#include "common/ui/busycursor.h"
#include "common/ui/filedialog.h"
#include "common/ui/fontchooser.h"
#include "common/ui/messagebox.h"
#include "hardware/controltable.h"
#include "hardware/gamefolder.h"
#include "hardware/gamelines.h"
#include "hardware/gamelist.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/mamerun.h"
#include "ui_gamesettingspage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Each row keeps the game's file name in this role, while its text may show the title instead.
// Searches, picks and saves all read the role, never the text.
constexpr int NameRole = Qt::UserRole;

// Each player's controls in the player's colour, as in the hardware tab's lists.
QColor playerColour(int player)
{
    // Only players 1 to 4 have a colour: player 1 reads index 0 (red), player 4 reads index 3.
    static const QColor colours[] = {QColor(255, 0, 0), QColor(58, 165, 5), QColor(0, 0, 255),
                                     QColor(251, 67, 251)};
    return colours[player - 1];
}

// The game list's rows: blue on white and on light yellow in turn, the selected
// ones white on blue, each as high as the list's font.
class GameRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QColor blue(0, 0, 255);
        // Rows alternate by index: row 0 is white, row 1 light yellow, row 2 white again.
        const QColor back = selected ? blue : index.row() % 2 ? QColor(255, 255, 208) : QColor(255, 255, 255);
        painter->save();
        painter->fillRect(option.rect, back);
        painter->setFont(option.font);
        painter->setPen(selected ? QColor(255, 255, 255) : blue);
        // The text is inset 3 pixels on each side, which is why sizeHint adds 6 to the text width.
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(selected ? QColor(255, 255, 255) : blue, 1, Qt::DotLine));
            // The focus frame is drawn one pixel short on the right and bottom so that its outline
            // stays inside the row's rectangle.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        // Restoring the painter keeps this row's pen and font from carrying into the next row
        // painted.
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics metrics(option.font);
        // The height is the font's line height alone, so a font picked in btChangeFontClick
        // changes the row height.
        return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 6, metrics.height()};
    }
};

} // namespace

GameSettingsPage::GameSettingsPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::GameSettingsPage>())
{
    m_ui->setupUi(this);
    // Parented to the list, so the delegate is deleted with it.
    m_ui->ListBoxGameList->setItemDelegate(new GameRowDelegate(m_ui->ListBoxGameList));

    // 22 rows, one per kind of control, and a column per player.
    auto *grid = new QGridLayout(m_ui->PanelControls);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    const int kinds = ControlTable::KindsPerPlayer;
    for (int player = 1; player <= 4; ++player) {
        for (int kind = 1; kind <= kinds; ++kind) {
            // Boxes are numbered from 1, player by player. With 22 kinds, as the rows say, player
            // 2's first kind is box 23 and lands in m_boxes[22].
            const int box = kinds * (player - 1) + kind;
            auto *check = new QCheckBox(ControlTable::controlOfBox(box), m_ui->PanelControls);
            check->setObjectName(QStringLiteral("CheckBox%1").arg(box));
            // A control that is not wired shows paler: its box cannot be ticked.
            QPalette palette = check->palette();
            palette.setColor(QPalette::Active, QPalette::WindowText, playerColour(player));
            palette.setColor(QPalette::Inactive, QPalette::WindowText, playerColour(player));
            QColor pale = playerColour(player);
            pale.setAlpha(100);
            palette.setColor(QPalette::Disabled, QPalette::WindowText, pale);
            check->setPalette(palette);
            // Every box starts disabled; showPage enables the ones whose control the wiring has.
            check->setEnabled(false);
            grid->addWidget(check, kind - 1, player - 1);
            m_boxes[size_t(box - 1)] = check;
            connect(check, &QCheckBox::toggled, this,
                    [this, box](bool ticked) { CheckBoxClick(box, ticked); });
        }
    }

    // The bar and its Cancel button show during a run only, and keep their place.
    QSizePolicy keepPlace = m_ui->PanelProgress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    // The bar and the button share the panel's policy with retained size, so showing them during a
    // run does not move the list.
    m_ui->ProgressBarMame->setSizePolicy(keepPlace);
    m_ui->ButtonCancelMame->setSizePolicy(keepPlace);
    m_ui->ProgressBarMame->hide();
    m_ui->ButtonCancelMame->hide();

    connect(m_ui->ListBoxGameList, &QListWidget::currentItemChanged, this,
            &GameSettingsPage::ListBoxGameListClick);
    connect(m_ui->btsavegamecfg, &QPushButton::clicked, this, &GameSettingsPage::btsavegamecfgClick);
    connect(m_ui->btLoadGame, &QPushButton::clicked, this, &GameSettingsPage::btLoadGameClick);
    connect(m_ui->CheckBoxRomToTitle, &QCheckBox::toggled, this, &GameSettingsPage::CheckBoxRomToTitleClick);
    connect(m_ui->btChangeFont, &QPushButton::clicked, this, &GameSettingsPage::btChangeFontClick);
    connect(m_ui->BtGameListFromXML, &QPushButton::clicked, this, &GameSettingsPage::BtGameListFromXMLClick);
    connect(m_ui->BtMameXml, &QPushButton::clicked, this, &GameSettingsPage::BtMameXmlClick);
    // Starts with the list that setGames makes from no names.
    setGames({});
}

GameSettingsPage::~GameSettingsPage() = default;

QString GameSettingsPage::title(const QString &game) const
{
    return m_titles.title(game);
}

void GameSettingsPage::showPage()
{
    // The wiring as the board files hold it now.
    QStringList problems;
    // Reloaded on each show, so board-file changes made since the last show take effect. problems
    // gathers the complaints, which are shown in one box.
    m_wiring.load(m_context->ledWizFolder(), &problems);
    if (m_wiring.fileCount() == 0)
        MessageBox::warning(this, LedAutogen::noBoardFileMessage());
    if (!problems.isEmpty())
        MessageBox::warning(this, problems.join(QLatin1Char('\n')));
    for (int box = 1; box <= int(m_boxes.size()); ++box)
        m_boxes[size_t(box - 1)]->setEnabled(m_wiring.isWired(ControlTable::controlOfBox(box)));

    // Both MAME buttons need the XML file; without it they stay disabled for this show.
    const bool haveXml = m_context->hasXml();
    m_ui->BtGameListFromXML->setEnabled(haveXml);
    m_ui->BtMameXml->setEnabled(haveXml);
    if (!haveXml)
        MessageBox::warning(this,
                            QStringLiteral("XML Mame file is no found. autogenerate function disabled!"));

    {
        // The scope limits the busy cursor to the folder scan.
        BusyCursor cursor;
        setGames(GameList::namesInFolder(m_context->ledWizFolder()));
    }

    // Cleared first, so a missing metadata file leaves no old titles. Only a file that exists and
    // fails to load is reported.
    m_titles.clear();
    const QString metadata = GameTitles::pathIn(m_context->startFolder);
    QString error;
    if (QFileInfo(metadata).isFile() && !m_titles.load(metadata, &error))
        MessageBox::error(this, error);
    // setGames ran before the titles were reloaded, so the row texts are redone with the new
    // titles.
    CheckBoxRomToTitleClick();
}

void GameSettingsPage::setGames(const QStringList &names, bool sayWhatWasLeftOut)
{
    const GameList::Names games = GameList::arrange(names);
    QListWidget *list = m_ui->ListBoxGameList;
    // Blocked so that clearing and refilling does not emit currentItemChanged and run
    // ListBoxGameListClick; m_game and m_lines are left as they were.
    const QSignalBlocker blocker(list);
    list->clear();
    const bool titles = m_ui->CheckBoxRomToTitle->isChecked();
    for (const QString &name : games.names) {
        auto *item = new QListWidgetItem(titles ? title(name) : name, list);
        item->setData(NameRole, name);
    }
    if (sayWhatWasLeftOut && !games.skipped.isEmpty())
        MessageBox::warning(this, GameList::skippedNote(games.skipped));
}

void GameSettingsPage::pickGame(const QString &game)
{
    QListWidget *list = m_ui->ListBoxGameList;
    QListWidgetItem *item = nullptr;
    // Names are compared without case, and the first match wins: "Pacman" finds the row "pacman".
    for (int row = 0; row < list->count() && !item; ++row) {
        if (list->item(row)->data(NameRole).toString().compare(game, Qt::CaseInsensitive) == 0)
            item = list->item(row);
    }
    if (!item) {
        // A new game is appended at the end, unsorted. The blocker keeps the append itself from
        // picking it.
        const QSignalBlocker blocker(list);
        item = new QListWidgetItem(m_ui->CheckBoxRomToTitle->isChecked() ? title(game) : game, list);
        item->setData(NameRole, game);
    }
    {
        // The selection is set quietly and the handler is called once by hand. It therefore runs
        // even when the item was already current, when currentItemChanged would not fire.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(item);
    }
    list->scrollToItem(item);
    ListBoxGameListClick(item);
}

void GameSettingsPage::ListBoxGameListClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // Set while ticks come from the file, so CheckBoxClick does not count them as user changes.
    m_picking = true;
    for (QCheckBox *box : m_boxes) {
        // Unticked quietly: m_lines is cleared right after, so the per-box removals are not
        // needed.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    m_lines.clear();
    m_game = item->data(NameRole).toString();

    // Only the control names of the file count: the lines come from the wiring of
    // now, so a control no longer wired shows ticked and lights nothing.
    const QString path = GameFolder::fileOf(m_context->ledWizFolder(), m_game);
    QStringList controls;
    QString error;
    // An empty path means the game has no file; it then shows no ticks and no error.
    if (!path.isEmpty() && !GameLines::readControls(path, &controls, &error))
        MessageBox::error(this, error);
    for (const QString &control : std::as_const(controls)) {
        const int box = ControlTable::boxOf(control);
        // A control the table does not know (box 0 or less) is skipped, and a control named twice
        // is ticked only once.
        if (box > 0 && !m_boxes[size_t(box - 1)]->isChecked())
            m_boxes[size_t(box - 1)]->setChecked(true);
    }
    m_picking = false;
    // The ticks just set came from the file, so the game starts with nothing unsaved.
    m_ticksChanged = false;
    m_ui->ListBoxGameList->setToolTip(ShownText::cut(title(m_game)));
}

void GameSettingsPage::CheckBoxClick(int box, bool ticked)
{
    const QString control = ControlTable::controlOfBox(box);
    if (ticked)
        m_lines.add(control, m_wiring);
    else
        m_lines.remove(control);
    // Once true, it stays true until a pick or a save. Ticks set while picking leave it as it was.
    m_ticksChanged = m_ticksChanged || !m_picking;
}

bool GameSettingsPage::saveSelected(QStringList *failures)
{
    GameFolder files(m_context->ledWizFolder());
    if (!files.exists()) {
        failures->append(
            QStringLiteral("Ledwiz folder is not specified or does not exist: nothing was saved."));
        return false;
    }
    BusyCursor cursor;
    // Every selected game gets the same lines, whatever each game's file held before.
    for (const QListWidgetItem *item : m_ui->ListBoxGameList->selectedItems()) {
        QString error;
        if (!files.write(item->data(NameRole).toString(), m_lines.lines(), &error))
            failures->append(error);
    }
    QString error;
    // Flushed once after all the writes; a flush failure is added to the same list.
    if (!files.flush(&error))
        failures->append(error);
    // On any failure m_ticksChanged stays set, so unsavedWork still reports the ticks.
    if (!failures->isEmpty())
        return false;
    m_ticksChanged = false;
    return true;
}

void GameSettingsPage::btsavegamecfgClick()
{
    if (m_ui->ListBoxGameList->selectedItems().isEmpty())
        return;
    QStringList failures;
    if (!saveSelected(&failures)) {
        MessageBox::error(this, failures.join(QLatin1Char('\n')));
        return;
    }
    MessageBox::information(this, QStringLiteral("Done!"));
}

QString GameSettingsPage::unsavedWork() const
{
    const QList<QListWidgetItem *> selected = m_ui->ListBoxGameList->selectedItems();
    // An empty string means there is nothing to save: either no user edits, or no game selected to
    // receive them.
    if (!m_ticksChanged || selected.isEmpty())
        return {};
    // One game is named; with three selected, the text reads "the 3 selected games".
    if (selected.size() == 1)
        return QStringLiteral("The controls ticked for %1 (LED-Wiz Game Settings)")
            .arg(ShownText::cut(selected.first()->data(NameRole).toString()));
    return QStringLiteral("The controls ticked for the %1 selected games (LED-Wiz Game Settings)")
        .arg(selected.size());
}

bool GameSettingsPage::saveUnsavedWork()
{
    QStringList failures;
    if (saveSelected(&failures))
        return true;
    // Returns false only after showing every failure.
    MessageBox::error(this, failures.join(QLatin1Char('\n')));
    return false;
}

void GameSettingsPage::btLoadGameClick()
{
    const QString path = FileDialog::open(this, QStringLiteral("Load user Game List"), m_context->startFolder,
                                          QStringLiteral("Game List (*.GAMELIST *.gamelist *.Gamelist)"));
    if (path.isEmpty())
        return;
    QStringList lines;
    QString error;
    if (!TextFile::read(path, &lines, &error)) {
        MessageBox::error(this, error);
        return;
    }
    // Goes through setGames, so the user list is arranged and its left-out names are reported like
    // the folder's.
    setGames(GameList::namesOfUserList(lines));
}

void GameSettingsPage::CheckBoxRomToTitleClick()
{
    const bool titles = m_ui->CheckBoxRomToTitle->isChecked();
    QListWidget *list = m_ui->ListBoxGameList;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const QString name = item->data(NameRole).toString();
        // Only the shown text changes; the name in NameRole stays.
        item->setText(titles ? title(name) : name);
    }
}

void GameSettingsPage::btChangeFontClick()
{
    QFont font;
    if (!FontChooser::pick(this, m_ui->ListBoxGameList->font(), &font))
        return;
    // The rows take the font's height.
    m_ui->ListBoxGameList->setFont(font);
    // Laid out again, so every row takes its new sizeHint height.
    m_ui->ListBoxGameList->doItemsLayout();
}

void GameSettingsPage::BtGameListFromXMLClick()
{
    const QString xml = m_context->xmlPath;
    if (!MameRun::confirm(this, QStringLiteral("Confirm building list from :"), xml))
        return;
    MameList list;
    bool cancelled = false;
    const bool read =
        MameRun::readList(this, m_context, m_ui->ProgressBarMame, m_ui->ButtonCancelMame, &list, &cancelled);
    // A cancelled read is tested before the result, so the list stays as it was.
    if (cancelled) {
        MessageBox::information(
            this, QStringLiteral("Game list from MAME cancelled: the game list was not changed."));
        return;
    }
    // A failed read that was not cancelled returns with no message from this page.
    if (!read)
        return;
    {
        BusyCursor cursor;
        // setGames reports the names it drops itself; MAME's own skipped names follow in a second
        // warning.
        setGames(list.games);
    }
    // The list's names that cannot be file names are not listed, as in the other
    // game lists; devices and BIOS sets are no games to list at all.
    if (!list.skippedNames.isEmpty())
        MessageBox::warning(this, GameList::skippedNote(list.skippedNames));
}

void GameSettingsPage::BtMameXmlClick()
{
    const QString xml = m_context->xmlPath;
    if (!MameRun::confirm(this, QStringLiteral("Confirm Autogeneration from :"), xml))
        return;
    MameList list;
    LedAutogen::Result result;
    // ok stays true on the cancelled-read path, so the summary then shows as information with
    // result.cancelled set.
    bool ok = true;
    if (!MameRun::readList(this, m_context, m_ui->ProgressBarMame, m_ui->ButtonCancelMame, &list,
                           &result.cancelled)) {
        if (!result.cancelled)
            return;
    } else {
        // Made only after a successful read, so the bar and Cancel serve the autogeneration.
        MameRun run(this, m_context, m_ui->ProgressBarMame, m_ui->ButtonCancelMame);
        // The run counts the names it leaves out.
        setGames(list.games, false);
        ok = LedAutogen::run(
            list, m_wiring, m_context->ledWizFolder(), m_ui->CheckBoxNewrom->isChecked(), xml, &result,
            [&run, &list](int done, int total) { return run.step(done, total, list.inputs.at(done).game); });
    }
    if (ok)
        MessageBox::information(this, LedAutogen::summary(result));
    else
        MessageBox::error(this, LedAutogen::summary(result));
}
