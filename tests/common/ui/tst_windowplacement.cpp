#include "common/ui/windowplacement.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Where a tool's window first opens: in the middle of the screen's available area,
// and never partly off it, however large the window.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPlacement_data()
    {
        QTest::addColumn<QSize>("extra"); // added to the screen's size; negative is smaller
        QTest::addColumn<bool>("fitsAcross");
        QTest::addColumn<bool>("fitsDown");
        QTest::newRow("smaller than the screen") << QSize(-300, -200) << true << true;
        QTest::newRow("wider") << QSize(400, -200) << false << true;
        QTest::newRow("taller") << QSize(-300, 500) << true << false;
        QTest::newRow("larger both ways") << QSize(1200, 900) << false << false;
    }

    void firstPlacement()
    {
        QFETCH(QSize, extra);
        QFETCH(bool, fitsAcross);
        QFETCH(bool, fitsDown);
        QWidget window;
        const QRect area = window.screen()->availableGeometry();
        window.setFixedSize(area.size() + extra);
        centreOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // With its frame, as the platform draws it around the window.
        const QRect placed = window.frameGeometry();
        const QString where = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height())
                                  .arg(area.width())
                                  .arg(area.height());
        // What fits is in the middle, give or take the frame; what does not starts at
        // the area's top or left edge.
        const int frame = placed.width() - window.width();
        if (fitsAcross) {
            QVERIFY2(placed.left() >= area.left() && placed.right() <= area.right(), qPrintable(where));
            QVERIFY2(qAbs((placed.left() - area.left()) - (area.right() - placed.right())) <= frame,
                     qPrintable(where));
        } else {
            QVERIFY2(placed.left() == area.left(), qPrintable(where));
        }
        if (fitsDown) {
            QVERIFY2(placed.top() >= area.top() && placed.bottom() <= area.bottom(), qPrintable(where));
            QVERIFY2(qAbs((placed.top() - area.top()) - (area.bottom() - placed.bottom())) <= frame,
                     qPrintable(where));
        } else {
            QVERIFY2(placed.top() == area.top(), qPrintable(where));
        }
    }

    // A window that no one gave a size opens at the size its contents ask for: it is
    // placed at that size, not at the size it had before it was first shown.
    void placedAtTheSizeItOpensWith()
    {
        QWidget window;
        const QRect area = window.screen()->availableGeometry();
        auto *layout = new QVBoxLayout(&window);
        auto *content = new QWidget(&window);
        content->setMinimumSize(area.width() + 300, 100);
        layout->addWidget(content);
        centreOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() > area.width());
        QCOMPARE(window.frameGeometry().left(), area.left());
        QVERIFY(window.frameGeometry().top() >= area.top());
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
