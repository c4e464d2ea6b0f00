#include "common/ui/caption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The tab widget that `page` is a page of, with the page's index in its bar (-1
// while the page is out of the bar, see TabPages).
QTabWidget *tabOf(const QWidget *page, int *index)
{
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return nullptr;
    *index = tabs->indexOf(const_cast<QWidget *>(page));
    return tabs;
}

} // namespace

namespace Caption {

bool has(const QWidget *control)
{
    int index = -1;
    return tabOf(control, &index) || qobject_cast<const QAbstractButton *>(control) ||
           qobject_cast<const QLabel *>(control) || qobject_cast<const QGroupBox *>(control) ||
           control->isWindow();
}

bool set(QWidget *control, const QString &text)
{
    int index = -1;
    if (QTabWidget *tabs = tabOf(control, &index)) {
        // The page keeps its caption too, for the time it is out of the bar.
        control->setWindowTitle(text);
        if (index >= 0)
            tabs->setTabText(index, text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        // A caption from a language file is shown as written, as the front end's
        // own tools always did; markup in it is not interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        group->setTitle(text);
    } else if (control->isWindow()) {
        control->setWindowTitle(text);
    } else {
        return false;
    }
    return true;
}

QString of(const QWidget *control)
{
    int index = -1;
    if (QTabWidget *tabs = tabOf(control, &index))
        return index >= 0 ? tabs->tabText(index) : control->windowTitle();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (control->isWindow())
        return control->windowTitle();
    return {};
}

} // namespace Caption
