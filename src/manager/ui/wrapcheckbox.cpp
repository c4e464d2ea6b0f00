/*
 * A check box that hands its sizing and painting to WrappedCaption so its caption wraps; the
 * height-for-width size policy makes layouts call heightForWidth once they have settled a width.
 */
#include "manager/ui/wrapcheckbox.h"

#include "manager/ui/wrappedcaption.h"

namespace {
constexpr auto indicator = WrappedCaption::Indicator::CheckBox;
}

WrapCheckBox::WrapCheckBox(QWidget *parent) : QCheckBox(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrapCheckBox::sizeHint() const
{
    return WrappedCaption::sizeHint(this, indicator);
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // The 60-pixel minimum width lets a layout squeeze the caption onto several lines while
    // keeping at least one line's height.
    return QSize(60, WrappedCaption::sizeHint(this, indicator).height());
}

int WrapCheckBox::heightForWidth(int width) const
{
    return WrappedCaption::heightForWidth(this, indicator, width);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    WrappedCaption::paint(this, indicator);
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // The whole caption is part of the button, as for a one-line one.
    return rect().contains(pos);
}
