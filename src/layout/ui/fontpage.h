#pragma once

#include "layout/ui/palettepage.h"

struct LayoutItemFont;

// "Font": the font and colour of the text list or info zone, or of each list
// item, with a sample.
class FontPage : public PalettePage
{
    Q_OBJECT

public:
    explicit FontPage(TPalette &palette);
    void fill(const TLayoutObject &object) override;
    void showKind(LayoutKind kind) override;
    void shown() override;

    void ChangeFontClick();
    void ChangeColorClick();

private:
    void refillChooser();
    // The sample shows the chosen item's font, or the object's.
    void showFontState();
    void showSample(const LayoutItemFont &font);
    // The chosen item while each item has its own font, else -1.
    int chosenItem() const;

    QLabel *m_sample;
    QCheckBox *m_perItem;
    QComboBox *m_item;
    QLabel *m_hint;
    bool m_refilling = false;
};
