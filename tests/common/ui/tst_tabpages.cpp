/*
 * Checks that TabPages takes pages out of a QTabWidget and puts them back at their old place among
 * the remaining tabs. It also checks that a caption changed with Caption::set while a page is out
 * of the bar is the one its tab shows on return, and that Caption::set on a page in the bar
 * changes its tab text at once.
 */
#include "common/ui/caption.h"
#include "common/ui/tabpages.h"

#include <QTabWidget>
#include <QTest>

// Pages taken out of the tab bar and put back: their place, their caption.
class TestTabPages : public QObject
{
    Q_OBJECT

private:
    // Reads the tab texts in bar order, so one comparison checks both the order of the pages and
    // their captions.
    static QStringList bar(const QTabWidget &tabs)
    {
        QStringList captions;
        for (int i = 0; i < tabs.count(); ++i)
            captions.append(tabs.tabText(i));
        return captions;
    }

private Q_SLOTS:
    void pagesComeBackAtTheirPlace()
    {
        QTabWidget tabs;
        QList<QWidget *> pages;
        for (const char *caption : {"General", "Avancés", "Options", "Outils"}) {
            pages.append(new QWidget);
            tabs.addTab(pages.last(), QString::fromUtf8(caption));
        }
        TabPages shown(&tabs);
        shown.setShown(pages.at(1), false);
        shown.setShown(pages.at(2), false);
        // With pages 1 and 2 out, the two remaining pages keep their relative order.
        QCOMPARE(bar(tabs), (QStringList{QStringLiteral("General"), QStringLiteral("Outils")}));
        QVERIFY(!shown.isShown(pages.at(2)));

        // A language file changes the caption of a page while it is out of the bar.
        QCOMPARE(Caption::of(pages.at(2)), QStringLiteral("Options"));
        QVERIFY(Caption::has(pages.at(2)));
        QVERIFY(Caption::set(pages.at(2), QStringLiteral("Settings")));
        shown.setShown(pages.at(2), true);
        shown.setShown(pages.at(1), true);
        // Showing a page that is already shown must not add a second tab: the bar still holds
        // exactly four.
        shown.setShown(pages.at(1), true);
        QCOMPARE(bar(tabs), (QStringList{QStringLiteral("General"), QString::fromUtf8("Avancés"),
                                         QStringLiteral("Settings"), QStringLiteral("Outils")}));
        // After both pages are back, page 3 sits at index 3 again, so tabText(3) tells whether the
        // new caption reached a tab that is in the bar.
        QVERIFY(Caption::set(pages.at(3), QStringLiteral("Tools")));
        QCOMPARE(tabs.tabText(3), QStringLiteral("Tools"));
    }
};

QTEST_MAIN(TestTabPages)
#include "tst_tabpages.moc"
