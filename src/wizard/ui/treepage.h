#pragma once

#include "wizard/configtree.h"
#include "wizard/ui/steppage.h"

#include <memory>

class ConfigSelectDialog;
class QAction;
class QMenu;
class QPoint;
class NameDialog;

namespace Ui {
class TreePage;
}

// Step 4: the tree of selectors and configurations, edited through its pop-up menu.
class TreePage : public StepPage
{
    Q_OBJECT

public:
    explicit TreePage(WizardSession &session, QWidget *parent = nullptr);
    ~TreePage() override;

    void refresh() override;

    // The node of the highlighted line; `none` when no line is highlighted (new
    // nodes then go to the top level).
    ConfigTree::NodeId selectedNode() const;
    void selectNode(ConfigTree::NodeId node);

    NameDialog *selectorNameDialog() const { return m_selectorName; }
    ConfigSelectDialog *configSelectDialog() const { return m_configSelect; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(const QPoint &at);
    void AddConfSelector1Click();
    void Addawizardgeneratedconfig1Click();
    void Addanexistingcfgfile1Click();
    void Remove1Click();
    void ButtonStep4NextClick();
    void treeChanged(ConfigTree::NodeId select);

    std::unique_ptr<Ui::TreePage> m_ui;
    QMenu *m_menu;
    QAction *m_remove;
    NameDialog *m_selectorName;
    ConfigSelectDialog *m_configSelect;
};
