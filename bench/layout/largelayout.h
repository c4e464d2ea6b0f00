#pragma once

#include <QString>

class LayoutDocument;

// The layout the benchmarks draw: all 39 objects visible, each with a picture of
// its own of 1920 x 1080, on a 1920 x 1080 screen.
namespace LargeLayout {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

// Writes the 39 pictures into `folder` (picture0.png ... picture38.png).
void writePictures(const QString &folder);

// Every object visible with a picture of its own: the background over the whole
// screen, the others on a grid of tiles, the lists with items and a selection.
void make(LayoutDocument &document);

} // namespace LargeLayout
