/*
 * Builds the dialog that reads MAME's machine list, filters it and writes the kept machines into
 * the configuration's game list or titles. A QThread reads the list into a shared MameMachines
 * while a timer polls an atomic byte count to drive the progress bar. When the read ends,
 * readFinished moves the result into m_machines and enables the filters. Every filter change calls
 * count, which builds a MameFilter from the widgets and applies it along with the category game
 * sets from the chosen category file. XmlGeneration can run MAME to write a new list, which is
 * then read the same way.
 */
#include "manager/ui/mamelistdialog.h"

#include "common/categoryfile.h"
#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "common/showntext.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "hardware/xmlgeneration.h"
#include "manager/mamelists.h"
#include "manager/managermessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString text(QLatin1String key)
{
    return ManagerMessages::text(key);
}

// Sets the object name and hands the widget back, so a widget can be created, named and stored in
// one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Returns the texts of the checked items in row order, or an empty list when none is checked.
QStringList checkedNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            names.append(list->item(row)->text());
    }
    return names;
}

} // namespace

MameListDialog::MameListDialog(Mode mode, ConfigSettings &settings, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_settings(settings)
{
    setObjectName(QStringLiteral("MameListDialog"));
    // The generator is a child of the dialog, and its finished signal carries the result and a
    // detail text into runFinished.
    m_run = new XmlGeneration(this);
    connect(m_run, &XmlGeneration::finished, this, &MameListDialog::runFinished);
    setWindowTitle(
        text(mode == Mode::GameList ? ManagerMessages::mameGameListTitle : ManagerMessages::mameTitlesTitle));
    build();
    // The ROM folder is listed once: the count says how many of the machines kept
    // the cabinet owns.
    const QString extension = m_settings.text(ConfigKey::ROMEXTENSION);
    // The owned set is built once, from the ROM folder's files with the configured extension.
    // Every count and the owned filter then reuse it through m_context.
    m_context.owned = MameFiltering::ownedNames(
        FrontEndPath::listFiles(m_settings.resolve(m_settings.text(ConfigKey::ROMDIR)),
                                QStringLiteral("*.") + extension),
        extension);
    const QStringList categoryFiles = FrontEndPath::listFiles(
        m_settings.resolve(m_settings.text(ConfigKey::METADATADIR)), QStringLiteral("*.ini"));
    m_categoryFile->addItems(categoryFiles);
    // Loads the categories of the file that is now current. When the folder has no .ini files, the
    // current text is empty and the lists are only cleared.
    chooseCategoryFile();
    // The filters and the action buttons stay off until a list has been read, because they all
    // work on m_machines.
    setFiltersEnabled(false);
    const QString lampwright = lampwrightList(m_settings.frontEndFolder());
    if (!lampwright.isEmpty())
        QTimer::singleShot(0, this, [this, lampwright] { readList(lampwright); });
    else
        m_count->setText(text(ManagerMessages::mameNoList));
}

MameListDialog::~MameListDialog()
{
    // The generator is stopped and the reading thread joined before the members are destroyed,
    // because the thread's function writes m_outcome, m_readError and m_done through this.
    m_run->stop();
    stopReading();
}

QString MameListDialog::lampwrightList(const QString &frontEndFolder)
{
    // Lampwright writes the list beside MAME when it can, in the front-end folder
    // otherwise.
    LampwrightSettings lampwright;
    lampwright.load(frontEndFolder);
    // The path beside the configured MAME is tried before the one in the front-end folder. The
    // first candidate that exists as a file, matched without regard to letter case, is returned.
    for (const QString &candidate : {XmlGeneration::xmlPathFor(lampwright.mamePath, frontEndFolder),
                                     FrontEndPath::join(frontEndFolder, XmlGeneration::xmlName())}) {
        // An empty candidate is skipped instead of being searched for.
        const QString path = candidate.isEmpty() ? QString() : FrontEndPath::findCaseInsensitive(candidate);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void MameListDialog::build()
{
    auto *layout = new QVBoxLayout(this);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(text(ManagerMessages::mameList)));
    m_path = named(new QLineEdit, "EditMameList");
    m_path->setReadOnly(true);
    m_path->setMinimumWidth(360);
    listRow->addWidget(m_path, 1);
    m_browseButton = named(new QPushButton(text(ManagerMessages::mameBrowse)), "ButtonMameBrowse");
    connect(m_browseButton, &QPushButton::clicked, this, &MameListDialog::browse);
    listRow->addWidget(m_browseButton);
    m_runButton = named(new QPushButton(text(ManagerMessages::mameRun)), "btRunMame");
    connect(m_runButton, &QPushButton::clicked, this, &MameListDialog::runMame);
    listRow->addWidget(m_runButton);
    layout->addLayout(listRow);

    auto *progressRow = new QHBoxLayout;
    m_runLabel = named(new QLabel(text(ManagerMessages::mameRunning)), "LabelMameRunning");
    progressRow->addWidget(m_runLabel);
    m_progress = named(new QProgressBar, "ProgressBarMame");
    // The bar counts in thousandths of the file, so the ticker can set it from the bytes read.
    m_progress->setRange(0, 1000);
    progressRow->addWidget(m_progress, 1);
    m_cancelButton = named(new QPushButton(text(ManagerMessages::fontPickerCancel)), "ButtonMameCancel");
    // One Cancel button serves both jobs. While MAME runs, it cancels the run; otherwise it sets
    // m_cancel, which the read's progress callback turns into a false return to ask the read to
    // stop.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_run->isRunning())
            m_run->cancel();
        else
            m_cancel = true;
    });
    progressRow->addWidget(m_cancelButton);
    layout->addLayout(progressRow);
    m_runLabel->hide();
    m_progress->hide();
    m_cancelButton->hide();
    // The bar follows the reading without a message per chunk.
    m_ticker = new QTimer(this);
    m_ticker->setInterval(100);
    connect(m_ticker, &QTimer::timeout, this, [this] {
        if (m_readSize > 0)
            m_progress->setValue(int(std::min<qint64>(1000, m_done * 1000 / m_readSize)));
    });

    m_filters = new QWidget;
    auto *columns = new QHBoxLayout(m_filters);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QFormLayout;
    columns->addLayout(left);
    m_parentsOnly = named(new QCheckBox(text(ManagerMessages::mameParentsOnly)), "CheckBoxParentsOnly");
    m_withBios = named(new QCheckBox(text(ManagerMessages::mameWithBios)), "CheckBoxWithBios");
    m_withDevices = named(new QCheckBox(text(ManagerMessages::mameWithDevices)), "CheckBoxWithDevices");
    m_withMechanical =
        named(new QCheckBox(text(ManagerMessages::mameWithMechanical)), "CheckBoxWithMechanical");
    m_owned = named(new QCheckBox(text(ManagerMessages::mameOwned)), "CheckBoxOwned");
    // Every filter widget is connected to count, so the total of kept machines updates on each
    // change.
    for (QCheckBox *box : {m_parentsOnly, m_withBios, m_withDevices, m_withMechanical, m_owned}) {
        left->addRow(box);
        connect(box, &QCheckBox::toggled, this, &MameListDialog::count);
    }
    m_status = named(new QComboBox, "ComboBoxStatus");
    m_status->addItem(text(ManagerMessages::mameStatusAny), int(MameFilter::Status::Any));
    m_status->addItem(text(ManagerMessages::mameStatusImperfect), int(MameFilter::Status::Imperfect));
    m_status->addItem(text(ManagerMessages::mameStatusGood), int(MameFilter::Status::Good));
    left->addRow(text(ManagerMessages::mameStatus), m_status);
    m_orientation = named(new QComboBox, "ComboBoxOrientation");
    m_orientation->addItem(text(ManagerMessages::mameOrientationAny), int(MameFilter::Orientation::Any));
    m_orientation->addItem(text(ManagerMessages::mameVertical), int(MameFilter::Orientation::Vertical));
    m_orientation->addItem(text(ManagerMessages::mameHorizontal), int(MameFilter::Orientation::Horizontal));
    left->addRow(text(ManagerMessages::mameOrientation), m_orientation);
    for (QComboBox *box : {m_status, m_orientation})
        connect(box, &QComboBox::currentIndexChanged, this, &MameListDialog::count);

    auto *playersRow = new QHBoxLayout;
    m_players = named(new QSpinBox, "SpinEditPlayers");
    // 0 shows the any-number text and means no player filter. filter() also ignores the exactly
    // box at 0.
    m_players->setRange(0, 8);
    m_players->setSpecialValueText(text(ManagerMessages::mameAnyNumber));
    m_playersExactly =
        named(new QCheckBox(text(ManagerMessages::mamePlayersExactly)), "CheckBoxPlayersExactly");
    playersRow->addWidget(m_players);
    playersRow->addWidget(m_playersExactly);
    left->addRow(text(ManagerMessages::mamePlayers), playersRow);
    m_maxButtons = named(new QSpinBox, "SpinEditMaxButtons");
    // -1 is the default and shows the any-number text. filter() passes it on unchanged as
    // maxButtons.
    m_maxButtons->setRange(-1, 32);
    m_maxButtons->setValue(-1);
    m_maxButtons->setSpecialValueText(text(ManagerMessages::mameAnyNumber));
    left->addRow(text(ManagerMessages::mameMaxButtons), m_maxButtons);
    auto *yearsRow = new QHBoxLayout;
    m_yearFrom = named(new QSpinBox, "SpinEditYearFrom");
    m_yearTo = named(new QSpinBox, "SpinEditYearTo");
    for (QSpinBox *year : {m_yearFrom, m_yearTo}) {
        // The range is set to 1970-2100 and then the minimum is lowered to 1969. That extra step
        // below the real years shows as "-", and filter() turns it into 0.
        year->setRange(1970, 2100);
        year->setMinimum(1969);
        year->setValue(1969);
        year->setSpecialValueText(QStringLiteral("-"));
        yearsRow->addWidget(year);
    }
    left->addRow(text(ManagerMessages::mameYears), yearsRow);
    for (QSpinBox *box : {m_players, m_maxButtons, m_yearFrom, m_yearTo})
        connect(box, &QSpinBox::valueChanged, this, &MameListDialog::count);
    connect(m_playersExactly, &QCheckBox::toggled, this, &MameListDialog::count);
    m_manufacturer = named(new QLineEdit, "EditManufacturer");
    connect(m_manufacturer, &QLineEdit::textChanged, this, &MameListDialog::count);
    left->addRow(text(ManagerMessages::mameManufacturer), m_manufacturer);

    auto *controls = new QGroupBox(text(ManagerMessages::mameControls));
    auto *controlGrid = new QGridLayout(controls);
    const QStringList words = MameControl::words();
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Each control word maps to a kind value that keys m_controls. filter() ORs the keys of
        // the checked boxes into one mask.
        const std::uint16_t kind = MameControl::fromWord(words.at(i));
        auto *box = new QCheckBox(words.at(i));
        box->setObjectName(QStringLiteral("CheckBoxControl_") + words.at(i));
        m_controls.insert(kind, box);
        // The grid has three boxes per row, so the seventh word (i = 6) goes to row 2, column 0.
        controlGrid->addWidget(box, int(i / 3), int(i % 3));
        connect(box, &QCheckBox::toggled, this, &MameListDialog::count);
    }
    columns->addWidget(controls);

    auto *categories = new QFormLayout;
    m_categoryFile = named(new QComboBox, "ComboBoxCategoryFile");
    categories->addRow(text(ManagerMessages::mameCategories), m_categoryFile);
    m_keepCategories = named(new QListWidget, "ListBoxKeepCategories");
    m_leaveCategories = named(new QListWidget, "ListBoxLeaveCategories");
    categories->addRow(text(ManagerMessages::mameInCategories), m_keepCategories);
    categories->addRow(text(ManagerMessages::mameOutCategories), m_leaveCategories);
    // itemChanged fires when an item's check box is ticked, so ticking a category triggers a
    // recount.
    for (QListWidget *list : {m_keepCategories, m_leaveCategories}) {
        list->setMaximumHeight(110);
        connect(list, &QListWidget::itemChanged, this, &MameListDialog::count);
    }
    // Picking another category file reloads both lists, which drops any categories that were
    // checked.
    connect(m_categoryFile, &QComboBox::currentIndexChanged, this, &MameListDialog::chooseCategoryFile);
    columns->addLayout(categories);
    layout->addWidget(m_filters);

    m_count = named(new QLabel, "LabelMameCount");
    QFont bold = m_count->font();
    bold.setBold(true);
    m_count->setFont(bold);
    layout->addWidget(m_count);

    auto *buttons = new QHBoxLayout;
    // The mode decides the action buttons: add and replace for the game list, fill for the titles.
    // m_actions holds them so setFiltersEnabled can switch them on and off with the filters.
    if (m_mode == Mode::GameList) {
        m_sortByTitle = named(new QCheckBox(text(ManagerMessages::mameSortByTitle)), "CheckBoxSortByTitle");
        buttons->addWidget(m_sortByTitle);
        buttons->addStretch();
        auto *add = named(new QPushButton(text(ManagerMessages::mameAdd)), "ButtonMameAdd");
        auto *replace = named(new QPushButton(text(ManagerMessages::mameReplace)), "ButtonMameReplace");
        connect(add, &QPushButton::clicked, this, &MameListDialog::addToGameList);
        connect(replace, &QPushButton::clicked, this, &MameListDialog::replaceGameList);
        m_actions = {add, replace};
    } else {
        m_replaceTitles =
            named(new QCheckBox(text(ManagerMessages::mameReplaceTitles)), "CheckBoxReplaceTitles");
        buttons->addWidget(m_replaceTitles);
        buttons->addStretch();
        auto *fill = named(new QPushButton(text(ManagerMessages::mameFillTitles)), "ButtonMameFillTitles");
        connect(fill, &QPushButton::clicked, this, &MameListDialog::fillTitles);
        m_actions = {fill};
    }
    for (QPushButton *button : std::as_const(m_actions))
        buttons->addWidget(button);
    auto *close = named(new QPushButton(text(ManagerMessages::mameClose)), "ButtonMameClose");
    connect(close, &QPushButton::clicked, this, &MameListDialog::reject);
    buttons->addWidget(close);
    m_summary = named(new QLabel, "LabelMameSummary");
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
}

void MameListDialog::setFiltersEnabled(bool on)
{
    m_filters->setEnabled(on);
    for (QPushButton *button : std::as_const(m_actions))
        button->setEnabled(on);
}

void MameListDialog::browse()
{
    const QString path = FileDialog::open(this, text(ManagerMessages::mameList), m_settings.frontEndFolder(),
                                          QStringLiteral("XML (*.xml *.Xml *.XML);;* (*)"));
    if (!path.isEmpty())
        readList(path);
}

void MameListDialog::runMame()
{
    // A second run is refused, and so is a run while a list is still being read.
    if (m_run->isRunning() || m_thread)
        return;
    const QString frontEnd = m_settings.frontEndFolder();
    LampwrightSettings lampwright;
    lampwright.load(frontEnd);
    const QString known = FrontEndPath::resolve(lampwright.mamePath, frontEnd);
    // The file dialog opens in the folder of the configured MAME, or in the front-end folder when
    // no MAME is configured.
    const QString start = lampwright.mamePath.isEmpty() ? frontEnd : QFileInfo(known).absolutePath();
    const QString mame =
        FileDialog::open(this, text(ManagerMessages::mameProgram), start, FileDialog::programFilter());
    if (mame.isEmpty())
        return;
    // The list goes where Lampwright puts it, so that Lampwright and this dialog
    // find it next time.
    m_runList = XmlGeneration::xmlPathFor(mame, frontEnd);
    QString error;
    if (!m_run->start(frontEnd, mame, m_runList, &error)) {
        MessageBox::error(this, error);
        return;
    }
    showBusy(true);
}

void MameListDialog::runFinished(XmlGeneration::Result result, const QString &detail)
{
    // The busy display goes off whatever the result, and only a completed run reads the list it
    // wrote.
    showBusy(false);
    switch (result) {
    case XmlGeneration::Result::Completed:
        readList(m_runList);
        break;
    case XmlGeneration::Result::NotMade:
        MessageBox::error(this, text(ManagerMessages::mameRunFailed)
                                    .arg(ShownText::cut(QDir::toNativeSeparators(m_runList)), detail));
        break;
    case XmlGeneration::Result::Cancelled:
        MessageBox::information(this, text(ManagerMessages::mameRunCancelled));
        break;
    }
}

// While MAME runs, the list read before stays in use; only another run or another
// list waits.
void MameListDialog::showBusy(bool busy)
{
    m_runLabel->setVisible(busy);
    // A 0-0 range makes QProgressBar show a busy indicator, since MAME's progress is unknown.
    // 0-1000 restores the thousandths scale used while reading.
    m_progress->setRange(0, busy ? 0 : 1000);
    m_progress->setVisible(busy);
    m_cancelButton->setVisible(busy);
    m_browseButton->setEnabled(!busy);
    // Run stays disabled while a reading thread still exists.
    m_runButton->setEnabled(!busy && !m_thread);
}

void MameListDialog::readList(const QString &path)
{
    // Any earlier read is cancelled and joined first, so only one thread at a time writes
    // m_outcome, m_readError and m_done.
    stopReading();
    m_path->setText(QDir::toNativeSeparators(path));
    // The old machines are dropped and the filters disabled for the length of the read, so count
    // and the actions never see a half-read list.
    m_machines = MameMachines();
    setFiltersEnabled(false);
    m_summary->clear();
    m_count->setText(text(ManagerMessages::mameReading));
    m_progress->setValue(0);
    m_progress->show();
    m_runButton->setEnabled(false);
    m_cancelButton->show();
    // m_cancel and m_done are reset before the new thread starts. Otherwise a cancel left over
    // from the previous read would reach this one.
    m_cancel = false;
    m_done = 0;
    m_read = std::make_shared<MameMachines>();
    // The thread's function holds its own copy of the shared pointer, so the MameMachines it fills
    // stays alive for as long as the thread uses it.
    const std::shared_ptr<MameMachines> read = m_read;
    m_thread = QThread::create([this, read, path] {
        // The callback stores the bytes done for the ticker, ignores its second argument, and
        // returns false once m_cancel is set.
        m_outcome = read->readFile(path, &m_readError, [this](qint64 done, qint64) {
            m_done = done;
            return !m_cancel;
        });
    });
    connect(m_thread, &QThread::finished, this, &MameListDialog::readFinished);
    // The file size, taken before the thread starts, is what the ticker divides by.
    m_readSize = QFileInfo(path).size();
    m_ticker->start();
    m_thread->start();
}

void MameListDialog::readFinished()
{
    // This slot runs from the thread's finished signal. wait() makes sure the thread's function
    // has returned before m_outcome is read, and deleteLater defers the deletion until the signal
    // has been delivered.
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_ticker->stop();
    m_progress->hide();
    m_cancelButton->hide();
    m_runButton->setEnabled(true);
    // A cancelled read only shows the no-list text. A failed read also shows its error.
    if (m_outcome != MameMachines::Outcome::Read) {
        m_count->setText(text(ManagerMessages::mameNoList));
        if (m_outcome == MameMachines::Outcome::Failed)
            MessageBox::error(this, m_readError);
        return;
    }
    // The read machines move into m_machines and the shared buffer is released. Then the filters
    // come on and the first count runs.
    m_machines = std::move(*m_read);
    m_read.reset();
    setFiltersEnabled(true);
    count();
}

void MameListDialog::stopReading()
{
    if (!m_thread)
        return;
    m_cancel = true;
    // Disconnecting first keeps readFinished from running for the abandoned read, so its outcome
    // is never shown or moved into m_machines.
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_ticker->stop();
    m_progress->hide();
    m_cancelButton->hide();
    // Run comes back on only when MAME is not still running.
    m_runButton->setEnabled(!m_run->isRunning());
}

void MameListDialog::reject()
{
    // Close and Escape both go through here, so MAME and the reading thread are stopped before the
    // dialog closes.
    m_run->stop();
    stopReading();
    QDialog::reject();
}

void MameListDialog::chooseCategoryFile()
{
    m_keepCategories->clear();
    m_leaveCategories->clear();
    m_categoryLines.clear();
    // With no category file both lists stay empty, so no category filter applies.
    if (m_categoryFile->currentText().isEmpty())
        return;
    CategoryFile categories;
    QString error;
    const QString path = CategoryFile::managerPath(
        m_settings.text(ConfigKey::METADATADIR), m_categoryFile->currentText(), m_settings.frontEndFolder());
    if (!categories.read(path, CategoryFile::NameOrder::Sorted, &error)) {
        MessageBox::warning(this, error);
        return;
    }
    m_categoryLines = categories.lines;
    for (QListWidget *list : {m_keepCategories, m_leaveCategories}) {
        // Signals are blocked while the lists fill, so setting each item's check state does not
        // trigger a recount for every category.
        const QSignalBlocker blocker(list);
        for (const QString &name : std::as_const(categories.names)) {
            auto *item = new QListWidgetItem(name, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    count();
}

MameFilter MameListDialog::filter() const
{
    MameFilter filter;
    filter.parentsOnly = m_parentsOnly->isChecked();
    filter.withBios = m_withBios->isChecked();
    filter.withDevices = m_withDevices->isChecked();
    filter.withMechanical = m_withMechanical->isChecked();
    filter.status = MameFilter::Status(m_status->currentData().toInt());
    filter.orientation = MameFilter::Orientation(m_orientation->currentData().toInt());
    filter.players = m_players->value();
    // Exactly applies only with a player count: at 0, meaning any, the box is ignored even if it
    // is ticked.
    filter.playersExactly = m_players->value() > 0 && m_playersExactly->isChecked();
    filter.maxButtons = m_maxButtons->value();
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (it.value()->isChecked())
            filter.controls |= it.key();
    }
    // The minimum, 1969, shown as "-", means no bound and becomes 0. For example, "-" to 1985
    // gives yearFrom 0 and yearTo 1985.
    filter.yearFrom = m_yearFrom->value() == m_yearFrom->minimum() ? 0 : m_yearFrom->value();
    filter.yearTo = m_yearTo->value() == m_yearTo->minimum() ? 0 : m_yearTo->value();
    filter.manufacturer = m_manufacturer->text().trimmed();
    filter.owned = m_owned->isChecked();
    // Categories carry their file as a prefix: file "genre.ini" and category "Shooter" give
    // "genre.ini:Shooter".
    const QString file = m_categoryFile->currentText() + QLatin1Char(':');
    for (const QString &name : checkedNames(m_keepCategories))
        filter.categories.append(file + name);
    for (const QString &name : checkedNames(m_leaveCategories))
        filter.notCategories.append(file + name);
    return filter;
}

QList<qsizetype> MameListDialog::kept() const
{
    // A copy of the context receives the game sets of the checked categories from the loaded
    // category lines. That way m_context itself holds only the owned set between counts.
    MameFilterContext context = m_context;
    for (const QString &name : checkedNames(m_keepCategories))
        context.inCategories.unite(MameFiltering::categoryGames(m_categoryLines, name));
    for (const QString &name : checkedNames(m_leaveCategories))
        context.outCategories.unite(MameFiltering::categoryGames(m_categoryLines, name));
    return MameFiltering::apply(m_machines, filter(), context);
}

void MameListDialog::count()
{
    // Before a list has been read there is nothing to count, and the label keeps its reading or
    // no-list text.
    if (m_machines.size() == 0)
        return;
    const QList<qsizetype> indexes = kept();
    qsizetype owned = 0;
    for (qsizetype index : indexes)
        owned += m_context.owned.contains(m_machines.name(index)) ? 1 : 0;
    const QLocale locale;
    // The numbers are formatted with the default locale, which gives digit grouping such as
    // 12,345.
    m_count->setText(text(ManagerMessages::mameCount)
                         .arg(locale.toString(indexes.size()), locale.toString(m_machines.size()),
                              locale.toString(owned)));
}

void MameListDialog::addToGameList()
{
    const QStringList lines =
        MameLists::gameListLines(m_machines, kept(), m_settings.text(ConfigKey::ROMEXTENSION),
                                 m_sortByTitle->isChecked() ? MameLists::Sort::Title : MameLists::Sort::Name);
    // The last argument is false here and true in replaceGameList, and that is what separates
    // adding from replacing in this call.
    const MameLists::GameListChange change = MameLists::putInGameList(m_settings.gameList, lines, false);
    m_summary->setText(text(ManagerMessages::mameAdded).arg(change.added).arg(change.alreadyThere));
    Q_EMIT applied();
}

void MameListDialog::replaceGameList()
{
    const QList<qsizetype> indexes = kept();
    QStringList current = m_settings.gameList;
    // "<NO FILE>" lines are not counted as the user's games, so a list that holds only them is
    // replaced without asking.
    current.removeAll(QStringLiteral("<NO FILE>"));
    // The game list goes whole: asked first, Cancel the default.
    if (!current.isEmpty() &&
        !MessageBox::confirm(this,
                             text(ManagerMessages::mameReplaceAsk).arg(current.size()).arg(indexes.size()),
                             MessageBox::Cancel))
        return;
    const QStringList lines =
        MameLists::gameListLines(m_machines, indexes, m_settings.text(ConfigKey::ROMEXTENSION),
                                 m_sortByTitle->isChecked() ? MameLists::Sort::Title : MameLists::Sort::Name);
    const MameLists::GameListChange change = MameLists::putInGameList(m_settings.gameList, lines, true);
    m_summary->setText(text(ManagerMessages::mameAdded).arg(change.added).arg(change.alreadyThere));
    Q_EMIT applied();
}

void MameListDialog::fillTitles()
{
    // The titles are filled into a copy, and the configuration takes that copy only after
    // confirmation, so Cancel leaves the metadata list untouched.
    QStringList titles = m_settings.metadataList;
    const MameLists::TitlesChange change =
        MameLists::putTitles(titles, m_machines, kept(), m_replaceTitles->isChecked());
    // The user's titles go at once: asked first, with their count, Cancel the default.
    if (change.replaced > 0 &&
        !MessageBox::confirm(this, text(ManagerMessages::mameReplaceTitlesAsk).arg(change.replaced),
                             MessageBox::Cancel))
        return;
    m_settings.metadataList = titles;
    m_summary->setText(MameLists::titlesSummary(change));
    Q_EMIT applied();
}
