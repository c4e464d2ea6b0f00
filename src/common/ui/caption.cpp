#include "common/ui/caption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The tab widget whose tab shows `page`, with the page's index in it.
QTabWidget *tabOf(const QWidget *page, int *index)
{
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return nullptr;
    *index = tabs->indexOf(const_cast<QWidget *>(page));
    return *index >= 0 ? tabs : nullptr;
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
        return tabs->tabText(index);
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
