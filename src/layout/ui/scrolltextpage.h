#pragma once

#include "layout/ui/palettepage.h"

// "Scroll Text": the bitmap font and the text that scrolls.
class ScrollTextPage : public PalettePage
{
    Q_OBJECT

public:
    explicit ScrollTextPage(TPalette &palette);
};
