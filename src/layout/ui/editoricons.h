#pragma once

#include <QIcon>
#include <QPixmap>

// Scenewright's own pictures, drawn in code: the speed buttons, the icons of the
// object list, the list header and the logo.
namespace EditorIcons {

// Object list rows (square, drawn at `size` pixels).
QPixmap notVisible(int size = 32);
QPixmap pictureNotDefined(int size = 32);
QPixmap clickZone(int size = 50);
QPixmap reflection(int size = 50);
QPixmap textList(int size = 50);
QPixmap pictureList(int size = 50);

// Speed buttons and list buttons.
QIcon newLayout();
QIcon loadLayout();
QIcon saveLayout();
QIcon layoutProperties();
QIcon defineImage();
QIcon defineSelectionImage();
QIcon defineMissingImage();
QIcon increaseLayer();
QIcon decreaseLayer();
QIcon showHide();

QPixmap listHeader(int width, int height);
QPixmap logo(int height);
QIcon application();

} // namespace EditorIcons
