/*
 * Builds the Effects tab and keeps its Alpha field in step with the palette's object. fill and
 * shown both refill the item chooser, which then reloads Alpha; showKind greys or hides controls
 * by the layout kind; beforeApply copies the chosen item and the item count into the palette's
 * fields. While per-item alpha is checked, Alpha shows the chosen item's opacity, else the
 * object's. m_refilling and the palette's filling flag keep the handlers from reacting to changes
 * made in code.
 */
#include "layout/ui/effectspage.h"

#include "common/ui/messagebox.h"
#include "layout/layoutobject.h"
#include "layout/paletteapply.h"
#include "layout/ui/palettedlg.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

EffectsPage::EffectsPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::Effects, "TabEffects", "Effects")
{
    auto *grid = new QGridLayout(this);
    m_alpha = spin("SpinEditAlpha");
    QPushButton *help = helpButton("ButtonHelpAlpha");
    // this-> is needed: inside the constructor the name palette means the parameter, which this
    // lambda does not capture.
    connect(help, &QPushButton::clicked, this, [this] { this->palette().showHelp(THelpBox::Topic::Alpha); });
    m_alphaSelection = spin("SpinEditAlphaSelection");
    grid->addWidget(label("Alpha :", m_alpha), 0, 0, Qt::AlignRight);
    grid->addLayout(row({m_alpha, help}), 0, 1);
    grid->addWidget(label("Selection Alpha :", m_alphaSelection), 0, 2, Qt::AlignRight);
    grid->addWidget(m_alphaSelection, 0, 3);
    m_scroll = combo("ComboBoxScroll", {"Up", "Down", "Left", "Right", "Up/Right", "Down/Right", "Up/Left",
                                        "Down/Left", "<none>"});
    m_speed = spin("SpinEditSpeed");
    grid->addWidget(label("Scrollling :", m_scroll), 1, 0, Qt::AlignRight);
    grid->addWidget(m_scroll, 1, 1);
    grid->addWidget(label("Speed:", m_speed), 1, 2, Qt::AlignRight);
    grid->addWidget(m_speed, 1, 3);
    QSpinBox *delay = spin("SpinEditScrollDelay");
    grid->addWidget(label("Scroll delay :", delay), 2, 0, Qt::AlignRight);
    grid->addLayout(row({delay, label("ms")}), 2, 1);
    grid->addWidget(check("CheckBoxTransparent", "Use Layout Transparent Color"), 2, 2, 1, 2);
    m_perItem = check("CheckBoxAlphaPerItem", "Use a specific Alpha for each list item ");
    m_item = named(new QComboBox(this), "ComboBoxAlphaItem");
    grid->addWidget(m_perItem, 3, 0, 1, 3);
    grid->addWidget(m_item, 3, 3);
    m_hint = redLabel("LabelAlphaHint", "Choose an item , and change Alpha above.");
    grid->addWidget(m_hint, 4, 0, 1, 4);
    m_mirrored = check("CheckBoxMirrored", "Mirrored");
    m_flipped = check("CheckBoxFlipped", "Flipped");
    QPushButton *apply = button("ButtonApplyEffect", "Apply Effect");
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.Apply(); });
    grid->addWidget(m_mirrored, 5, 0);
    grid->addWidget(m_flipped, 5, 1);
    grid->addWidget(apply, 5, 3);
    grid->setRowStretch(6, 1);

    // Toggles made while the palette fills from an object are ignored; fill's refill shows the
    // state afterwards.
    connect(m_perItem, &QCheckBox::toggled, this, [this](bool on) {
        if (this->palette().filling())
            return;
        m_hint->setVisible(on);
        showAlphaState();
    });
    // Index changes made by refillChooser or while filling are skipped; refillChooser reloads
    // Alpha once the list is complete.
    connect(m_item, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refilling && !this->palette().filling())
            showAlphaState();
    });
    connect(m_speed, &QSpinBox::valueChanged, this, &EffectsPage::speedChanged);
}

void EffectsPage::fill(const TLayoutObject &)
{
    refillChooser();
}

void EffectsPage::shown()
{
    refillChooser();
}

void EffectsPage::showKind(LayoutKind kind)
{
    // These three are only greyed out when unused; the mirror, flip and per-item controls are
    // hidden instead, and the hint shows only for a used and checked per-item box.
    m_alphaSelection->setEnabled(LayoutSlots::uses(kind, PaletteGroup::ListControls));
    m_scroll->setEnabled(LayoutSlots::uses(kind, PaletteGroup::Scrolling));
    m_speed->setEnabled(LayoutSlots::uses(kind, PaletteGroup::Scrolling));
    const bool mirrorFlip = LayoutSlots::uses(kind, PaletteGroup::MirrorFlip);
    setShown(m_mirrored, mirrorFlip);
    setShown(m_flipped, mirrorFlip);
    const bool perItem = LayoutSlots::uses(kind, PaletteGroup::AlphaPerItem);
    setShown(m_perItem, perItem);
    setShown(m_item, perItem);
    m_hint->setVisible(perItem && m_perItem->isChecked());
}

void EffectsPage::beforeApply()
{
    PaletteFields &fields = palette().fields();
    // The index is -1 while the chooser is empty.
    fields.alphaItem = m_item->currentIndex();
    fields.alphaItemCount = m_item->count();
}

void EffectsPage::refillChooser()
{
    m_refilling = true;
    refillItemChooser(m_item);
    m_refilling = false;
    // Without an object there is no opacity to load.
    if (palette().object())
        showAlphaState();
}

void EffectsPage::showAlphaState()
{
    const TLayoutObject *object = palette().object();
    if (!object)
        return;
    const int item = shownItem(m_perItem, m_item, m_refilling);
    // A non-negative index picks that item's opacity; otherwise Alpha shows the object's own.
    m_alpha->setValue(item >= 0 ? object->itemalphas[size_t(item)] : object->alpha);
    palette().settleAlpha();
}

void EffectsPage::speedChanged(int speed)
{
    // The mask box is on another tab and is found by object name among the palette's children, so
    // renaming it turns this check off without notice.
    auto *mask = palette().findChild<QCheckBox *>(QStringLiteral("CheckBoxUseImageMask"));
    // Only a speed above 0 set by the user while the mask is checked acts; speed 0, filling from
    // an object or no mask box leave the mask as it is.
    if (palette().filling() || speed <= 0 || !mask || !mask->isChecked())
        return;
    MessageBox::warning(this,
                        QStringLiteral("Scrolling usage is not compatible with Mask. Image Mask usage on "
                                       "the \"Mask\" tab has been unchecked."));
    mask->setChecked(false);
}
