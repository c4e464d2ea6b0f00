#pragma once

#include <QSize>

class QAbstractButton;
class QPaintEvent;

// Check boxes and radio buttons whose captions are longer than the fixed-size
// window is wide: the caption wraps onto further lines beside the indicator.
namespace WrappedCaption {

enum class Indicator
{
    CheckBox,
    RadioButton
};

QSize sizeHint(const QAbstractButton *button, Indicator indicator);
int heightForWidth(const QAbstractButton *button, Indicator indicator, int width);
// Paints the indicator at the top left and the wrapped caption beside it.
void paint(QAbstractButton *button, Indicator indicator);

} // namespace WrappedCaption
