/*
 * Builds the Font tab: buttons that change the font and the colour, a sample label, and a per-item
 * chooser. While per-item fonts are checked and an item is chosen, the buttons edit that item's
 * entry in itemfonts through PaletteApply::setItemFont; otherwise they edit the object's own font
 * fields. Each edit goes through palette().change with an undo step text, after which the sample
 * is redrawn from the object. m_refilling and the palette's filling flag keep the chooser and
 * check-box handlers from redrawing during changes made in code.
 */
#include "layout/ui/fontpage.h"

#include "common/ui/colorchooser.h"
#include "common/ui/fontchooser.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/paletteapply.h"
#include "layout/render/canvasfonts.h"
#include "layout/ui/palettedlg.h"

#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A font as the font dialog shows it.
QFont dialogFont(const QString &name, int points, TLayoutObject::FontStyle style = {})
{
    QFont font(CanvasFonts::face(name));
    // A size of 0 or less opens the dialog at 10 points instead.
    font.setPointSize(points > 0 ? points : 10);
    CanvasFonts::applyStyle(font, style);
    return font;
}

int pointsOf(const QFont &font)
{
    // A font sized in pixels reports pointSize -1, so its pixel size is converted at 96 per inch:
    // 16 pixels give 12 points, and the result is never below 1.
    if (font.pointSize() > 0)
        return font.pointSize();
    return std::max(1, int(std::lround(font.pixelSize() * 72.0 / 96.0)));
}

} // namespace

FontPage::FontPage(TPalette &palette) : PalettePage(palette, PaletteTab::Font, "TabFont", "Font")
{
    auto *layout = new QVBoxLayout(this);
    QPushButton *changeFont = button("ButtonChangeFont", "Change Font");
    QPushButton *changeColor = button("ButtonChangeColor", "Change Color");
    connect(changeFont, &QPushButton::clicked, this, &FontPage::ChangeFontClick);
    connect(changeColor, &QPushButton::clicked, this, &FontPage::ChangeColorClick);
    layout->addLayout(row({changeFont, changeColor}));
    m_sample = named(label("Font Sample 0123456789"), "LabelFontSample");
    m_sample->setFixedHeight(44);
    m_sample->setMinimumWidth(10);
    // The fixed height and ignored width hint keep a large or wide sample font from resizing the
    // tab.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Without background filling, the black Window colour set in showSample would not be painted.
    m_sample->setAutoFillBackground(true);
    layout->addWidget(m_sample);
    m_perItem = check("CheckBoxFontPerItem", "Use a specific font for each list item ");
    m_item = named(new QComboBox(this), "ComboBoxFontItem");
    layout->addLayout(row({m_perItem, m_item}));
    m_hint = redLabel("LabelFontHint", "Choose an item , and change the font using button above.");
    layout->addWidget(m_hint);
    layout->addStretch();

    // Toggles made while the palette fills are ignored; fill's refill redraws the sample
    // afterwards.
    connect(m_perItem, &QCheckBox::toggled, this, [this](bool on) {
        if (this->palette().filling())
            return;
        m_hint->setVisible(on);
        showFontState();
    });
    connect(m_item, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refilling && !this->palette().filling())
            showFontState();
    });
}

void FontPage::fill(const TLayoutObject &)
{
    refillChooser();
}

void FontPage::shown()
{
    refillChooser();
}

void FontPage::showKind(LayoutKind kind)
{
    const bool perItem = LayoutSlots::uses(kind, PaletteGroup::FontPerItem);
    setShown(m_perItem, perItem);
    setShown(m_item, perItem);
    m_hint->setVisible(perItem && m_perItem->isChecked());
}

void FontPage::refillChooser()
{
    m_refilling = true;
    refillItemChooser(m_item);
    m_refilling = false;
    if (palette().object())
        showFontState();
}

int FontPage::chosenItem() const
{
    const int item = m_item->currentIndex();
    // An empty chooser (-1) or an index at or beyond TableSize falls back to the object's font.
    return m_perItem->isChecked() && item >= 0 && item < TLayoutObject::TableSize ? item : -1;
}

void FontPage::showFontState()
{
    const TLayoutObject *object = palette().object();
    if (!object)
        return;
    const int item = shownItem(m_perItem, m_item, m_refilling);
    if (item >= 0)
        showSample(object->itemfonts[size_t(item)]);
    else
        showSample({object->font_sizex, object->font_sizey, object->font_color, object->fontname});
}

void FontPage::showSample(const LayoutItemFont &font)
{
    QFont shown = CanvasFonts::font(font.name, font.size, 0, CanvasFonts::Last::Size);
    // The object's style is applied only while per-item fonts are off; item samples are shown
    // without it.
    if (!m_perItem->isChecked() && palette().object())
        CanvasFonts::applyStyle(shown, palette().object()->fontstyle);
    m_sample->setFont(shown);
    // On black, as on the layout screen.
    QPalette colours = m_sample->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, CanvasFonts::colour(font.color));
    m_sample->setPalette(colours);
}

void FontPage::ChangeFontClick()
{
    const TLayoutObject *object = palette().object();
    if (!object)
        return;
    const QString step = LayoutMessages::text(LayoutMessages::stepFont);
    QFont chosen;
    const int item = chosenItem();
    if (item >= 0) {
        LayoutItemFont font = object->itemfonts[size_t(item)];
        // Item fonts open the dialog without a style, and only the chosen family and size are
        // kept.
        if (!FontChooser::pick(this, dialogFont(font.name, font.size), &chosen))
            return;
        // The dialog chooses the face and size; the colour has its own button.
        font.name = chosen.family();
        font.size = pointsOf(chosen);
        // The pixel height is derived from the points so the two stay consistent.
        font.height = CanvasFonts::pixelsOfPoints(font.size);
        const int count = m_item->count();
        palette().change(step, [&](TLayoutObject &edited, QString *) {
            PaletteApply::setItemFont(edited, item, font, count);
            return true;
        });
    } else {
        if (!FontChooser::pick(this, dialogFont(object->fontname, object->font_sizex, object->fontstyle),
                               &chosen))
            return;
        palette().change(step, [&](TLayoutObject &edited, QString *) {
            edited.fontname = chosen.family();
            edited.font_sizex = pointsOf(chosen);
            // As for items, the pixel height follows from the points; the object also keeps the
            // dialog's style.
            edited.font_sizey = CanvasFonts::pixelsOfPoints(edited.font_sizex);
            edited.fontstyle = CanvasFonts::styleOf(chosen);
            return true;
        });
    }
    // Redraws the sample from the edited object; a cancelled dialog has already returned without a
    // redraw.
    showFontState();
}

void FontPage::ChangeColorClick()
{
    const TLayoutObject *object = palette().object();
    if (!object)
        return;
    const int item = chosenItem();
    QColor chosen;
    // The dialog starts at the current colour of the item or object, converted from its stored
    // form; the choice goes back through CanvasFonts::stored.
    if (!ColorChooser::pick(
            this, CanvasFonts::colour(item >= 0 ? object->itemfonts[size_t(item)].color : object->font_color),
            &chosen))
        return;
    const int count = m_item->count();
    palette().change(LayoutMessages::text(LayoutMessages::stepColor), [&](TLayoutObject &edited, QString *) {
        if (item >= 0) {
            // The item font is copied from the edited object, so only its colour changes.
            LayoutItemFont font = edited.itemfonts[size_t(item)];
            font.color = CanvasFonts::stored(chosen);
            PaletteApply::setItemFont(edited, item, font, count);
        } else {
            edited.font_color = CanvasFonts::stored(chosen);
        }
        return true;
    });
    showFontState();
}
