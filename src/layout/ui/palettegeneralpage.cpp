#include "layout/ui/palettegeneralpage.h"

#include "layout/layoutobject.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

PaletteGeneralPage::PaletteGeneralPage(QWidget *parent)
    : PalettePage(parent), m_x(new QLineEdit(this)), m_y(new QLineEdit(this)), m_w(new QLineEdit(this)),
      m_h(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TabGeneral"));
    auto *grid = new QGridLayout(this);
    const struct
    {
        QLineEdit *edit;
        const char *name;
        const char *label;
        int row;
        int column;
    } fields[] = {
        {m_x, "EditX", "X :", 0, 0},
        {m_y, "EditY", "Y :", 0, 2},
        {m_w, "EditW", "W :", 1, 0},
        {m_h, "EditH", "H :", 1, 2},
    };
    for (const auto &field : fields) {
        field.edit->setObjectName(QLatin1String(field.name));
        field.edit->setMaximumWidth(70);
        auto *label = new QLabel(QLatin1String(field.label), this);
        label->setBuddy(field.edit);
        grid->addWidget(label, field.row, field.column, Qt::AlignRight);
        grid->addWidget(field.edit, field.row, field.column + 1);
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(2, 1);
}

QString PaletteGeneralPage::caption() const
{
    return QStringLiteral("General");
}

void PaletteGeneralPage::fill(const TLayoutObject &object)
{
    showGeometry(object.left, object.top, object.width, object.height);
}

void PaletteGeneralPage::showGeometry(int left, int top, int width, int height)
{
    m_x->setText(QString::number(left));
    m_y->setText(QString::number(top));
    m_w->setText(QString::number(width));
    m_h->setText(QString::number(height));
}
