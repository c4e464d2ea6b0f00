#pragma once

#include "layout/ui/palettepage.h"

#include <QList>

// "General": the place and size, the configuration tool's text, the list's items
// and selection, the alignment.
class PaletteGeneralPage : public PalettePage
{
    Q_OBJECT

public:
    explicit PaletteGeneralPage(TPalette &palette);
    void showKind(LayoutKind kind) override;

private:
    QList<QWidget *> m_listControls;
    QWidget *m_text;
    QWidget *m_align;
};
