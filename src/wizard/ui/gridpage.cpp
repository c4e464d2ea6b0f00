/*
 * Step 5 shows the session's layout grid in a table and lets the user edit a row's layout folder,
 * ROM folder or displayed name. Grid row 0 is not shown, so table row r shows grid row r + 1;
 * `currentRow` and `showRow` convert between the two. Each edit goes through the session's
 * `editGrid` and then redraws just that row. Double-clicking a cell runs the same action as the
 * button for its column, and Next fills the default name before asking for the next step.
 */
#include "wizard/ui/gridpage.h"

#include "common/frontendpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "ui_gridpage.h"
#include "wizard/ui/namedialog.h"
#include "wizard/wizardsession.h"

#include <numeric>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>

GridPage::GridPage(WizardSession &session, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::GridPage>()),
      m_displayedName(new NameDialog(NameDialog::Use::DisplayedName, this))
{
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->GridLayout;
    table->setColumnCount(LayoutGrid::ColumnCount);
    table->setHorizontalHeaderLabels(LayoutGrid::titles());
    table->verticalHeader()->hide();
    // Row height follows the font plus 8 pixels of padding, so larger fonts do not clip the text.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {190, 290, 200, 170};
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
        table->setColumnWidth(column, widths[column]);
    // The minimum width fits the four columns (190 + 290 + 200 + 170 = 850 pixels), both frame
    // edges and a vertical scroll bar.
    table->setMinimumWidth(std::accumulate(std::begin(widths), std::end(widths), 0) +
                           2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width());
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        // Columns other than the layout and ROM folder columns open the displayed-name dialog.
        if (column == LayoutGrid::Layout)
            Button11Click();
        else if (column == LayoutGrid::RomFolder)
            ButtonChangeRomDirClick();
        else
            ButtonDispNameClick();
    });
    connect(m_ui->Button11, &QPushButton::clicked, this, &GridPage::Button11Click);
    connect(m_ui->ButtonChangeRomDir, &QPushButton::clicked, this, &GridPage::ButtonChangeRomDirClick);
    connect(m_ui->ButtonDispName, &QPushButton::clicked, this, &GridPage::ButtonDispNameClick);
    connect(m_ui->Button12, &QPushButton::clicked, this, &GridPage::Button12Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &StepPage::backRequested);
}

GridPage::~GridPage() = default;

void GridPage::refresh()
{
    const LayoutGrid &grid = m_session.grid();
    QTableWidget *table = m_ui->GridLayout;
    // One table row for each grid row after the first: a grid of 4 rows gives 3 table rows.
    table->setRowCount(grid.rowCount() - 1);
    for (int row = 1; row < grid.rowCount(); ++row)
        showRow(row);
    if (table->rowCount() > 0)
        table->setCurrentCell(0, 0);
}

void GridPage::showRow(int row)
{
    const LayoutGrid &grid = m_session.grid();
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column) {
        const QString text = grid.cell(row, LayoutGrid::Column(column));
        QTableWidgetItem *item = m_ui->GridLayout->item(row - 1, column);
        // Cells are created on the first draw and reused, so later refreshes only change their
        // text.
        if (!item) {
            item = new QTableWidgetItem;
            m_ui->GridLayout->setItem(row - 1, column, item);
        }
        item->setText(text);
        // The tooltip repeats the text, so a long path cut off by the column width can still be
        // read.
        item->setToolTip(text);
    }
}

int GridPage::currentRow() const
{
    // No current cell gives -1 + 1 = 0, which the actions treat as no row.
    return m_ui->GridLayout->currentRow() + 1;
}

void GridPage::chooseFolder(int column)
{
    const int row = currentRow();
    // Row 0 means nothing is selected.
    if (row < 1)
        return;
    // The browser opens on the row's folder when it exists.
    const QString current = FrontEndPath::resolve(m_session.grid().cell(row, LayoutGrid::Column(column)),
                                                  m_session.frontEndFolder());
    // The row's path is resolved against the front-end folder. A cancelled browser returns an
    // empty string and leaves the row unchanged.
    const QString folder =
        FileDialog::folder(window(), QFileInfo(current).isDir() ? current : m_session.frontEndFolder());
    if (folder.isEmpty())
        return;
    // The chosen folder is stored with the platform's separators, for instance backslashes on
    // Windows.
    m_session.editGrid(row, LayoutGrid::Column(column), QDir::toNativeSeparators(folder));
    showRow(row);
}

void GridPage::Button11Click()
{
    chooseFolder(LayoutGrid::Layout);
}

void GridPage::ButtonChangeRomDirClick()
{
    // Only rows the wizard generated may have their ROM folder changed; other rows get a message
    // and no browser.
    if (!m_session.grid().isGeneratedRow(currentRow())) {
        MessageBox::information(
            window(), QStringLiteral("You can only change rom directory for Wizard generated config"));
        return;
    }
    chooseFolder(LayoutGrid::RomFolder);
}

void GridPage::ButtonDispNameClick()
{
    const int row = currentRow();
    if (row < 1)
        return;
    const LayoutGrid &grid = m_session.grid();
    // Cancel leaves the grid unchanged; OK stores the field's text as typed, even when it is
    // empty.
    if (!m_displayedName->run(grid.cell(row, LayoutGrid::ConfigName),
                              grid.cell(row, LayoutGrid::DisplayedName)))
        return;
    m_session.editGrid(row, LayoutGrid::DisplayedName, m_displayedName->name());
    showRow(row);
}

void GridPage::Button12Click()
{
    // The session's default name is filled in before the next step appears.
    m_session.fillDefaultName();
    Q_EMIT nextRequested();
}
