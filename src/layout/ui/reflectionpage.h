#pragma once

#include "layout/ui/palettepage.h"

// "Reflection": the rectangle of the screen the reflection copies.
class ReflectionPage : public PalettePage
{
    Q_OBJECT

public:
    explicit ReflectionPage(TPalette &palette);
};
