/*
 * A radio button that hands its sizing and painting to WrappedCaption so its caption wraps; the
 * height-for-width size policy makes layouts call heightForWidth once they have settled a width.
 */
#include "manager/ui/wrapradiobutton.h"

#include "manager/ui/wrappedcaption.h"

namespace {
constexpr auto indicator = WrappedCaption::Indicator::RadioButton;
}

WrapRadioButton::WrapRadioButton(QWidget *parent) : QRadioButton(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrapRadioButton::sizeHint() const
{
    return WrappedCaption::sizeHint(this, indicator);
}

QSize WrapRadioButton::minimumSizeHint() const
{
    // The 60-pixel minimum width lets a layout squeeze the caption onto several lines while
    // keeping at least one line's height.
    return QSize(60, WrappedCaption::sizeHint(this, indicator).height());
}

int WrapRadioButton::heightForWidth(int width) const
{
    return WrappedCaption::heightForWidth(this, indicator, width);
}

void WrapRadioButton::paintEvent(QPaintEvent *)
{
    WrappedCaption::paint(this, indicator);
}

bool WrapRadioButton::hitButton(const QPoint &pos) const
{
    // The whole caption is part of the button, as for a one-line one.
    return rect().contains(pos);
}
