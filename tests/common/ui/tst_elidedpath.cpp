#include "common/ui/elidedpath.h"

#include <QHBoxLayout>
#include <QTest>

// Long read-only paths in fixed-size windows: the middle is cut, the drive and the
// file name stay, the whole path is the tooltip and the window does not grow.
class TestElidedPath : public QObject
{
    Q_OBJECT

private:
    static QString longPath()
    {
        return QStringLiteral("C:\\ZORBITFE\\") + QStringLiteral("CABINET\\").repeated(20) +
               QStringLiteral("mame.cfg");
    }

    static void checkCut(const QString &shown, const QString &path)
    {
        QVERIFY2(shown != path, qPrintable(shown));
        QVERIFY2(shown.startsWith(QStringLiteral("C:\\ZOR")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("mame.cfg")), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
    }

private Q_SLOTS:
    void labelCutsTheMiddle()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *label = new ElidedPathLabel(&window);
        layout->addWidget(label);
        label->setPath(QStringLiteral("C:\\F\\a.cfg"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int width = window.width();

        label->setPath(longPath());
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), width);
        QCOMPARE(label->text(), longPath());
        QCOMPARE(label->toolTip(), longPath());
        label->setFixedWidth(240);
        checkCut(label->shownText(), longPath());
        QVERIFY(!label->grab().isNull());
    }

    void fieldCutsTheMiddleUntilFocused()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *field = new ElidedPathField(&window);
        field->setReadOnly(true);
        field->setFixedWidth(240);
        layout->addWidget(other);
        layout->addWidget(field);
        field->setText(QStringLiteral("C:\\F\\a.cfg"));
        QCOMPARE(field->shownText(), QStringLiteral("C:\\F\\a.cfg"));
        window.show();
        window.activateWindow();
        // Focus goes to a window once it is active; a loaded machine may take a while.
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 30000);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        field->setText(longPath());
        QCOMPARE(field->text(), longPath());
        QCOMPARE(field->toolTip(), longPath());
        checkCut(field->shownText(), longPath());
        const QImage cut = field->grab().toImage();
        // Focused, the field scrolls through the whole path as any field does.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(field->grab().toImage() != cut);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(field->grab().toImage(), cut);
    }
};

QTEST_MAIN(TestElidedPath)
#include "tst_elidedpath.moc"
