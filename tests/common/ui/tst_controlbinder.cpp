/*
 * Checks ControlBinder against a window holding one control of each kind it binds. refresh must
 * copy a Settings struct into the controls without emitting edited, and each change made on a
 * control must write back into the struct and emit edited with the binding's row. A second test
 * checks that bindings naming absent controls are reported by name.
 */
#include "common/ui/controlbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

// The binder every window uses between its controls and its settings.
class TestControlBinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsAndStoresEveryKind();
    void reportsMissingControls();
};

namespace {

// Starting values are picked so that most controls differ from their defaults after refresh; for
// example, stretch false must show the inverted box checked.
struct Settings
{
    bool on = true;
    bool stretch = false;
    QString name = QStringLiteral("Arcade");
    int delay = 5000;
    int sensitivity = 10;
    int orientation = 2; // list values start at 1
    QString align;
    int mouse = 2;
};

// Creates a control owned by the window, gives it the object name the binder finds it by, and adds
// it to the window's layout, so each test installs a QVBoxLayout first.
template <typename W> W *add(QWidget *window, const char *name)
{
    auto *widget = new W(window);
    widget->setObjectName(QLatin1String(name));
    window->layout()->addWidget(widget);
    return widget;
}

} // namespace

void TestControlBinder::showsAndStoresEveryKind()
{
    QWidget window;
    new QVBoxLayout(&window);
    auto *check = add<QCheckBox>(&window, "check");
    auto *inverted = add<QCheckBox>(&window, "inverted");
    auto *edit = add<QLineEdit>(&window, "edit");
    auto *spin = add<QSpinBox>(&window, "spin");
    auto *slider = add<QSlider>(&window, "slider");
    auto *choice = add<QComboBox>(&window, "choice");
    choice->addItems(
        {QStringLiteral("Horizontal"), QStringLiteral("Vertical -->"), QStringLiteral("Vertical <--")});
    auto *textChoice = add<QComboBox>(&window, "textChoice");
    textChoice->addItems({QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    auto *keyboard = add<QRadioButton>(&window, "keyboard");
    auto *trackball = add<QRadioButton>(&window, "trackball");

    Settings settings;
    using Kind = ControlBinder::Kind;
    // Turns a pointer to member into an Access on this settings instance; settings is declared
    // before binder, so it outlives the binder.
    const auto field = [&settings](auto member) { return ControlBinder::member(&settings, member); };
    // Rows are numbered from 0 in this order, and edited carries that number. The choice row's 1
    // maps index 0 to value 1, and both radio rows share mouse, each standing for its own value, 0
    // or 2.
    ControlBinder binder(
        &window,
        {
            {QStringLiteral("check"), Kind::Check, field(&Settings::on)},
            {QStringLiteral("inverted"), Kind::InvertedCheck, field(&Settings::stretch)},
            {QStringLiteral("edit"), Kind::Text, field(&Settings::name)},
            {QStringLiteral("spin"), Kind::Number, field(&Settings::delay), 0, std::pair(1000, 3600000),
             1000},
            {QStringLiteral("slider"), Kind::Slider, field(&Settings::sensitivity), 0, std::pair(1, 100)},
            {QStringLiteral("choice"), Kind::Choice, field(&Settings::orientation), 1},
            {QStringLiteral("textChoice"), Kind::TextChoice, field(&Settings::align)},
            {QStringLiteral("keyboard"), Kind::Radio, field(&Settings::mouse), 0},
            {QStringLiteral("trackball"), Kind::Radio, field(&Settings::mouse), 2},
        });
    QSignalSpy edited(&binder, &ControlBinder::edited);
    binder.refresh();
    QVERIFY(edited.isEmpty()); // showing is no edit
    QVERIFY(check->isChecked());
    QVERIFY(inverted->isChecked());
    QCOMPARE(edit->text(), QStringLiteral("Arcade"));
    QCOMPARE(spin->maximum(), 3600000);
    QCOMPARE(spin->singleStep(), 1000);
    QCOMPARE(spin->value(), 5000);
    QCOMPARE(slider->value(), 10);
    // orientation 2 minus the choice row's base of 1 gives index 1.
    QCOMPARE(choice->currentIndex(), 1);
    // An empty align matches none of the entries, so nothing is selected.
    QCOMPARE(textChoice->currentIndex(), -1);
    // mouse is 2, the trackball row's value, so only that button is checked.
    QVERIFY(!keyboard->isChecked() && trackball->isChecked());

    check->setChecked(false);
    inverted->setChecked(false);
    edit->setText(QStringLiteral("Jeux"));
    spin->setValue(8000);
    slider->setValue(55);
    choice->setCurrentIndex(2);
    textChoice->setCurrentIndex(1);
    keyboard->setChecked(true);
    QVERIFY(!settings.on);
    // Unchecking the inverted box stores true.
    QVERIFY(settings.stretch);
    QCOMPARE(settings.name, QStringLiteral("Jeux"));
    QCOMPARE(settings.delay, 8000);
    QCOMPARE(settings.sensitivity, 55);
    // Index 2 plus the base of 1 gives 3.
    QCOMPARE(settings.orientation, 3);
    QCOMPARE(settings.align, QStringLiteral("CENTER"));
    QCOMPARE(settings.mouse, 0);
    // Eight controls were changed and eight signals arrived, so the trackball being unchecked by
    // the keyboard's check adds none.
    QCOMPARE(edited.size(), 8);
    QCOMPARE(edited.last().first().toInt(), 7); // the row of the button that became checked

    // A value that no radio button stands for leaves none checked; a value outside
    // the list leaves no entry selected.
    settings.mouse = 1;
    settings.orientation = 9;
    binder.refresh();
    QVERIFY(!keyboard->isChecked() && !trackball->isChecked());
    QCOMPARE(choice->currentIndex(), -1);
}

void TestControlBinder::reportsMissingControls()
{
    QWidget window;
    new QVBoxLayout(&window);
    add<QCheckBox>(&window, "check");
    bool on = false;
    // An Access can also be built by hand from a getter and a setter; both rows below share this
    // one.
    const ControlBinder::Access access{[&on] { return QVariant(on); },
                                       [&on](const QVariant &v) { on = v.toBool(); }};
    ControlBinder binder(&window, {{QStringLiteral("check"), ControlBinder::Kind::Check, access},
                                   {QStringLiteral("gone"), ControlBinder::Kind::Check, access}});
    // Construction still succeeds; only the name with no matching child control is listed.
    QCOMPARE(binder.missingControls(), QStringList{QStringLiteral("gone")});
}

// Widgets need a full QApplication, hence QTEST_MAIN here.
QTEST_MAIN(TestControlBinder)
#include "tst_controlbinder.moc"
