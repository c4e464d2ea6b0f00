#include "manager/ui/gamedetailsdialog.h"

#include "manager/multiemulist.h"
#include "ui_gamedetailsdialog.h"

namespace {

// The light grey of a field that only informs.
QPalette informing(QPalette palette)
{
    palette.setColor(QPalette::Base, QColor(211, 211, 211));
    return palette;
}

} // namespace

TGAMEDetailsDlg::TGAMEDetailsDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::GameDetailsDialog>())
{
    m_ui->setupUi(this);
    // The two fields that only inform sit on light grey.
    for (QLineEdit *field : {m_ui->EditEnhROM, m_ui->EditEnhConfig})
        field->setPalette(informing(field->palette()));
    connect(m_ui->btGAmeOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BtGameCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TGAMEDetailsDlg::~TGAMEDetailsDlg() = default;

void TGAMEDetailsDlg::showEntry(const QString &line)
{
    // A line whose marks are out of order has no fields to show: it is shown whole,
    // as it is, and cannot be changed.
    const bool editable = MultiEmuList::isWellFormed(line);
    const MultiEmuList::Entry entry =
        editable ? MultiEmuList::parse(line) : MultiEmuList::Entry{line, {}, {}, {}};
    m_ui->EditEnhDescrption->setText(entry.title);
    m_ui->EditEnhDescrption->setReadOnly(!editable);
    m_ui->EditEnhDescrption->setPalette(editable ? palette() : informing(palette()));
    m_ui->EditEnhDescrption->setCursorPosition(0);
    m_ui->EditEnhROM->setText(entry.romFile);
    m_ui->EditEnhConfig->setText(entry.configPath);
    m_ui->EditEnhDescrption->setFocus();
}

bool TGAMEDetailsDlg::isEditable() const
{
    return !m_ui->EditEnhDescrption->isReadOnly();
}

QString TGAMEDetailsDlg::title() const
{
    return m_ui->EditEnhDescrption->text();
}
