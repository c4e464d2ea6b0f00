/*
 * One form serves two name questions, chosen by `Use` at construction. The table of texts supplies
 * the title, label, object names, field width and cancel text, and the configuration label is
 * deleted for the use that does not show it. `run` optionally fills the field, then either shows
 * the dialog modally or, with the test queue on, takes the next queued answer. Both uses share the
 * one static queue, so answers are used in the order the dialogs open.
 */
#include "wizard/ui/namedialog.h"

#include "common/ui/scriptedanswers.h"
#include "ui_namedialog.h"

namespace {

struct Answer
{
    bool ok;
    std::optional<QString> typed;
};

ScriptedAnswers<Answer> &testAnswers()
{
    static ScriptedAnswers<Answer> answers;
    return answers;
}

// What tells the two uses apart, as the wizard has always shown them.
struct UseTexts
{
    const char *title;
    const char *label;
    const char *labelName; // object names, as the wizard's forms name them
    const char *editName;
    const char *cancel;
    int fieldWidth;
    bool showsConfig;
};

// Rows are indexed by `int(use)`, so their order must match the enum: SelectorName first,
// DisplayedName second.
constexpr UseTexts useTexts[] = {
    {"Add a Conf Selector", "Conf Selector name :", "LabelConfName", "EditConfName", "Annuler", 280, false},
    {"Displayed Name", "Displayed Name for config :", "LabelDisplayedName", "EditDisplayedName", "Cancel",
     320, true},
};

} // namespace

NameDialog::NameDialog(Use use, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ui(std::make_unique<Ui::NameDialog>())
{
    m_ui->setupUi(this);
    const UseTexts &texts = useTexts[int(use)];
    setObjectName(use == Use::SelectorName ? QStringLiteral("SelectorNameDialog")
                                           : QStringLiteral("DisplayedNameDialog"));
    setWindowTitle(QString::fromUtf8(texts.title));
    m_ui->LabelName->setText(QString::fromUtf8(texts.label));
    // The Ui members keep pointing at the same widgets after renaming; only lookups by object name
    // see the new names.
    m_ui->LabelName->setObjectName(QLatin1String(texts.labelName));
    m_ui->EditName->setObjectName(QLatin1String(texts.editName));
    m_ui->EditName->setMinimumWidth(texts.fieldWidth);
    m_ui->ButtonCancel->setText(QString::fromUtf8(texts.cancel));
    if (!texts.showsConfig) {
        // The label is deleted and its pointer set to null, which is how `run` knows this use has
        // no configuration to show.
        delete m_ui->LabelConfig;
        m_ui->LabelConfig = nullptr;
    }
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

NameDialog::~NameDialog() = default;

bool NameDialog::run(const QString &config, const std::optional<QString> &text)
{
    if (m_ui->LabelConfig)
        m_ui->LabelConfig->setText(config);
    // Without `text` the field keeps whatever it held after the last run.
    if (text)
        m_ui->EditName->setText(*text);
    if (testAnswers().isOn()) {
        const Answer answer = testAnswers().take({false, std::nullopt});
        if (answer.typed)
            m_ui->EditName->setText(*answer.typed);
        return answer.ok;
    }
    m_ui->EditName->selectAll();
    m_ui->EditName->setFocus();
    return exec() == QDialog::Accepted;
}

QString NameDialog::name() const
{
    return m_ui->EditName->text();
}

void NameDialog::setAutoAnswer(bool on)
{
    testAnswers().setOn(on);
    testAnswers().clear();
}

void NameDialog::setNextAnswer(bool ok, const std::optional<QString> &typed)
{
    testAnswers().queue({ok, typed});
}
