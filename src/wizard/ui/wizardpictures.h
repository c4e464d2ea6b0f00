#pragma once

#include "wizard/configtree.h"

#include <QIcon>
#include <QPixmap>

// Treewright's own pictures, drawn rather than shipped: the three 16 by 16 node
// pictures of the configuration tree and the banner across the top of the window.
namespace WizardPictures {

// Selector, generated leaf and existing leaf; a node of no kind shows the
// selector's picture.
QIcon node(ConfigTree::Kind kind);

// The banner, `width` pixels wide.
QPixmap banner(int width);
inline constexpr int bannerHeight = 72;

} // namespace WizardPictures
