/*
 * Step 2's page moves categories between the session's available and selected lists. Each button
 * runs one session call through `move`, which then calls `refresh`, so both list widgets are
 * rebuilt from the session. Double-clicking an entry presses the matching single-move button. The
 * session owns the lists and the widgets only mirror them; the session's add and remove receive
 * the list widget's current row index.
 */
#include "wizard/ui/categoriespage.h"

#include "ui_categoriespage.h"
#include "wizard/wizardsession.h"

#include <algorithm>
#include <utility>

CategoriesPage::CategoriesPage(WizardSession &session, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::CategoriesPage>())
{
    m_ui->setupUi(this);
    // Wraps a session call so that both lists are redrawn from the session right after it changes
    // them.
    auto move = [this](auto action) {
        return [this, action] {
            action();
            refresh();
        };
    };
    connect(m_ui->ButtonAddAll, &QPushButton::clicked, this, move([this] { m_session.addAll(); }));
    connect(m_ui->ButtonAdd, &QPushButton::clicked, this,
            move([this] { m_session.add(m_ui->ListBoxCategory->currentRow()); }));
    connect(m_ui->ButtonDel, &QPushButton::clicked, this,
            move([this] { m_session.remove(m_ui->ListBoxSelectedCat->currentRow()); }));
    connect(m_ui->ButtonDelAll, &QPushButton::clicked, this, move([this] { m_session.removeAll(); }));
    connect(m_ui->ListBoxCategory, &QListWidget::itemDoubleClicked, m_ui->ButtonAdd, &QPushButton::click);
    connect(m_ui->ListBoxSelectedCat, &QListWidget::itemDoubleClicked, m_ui->ButtonDel, &QPushButton::click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &StepPage::nextRequested);
    connect(m_ui->Button1, &QPushButton::clicked, this, &StepPage::backRequested);
}

CategoriesPage::~CategoriesPage() = default;

void CategoriesPage::refresh()
{
    // Both lists are rebuilt the same way; `entries` points at the session's list, so the loop
    // copies pointers rather than lists.
    for (auto [list, entries] : {std::pair{m_ui->ListBoxCategory, &m_session.available()},
                                 std::pair{m_ui->ListBoxSelectedCat, &m_session.selected()}}) {
        // The highlight stays on the same row, so that ">" can be pressed again.
        const int row = list->currentRow();
        list->clear();
        list->addItems(*entries);
        // An emptied list gets no current row; otherwise the old row is clamped, so row 4 in a
        // list now of 3 entries becomes row 2, and -1 (no row) becomes 0.
        if (list->count() > 0)
            list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
    }
}
