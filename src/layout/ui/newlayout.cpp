/*
 * The "New Layout" dialog asks for the folder of a new layout and its resolution. The folder field
 * is read-only and changes only through the browse button. `run` resets the result, sizes and
 * centres the dialog, then either runs it modally or hands it to the test driver. "Ok" checks both
 * resolution fields and stores them only when both pass, so `resolutionX` and `resolutionY` keep
 * their earlier values, 640 and 480 at first, after a cancel or a refused entry.
 */
#include "layout/ui/newlayout.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutattributes.h"
#include "layout/layoutsession.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::function<void(TNewLayoutDlg &)> &testDriver()
{
    static std::function<void(TNewLayoutDlg &)> driver;
    return driver;
}

} // namespace

TNewLayoutDlg::TNewLayoutDlg(QWidget *parent)
    : QDialog(parent), m_folder(new QLineEdit(this)), m_editX(new QLineEdit(QStringLiteral("640"), this)),
      m_editY(new QLineEdit(QStringLiteral("480"), this))
{
    setObjectName(QStringLiteral("TNewLayoutDlg"));
    setWindowTitle(QStringLiteral("New Layout"));
    setModal(true);

    m_folder->setObjectName(QStringLiteral("EditFolder"));
    // Read-only, so the folder can be set only through the browse button.
    m_folder->setReadOnly(true);
    m_folder->setMinimumWidth(280);
    auto *browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("ButtonBrowse"));
    browse->setFixedWidth(32);
    browse->setToolTip(QStringLiteral("Select a folder to store the layout"));
    connect(browse, &QPushButton::clicked, this, &TNewLayoutDlg::ButtonBrowseClick);
    m_editX->setObjectName(QStringLiteral("EditResoX"));
    m_editY->setObjectName(QStringLiteral("EditResoY"));
    for (QLineEdit *edit : {m_editX, m_editY})
        edit->setMaximumWidth(70);

    auto *grid = new QGridLayout;
    auto *folderLabel = new QLabel(QStringLiteral("Layout Folder :"), this);
    folderLabel->setBuddy(browse);
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(browse, 0, 2);
    auto *resolutionLabel = new QLabel(QStringLiteral("Resolution :"), this);
    resolutionLabel->setBuddy(m_editX);
    grid->addWidget(resolutionLabel, 1, 0);
    auto *resolution = new QHBoxLayout;
    resolution->addWidget(m_editX);
    resolution->addWidget(new QLabel(QStringLiteral("X"), this));
    resolution->addWidget(m_editY);
    resolution->addStretch();
    grid->addLayout(resolution, 1, 1, 1, 2);
    grid->addWidget(
        new QLabel(QStringLiteral("(for Vertical Layout simply invert resolution ,ex : 480x640)"), this), 2,
        1, 1, 2);

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &TNewLayoutDlg::ButtonOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TNewLayoutDlg::setTestDriver(std::function<void(TNewLayoutDlg &)> driver)
{
    testDriver() = std::move(driver);
}

bool TNewLayoutDlg::run()
{
    // The result is reset first, so a driver that presses nothing, or a dialog accepted on an
    // earlier run, reports false.
    setResult(QDialog::Rejected);
    // Its own size first: before the first showing, the dialog has none yet.
    adjustSize();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (testDriver()) {
        testDriver()(*this);
        // The driver's button press sets the result that is read here.
        return result() == QDialog::Accepted;
    }
    return exec() == QDialog::Accepted;
}

QString TNewLayoutDlg::folder() const
{
    return m_folder->text();
}

void TNewLayoutDlg::ButtonBrowseClick()
{
    // The chosen folder is shown with the platform's separators; the current text is the dialog's
    // starting folder.
    m_folder->setText(QDir::toNativeSeparators(
        FileDialog::folder(this, m_folder->text(), QStringLiteral("Select a folder to store the layout"))));
}

void TNewLayoutDlg::ButtonOkClick()
{
    // X is checked before Y, so the first bad field is the one reported.
    int values[2] = {};
    const QLineEdit *edits[2] = {m_editX, m_editY};
    for (int i = 0; i < 2; ++i) {
        QString error;
        // Surrounding spaces are trimmed; a text that is not a whole number shows the converter's
        // reason with a closing full stop.
        if (!LayoutAttributes::toInteger(edits[i]->text().trimmed(), &values[i], &error)) {
            MessageBox::error(this, error + QLatin1Char('.'));
            return;
        }
        // An empty refusal means the session accepts this value as a resolution.
        const QString refusal = LayoutSession::resolutionRefusal(values[i]);
        if (!refusal.isEmpty()) {
            MessageBox::error(this, refusal);
            return;
        }
    }
    // Stored only after both values pass, so a refused entry leaves the earlier resolution in
    // place.
    m_resolutionX = values[0];
    m_resolutionY = values[1];
    accept();
}
