#pragma once

#include <QList>
#include <QObject>

class QTabWidget;
class QWidget;

// The pages of a tab widget that come and go with the user's choices (ZorbitManager
// shows tabs by the "Acces au configuration Avancé" boxes). A page that is not shown
// is taken out of the tab bar and put back at its own place later, instead of being
// hidden in the bar: Qt 6.4's bar lays hidden tabs out wrongly (its scroll buttons
// stop before the last tabs, a click shrinks it) and Ctrl+Tab still reaches them.
// Every page keeps its caption (see Caption) while it is out of the bar.
class TabPages : public QObject
{
    Q_OBJECT

public:
    // Takes charge of the pages `tabs` holds now, in their order, all shown.
    explicit TabPages(QTabWidget *tabs);

    void setShown(QWidget *page, bool shown);
    bool isShown(QWidget *page) const;

private:
    QTabWidget *m_tabs;
    QList<QWidget *> m_pages; // every page, in the bar's order
};
