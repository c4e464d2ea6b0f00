#include "common/ui/tabpages.h"

#include "common/ui/caption.h"

#include <QTabWidget>

TabPages::TabPages(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *page = tabs->widget(i);
        // The caption stays with the page while it is out of the bar.
        page->setWindowTitle(tabs->tabText(i));
        m_pages.append(page);
    }
}

void TabPages::setShown(QWidget *page, bool shown)
{
    if (!m_pages.contains(page) || isShown(page) == shown)
        return;
    if (!shown) {
        m_tabs->removeTab(m_tabs->indexOf(page));
        return;
    }
    // Back at its place: after the shown pages that come before it.
    int index = 0;
    for (QWidget *before : std::as_const(m_pages)) {
        if (before == page)
            break;
        if (isShown(before))
            ++index;
    }
    m_tabs->insertTab(index, page, Caption::of(page));
}

bool TabPages::isShown(QWidget *page) const
{
    return m_tabs->indexOf(page) >= 0;
}
