/*
 * Step 1 chooses where the categories come from: a supplied category file picked in a combo box,
 * an external file picked by path, or existing configurations only. The radio buttons set the
 * session's source and switch which fields show, while the combo box and the file browser write
 * their choice straight to the session. `refresh` pushes the session's values back into the
 * widgets, for instance after the load button reads a saved multi-configuration and emits
 * `loaded`. Next reads the category file unless only existing files are used.
 */
#include "wizard/ui/sourcepage.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "ui_sourcepage.h"
#include "wizard/wizardsession.h"

#include <QDir>
#include <QSignalBlocker>

using Source = WizardSession::Source;

SourcePage::SourcePage(WizardSession &session, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::SourcePage>())
{
    m_ui->setupUi(this);
    // The page keeps its shape when the fields of the other source show.
    const QList<QWidget *> fields = {m_ui->Label7, m_ui->ComboBoxCatFile, m_ui->Label1,
                                     m_ui->EditCategoryFile, m_ui->ButtonOpenCat};
    for (QWidget *field : fields) {
        QSizePolicy policy = field->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        field->setSizePolicy(policy);
    }
    // The fields match the session's source from the start, before any radio button is toggled.
    showSourceFields();
    // A switch fires `toggled` twice, once for the button turned off and once for the one turned
    // on; `chooseSource` reads the checked state, so both calls set the same source.
    for (QRadioButton *radio : {m_ui->RadioButton1, m_ui->RadioButton2, m_ui->RadioButton3})
        connect(radio, &QRadioButton::toggled, this, &SourcePage::chooseSource);
    connect(m_ui->ComboBoxCatFile, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_session.setCategoryChoice(index); });
    connect(m_ui->ButtonOpenCat, &QPushButton::clicked, this, &SourcePage::ButtonOpenCatClick);
    connect(m_ui->Button6, &QPushButton::clicked, this, &SourcePage::Button6Click);
    connect(m_ui->ButtonStep1Next, &QPushButton::clicked, this, &SourcePage::ButtonStep1NextClick);
}

SourcePage::~SourcePage() = default;

void SourcePage::fillCategoryFiles()
{
    m_session.listCategoryFiles();
    const int choice = m_session.categoryChoice();
    // The blocker keeps clear and addItems from firing currentIndexChanged, which would overwrite
    // the session's choice with -1 or 0 before it is restored.
    const QSignalBlocker blocker(m_ui->ComboBoxCatFile);
    m_ui->ComboBoxCatFile->clear();
    m_ui->ComboBoxCatFile->addItems(m_session.categoryFiles());
    m_ui->ComboBoxCatFile->setCurrentIndex(choice);
}

void SourcePage::refresh()
{
    {
        // Blocking the signal keeps this redisplay from writing the index back to the session.
        const QSignalBlocker blocker(m_ui->ComboBoxCatFile);
        m_ui->ComboBoxCatFile->setCurrentIndex(m_session.categoryChoice());
    }
    m_ui->EditCategoryFile->setText(m_session.externalCategoryFile());
    // Choosing the loaded source works as if the user had clicked it.
    switch (m_session.source()) {
    case Source::Supplied:
        // A radio that is already checked emits nothing, so its fields stay as they were shown.
        m_ui->RadioButton1->setChecked(true);
        break;
    case Source::External:
        m_ui->RadioButton2->setChecked(true);
        break;
    case Source::ExistingOnly:
        m_ui->RadioButton3->setChecked(true);
        break;
    }
}

void SourcePage::chooseSource()
{
    if (m_ui->RadioButton1->isChecked())
        m_session.setSource(Source::Supplied);
    else if (m_ui->RadioButton2->isChecked())
        m_session.setSource(Source::External);
    else if (m_ui->RadioButton3->isChecked())
        m_session.setSource(Source::ExistingOnly);
    showSourceFields();
}

void SourcePage::showSourceFields()
{
    // The fields of the file source in use; "existing only" leaves them as they are.
    if (m_session.source() == Source::ExistingOnly)
        return;
    // Here the source is Supplied or External: Supplied shows the combo box, External shows the
    // path field and the browse button.
    const bool supplied = m_session.source() == Source::Supplied;
    m_ui->Label7->setVisible(supplied);
    m_ui->ComboBoxCatFile->setVisible(supplied);
    m_ui->Label1->setVisible(!supplied);
    m_ui->EditCategoryFile->setVisible(!supplied);
    m_ui->ButtonOpenCat->setVisible(!supplied);
}

void SourcePage::ButtonOpenCatClick()
{
    const QString path = FileDialog::open(window(), QString(), m_session.metadataFolder(),
                                          QStringLiteral("Category files (*.ini)"));
    if (path.isEmpty())
        return;
    // The session stores the field's text, with native separators.
    m_ui->EditCategoryFile->setText(QDir::toNativeSeparators(path));
    m_session.setExternalCategoryFile(m_ui->EditCategoryFile->text());
}

void SourcePage::Button6Click()
{
    const QString folder = FileDialog::folder(window(), m_session.frontEndFolder());
    if (folder.isEmpty())
        return;
    QString error;
    const WizardSession::LoadResult result = m_session.LoadSet(folder, &error);
    // Even a folder without a saved tree gives its name.
    Q_EMIT loaded();
    // Only a failed load shows an error; the other results stay silent.
    if (result == WizardSession::LoadResult::Failed)
        MessageBox::error(window(), error);
}

void SourcePage::ButtonStep1NextClick()
{
    // With only existing files there is no category file to read.
    if (m_session.source() != Source::ExistingOnly) {
        QString error;
        QString note;
        // A failed read, or a successful read with a note, shows a warning; the step advances in
        // every case.
        if (!m_session.readCategoryFile(&error, &note))
            MessageBox::warning(window(), error);
        else if (!note.isEmpty())
            MessageBox::warning(window(), note);
    }
    Q_EMIT nextRequested();
}
