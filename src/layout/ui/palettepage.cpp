/*
 * Holds the base of every palette tab: its object name, caption and tab, hooks that do nothing
 * unless a page overrides them, and helpers that create named controls parented to the page.
 * Labels are made buddies of their controls, so setShown hides a control and its label together.
 * refillItemChooser and shownItem keep an item chooser in line with the Nb Items field.
 */
#include "layout/ui/palettepage.h"

#include "layout/layoutobject.h"
#include "layout/paletteapply.h"
#include "layout/ui/palettedlg.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Spin boxes reach every value a layout file holds; this width shows the
// values a layout uses.
constexpr int spinWidth = 84;

} // namespace

PalettePage::PalettePage(TPalette &palette, PaletteTab tab, const char *name, const char *caption)
    : m_palette(palette), m_tab(tab)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(QLatin1String(caption));
}

// Default hooks: a page with nothing to fill, follow, show or prepare for Apply keeps these.
void PalettePage::fill(const TLayoutObject &) {}

void PalettePage::follow(const TLayoutObject &) {}

void PalettePage::showKind(LayoutKind) {}

void PalettePage::shown() {}

void PalettePage::beforeApply() {}

QSpinBox *PalettePage::spin(const char *name)
{
    auto *box = named(new QSpinBox(this), name);
    // Only the width is capped here.
    box->setMaximumWidth(spinWidth);
    return box;
}

QCheckBox *PalettePage::check(const char *name, const char *text)
{
    return named(new QCheckBox(QString::fromUtf8(text), this), name);
}

QPushButton *PalettePage::button(const char *name, const char *text)
{
    return named(new QPushButton(QString::fromUtf8(text), this), name);
}

QPushButton *PalettePage::helpButton(const char *name)
{
    QPushButton *help = button(name, "?");
    help->setFixedWidth(24);
    help->setToolTip(QStringLiteral("Quick Help"));
    return help;
}

QLabel *PalettePage::label(const char *text, QWidget *buddy)
{
    auto *shown = new QLabel(QString::fromUtf8(text), this);
    if (buddy)
        shown->setBuddy(buddy);
    return shown;
}

QLabel *PalettePage::redLabel(const char *name, const char *text)
{
    QLabel *shown = named(label(text), name);
    QPalette red = shown->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    shown->setPalette(red);
    shown->setWordWrap(true);
    return shown;
}

QLineEdit *PalettePage::edit(const char *name, int width)
{
    auto *field = named(new QLineEdit(this), name);
    // A width of zero or less leaves the field without a maximum width.
    if (width > 0)
        field->setMaximumWidth(width);
    return field;
}

void PalettePage::addFields(QGridLayout *grid, std::initializer_list<GridField> fields, int width)
{
    for (const GridField &field : fields) {
        QLineEdit *shown = edit(field.name, width);
        // Each field takes two cells: its right-aligned label at (row, column) and the field at
        // column + 1.
        grid->addWidget(label(field.label, shown), field.row, field.column, Qt::AlignRight);
        grid->addWidget(shown, field.row, field.column + 1);
    }
}

void PalettePage::refillItemChooser(QComboBox *chooser) const
{
    // Keeps the chosen index if it still exists, else leaves nothing chosen. With item 5 chosen
    // and a count of 3 the chooser ends at -1; a -1 stays -1.
    const int chosen = chooser->currentIndex();
    chooser->clear();
    const int count = PaletteApply::chooserCount(palette().fields().nbItems);
    for (int i = 0; i < count; ++i)
        chooser->addItem(PaletteApply::chooserEntry(i));
    chooser->setCurrentIndex(chosen < count ? chosen : -1);
}

int PalettePage::shownItem(const QCheckBox *perItem, QComboBox *chooser, bool &refilling)
{
    // -1 means the per-item box is off.
    if (!perItem->isChecked())
        return -1;
    if (chooser->currentIndex() < 0 && chooser->count() > 0) {
        // Moving an empty selection to the first entry fires the chooser's change signal;
        // `refilling` is raised meanwhile so the caller's handler can tell.
        refilling = true;
        chooser->setCurrentIndex(0);
        refilling = false;
    }
    // Clamped into 0..TableSize-1, so an empty chooser, still at -1, gives 0.
    return std::clamp(chooser->currentIndex(), 0, TLayoutObject::TableSize - 1);
}

QComboBox *PalettePage::combo(const char *name, std::initializer_list<const char *> items)
{
    auto *box = named(new QComboBox(this), name);
    for (const char *item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

QLabel *PalettePage::preview(const char *name)
{
    auto *picture = named(new QLabel(this), name);
    picture->setFixedSize(96, 60);
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QHBoxLayout *PalettePage::row(std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return layout;
}

void PalettePage::setShown(QWidget *control, bool shown)
{
    control->setVisible(shown);
    // The control must have a parent widget. Every label under that parent whose buddy is the
    // control follows its visibility.
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            label->setVisible(shown);
    }
}
