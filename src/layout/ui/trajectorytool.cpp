/*
 * Runs the modal trajectory helper with three tabs: parallax, merge and generator. On the parallax
 * tab, a .traj file read through Trajectory::read fills the reference list. Apply and Apply Factor
 * read that list back, pass it with the form's values to Trajectory::offset or Trajectory::scale,
 * and show the lines returned in the result list. The generator tab turns start, end and step
 * values into lines through Trajectory::generateLine. Both Save buttons collect their lines and go
 * through save and writeTrajectory. Every file dialog starts in the folder that run stores.
 */
#include "layout/ui/trajectorytool.h"

#include "common/frontendpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/trajectory.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A spin box defaults to the range 0 to 99, so each one here takes -99999 to 99999, which lets
// offsets, positions and steps go negative or past 99.
constexpr int farAway = 99999;

// The driver is a single function-local static. It is built on first use and shared by every
// dialog of this type until setTestDriver replaces it.
std::function<void(TTrajectoryToolDlg &)> &testDriver()
{
    static std::function<void(TTrajectoryToolDlg &)> driver;
    return driver;
}

QString trajectoryFilter()
{
    return QStringLiteral("Trajectory file (*.traj)");
}

QPushButton *button(QWidget *parent, const char *name, const char *text)
{
    auto *made = new QPushButton(QString::fromUtf8(text), parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QSpinBox *spin(QWidget *parent, const char *name)
{
    auto *made = new QSpinBox(parent);
    made->setObjectName(QLatin1String(name));
    made->setRange(-farAway, farAway);
    return made;
}

QCheckBox *check(QWidget *parent, const char *name, const char *text)
{
    auto *made = new QCheckBox(QString::fromUtf8(text), parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

// m_tabs is made in the initialiser list because buildParallax and buildGenerator parent their
// pages to it. The tabs are Parallax (index 0), Merge (1) and Generator (2).
TTrajectoryToolDlg::TTrajectoryToolDlg(QWidget *parent) : QDialog(parent), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TTrajectoryToolDlg"));
    setWindowTitle(QStringLiteral("Trajectory helper tools"));
    setModal(true);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(buildParallax(), QStringLiteral("Parallax trajectory"));
    // The merge tab holds only a centred label and no controls.
    auto *merge = new QWidget(m_tabs);
    merge->setObjectName(QStringLiteral("TabMerge"));
    auto *mergeLayout = new QVBoxLayout(merge);
    mergeLayout->addWidget(new QLabel(QStringLiteral("Coming soon"), merge), 0, Qt::AlignCenter);
    m_tabs->addTab(merge, QStringLiteral("Merge Trajectories"));
    m_tabs->addTab(buildGenerator(), QStringLiteral("Trajectory generator"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    resize(681, 424);
}

QWidget *TTrajectoryToolDlg::buildParallax()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("TabParallax"));
    auto *layout = new QHBoxLayout(page);

    auto *left = new QVBoxLayout;
    QPushButton *load = button(page, "ButtonLoadReference", "Load reference Trajectory");
    connect(load, &QPushButton::clicked, this, &TTrajectoryToolDlg::LoadReferenceClick);
    // The reference list is the only store of the loaded trajectory; referenceLines reads its
    // items back on each Apply.
    m_reference = new QListWidget(page);
    m_reference->setObjectName(QStringLiteral("ListReference"));
    left->addWidget(load);
    left->addWidget(new QLabel(QStringLiteral("Reference Trajectory "), page));
    left->addWidget(m_reference, 1);
    layout->addLayout(left, 1);

    auto *middle = new QGridLayout;
    // Names and labels are parallel arrays, and m_add keeps the X, Y, W, H order in which
    // ApplyClick passes the values to OffsetOptions.
    const char *const addNames[] = {"SpinEditAddX", "SpinEditAddY", "SpinEditAddW", "SpinEditAddH"};
    const char *const addLabels[] = {
        "Value to Add to X :", "Value to Add to Y :", "Value to Add to W :", "Value to Add to H :"};
    for (int i = 0; i < 4; ++i) {
        m_add[i] = spin(page, addNames[i]);
        auto *label = new QLabel(QLatin1String(addLabels[i]), page);
        label->setBuddy(m_add[i]);
        middle->addWidget(label, i, 0, Qt::AlignRight);
        middle->addWidget(m_add[i], i, 1);
    }
    m_addWidthToX = check(page, "CheckBoxAddWToX", "Add W to X");
    m_addHeightToY = check(page, "CheckBoxAddHToY", "Add H to Y");
    m_yPlusH = check(page, "CheckBoxYPlusH", "Y=Y+H");
    m_clamp = check(page, "CheckBoxClamp", "Value <0  => 0");
    middle->addWidget(m_addWidthToX, 4, 0);
    middle->addWidget(m_addHeightToY, 4, 1);
    middle->addWidget(m_yPlusH, 5, 0);
    middle->addWidget(m_clamp, 5, 1);
    QPushButton *apply = button(page, "ButtonApply", "Apply ->");
    connect(apply, &QPushButton::clicked, this, &TTrajectoryToolDlg::ApplyClick);
    middle->addWidget(apply, 6, 0, 1, 2);
    // The factor fields are free text, parsed through Trajectory::parseFactor only when Apply
    // Factor is pressed; their defaults are written with a comma before the decimals.
    m_factorX = new QLineEdit(QStringLiteral("0,75"), page);
    m_factorX->setObjectName(QStringLiteral("EditFactorX"));
    m_factorY = new QLineEdit(QStringLiteral("1,333333"), page);
    m_factorY->setObjectName(QStringLiteral("EditFactorY"));
    QLineEdit *factors[] = {m_factorX, m_factorY};
    const char *const factorLabels[] = {"X Factor :", "Y Factor :"};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QLatin1String(factorLabels[i]), page);
        label->setBuddy(factors[i]);
        middle->addWidget(label, 7 + i, 0, Qt::AlignRight);
        middle->addWidget(factors[i], 7 + i, 1);
    }
    QPushButton *applyFactor = button(page, "ButtonApplyFactor", "Apply Factor >");
    connect(applyFactor, &QPushButton::clicked, this, &TTrajectoryToolDlg::ApplyFactorClick);
    middle->addWidget(applyFactor, 9, 0, 1, 2);
    middle->setRowStretch(10, 1);
    layout->addLayout(middle);

    auto *right = new QVBoxLayout;
    m_result = new QListWidget(page);
    m_result->setObjectName(QStringLiteral("ListNew"));
    QPushButton *save = button(page, "ButtonSaveParallax", "Save new Trajectory");
    connect(save, &QPushButton::clicked, this, &TTrajectoryToolDlg::SaveParallaxClick);
    right->addWidget(new QLabel(QStringLiteral("New Trajectory "), page));
    right->addWidget(m_result, 1);
    right->addWidget(save);
    layout->addLayout(right, 1);
    return page;
}

QWidget *TTrajectoryToolDlg::buildGenerator()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("TabGenerator"));
    auto *layout = new QVBoxLayout(page);
    // The generator has its own inner tab widget, whose only tab is Lines.
    auto *kinds = new QTabWidget(page);
    kinds->setObjectName(QStringLiteral("PageControlGenerator"));
    auto *lines = new QWidget(kinds);
    lines->setObjectName(QStringLiteral("TabLines"));
    auto *linesLayout = new QHBoxLayout(lines);

    auto *grid = new QGridLayout;
    const struct
    {
        const char *name;
        const char *label;
        int row;
        int column;
    } fields[] = {
        {"SpinEditStartX", "Start X :", 0, 0}, {"SpinEditStartY", "Start Y :", 0, 2},
        {"SpinEditEndX", "End X :", 1, 0},     {"SpinEditEndY", "End Y :", 1, 2},
        {"SpinEditStepX", "Step X", 2, 0},     {"SpinEditStepY", "Step Y", 2, 2},
        {"SpinEditStartW", "Start W:", 3, 0},  {"SpinEditStartH", "Start H :", 3, 2},
    };
    // The eight entries fill m_line in table order, so m_line[4] and m_line[5] are Step X and Step
    // Y.
    for (int i = 0; i < 8; ++i) {
        m_line[i] = spin(lines, fields[i].name);
        auto *label = new QLabel(QLatin1String(fields[i].label), lines);
        label->setBuddy(m_line[i]);
        grid->addWidget(label, fields[i].row, fields[i].column, Qt::AlignRight);
        grid->addWidget(m_line[i], fields[i].row, fields[i].column + 1);
    }
    m_line[4]->setValue(1);
    m_line[5]->setValue(1);
    // Sizes that change along the line are not made yet.
    const struct
    {
        const char *name;
        const char *label;
        int row;
        int column;
    } later[] = {
        {"SpinEditEndW", "End W :", 4, 0},
        {"SpinEditEndH", "End H :", 4, 2},
        {"SpinEditStepSize", "Step ;", 5, 0},
    };
    // These three fields are created disabled and kept in no member, so nothing reads their
    // values.
    for (const auto &field : later) {
        QSpinBox *unused = spin(lines, field.name);
        unused->setEnabled(false);
        auto *label = new QLabel(QLatin1String(field.label), lines);
        label->setEnabled(false);
        grid->addWidget(label, field.row, field.column, Qt::AlignRight);
        grid->addWidget(unused, field.row, field.column + 1);
    }
    QPushButton *generate = button(lines, "ButtonGenerate", "Generate Trajectory");
    connect(generate, &QPushButton::clicked, this, &TTrajectoryToolDlg::GenerateClick);
    grid->addWidget(generate, 6, 0, 1, 4);
    grid->setRowStretch(7, 1);
    linesLayout->addLayout(grid);

    auto *right = new QVBoxLayout;
    m_generated = new QPlainTextEdit(lines);
    m_generated->setObjectName(QStringLiteral("MemoTrajectory"));
    QPushButton *save = button(lines, "ButtonSaveGenerated", "Save new Trajectory");
    connect(save, &QPushButton::clicked, this, &TTrajectoryToolDlg::SaveGeneratedClick);
    right->addWidget(new QLabel(QStringLiteral("Trajectory :"), lines));
    right->addWidget(m_generated, 1);
    right->addWidget(save);
    linesLayout->addLayout(right, 1);
    kinds->addTab(lines, QStringLiteral("Lines"));
    layout->addWidget(kinds);
    return page;
}

void TTrajectoryToolDlg::setTestDriver(std::function<void(TTrajectoryToolDlg &)> driver)
{
    testDriver() = std::move(driver);
}

void TTrajectoryToolDlg::run(const QString &folder)
{
    // m_folder is stored before the dialog opens, because each file dialog in this window starts
    // there.
    m_folder = folder;
    // Puts the dialog's centre on the centre of the parent's top-level window. For a window
    // centred at (800, 450) and this dialog's initial 681 by 424, rect().center() is (340, 211),
    // so the dialog moves to (460, 239).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // When a driver is set, the dialog is not run modally; the driver works on the filled dialog,
    // and run returns when the driver does.
    if (testDriver())
        testDriver()(*this);
    else
        exec();
}

void TTrajectoryToolDlg::LoadReferenceClick()
{
    const QString path =
        FileDialog::open(this, QStringLiteral("Load reference Trajectory"), m_folder, trajectoryFilter());
    // An empty path means the file dialog gave no file, and nothing changes.
    if (path.isEmpty())
        return;
    QStringList lines;
    QString error;
    // On a read failure the error is shown and the reference list keeps its earlier lines; only a
    // successful read replaces them.
    if (!Trajectory::read(path, &lines, &error)) {
        MessageBox::error(this, error);
        return;
    }
    m_reference->clear();
    m_reference->addItems(lines);
}

QStringList TTrajectoryToolDlg::referenceLines() const
{
    QStringList lines;
    for (int i = 0; i < m_reference->count(); ++i)
        lines.append(m_reference->item(i)->text());
    return lines;
}

void TTrajectoryToolDlg::showResult(const QStringList &lines)
{
    m_result->clear();
    m_result->addItems(lines);
}

// The four spin boxes, then the four check boxes, go into OffsetOptions in the order they are laid
// out.
void TTrajectoryToolDlg::ApplyClick()
{
    const Trajectory::OffsetOptions options{
        m_add[0]->value(),          m_add[1]->value(),           m_add[2]->value(),     m_add[3]->value(),
        m_addWidthToX->isChecked(), m_addHeightToY->isChecked(), m_yPlusH->isChecked(), m_clamp->isChecked()};
    QStringList out;
    QString error;
    const bool done = Trajectory::offset(referenceLines(), options, &out, &error);
    // The result list is refreshed before any error is shown, with whatever offset left in `out`,
    // so a failed run can still change it.
    showResult(out);
    if (!done)
        MessageBox::error(this, error);
}

void TTrajectoryToolDlg::ApplyFactorClick()
{
    double factors[2] = {};
    const QLineEdit *fields[] = {m_factorX, m_factorY};
    // Both factors are parsed before anything is scaled. The first field that fails is named in
    // the message, and the result list is left as it was.
    for (int i = 0; i < 2; ++i) {
        if (!Trajectory::parseFactor(fields[i]->text(), &factors[i])) {
            MessageBox::error(
                this, QStringLiteral("\"%1\" is not a valid floating point value.").arg(fields[i]->text()));
            return;
        }
    }
    QStringList out;
    QString error;
    // The clamp box is shared with Apply, and both pass its state on.
    const bool done =
        Trajectory::scale(referenceLines(), {factors[0], factors[1], m_clamp->isChecked()}, &out, &error);
    showResult(out);
    if (!done)
        MessageBox::error(this, error);
}

void TTrajectoryToolDlg::GenerateClick()
{
    // The text area is emptied first, so after a failed generation it stays empty instead of
    // keeping older lines.
    m_generated->clear();
    // A step of 0 would never arrive: it counts as 1, in its field too.
    for (QSpinBox *step : {m_line[4], m_line[5]}) {
        if (step->value() == 0)
            step->setValue(1);
    }
    // The options follow m_line's order: start X and Y, end X and Y, step X and Y, start W and H.
    const Trajectory::LineOptions options{m_line[0]->value(), m_line[1]->value(), m_line[2]->value(),
                                          m_line[3]->value(), m_line[4]->value(), m_line[5]->value(),
                                          m_line[6]->value(), m_line[7]->value()};
    QStringList lines;
    QString error;
    if (!Trajectory::generateLine(options, &lines, &error)) {
        MessageBox::error(this, error);
        return;
    }
    // Each generated trajectory line becomes one line of text.
    m_generated->setPlainText(lines.join(QLatin1Char('\n')));
}

void TTrajectoryToolDlg::SaveParallaxClick()
{
    QStringList lines;
    for (int i = 0; i < m_result->count(); ++i)
        lines.append(m_result->item(i)->text());
    save(lines);
}

void TTrajectoryToolDlg::SaveGeneratedClick()
{
    // For the text a, newline, b, newline, newline, the split gives a, b and two empty strings,
    // and both empty ones are dropped. Empty lines between others stay. Empty text leaves an empty
    // list, which is still saved.
    QStringList lines = m_generated->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    save(lines);
}

void TTrajectoryToolDlg::save(const QStringList &lines)
{
    // The chosen name goes through Trajectory::withExtension before the empty check, and "Saved!"
    // appears only once writeTrajectory returns true.
    const QString path = Trajectory::withExtension(
        FileDialog::save(this, QStringLiteral("Save new Trajectory"), m_folder, trajectoryFilter()));
    if (path.isEmpty())
        return;
    if (writeTrajectory(this, path, lines))
        MessageBox::information(this, QStringLiteral("Saved!"));
}

bool TTrajectoryToolDlg::writeTrajectory(QWidget *parent, const QString &path, const QStringList &lines)
{
    // The existing-file check also finds a file whose name differs from `path` only in letter
    // case. The question shows that file's name with native separators, while the write still goes
    // to `path`.
    const QString existing = FrontEndPath::findCaseInsensitive(path);
    // A refusal returns false without any further message.
    if (QFileInfo::exists(existing) &&
        !MessageBox::confirm(parent, QStringLiteral("File") + QDir::toNativeSeparators(existing) +
                                         QStringLiteral(" already exists! Overwrite?")))
        return false;
    QString error;
    // A failed write shows Trajectory::write's error and returns false.
    if (!Trajectory::write(path, lines, &error)) {
        MessageBox::error(parent, error);
        return false;
    }
    return true;
}
