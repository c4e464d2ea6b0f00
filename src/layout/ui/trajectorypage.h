#pragma once

#include "layout/ui/palettepage.h"

// "Trajectory": the trajectory file the object follows, and how.
class TrajectoryPage : public PalettePage
{
    Q_OBJECT

public:
    explicit TrajectoryPage(TPalette &palette);
};
