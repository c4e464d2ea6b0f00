/*
 * Shared sizing and painting for the wrapping check box and radio button: the caption is measured
 * with word wrap in the width left after the indicator and its spacing, both taken from the
 * style's pixel metrics. sizeHint gives the one-line width, heightForWidth the wrapped height, and
 * paint draws the indicator and caption in those same measures, one pixel down from the top.
 */
#include "manager/ui/wrappedcaption.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

using WrappedCaption::Indicator;

// Width of the indicator and of the gap before the caption.
int captionOffset(const QAbstractButton *button, Indicator indicator)
{
    const QStyle *style = button->style();
    if (indicator == Indicator::CheckBox)
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
}

int indicatorHeight(const QAbstractButton *button, Indicator indicator)
{
    return button->style()->pixelMetric(
        indicator == Indicator::CheckBox ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight,
        nullptr, button);
}

QRect captionRect(const QAbstractButton *button, Indicator indicator, int width)
{
    const int left = captionOffset(button, indicator);
    // The 10000-pixel-tall box leaves height unlimited so only the width decides the line breaks;
    // max(1, …) keeps the width positive when the button is narrower than the indicator.
    return button->fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - left), 10000),
                                              Qt::TextWordWrap | Qt::AlignLeft, button->text());
}

} // namespace

namespace WrappedCaption {

QSize sizeHint(const QAbstractButton *button, Indicator indicator)
{
    // As wide as one line would be; the layout narrows it and asks for the height.
    const QFontMetrics metrics = button->fontMetrics();
    // Example: a 20-pixel offset and a 200-pixel caption give a hint 222 wide; the height is one
    // line or the indicator, whichever is taller, plus 2.
    const int width = captionOffset(button, indicator) + metrics.horizontalAdvance(button->text()) + 2;
    return QSize(width, std::max(metrics.height(), indicatorHeight(button, indicator)) + 2);
}

int heightForWidth(const QAbstractButton *button, Indicator indicator, int width)
{
    // Never less than the indicator's height plus 2, so a short caption beside a tall indicator is
    // not clipped.
    return std::max(captionRect(button, indicator, width).height(), indicatorHeight(button, indicator)) + 2;
}

void paint(QAbstractButton *button, Indicator indicator)
{
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    // The indicator starts in a box one line tall and as wide as the offset, then subElementRect
    // narrows it to where the style draws it, keeping it level with the caption's first line.
    const int line = std::max(button->fontMetrics().height(), indicatorHeight(button, indicator));
    option.rect = QRect(0, 1, captionOffset(button, indicator), line);
    const QStyle::SubElement element =
        indicator == Indicator::CheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    option.rect = button->style()->subElementRect(element, &option, button);
    painter.drawPrimitive(indicator == Indicator::CheckBox ? QStyle::PE_IndicatorCheckBox
                                                           : QStyle::PE_IndicatorRadioButton,
                          option);

    const int left = captionOffset(button, indicator);
    // The caption starts after the indicator offset and one pixel down, the same offset the size
    // functions allow for.
    const QRect text(left, 1, button->width() - left, button->height() - 1);
    painter.drawItemText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, button->palette(),
                         button->isEnabled(), button->text(), QPalette::WindowText);
}

} // namespace WrappedCaption
