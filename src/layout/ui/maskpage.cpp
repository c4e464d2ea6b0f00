/*
 * The "Mask" tab shows two previews, the picture's mask and the list selection's mask, each with a
 * button to choose a PNG file and a checkbox to use it. Both choose buttons share one helper that
 * passes a pointer to the object's file-name member on to the palette. `fill` and `follow` both
 * refresh the two previews from the object's file names, and `showKind` hides the controls that
 * the object's kind has no use for. Checking "Use Image Mask" while the Effects speed is above
 * zero warns and unchecks it again.
 */
#include "layout/ui/maskpage.h"

#include "common/ui/messagebox.h"
#include "layout/layoutobject.h"
#include "layout/ui/palettedlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MaskPage::MaskPage(TPalette &palette) : PalettePage(palette, PaletteTab::Mask, "TabMask", "Mask")
{
    auto *grid = new QGridLayout(this);
    m_imageMask = preview("ImageMask");
    QPushButton *change = button("ButtonChangeImageMask", "change Image Mask");
    m_useImageMask = check("CheckBoxUseImageMask", "Use Image Mask");
    m_gradual = check("CheckBoxGradualMask", "Gradual Alpha using Mask");
    m_selectionMask = preview("ImageSelectionMask");
    QPushButton *changeSelection = button("ButtonChangeSelectionMask", "change selection Mask");
    QCheckBox *useSelectionMask = check("CheckBoxUseSelectionMask", "Use Selection Mask");
    QPushButton *apply = button("ButtonApplyMask", "Apply");
    QPushButton *help = helpButton("ButtonHelpMask");
    grid->addWidget(m_imageMask, 0, 0, Qt::AlignHCenter);
    grid->addWidget(change, 1, 0);
    grid->addWidget(m_useImageMask, 2, 0);
    grid->addWidget(m_gradual, 3, 0);
    grid->addWidget(m_selectionMask, 0, 1, Qt::AlignHCenter);
    grid->addWidget(changeSelection, 1, 1);
    grid->addWidget(useSelectionMask, 2, 1);
    grid->addLayout(row({help, apply}, false), 3, 1, Qt::AlignRight);
    grid->setRowStretch(4, 1);
    // Grouped so that `showKind` can show or hide the whole selection column at once.
    m_selectionControls = {m_selectionMask, changeSelection, useSelectionMask};

    // The pointer to member lets one helper serve both file names, with the same PNG filter and
    // the Mask tab as the one to return to.
    const auto mask = [this](QString TLayoutObject::*member) {
        this->palette().chooseFile(member, QStringLiteral("Png Image (*.png *.PNG)"), PaletteTab::Mask);
    };
    connect(change, &QPushButton::clicked, this, [mask] { mask(&TLayoutObject::imagemaskfilename); });
    connect(changeSelection, &QPushButton::clicked, this,
            [mask] { mask(&TLayoutObject::selectionmaskfilename); });
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.Apply(); });
    connect(help, &QPushButton::clicked, this, [this] { this->palette().showHelp(THelpBox::Topic::Mask); });
    // A scrolling picture cannot take a mask: the Speed of the Effects tab says so.
    connect(m_useImageMask, &QCheckBox::toggled, this, [this](bool on) {
        // No warning while the palette fills the tab from an object, when unchecking, or when the
        // speed is zero or less.
        if (this->palette().filling() || !on || this->palette().fields().speed <= 0)
            return;
        MessageBox::warning(this,
                            QStringLiteral("Mask usage is not compatible with Scrolling animation. Check the "
                                           "\"Effects\" tab."));
        // Unchecking emits `toggled` again with `false`, which the `!on` test returns from at
        // once.
        m_useImageMask->setChecked(false);
    });
}

void MaskPage::fill(const TLayoutObject &object)
{
    // Filling needs nothing beyond following the object: both just refresh the previews.
    follow(object);
}

void MaskPage::follow(const TLayoutObject &object)
{
    palette().showPreview(m_imageMask, object.imagemaskfilename);
    palette().showPreview(m_selectionMask, object.selectionmaskfilename);
}

void MaskPage::showKind(LayoutKind kind)
{
    for (QWidget *control : std::as_const(m_selectionControls))
        setShown(control, LayoutSlots::uses(kind, PaletteGroup::ListControls));
    setShown(m_gradual, LayoutSlots::uses(kind, PaletteGroup::MirrorFlip));
}
