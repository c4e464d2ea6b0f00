/*
 * A modal tool dialog edits layout-wide settings: a General tab with resolution, transparent
 * colour, list control type and Apply, and a Sound tab with one button per sound fixed file. run
 * copies the settings into m_settings and the controls, then shows the dialog. Apply and a chosen
 * colour each emit applied with the whole of m_settings. done asks before closing when resolution
 * or control type differ from m_settings. A sound button copies a chosen file into the layout
 * folder. A registered test driver runs in place of exec.
 */
#include "layout/ui/propertiesdlg.h"

#include "common/foldercopy.h"
#include "common/ui/choicequestion.h"
#include "common/ui/colorchooser.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/fixedfiles.h"
#include "layout/layoutmessages.h"
#include "layout/layoutsession.h"
#include "layout/render/canvasfonts.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A single function-local driver shared by every dialog; it is empty until setTestDriver stores
// one.
std::function<void(TPropertyDlg &)> &testDriver()
{
    static std::function<void(TPropertyDlg &)> driver;
    return driver;
}

} // namespace

// The spins, swatch and radios are created with the dialog as parent and later reparented into the
// page or group that shows them.
TPropertyDlg::TPropertyDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool), m_tabs(new QTabWidget(this)), m_resolutionX(new QSpinBox(this)),
      m_resolutionY(new QSpinBox(this)), m_swatch(new QFrame(this)), m_upDown(new QRadioButton(this)),
      m_leftRight(new QRadioButton(this))
{
    setObjectName(QStringLiteral("TPropertyDlg"));
    setWindowTitle(QStringLiteral("Layout Properties"));
    setModal(true);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));

    auto *general = new QWidget(m_tabs);
    general->setObjectName(QStringLiteral("TabGeneral"));
    auto *generalLayout = new QVBoxLayout(general);
    auto *resolution = new QHBoxLayout;
    auto *resolutionLabel = new QLabel(QStringLiteral("Resolution :"), general);
    resolutionLabel->setBuddy(m_resolutionX);
    resolution->addWidget(resolutionLabel);
    // Both spins allow 0..LayoutSession::LargestResolution and start at 640×480 until run sets the
    // real values.
    for (QSpinBox *spin : {m_resolutionX, m_resolutionY}) {
        spin->setRange(0, LayoutSession::LargestResolution);
        spin->setParent(general);
    }
    m_resolutionX->setObjectName(QStringLiteral("SpinEditResoX"));
    m_resolutionY->setObjectName(QStringLiteral("SpinEditResoY"));
    m_resolutionX->setValue(640);
    m_resolutionY->setValue(480);
    resolution->addWidget(m_resolutionX);
    resolution->addWidget(new QLabel(QStringLiteral("x"), general));
    resolution->addWidget(m_resolutionY);
    resolution->addStretch();
    generalLayout->addLayout(resolution);

    auto *colorRow = new QHBoxLayout;
    m_swatch->setParent(general);
    m_swatch->setObjectName(QStringLiteral("ShapeColor"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setFixedSize(40, 24);
    m_swatch->setAutoFillBackground(true);
    auto *changeColor = new QPushButton(QStringLiteral("Change Transparent color"), general);
    changeColor->setObjectName(QStringLiteral("ButtonColor"));
    connect(changeColor, &QPushButton::clicked, this, &TPropertyDlg::ButtonColorClick);
    colorRow->addWidget(m_swatch);
    colorRow->addWidget(changeColor);
    colorRow->addStretch();
    generalLayout->addLayout(colorRow);

    auto *control = new QGroupBox(QStringLiteral("Control Type for List"), general);
    control->setObjectName(QStringLiteral("GroupControlType"));
    auto *controlLayout = new QVBoxLayout(control);
    m_upDown->setParent(control);
    m_leftRight->setParent(control);
    m_upDown->setObjectName(QStringLiteral("RadioUpDown"));
    m_leftRight->setObjectName(QStringLiteral("RadioLeftRight"));
    m_upDown->setText(QStringLiteral("Up / Down change item selection."));
    m_leftRight->setText(QStringLiteral("Left / Right change item selection."));
    m_upDown->setChecked(true);
    controlLayout->addWidget(m_upDown);
    controlLayout->addWidget(m_leftRight);
    generalLayout->addWidget(control);

    auto *apply = new QPushButton(QStringLiteral("Apply"), general);
    apply->setObjectName(QStringLiteral("ButtonApply"));
    // Enter in a field of the tab applies it.
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &TPropertyDlg::ButtonApplyClick);
    generalLayout->addWidget(apply, 0, Qt::AlignRight);
    generalLayout->addStretch();

    auto *sound = new QWidget(m_tabs);
    sound->setObjectName(QStringLiteral("TabSound"));
    auto *soundLayout = new QGridLayout(sound);
    int placed = 0;
    // placed counts only the sound entries, so the buttons fill two columns row by row; the third
    // sound (placed = 2) lands at row 1, column 0.
    for (const FixedFile &file : FixedFiles::all()) {
        if (file.role != FixedFileRole::Sound)
            continue;
        auto *button = new QPushButton(QString::fromUtf8(file.caption), sound);
        button->setObjectName(QLatin1String(file.control));
        connect(button, &QPushButton::clicked, this, [this, &file] { soundClick(file); });
        soundLayout->addWidget(button, placed / 2, placed % 2);
        ++placed;
    }

    m_tabs->addTab(general, QStringLiteral("General"));
    m_tabs->addTab(sound, QStringLiteral("Sound"));
    // The sounds are what a designer comes for most, the first time.
    m_tabs->setCurrentWidget(sound);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // Close goes through accept, which reaches the overridden done, so unapplied values are still
    // checked.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    resize(427, 300);
}

void TPropertyDlg::setTestDriver(std::function<void(TPropertyDlg &)> driver)
{
    testDriver() = std::move(driver);
}

// m_settings becomes the baseline that hasPendingValues compares against. The dialog is centred on
// its parent before showing. With a driver set, the driver gets the dialog and no modal loop runs.
void TPropertyDlg::run(const LayoutSettings &settings, const QString &folder)
{
    m_settings = settings;
    m_folder = folder;
    showColor(settings.transparentColor);
    // A control type other than 1 (a damaged file) shows as the second one.
    (settings.controlType == 1 ? m_upDown : m_leftRight)->setChecked(true);
    m_resolutionX->setValue(settings.resolutionX);
    m_resolutionY->setValue(settings.resolutionY);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (testDriver())
        testDriver()(*this);
    else
        exec();
}

// Only resolution and control type are read from the controls; the transparent colour is already
// in m_settings from ButtonColorClick. A checked Up/Down radio stores 1, otherwise 2.
void TPropertyDlg::ButtonApplyClick()
{
    m_settings.resolutionX = m_resolutionX->value();
    m_settings.resolutionY = m_resolutionY->value();
    m_settings.controlType = m_upDown->isChecked() ? 1 : 2;
    Q_EMIT applied(m_settings);
}

// The colour is not compared because choosing one emits applied at once, so it is never pending.
bool TPropertyDlg::hasPendingValues() const
{
    // A control type other than 1 (a damaged file) shows as the second: only
    // another radio chosen is a change.
    return m_resolutionX->value() != m_settings.resolutionX ||
           m_resolutionY->value() != m_settings.resolutionY ||
           m_upDown->isChecked() != (m_settings.controlType == 1);
}

// Every way of closing passes through here. Apply emits the values and closes, Discard closes
// without them, and any other answer returns and leaves the dialog open.
void TPropertyDlg::done(int result)
{
    if (hasPendingValues()) {
        enum
        {
            Apply,
            Discard,
            Cancel,
        };
        switch (ChoiceQuestion::ask(this, LayoutMessages::text(LayoutMessages::propertiesNotApplied),
                                    {LayoutMessages::text(LayoutMessages::buttonApply),
                                     LayoutMessages::text(LayoutMessages::buttonDiscard),
                                     LayoutMessages::text(LayoutMessages::buttonCancel)},
                                    Apply, Cancel)) {
        case Apply:
            ButtonApplyClick();
            break;
        case Discard:
            break;
        default:
            return;
        }
    }
    QDialog::done(result);
}

// A cancelled picker leaves everything unchanged. A chosen colour is converted to its stored form,
// shown, and emitted at once.
void TPropertyDlg::ButtonColorClick()
{
    QColor chosen;
    if (!ColorChooser::pick(this, CanvasFonts::colour(m_settings.transparentColor), &chosen))
        return;
    m_settings.transparentColor = CanvasFonts::stored(chosen);
    showColor(m_settings.transparentColor);
    Q_EMIT applied(m_settings);
}

// The swatch paints its Window role because auto-fill is on, so setting that role is enough to
// show the colour.
void TPropertyDlg::showColor(int stored)
{
    QPalette colours = m_swatch->palette();
    colours.setColor(QPalette::Window, CanvasFonts::colour(stored));
    m_swatch->setPalette(colours);
}

// The file dialog opens in the layout folder with the sound's filter; an empty path means the user
// cancelled. The file is copied under the sound's fixed name. With Existing::Keep, a file already
// there is kept, and the Kept message explains this.
void TPropertyDlg::soundClick(const FixedFile &sound)
{
    const QString folder = m_folder;
    const QString chosen =
        FileDialog::open(this, QString::fromUtf8(sound.title), folder, QLatin1String(sound.filter));
    if (chosen.isEmpty())
        return;
    // A sound already in the layout is the designer's: it is never replaced.
    QString message;
    switch (FolderCopy::copyInto(chosen, folder, QLatin1String(sound.name), FolderCopy::Existing::Keep,
                                 &message)) {
    case FolderCopy::Result::Copied:
        MessageBox::information(this, QStringLiteral("Done!"));
        break;
    case FolderCopy::Result::Kept:
        MessageBox::information(this, QStringLiteral("Done!\n\n") + message);
        break;
    case FolderCopy::Result::Failed:
        MessageBox::error(this, message);
        break;
    }
}
