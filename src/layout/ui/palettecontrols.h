#pragma once

#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// Every control of the "Tools" window that its rules read or write, as the tabs
// build them (palettetabs.cpp). The window's logic is in palettedlg.cpp.
struct PaletteControls
{
    // "General"
    QLineEdit *x, *y, *w, *h;
    QLineEdit *text;
    QSpinBox *nbItems, *offset, *selectionPos;
    QCheckBox *fixSelection, *selectionForeground, *includeOffset;
    QComboBox *align;
    QPushButton *applyGeneral;
    // "Effects"
    QSpinBox *alpha, *alphaSelection, *speed, *scrollDelay;
    QComboBox *scroll;
    QCheckBox *transparent, *alphaPerItem, *mirrored, *flipped;
    QComboBox *alphaItem;
    QLabel *alphaHint;
    QPushButton *helpAlpha, *applyEffect;
    // "Images"
    QLabel *imagePreview, *selectionPreview;
    QPushButton *changeImage, *importVideo, *deleteVideo, *helpVideo;
    QCheckBox *videoSound;
    QPushButton *changeSelection, *importSelectionVideo, *deleteSelectionVideo, *helpSelectionVideo;
    // "Font"
    QPushButton *changeFont, *changeColor;
    QLabel *fontSample;
    QCheckBox *fontPerItem;
    QComboBox *fontItem;
    QLabel *fontHint;
    // "Mask"
    QLabel *imageMaskPreview, *selectionMaskPreview;
    QPushButton *changeImageMask, *changeSelectionMask, *applyMask, *helpMask;
    QCheckBox *useImageMask, *gradualMask, *useSelectionMask;
    // "List Editor"
    QTabWidget *listPages;
    QRadioButton *freeMode, *offsetMode;
    QButtonGroup *modes;
    QPushButton *helpList, *freeEditor, *offsetEditor, *applyList;
    QLabel *positionsLabel, *offsetsLabel;
    QPlainTextEdit *positions;
    QLineEdit *dynamicOffset;
    QCheckBox *selectionFollows;
    QSpinBox *selectionShift[4]; // horizontal, vertical, right, bottom
    // "Action"
    QComboBox *action;
    // "Display Event"
    QComboBox *displayEvent;
    QCheckBox *blink;
    QSpinBox *visibleBlink, *hiddenBlink;
    // "Scroll Text"
    QSpinBox *charsByRow, *bitmapFontWidth, *bitmapFontHeight, *textScrollSpeed, *textScrollDelay;
    QLineEdit *scrollText;
    QPushButton *applyScrollText;
    // "Trajectory"
    QCheckBox *useTrajectory, *onePass, *ignoreResize;
    QLineEdit *trajectoryFile;
    QPushButton *chooseTrajectory;
    QSpinBox *startIndex, *xToAdd, *yToAdd, *replication, *replicationIndex, *trajectoryDelay;
    // "Reflection"
    QLineEdit *sourceX, *sourceY, *sourceW, *sourceH;
    QPushButton *applyReflection;

    // The tabs in their order, each with its caption as its window title.
    QList<QWidget *> tabs;
};

namespace PaletteTabs {

// Builds the eleven tabs under `parent` and fills `controls`.
void build(QWidget *parent, PaletteControls &controls);

} // namespace PaletteTabs
