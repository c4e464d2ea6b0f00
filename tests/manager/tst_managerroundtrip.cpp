/*
 * Drives the real main window against a copy of the demo folder and a fixture configuration. Each
 * test loads the fixture by clicking the load button with the file dialog answered in advance, may
 * change one control the way a user would, saves through the save button, and compares the written
 * lines with the fixture. initTestCase switches the file dialog, message box and language prompt
 * to automatic answers so that no modal window blocks. The message box also records what it shows,
 * and save() checks that record for the final success text. One window serves every test, so each
 * test calls load() first to reset the window from the fixture.
 */
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/selectlanguage.h"
#include "manager/controlbindings.h"
#include "manager/ui/settingsbinder.h"
#include "manager/ui/tform1.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Every setting goes through the window unchanged: a configuration the manager
// wrote is saved byte for byte as it was, and changing one control changes only
// the lines of its setting.
class TestManagerRoundTrip : public QObject
{
    Q_OBJECT

private:
    // Names inside the temporary copy; initTestCase also makes that copy the current folder, so
    // relative paths in the configuration resolve there as well.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void load()
    {
        // setNextPath sets what the next file dialog returns, so it has to come before the click
        // whose handler opens the dialog.
        FileDialog::setNextPath(path(QStringLiteral("roundtrip.cfg")));
        m_window->findChild<QPushButton *>(QStringLiteral("ButtonConfigSecondaire"))->click();
    }

    QStringList save()
    {
        // Clearing first makes the last recorded text belong to this save alone.
        MessageBox::clearShownTexts();
        FileDialog::setNextPath(path(QStringLiteral("out.cfg")));
        m_window->findChild<QPushButton *>(QStringLiteral("btSave"))->click();
        // value() on index -1 yields an empty string, so a save that showed no message at all also
        // counts as failed.
        if (MessageBox::shownTexts().value(MessageBox::shownTexts().size() - 1) != QLatin1String("Ok!"))
            TestSupport::fail(QStringLiteral("save failed: ") +
                              MessageBox::shownTexts().join(QLatin1Char('|')));
        QStringList lines;
        QString error;
        // The lines read back let tests compare key by key, while unchangedSaveIsByteIdentical
        // compares the raw bytes of the same file.
        if (!TextFile::read(path(QStringLiteral("out.cfg")), &lines, &error))
            TestSupport::fail(error);
        return lines;
    }

    // Text before the first '='; for "ROMDIR=C:\X" it gives "ROMDIR". A line with no '=' makes
    // indexOf return -1, and left(-1) returns the whole line, so that line is its own key.
    static QString keyOf(const QString &line) { return line.left(line.indexOf(QLatin1Char('='))); }

    // Keeps the remaining lines in their order with duplicates, so comparing two results also
    // checks the order of every untouched line.
    static QStringList without(const QStringList &lines, const QSet<QString> &keys)
    {
        QStringList kept;
        for (const QString &line : lines) {
            if (!keys.contains(keyOf(line)))
                kept.append(line);
        }
        return kept;
    }

    // Collects every line with this key, repeats included, so a key written twice is compared as a
    // whole list.
    static QStringList linesOf(const QStringList &lines, const QString &key)
    {
        QStringList found;
        for (const QString &line : lines) {
            if (keyOf(line) == key)
                found.append(line);
        }
        return found;
    }

    // Changes a control the way a user would.
    static void change(QWidget *control)
    {
        // Each branch moves the control to a different value. A radio button that is already
        // checked stays checked, and the calling test handles that case.
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            radio->click();
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            box->click();
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // Appending a character always yields a text different from the old one, even when the
            // field is empty.
            edit->setText(edit->text() + QLatin1Char('X'));
        } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            // Steps up unless at the maximum, then steps down: value 10, maximum 10, step 1 gives
            // 9.
            spin->setValue(spin->value() < spin->maximum() ? spin->value() + spin->singleStep()
                                                           : spin->value() - spin->singleStep());
        } else if (auto *slider = qobject_cast<QSlider *>(control)) {
            slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // Moves to the next item and wraps from the last to 0: with 3 items, index 2 becomes
            // 0. With fewer than two items it sets -1, which clears the selection.
            combo->setCurrentIndex(combo->count() > 1 ? (combo->currentIndex() + 1) % combo->count() : -1);
        }
    }

    // The copy of the demo folder; it lives as long as the test object, so it outlives the window.
    QTemporaryDir m_dir;
    QString m_startFolder;
    // The fixture as lines, the reference for every comparison of saved lines.
    QStringList m_fixture;
    // Created only after the current folder moves into the copy, and reset in cleanupTestCase
    // before that folder is restored.
    std::unique_ptr<TForm1> m_window;

private Q_SLOTS:
    void initTestCase()
    {
        // Kept so that cleanupTestCase can put the process back where it started.
        m_startFolder = QDir::currentPath();
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir.path()));
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/roundtrip.cfg"),
                            path(QStringLiteral("roundtrip.cfg"))));
        QVERIFY(TextFile::read(path(QStringLiteral("roundtrip.cfg")), &m_fixture));
        // The window resolves relative paths against the current folder, so this has to happen
        // before the window is constructed.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        MessageBox::setAutoAnswer(true);
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        m_window = std::make_unique<TForm1>();
        // FormShow runs the window's show-time start-up. missingControls then lists bindings whose
        // control the window lacks; the list must be empty, because the data-driven test looks up
        // every bound control by name.
        m_window->FormShow();
        QCOMPARE(m_window->binder()->missingControls(), QStringList());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QDir::setCurrent(m_startFolder);
    }

    void unchangedSaveIsByteIdentical()
    {
        load();
        // The lines save() returns are not needed here. Comparing bytes also catches differences
        // in line endings and encoding that a line comparison would hide.
        save();
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("out.cfg"))),
                 TestSupport::readBytes(path(QStringLiteral("roundtrip.cfg"))));
    }

    void oneControlChangesOnlyItsLines_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("keys");

        // Controls whose setting brings others along (conditional lines, paired
        // keys, the kind's extension, the screen-saver rules).
        const QHash<QString, QStringList> also{
            {QStringLiteral("CheckBoxSorted"), {QStringLiteral("SORTED2")}},
            {QStringLiteral("CheckBoxSorted2"), {QStringLiteral("SORTED")}},
            {QStringLiteral("CheckBoxUseSmartText"),
             {QStringLiteral("USESMARTTEXTFONTNAME"), QStringLiteral("USESMARTTEXTCOLOR")}},
            {QStringLiteral("CheckBoxUseSmartTextFont"), {QStringLiteral("USESMARTTEXTCOLOR")}},
            {QStringLiteral("CheckBoxScreenSaver"),
             {QStringLiteral("SCREENSAVERDELAY"), QStringLiteral("SCREENSAVEREXTENSION"),
              QStringLiteral("SCREENSAVERDIR"), QStringLiteral("SCREENSAVERKEEPRATIO")}},
            {QStringLiteral("CheckBoxPassword"), {QStringLiteral("PASSWORD")}},
            {QStringLiteral("CheckBoxAutorotate"), {QStringLiteral("AUTOROTATEORIENTATION")}},
            {QStringLiteral("CheckBoxDisplayCredits"),
             {QStringLiteral("CREDITSFONT"), QStringLiteral("CREDITSTEXTCOLOR")}},
            {QStringLiteral("CheckBoxMarqueeText"),
             {QStringLiteral("MISSINGMARQUEEFONT"), QStringLiteral("MISSINGMARQUEETEXTCOLOR")}},
            {QStringLiteral("CheckBoxAutoName"), {QStringLiteral("GAMELIST"), QStringLiteral("EXCLUDELIST")}},
            {QStringLiteral("ComboBoxGPWizMode"), {QStringLiteral("GPWIZFRONTENDMODE")}},
            {QStringLiteral("CheckBoxMultiConfig"),
             {QStringLiteral("IsSelectionScreen"), QStringLiteral("ROMEXTENSION")}},
            {QStringLiteral("CheckBoxJukeBox"), {QStringLiteral("JukeBox"), QStringLiteral("ROMEXTENSION")}},
            {QStringLiteral("CheckBoxVideo"), {QStringLiteral("Video"), QStringLiteral("ROMEXTENSION")}},
            {QStringLiteral("CheckboxWithoutEmulator"),
             {QStringLiteral("NOEMULATOR"), QStringLiteral("ROMEXTENSION")}},
            {QStringLiteral("RadioButtonSnap"),
             {QStringLiteral("AUTORUN"), QStringLiteral("GAMEDEMODELAY"), QStringLiteral("SCREENSAVERDIR"),
              QStringLiteral("SCREENSAVEREXTENSION"), QStringLiteral("SCREENSAVERMUSIC")}},
            {QStringLiteral("RadioButtonRep"),
             {QStringLiteral("AUTORUN"), QStringLiteral("GAMEDEMODELAY"),
              QStringLiteral("SCREENSAVERMUSIC")}},
            {QStringLiteral("RadioButtonVideoScreenSaver"),
             {QStringLiteral("AUTORUN"), QStringLiteral("GAMEDEMODELAY"),
              QStringLiteral("SCREENSAVERUSEVIDEO")}},
            {QStringLiteral("RadioButton1"), {QStringLiteral("RESOLUTIONX"), QStringLiteral("RESOLUTIONY")}},
        };
        // One row per binding. The keys start from the also table, and the binding's own key, when
        // it has one, is put first.
        for (const ControlBindings::Binding &binding : ControlBindings::all()) {
            const QString control(binding.control);
            QStringList keys = also.value(control);
            if (binding.key)
                keys.prepend(ConfigKeys::name(*binding.key));
            // Event check boxes also write a companion line whose key is their own key followed by
            // "SCRIPT".
            if (control.startsWith(QLatin1String("CheckBoxEvent")))
                keys.append(ConfigKeys::name(*binding.key) + QStringLiteral("SCRIPT"));
            // Every screen-saver mode radio button also changes the one shared screen-saver script
            // key.
            if (control.startsWith(QLatin1String("RadioModeScreenSaver")))
                keys.append(QStringLiteral("LEDWIZMODESCREENSAVERSCRIPT"));
            // ComboBoxReso: with the custom resolution chosen the list is not written.
            QTest::newRow(qPrintable(control)) << control << keys;
        }
    }

    void oneControlChangesOnlyItsLines()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, keys);
        load();
        QWidget *widget = m_window->findChild<QWidget *>(control);
        QVERIFY(widget);
        // The fixture has to enable every control, since a disabled one would ignore the click or
        // edit and the row would prove nothing.
        QVERIFY2(widget->isEnabled(), "the fixture enables every control");
        // Choosing the choice that is already selected changes nothing at all.
        auto *radio = qobject_cast<QRadioButton *>(widget);
        // Read before change(), because after the click the button is checked either way.
        const bool chosenAlready = radio && radio->isChecked();
        change(widget);
        const QStringList saved = save();
        if (chosenAlready) {
            // Compared with the whole fixture, since no line may differ at all.
            QCOMPARE(saved, m_fixture);
            return;
        }

        const QSet<QString> changed(keys.cbegin(), keys.cend());
        // Once the expected keys are set aside, every other line must be identical and in the same
        // order.
        QCOMPARE(without(saved, changed), without(m_fixture, changed));
        // Every listed key must really differ, so the also table cannot list a key that the
        // control leaves alone.
        for (const QString &key : keys)
            QVERIFY2(linesOf(saved, key) != linesOf(m_fixture, key),
                     qPrintable(key + QStringLiteral(" did not change")));
    }
};

QTEST_MAIN(TestManagerRoundTrip)
#include "tst_managerroundtrip.moc"
