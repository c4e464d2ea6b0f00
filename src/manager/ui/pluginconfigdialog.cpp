/*
 * Shows a plug-in parameter file as a two-column table and writes it back. load reads the file
 * through Plugins::readParameters into m_parameters, one table row per entry, and shows lines that
 * hold no setting read-only. parameters() lays the table's value column back over m_parameters,
 * and Save passes the result to Plugins::saveParameters. The current row decides which helper
 * buttons show. The key-code button starts a capture that installs the dialog as an
 * application-wide event filter until a usable key arrives, and setCapturing(false) runs on load,
 * after a capture and on finish to take the filter away.
 */
#include "manager/ui/pluginconfigdialog.h"

#include "common/frontendpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "ui_pluginconfigdialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace {

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Clearing the editable flag keeps keys and non-setting lines from being typed over, so only
    // column 1 of a setting row can be edited.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

PluginConfigDialog::PluginConfigDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::PluginConfigDialog>())
{
    m_ui->setupUi(this);
    // Strong focus lets the setFocus call in setCapturing put the focus on the dialog itself while
    // capturing.
    setFocusPolicy(Qt::StrongFocus);
    m_ui->PlugCfgList->setColumnWidth(0, 150);
    m_ui->PlugCfgList->setColumnWidth(1, 301);

    m_ui->LabelPressKey->setAutoFillBackground(true);
    QPalette palette = m_ui->LabelPressKey->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::WindowText, Qt::red);
    m_ui->LabelPressKey->setPalette(palette);
    QFont bold = m_ui->LabelPressKey->font();
    bold.setBold(true);
    m_ui->LabelPressKey->setFont(bold);
    m_ui->LabelPressKey->hide();

    connect(m_ui->PlugCfgList, &QTableWidget::currentCellChanged, this,
            &PluginConfigDialog::currentRowChanged);
    connect(m_ui->btChangeKeyCode, &QPushButton::clicked, this, &PluginConfigDialog::btChangeKeyCodeClick);
    connect(m_ui->btChangeDirectory, &QPushButton::clicked, this,
            &PluginConfigDialog::btChangeDirectoryClick);
    connect(m_ui->btSelectFile, &QPushButton::clicked, this, &PluginConfigDialog::btSelectFileClick);
    connect(m_ui->btSavePlugParam, &QPushButton::clicked, this, &PluginConfigDialog::btSavePlugParamClick);
    connect(m_ui->btplugparamclose, &QPushButton::clicked, this, &QDialog::reject);
    // Closed from its title bar while capturing: the keys go back to the controls.
    connect(this, &QDialog::finished, this, [this] { setCapturing(false); });
    // m_parameters is still empty here, so currentParameter is -1 and the helper buttons take
    // their visibility from default-constructed kinds.
    currentRowChanged();
}

PluginConfigDialog::~PluginConfigDialog() = default;

bool PluginConfigDialog::load(const QString &path, const QString &frontEndFolder, QString *error)
{
    // A capture left running from an earlier file is stopped first, so the filter is removed even
    // when the read fails.
    setCapturing(false);
    QList<Plugins::Parameter> parameters;
    // Reading into a local list first leaves the dialog's path, parameters and table untouched
    // when the file cannot be read.
    if (!Plugins::readParameters(path, &parameters, error))
        return false;
    m_path = path;
    m_frontEndFolder = frontEndFolder;
    m_parameters = parameters;

    QTableWidget *table = m_ui->PlugCfgList;
    table->clearContents();
    table->setRowCount(int(m_parameters.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const Plugins::Parameter &parameter = m_parameters.at(row);
        if (parameter.hasValue) {
            table->setItem(row, 0, readOnlyItem(parameter.key));
            table->setItem(row, 1, new QTableWidgetItem(parameter.value));
            continue;
        }
        // A line that is no setting (a comment, say) is shown and kept as it is.
        QTableWidgetItem *line = readOnlyItem(parameter.line);
        line->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        table->setItem(row, 0, line);
        table->setItem(row, 1, readOnlyItem(QString()));
    }
    // No row is current after loading, so no helper button applies until a setting is chosen.
    table->setCurrentCell(-1, -1);
    currentRowChanged();
    return true;
}

QList<Plugins::Parameter> PluginConfigDialog::parameters() const
{
    QList<Plugins::Parameter> result = m_parameters;
    for (int row = 0; row < result.size(); ++row) {
        // Rows are matched by index, which holds because load built the table with one row per
        // parameter; non-setting lines keep their original text.
        if (const QTableWidgetItem *value = m_ui->PlugCfgList->item(row, 1); value && result[row].hasValue)
            result[row].value = value->text();
    }
    return result;
}

bool PluginConfigDialog::eventFilter(QObject *watched, QEvent *event)
{
    // While capturing, the next key pressed in the dialog is the one to capture,
    // whichever control has the focus: Tab, Escape and Enter too.
    if (m_capturing && event->type() == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The filter sees the key events of the whole application; only keys aimed at this dialog
        // or its children are captured, and the rest pass on.
        if (widget && (widget == this || isAncestorOf(widget))) {
            capture(static_cast<const QKeyEvent *>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PluginConfigDialog::capture(const QKeyEvent *event)
{
    // A key without a Windows code leaves the capture waiting for another.
    const int code = Plugins::virtualKeyCode(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (code < 0)
        return;
    // The code is stored as decimal text: a code of 65 is written as the text 65.
    setValue(currentParameter(), QString::number(code));
    setCapturing(false);
}

void PluginConfigDialog::currentRowChanged()
{
    const int row = currentParameter();
    const Plugins::KeyKinds kinds =
        row >= 0 ? Plugins::kindsOf(m_parameters.at(row).key) : Plugins::KeyKinds();
    m_ui->btChangeKeyCode->setVisible(kinds.keyCode);
    m_ui->btChangeDirectory->setVisible(kinds.folder);
    m_ui->btSelectFile->setVisible(kinds.file);
}

void PluginConfigDialog::btChangeKeyCodeClick()
{
    if (currentParameter() >= 0)
        setCapturing(true);
}

void PluginConfigDialog::btChangeDirectoryClick()
{
    const int row = currentParameter();
    if (row < 0)
        return;
    // The picker starts at the current value when that path exists, and otherwise at the front-end
    // folder.
    const QString folder = FileDialog::folder(this, startFor(row));
    if (!folder.isEmpty())
        setValue(row, QDir::toNativeSeparators(folder));
}

void PluginConfigDialog::btSelectFileClick()
{
    const int row = currentParameter();
    if (row < 0)
        return;
    // The extension used for the filter comes from the parameter's key, not from its value.
    const QString extension = Plugins::kindsOf(m_parameters.at(row).key).extension;
    const QString file = FileDialog::open(this, QString(), startFor(row), Plugins::fileFilter(extension));
    if (!file.isEmpty())
        setValue(row, QDir::toNativeSeparators(file));
}

void PluginConfigDialog::btSavePlugParamClick()
{
    QString error;
    if (!Plugins::saveParameters(m_path, parameters(), &error)) {
        // The dialog stays open: nothing typed is lost.
        MessageBox::error(this, error);
        return;
    }
    // After a successful save, m_parameters takes the table's values, so it matches what was
    // written.
    m_parameters = parameters();
    accept();
}

void PluginConfigDialog::setCapturing(bool on)
{
    m_capturing = on;
    // The table and the buttons are disabled while capturing, so a click cannot change the row
    // while a key is awaited.
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui->PlugCfgList, m_ui->btSavePlugParam,
                                                             m_ui->btplugparamclose, m_ui->btChangeKeyCode})
        control->setEnabled(!on);
    m_ui->LabelPressKey->setVisible(on);
    if (on) {
        setFocus();
        // Installed on qApp so that key presses reach eventFilter before the focused control
        // handles them. Removing a filter that is not installed is allowed in Qt, and load and
        // finished rely on that.
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

int PluginConfigDialog::currentParameter() const
{
    const int row = m_ui->PlugCfgList->currentRow();
    // Only rows that hold a value count, so capture, the pickers and setValue never write into a
    // comment line.
    return row >= 0 && row < m_parameters.size() && m_parameters.at(row).hasValue ? row : -1;
}

void PluginConfigDialog::setValue(int row, const QString &value)
{
    if (QTableWidgetItem *item = m_ui->PlugCfgList->item(row, 1))
        item->setText(value);
}

QString PluginConfigDialog::startFor(int row) const
{
    const QTableWidgetItem *item = m_ui->PlugCfgList->item(row, 1);
    const QString value = item ? item->text().trimmed() : QString();
    const QString path = value.isEmpty() ? QString() : FrontEndPath::resolve(value, m_frontEndFolder);
    // An empty value, or one whose resolved path does not exist, makes the picker start at the
    // front-end folder.
    return !path.isEmpty() && QFileInfo::exists(path) ? path : m_frontEndFolder;
}
