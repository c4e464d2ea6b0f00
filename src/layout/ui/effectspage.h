#pragma once

#include "layout/ui/palettepage.h"

// "Effects": opacity (the object's, or each list item's), scrolling, the
// transparent colour, mirror and flip.
class EffectsPage : public PalettePage
{
    Q_OBJECT

public:
    explicit EffectsPage(TPalette &palette);
    void fill(const TLayoutObject &object) override;
    void showKind(LayoutKind kind) override;
    void shown() override;
    void beforeApply() override;

private:
    // The item chooser lists the items of the Nb Items field.
    void refillChooser();
    // The Alpha field shows the chosen item's opacity, or the object's.
    void showAlphaState();
    void speedChanged(int speed);

    QSpinBox *m_alpha;
    QSpinBox *m_alphaSelection;
    QComboBox *m_scroll;
    QSpinBox *m_speed;
    QCheckBox *m_perItem;
    QComboBox *m_item;
    QLabel *m_hint;
    QCheckBox *m_mirrored;
    QCheckBox *m_flipped;
    bool m_refilling = false;
};
