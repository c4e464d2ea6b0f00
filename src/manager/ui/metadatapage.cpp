/*
 * Edits the settings' metadata list through a single-selection list view. Choosing a line fills
 * the code and title fields, and Add, Modify and Delete change settings().metadataList directly
 * before markModified redraws the view and flags the session. showSettings sorts the list only
 * when it differs from what the view shows, and additions go in through
 * MetadataList::insertSorted, so the order holds without sorting again. The save button follows
 * the session's metadata-modified flag, and the MAME dialog changes the same settings and reports
 * back through applied.
 */
#include "manager/ui/metadatapage.h"

#include "common/configsettings.h"
#include "common/messageslots.h"
#include "common/metadatalines.h"
#include "common/ui/messagebox.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/metadatalist.h"
#include "manager/ui/linesview.h"
#include "manager/ui/mamelistdialog.h"
#include "manager/ui/metadatadelegate.h"
#include "ui_metadatapage.h"

#include <QItemSelectionModel>

MetadataPage::MetadataPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::MetadataPage>())
{
    m_ui->setupUi(this);
    m_ui->ButtonMdImport->hide();
    LinesView::attach(m_ui->ListBoxMd, QAbstractItemView::SingleSelection);
    m_ui->ListBoxMd->setItemDelegate(new MetadataDelegate(m_ui->ListBoxMd));

    // The keyboard moves the current line as a click does; a click on the current
    // line fills the fields again.
    connect(m_ui->ListBoxMd, &QListView::clicked, this, &MetadataPage::ListBoxMdClick);
    connect(m_ui->ListBoxMd->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MetadataPage::ListBoxMdClick);
    connect(m_ui->ButtonMdAdd, &QPushButton::clicked, this, &MetadataPage::ButtonMdAddClick);
    connect(m_ui->ButtonMdModifier, &QPushButton::clicked, this, &MetadataPage::ButtonMdModifierClick);
    connect(m_ui->ButtonMdDel, &QPushButton::clicked, this, &MetadataPage::ButtonMdDelClick);
    connect(m_ui->btSaveMeta, &QPushButton::clicked, this, &MetadataPage::saveRequested);
    m_ui->ButtonMdFromMame->setText(ManagerMessages::text(ManagerMessages::mameTitlesButton));
    connect(m_ui->ButtonMdFromMame, &QPushButton::clicked, this, &MetadataPage::ButtonMdFromMameClick);
}

MetadataPage::~MetadataPage() = default;

void MetadataPage::showSettings()
{
    // The list box keeps its lines sorted: a list read from its file takes that order
    // when it shows. A line changed here stays where it was.
    QStringList &lines = settings().metadataList;
    // After an edit made here markModified has already shown this same list, so the comparison
    // finds no difference and the changed line is not sorted away from its place.
    if (lines != LinesView::lines(m_ui->ListBoxMd)) {
        MetadataList::sort(lines);
        LinesView::show(m_ui->ListBoxMd, lines);
    }
    m_ui->btSaveMeta->setEnabled(m_context.session->metadataModified());
}

void MetadataPage::ListBoxMdClick()
{
    // The view's row indexes metadataList directly, which holds because markModified shows that
    // list after every change; the bounds check also covers a negative row when nothing is
    // current.
    const qsizetype row = LinesView::currentRow(m_ui->ListBoxMd);
    if (row < 0 || row >= settings().metadataList.size())
        return;
    const MetadataLines::Translation translation =
        MetadataLines::editorEntry(settings().metadataList.at(row));
    m_ui->EditMdCode->setText(translation.code);
    m_ui->EditMdTranslation->setText(translation.title);
}

QString MetadataPage::typedLine()
{
    const QString code = m_ui->EditMdCode->text();
    if (!MetadataList::isValidCode(code)) {
        MessageBox::warning(window(), ManagerMessages::text(ManagerMessages::codeWithQuote).arg(code));
        return {};
    }
    return MetadataList::make(code, m_ui->EditMdTranslation->text());
}

void MetadataPage::ButtonMdAddClick()
{
    const QString line = typedLine();
    if (line.isEmpty())
        return;
    // insertSorted returns the index where the line landed, and that index becomes the current row
    // once the list is shown again.
    const qsizetype row = MetadataList::insertSorted(settings().metadataList, line);
    markModified();
    LinesView::setCurrentRow(m_ui->ListBoxMd, row);
}

void MetadataPage::ButtonMdModifierClick()
{
    const qsizetype row = LinesView::currentRow(m_ui->ListBoxMd);
    if (row < 0 || row >= settings().metadataList.size())
        return;
    const QString line = typedLine();
    if (line.isEmpty())
        return;
    // The line is replaced in place and not re-sorted, so a changed code can leave the list out of
    // order until it is next read.
    settings().metadataList[row] = line;
    // markModified shows the list again first, so the row set afterwards points into the new
    // contents.
    markModified();
    LinesView::setCurrentRow(m_ui->ListBoxMd, row);
}

void MetadataPage::ButtonMdDelClick()
{
    const qsizetype row = LinesView::currentRow(m_ui->ListBoxMd);
    if (row >= 0 && row < settings().metadataList.size())
        settings().metadataList.removeAt(row);
    // Also without a line to delete, as the front end's own tool always did.
    markModified();
}

void MetadataPage::ButtonMdFromMameClick()
{
    auto *dialog = new MameListDialog(MameListDialog::Mode::Titles, settings(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself when closed; only a dialog that emits applied marks the list
    // modified.
    connect(dialog, &MameListDialog::applied, this, &MetadataPage::markModified);
    dialog->open();
}

void MetadataPage::markModified()
{
    // The flag is set first because showSettings later enables the save button from this same
    // flag.
    m_context.session->setMetadataModified(true);
    LinesView::show(m_ui->ListBoxMd, settings().metadataList);
    m_ui->btSaveMeta->setEnabled(true);
}
