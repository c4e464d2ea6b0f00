/*
 * Tests the dialog that takes a six-character sequence key by key. Each accepted character
 * replaces the next "X" of "XXXXXX" from the left; after the sixth the dialog accepts and hides,
 * and before that it cannot be closed. run() shows it, waits for six characters and returns them,
 * starting from "XXXXXX" each time, while an auto-answer hook lets run() take a preset sequence
 * without showing anything. cleanup() turns that hook off so it cannot reach later tests.
 */
#include "common/ui/passworddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTestEventList>
#include <QTimer>

class TestPasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void looksAsDefined();
    void typing_data();
    void typing();
    void charactersTheFileCannotHoldAreRefused();
    void cannotBeClosedEarly();
    void runWaitsForSixCharactersAndStartsAfresh();
    void testHookTypesWithoutShowing();
    void upperCased_data();
    void upperCased();
};

namespace {

// A missing label gives a "<no Name>" text, so the comparison fails with a readable value instead
// of dereferencing null.
QString labelText(const PasswordDialog &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace

void TestPasswordDialog::cleanup()
{
    PasswordDialog::setAutoAnswer(false);
}

// Without close or help buttons, and with no buttons at all, typing six characters is the only way
// to end the dialog.
void TestPasswordDialog::looksAsDefined()
{
    PasswordDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Define password"));
    QCOMPARE(labelText(dialog, "LabelPasswordSeq"), QStringLiteral(u"Entrer une séquence de 6 characteres "));
    QCOMPARE(labelText(dialog, "LabelSeq"), QStringLiteral("XXXXXX"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("LabelPasswordSeq"))->font().bold());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("LabelSeq"))->font().bold());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.findChildren<QAbstractButton *>().isEmpty());
}

void TestPasswordDialog::typing_data()
{
    // Each row's key events are played into the dialog by simulate() in typing().
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("closed");

    QTestEventList two;
    two.addKeyClicks(QStringLiteral("a1"));
    // Two characters fill the first two places: "a1" gives "a1XXXX", and the dialog stays open.
    QTest::newRow("two keys") << two << QStringLiteral("a1XXXX") << false;

    QTestEventList six;
    six.addKeyClicks(QStringLiteral("aZ9 -!"));
    // Digits, a space and punctuation each take a place like letters, and the sixth one accepts
    // the dialog.
    QTest::newRow("six keys close") << six << QStringLiteral("aZ9 -!") << true;

    QTestEventList same;
    same.addKeyClicks(QStringLiteral("qqqqqq"));
    QTest::newRow("same letter six times") << same << QStringLiteral("qqqqqq") << true;

    QTestEventList control;
    // Keys that give control characters or no text take no place, so the sequence stays "XXXXXX".
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Tab,
                        Qt::Key_Backtab, Qt::Key_Delete})
        control.addKeyClick(key);
    QTest::newRow("control keys change nothing") << control << QStringLiteral("XXXXXX") << false;

    QTestEventList silent;
    // Modifiers, arrows and function keys give no text; only the two letters after them are
    // placed.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Down, Qt::Key_F1})
        silent.addKeyClick(key);
    silent.addKeyClicks(QStringLiteral("ab"));
    QTest::newRow("modifiers and arrows change nothing") << silent << QStringLiteral("abXXXX") << false;

    QTestEventList between;
    between.addKeyClicks(QStringLiteral("ab"));
    between.addKeyClick(Qt::Key_Escape);
    between.addKeyClick(Qt::Key_Backspace);
    between.addKeyClicks(QStringLiteral("cdef"));
    // The Escape and Backspace between "ab" and "cdef" neither erase nor count, so six characters
    // still complete it.
    QTest::newRow("control keys between characters") << between << QStringLiteral("abcdef") << true;
}

void TestPasswordDialog::typing()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, sequence);
    QFETCH(bool, closed);

    PasswordDialog dialog;
    dialog.show();
    keys.simulate(&dialog);
    QCOMPARE(dialog.sequence(), sequence);
    QCOMPARE(labelText(dialog, "LabelSeq"), sequence);
    // Visible while fewer than six characters are in; once six are in, hidden with the Accepted
    // result.
    QCOMPARE(dialog.isVisible(), !closed);
    if (closed)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPasswordDialog::charactersTheFileCannotHoldAreRefused()
{
    PasswordDialog dialog;
    dialog.show();
    // Each event carries Key_unknown with an explicit text, so only the text decides; "ł" and the
    // control character take no place, while "ab" fills two places at once.
    for (const QString &text : {QStringLiteral(u"ł"), QStringLiteral(u"é"), QStringLiteral(u"€"),
                                QStringLiteral("\x01"), QStringLiteral(u"ab")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&dialog, &press);
    }
    // The accent and the euro sign are Windows-1252 characters; a key that gives
    // two characters places both.
    QCOMPARE(dialog.sequence(), QStringLiteral(u"é€abXX"));
}

void TestPasswordDialog::cannotBeClosedEarly()
{
    PasswordDialog dialog;
    dialog.show();
    QTest::keyClicks(&dialog, QStringLiteral("abc"));
    // Neither reject() nor close() ends the dialog while places remain, and the three typed
    // characters are kept.
    dialog.reject();
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.sequence(), QStringLiteral("abcXXX"));
}

void TestPasswordDialog::runWaitsForSixCharactersAndStartsAfresh()
{
    PasswordDialog dialog;
    // run() blocks in its own event loop, so the keys are sent from a zero-delay timer that fires
    // inside it; the Escape is ignored and "secret" completes it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClicks(&dialog, QStringLiteral("secret"));
    });
    // The sequence comes back as typed; run() does not upper-case it.
    QCOMPARE(dialog.run(), QStringLiteral("secret"));

    // The next showing starts again from "XXXXXX".
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The second run() shows "XXXXXX" again, so nothing from the first sequence is left.
        QCOMPARE(dialog.sequence(), QStringLiteral("XXXXXX"));
        QTest::keyClicks(&dialog, QStringLiteral("12"));
        QCOMPARE(dialog.sequence(), QStringLiteral("12XXXX"));
        QTest::keyClicks(&dialog, QStringLiteral("3456"));
    });
    QCOMPARE(dialog.run(), QStringLiteral("123456"));
}

void TestPasswordDialog::testHookTypesWithoutShowing()
{
    PasswordDialog::setAutoAnswer(true);
    // The tab is dropped and only the first six remaining characters are used: "a\tbcdefgh" gives
    // "abcdef".
    PasswordDialog::setNextSequence(QStringLiteral("a\tbcdefgh"));
    PasswordDialog dialog;
    QCOMPARE(dialog.run(), QStringLiteral("abcdef"));
    // With the hook on, run() returns without the dialog ever being shown.
    QVERIFY(!dialog.isVisible());
}

void TestPasswordDialog::upperCased_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("letters and digits") << QStringLiteral("ab12Cd") << QStringLiteral("AB12CD");
    QTest::newRow("same letter") << QStringLiteral("qqqqqq") << QStringLiteral("QQQQQQ");
    // Only ASCII a to z become upper case; accented letters stay as typed, so "éàüÿ-z" gives
    // "éàüÿ-Z".
    QTest::newRow("accents stay") << QStringLiteral(u"éàüÿ-z") << QStringLiteral(u"éàüÿ-Z");
    QTest::newRow("punctuation stays") << QStringLiteral("!{}[ ~") << QStringLiteral("!{}[ ~");
}

void TestPasswordDialog::upperCased()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(PasswordDialog::upperCased(typed), stored);
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
