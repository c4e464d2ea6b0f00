#pragma once

#include "layout/ui/palettepage.h"

// "Action": what a click on the zone does.
class ActionPage : public PalettePage
{
    Q_OBJECT

public:
    explicit ActionPage(TPalette &palette);
};
