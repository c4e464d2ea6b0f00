/*
 * Step 4 shows the session's configuration tree and edits it through a pop-up menu whose actions
 * also work as keyboard shortcuts in the tree. Each tree item stores its node id under `nodeRole`,
 * and `refresh` rebuilds every item from the session, reselecting the previously selected node if
 * it still exists. New nodes go under the selected node, or at the top level when none is
 * selected, and after each change `treeChanged` redraws the tree and selects the parent. Next asks
 * the session to build the grid and stays on this step if that fails.
 */
#include "wizard/ui/treepage.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "ui_treepage.h"
#include "wizard/ui/configselectdialog.h"
#include "wizard/ui/namedialog.h"
#include "wizard/ui/wizardpictures.h"
#include "wizard/wizardsession.h"

#include <functional>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// Item data role that holds each item's node id.
constexpr int nodeRole = Qt::UserRole;

} // namespace

TreePage::TreePage(WizardSession &session, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::TreePage>()), m_menu(new QMenu(this)),
      m_selectorName(new NameDialog(NameDialog::Use::SelectorName, this)),
      m_configSelect(new ConfigSelectDialog(this))
{
    m_ui->setupUi(this);
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(font.pointSize() + 1);
    m_ui->TreeView1->setFont(font);
    QPalette blue = m_ui->TreeView1->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 0xc0));
    m_ui->TreeView1->setPalette(blue);

    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    auto addAction = [this](const char *name, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        // The same keys work in the tree without opening the menu.
        action->setShortcut(keys);
        // WidgetShortcut limits the keys to when the tree has focus, so Delete elsewhere on the
        // page does not remove a node.
        action->setShortcutContext(Qt::WidgetShortcut);
        // Added to the tree as well, since a widget-context shortcut only fires for actions of the
        // focused widget.
        m_ui->TreeView1->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction("AddConfSelector1", QStringLiteral("Add Conf Selector  (Node)"),
              QKeySequence(Qt::CTRL | Qt::Key_N), &TreePage::AddConfSelector1Click);
    addAction("Addawizardgeneratedconfig1", QStringLiteral("Add a wizard generated config (Leaf)"),
              QKeySequence(Qt::CTRL | Qt::Key_G), &TreePage::Addawizardgeneratedconfig1Click);
    addAction("Addanexistingcfgfile1", QStringLiteral("Add an existing .cfg file (Leaf)"),
              QKeySequence(Qt::CTRL | Qt::Key_E), &TreePage::Addanexistingcfgfile1Click);
    m_menu->addSeparator();
    // The Remove action is kept so its enabled state can follow the selection.
    m_remove = addAction("Remove1", QStringLiteral("Remove"), QKeySequence(QKeySequence::Delete),
                         &TreePage::Remove1Click);

    connect(m_ui->TreeView1, &QWidget::customContextMenuRequested, this, &TreePage::showMenu);
    // The keyboard's own way to a pop-up menu, besides the menu key.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), m_ui->TreeView1, nullptr, nullptr,
                                  Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QModelIndex current = m_ui->TreeView1->currentIndex();
        // With no current item the menu opens near the tree's top-left corner.
        showMenu(current.isValid() ? m_ui->TreeView1->visualRect(current).center() : QPoint(8, 8));
    });
    // Mouse presses arrive at the viewport and key presses at the tree itself, so both need the
    // filter.
    m_ui->TreeView1->viewport()->installEventFilter(this);
    m_ui->TreeView1->installEventFilter(this);
    connect(m_ui->TreeView1, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(selectedNode() != ConfigTree::none); });

    connect(m_ui->ButtonStep4Next, &QPushButton::clicked, this, &TreePage::ButtonStep4NextClick);
    connect(m_ui->Button3, &QPushButton::clicked, this, &StepPage::backRequested);
    refresh();
}

TreePage::~TreePage() = default;

void TreePage::refresh()
{
    // The selection is read before clear() drops the items.
    const ConfigTree::NodeId selected = selectedNode();
    const ConfigTree &tree = m_session.tree();
    QTreeWidget *view = m_ui->TreeView1;
    view->clear();
    // std::function lets the lambda call itself, adding each node's children under its item, depth
    // first.
    std::function<void(ConfigTree::NodeId, QTreeWidgetItem *)> addChildren = [&](ConfigTree::NodeId parent,
                                                                                 QTreeWidgetItem *into) {
        for (ConfigTree::NodeId node : tree.children(parent)) {
            // Top-level nodes are added to the view itself, deeper ones to their parent item.
            auto *item = into ? new QTreeWidgetItem(into) : new QTreeWidgetItem(view);
            item->setText(0, tree.text(node));
            item->setIcon(0, WizardPictures::node(ConfigTree::kindOf(tree.text(node))));
            item->setData(0, nodeRole, node);
            addChildren(node, item);
        }
    };
    addChildren(ConfigTree::none, nullptr);
    view->expandAll();
    // A node removed since the last draw falls back to no selection.
    selectNode(tree.contains(selected) ? selected : ConfigTree::none);
}

ConfigTree::NodeId TreePage::selectedNode() const
{
    const QList<QTreeWidgetItem *> items = m_ui->TreeView1->selectedItems();
    return items.isEmpty() ? ConfigTree::none : items.first()->data(0, nodeRole).toInt();
}

void TreePage::selectNode(ConfigTree::NodeId node)
{
    QTreeWidget *view = m_ui->TreeView1;
    view->clearSelection();
    // Clearing the current item first means an id that no item holds leaves nothing current or
    // selected.
    view->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if ((*it)->data(0, nodeRole).toInt() == node) {
            view->setCurrentItem(*it);
            break;
        }
    }
    // Remove is enabled only when the new selection holds a node.
    m_remove->setEnabled(selectedNode() != ConfigTree::none);
}

bool TreePage::eventFilter(QObject *watched, QEvent *event)
{
    // A click beside every line, or Escape, highlights nothing: the next node
    // added goes to the top level.
    if (watched == m_ui->TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press where no item sits clears the selection but is not consumed, so the view still
        // handles it.
        if (!m_ui->TreeView1->itemAt(mouse->position().toPoint()))
            selectNode(ConfigTree::none);
    } else if (watched == m_ui->TreeView1 && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
               selectedNode() != ConfigTree::none) {
        selectNode(ConfigTree::none);
        // Escape is consumed only when something was selected; otherwise it passes on to the view.
        return true;
    }
    return StepPage::eventFilter(watched, event);
}

void TreePage::showMenu(const QPoint &at)
{
    m_remove->setEnabled(selectedNode() != ConfigTree::none);
    // `at` is in viewport coordinates, as both the context-menu signal and the keyboard shortcut
    // give it.
    m_menu->popup(m_ui->TreeView1->viewport()->mapToGlobal(at));
}

void TreePage::treeChanged(ConfigTree::NodeId select)
{
    refresh();
    // Selecting after refresh overrides refresh's own reselection, so the parent of a new node
    // stays selected and the next add goes beside that node.
    selectNode(select);
}

void TreePage::AddConfSelector1Click()
{
    // The parent is taken before the dialog opens; `none` puts the selector at the top level.
    const ConfigTree::NodeId parent = selectedNode();
    if (!m_selectorName->run())
        return;
    m_session.tree().AddSelector(parent, m_selectorName->name());
    treeChanged(parent);
}

void TreePage::Addawizardgeneratedconfig1Click()
{
    const ConfigTree::NodeId parent = selectedNode();
    // Only the selected categories are offered, and an empty choice adds nothing.
    const QStringList categories = m_configSelect->run(m_session.selected());
    if (categories.isEmpty())
        return;
    m_session.tree().AddGenerated(parent, categories);
    treeChanged(parent);
}

void TreePage::Addanexistingcfgfile1Click()
{
    const ConfigTree::NodeId parent = selectedNode();
    const QString path = FileDialog::open(window(), QString(), m_session.frontEndFolder(),
                                          QStringLiteral("Config files (*.cfg)"));
    if (path.isEmpty())
        return;
    // The file's path is stored with native separators.
    m_session.tree().AddExisting(parent, QDir::toNativeSeparators(path));
    treeChanged(parent);
}

void TreePage::Remove1Click()
{
    const ConfigTree::NodeId node = selectedNode();
    if (node == ConfigTree::none)
        return;
    m_session.tree().Remove(node);
    // After a removal nothing is selected, so the next add goes to the top level.
    treeChanged(ConfigTree::none);
}

void TreePage::ButtonStep4NextClick()
{
    QString error;
    // On failure the user stays on this step and sees the session's message.
    if (!m_session.buildGrid(&error)) {
        MessageBox::error(window(), error);
        return;
    }
    Q_EMIT nextRequested();
}
