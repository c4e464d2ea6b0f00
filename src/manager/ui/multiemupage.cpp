/*
 * Builds the multi-emulator game list in settings().multiEmuList from an origin configuration
 * file. Picking the origin loads it into m_origin, whose files fill the available list. The add
 * buttons pass the chosen files, the origin path, its titles and the optional smart text to
 * MultiEmuList::addFiles, and the remove buttons take lines out. While the sort box is ticked the
 * list is sorted after each change. The details dialog retitles one line, and m_editedRow
 * remembers which line it was opened for. showList always redraws from the settings, so the view's
 * rows index that list.
 */
#include "manager/ui/multiemupage.h"

#include "common/configsettings.h"
#include "common/showntext.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "manager/gamelistbuilder.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/ui/gamedetailsdialog.h"
#include "manager/ui/linesview.h"
#include "ui_multiemupage.h"

#include <QDir>
#include <QFileInfo>
#include <QStyledItemDelegate>

namespace {

// A row of the multi-emulator list shows the game's title only.
class TitleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The whole stored line reaches the delegate as the display value, so only its title part
    // shows while the model keeps the full line.
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return MultiEmuList::titleOf(value.toString());
    }
};

} // namespace

MultiEmuPage::MultiEmuPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::MultiEmuPage>()),
      m_details(new TGAMEDetailsDlg(this))
{
    m_ui->setupUi(this);
    // The origin is chosen with its picker, which reads it.
    m_ui->EditConfigOrigine->setReadOnly(true);
    LinesView::attach(m_ui->ListBoxGameDispo, QAbstractItemView::ExtendedSelection);
    LinesView::attach(m_ui->ListBoxEnhancedList, QAbstractItemView::ExtendedSelection);
    m_ui->ListBoxEnhancedList->setItemDelegate(new TitleDelegate(m_ui->ListBoxEnhancedList));

    connect(m_ui->BtConfigOrigin, &QPushButton::clicked, this, &MultiEmuPage::BtConfigOriginClick);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &MultiEmuPage::BitBtn1Click);
    connect(m_ui->BitBtn3, &QPushButton::clicked, this, &MultiEmuPage::BitBtn3Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &MultiEmuPage::BitBtn2Click);
    connect(m_ui->BitBtn4, &QPushButton::clicked, this, &MultiEmuPage::BitBtn4Click);
    connect(m_ui->btModifyExtendlist, &QPushButton::clicked, this, &MultiEmuPage::btModifyExtendlistClick);
    connect(m_ui->CheckBoxSortMultiGameList, &QCheckBox::toggled, this,
            &MultiEmuPage::CheckBoxSortMultiGameListClick);
    connect(m_details, &QDialog::accepted, this, &MultiEmuPage::detailsAccepted);
    // Called here so the available list and the move buttons start hidden until the origin names
    // an existing file.
    showOriginState();
}

MultiEmuPage::~MultiEmuPage() = default;

void MultiEmuPage::showSettings()
{
    // While "Trier" is ticked, a list read with the configuration is sorted too.
    if (m_ui->CheckBoxSortMultiGameList->isChecked())
        GameListBuilder::sortList(settings().multiEmuList);
    showList();
}

void MultiEmuPage::showEvent(QShowEvent *event)
{
    ManagerPage::showEvent(event);
    // The check is run again on every show because the origin file can appear or vanish while the
    // page is hidden.
    showOriginState();
}

void MultiEmuPage::BtConfigOriginClick()
{
    const QString chosen =
        FileDialog::open(this, QString(), m_context.session->dialogFolder(), QStringLiteral("(*.cfg)"));
    if (chosen.isEmpty())
        return;
    // The field keeps the path with native separators, and the same text later goes to addFiles as
    // the origin.
    const QString path = QDir::toNativeSeparators(chosen);
    m_ui->EditConfigOrigine->setText(path);
    // A failed load leaves the available list as it was, but showOriginState still hides that list
    // when the path names no file.
    if (m_origin.load(path, settings().frontEndFolder()))
        LinesView::show(m_ui->ListBoxGameDispo, m_origin.files());
    showOriginState();
}

void MultiEmuPage::BitBtn1Click()
{
    const QStringList files = m_origin.files();
    QStringList selected;
    // QList::value gives an empty string for a row past the end of the origin's files, so a stale
    // selection does not index out of range.
    for (const qsizetype row : LinesView::selectedRows(m_ui->ListBoxGameDispo))
        selected.append(files.value(row));
    addFiles(selected);
}

void MultiEmuPage::BitBtn3Click()
{
    addFiles(m_origin.files());
}

void MultiEmuPage::BitBtn2Click()
{
    QStringList &list = settings().multiEmuList;
    QList<bool> selected(list.size(), false);
    for (const qsizetype row : LinesView::selectedRows(m_ui->ListBoxEnhancedList)) {
        if (row < list.size())
            selected[row] = true;
    }
    QStringList kept;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!selected.at(i))
            kept.append(list.at(i));
    }
    list = kept;
    showList();
}

void MultiEmuPage::BitBtn4Click()
{
    // The whole list is emptied, whatever is selected.
    settings().multiEmuList.clear();
    showList();
}

void MultiEmuPage::btModifyExtendlistClick()
{
    const qsizetype row = LinesView::currentRow(m_ui->ListBoxEnhancedList);
    if (row < 0 || row >= settings().multiEmuList.size())
        return;
    // Remembered so that detailsAccepted writes to the line the dialog was opened for.
    m_editedRow = row;
    const QString &line = settings().multiEmuList.at(row);
    // After the warning, a malformed line is still opened in the dialog.
    if (!MultiEmuList::isWellFormed(line))
        MessageBox::warning(
            window(), ManagerMessages::text(ManagerMessages::marksOutOfOrder).arg(ShownText::cut(line)));
    m_details->showEntry(line);
    m_details->open();
}

void MultiEmuPage::detailsAccepted()
{
    QStringList &list = settings().multiEmuList;
    // The row is checked again against the list's current size, and an entry the dialog reports as
    // not editable is never written back.
    if (m_editedRow < 0 || m_editedRow >= list.size() || !m_details->isEditable())
        return;
    const QString separator = MultiEmuList::separatorIn(m_details->title());
    if (!separator.isEmpty()) {
        // The line stays as it was; the dialog comes back with what was typed.
        MessageBox::warning(window(), ManagerMessages::text(ManagerMessages::titleWithSeparator)
                                          .arg(m_details->title().trimmed(), separator));
        m_details->open();
        return;
    }
    // Sorting after the retitle can move the line, so m_editedRow may no longer point at it; it is
    // set again when the dialog is next opened.
    list[m_editedRow] = MultiEmuList::retitled(list.at(m_editedRow), m_details->title());
    if (m_ui->CheckBoxSortMultiGameList->isChecked())
        GameListBuilder::sortList(list);
    showList();
}

void MultiEmuPage::CheckBoxSortMultiGameListClick(bool checked)
{
    // Unticking the box leaves the list in its current order; nothing is restored to an unsorted
    // order.
    if (checked) {
        GameListBuilder::sortList(settings().multiEmuList);
        showList();
    }
}

void MultiEmuPage::addFiles(const QStringList &files)
{
    QStringList &list = settings().multiEmuList;
    std::optional<QString> appended;
    // When the box is unticked no value is passed at all, which addFiles can tell apart from an
    // empty text.
    if (m_ui->CheckBoxAddSmartText->isChecked())
        appended = m_ui->EditSmartTextToAdd->text();
    // The origin goes in as the field shows it, with native separators.
    MultiEmuList::addFiles(list, files, m_ui->EditConfigOrigine->text(), m_origin.titles(), appended);
    if (m_ui->CheckBoxSortMultiGameList->isChecked())
        GameListBuilder::sortList(list);
    showList();
}

void MultiEmuPage::showOriginState()
{
    const QString origin = m_ui->EditConfigOrigine->text();
    // The path is resolved through the settings before the file check; an empty field hides the
    // controls without any check.
    const bool shown = !origin.isEmpty() && QFileInfo(settings().resolve(origin)).isFile();
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui->ListBoxGameDispo, m_ui->BitBtn1,
                                                             m_ui->BitBtn2, m_ui->BitBtn3, m_ui->BitBtn4})
        control->setVisible(shown);
}

void MultiEmuPage::showList()
{
    LinesView::show(m_ui->ListBoxEnhancedList, settings().multiEmuList);
}
