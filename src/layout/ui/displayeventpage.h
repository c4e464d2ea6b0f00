#pragma once

#include "layout/ui/palettepage.h"

// "Display Event": when the object shows, and its blinking.
class DisplayEventPage : public PalettePage
{
    Q_OBJECT

public:
    explicit DisplayEventPage(TPalette &palette);
};
