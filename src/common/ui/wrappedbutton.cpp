/*
 * Check boxes and radio buttons whose caption wraps beside the indicator. The free functions do
 * the sizing and drawing for both kinds, told apart only by an Indicator. The template's overrides
 * choose that Indicator from the button type and pass the button on. The size policy asks the
 * layout for heightForWidth, so the wrapped height follows the width the layout gives.
 * captionOffset is the one left edge that measuring, painting the indicator and placing the text
 * all share.
 */
#include "common/ui/wrappedbutton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <type_traits>

namespace {

enum class Indicator
{
    CheckBox,
    RadioButton
};

// Width of the indicator and of the gap before the caption.
int captionOffset(const QAbstractButton *button, Indicator indicator)
{
    // The check-box and radio metrics are separate style values, so a style may give the two kinds
    // different widths.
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
    // The 10000-pixel height leaves the wrap unbounded. max(1, …) keeps the rectangle valid when
    // the button is narrower than the indicator: at width 100 and an offset of 20, the text wraps
    // at 80 pixels.
    return button->fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - left), 10000),
                                              Qt::TextWordWrap | Qt::AlignLeft, button->text());
}

QSize captionSizeHint(const QAbstractButton *button, Indicator indicator)
{
    // As wide as one line would be; the layout narrows it and asks for the height.
    const QFontMetrics metrics = button->fontMetrics();
    // The one-line width plus 2 spare pixels; the height below is a single line or the
    // indicator's, whichever is taller, plus 2.
    const int width = captionOffset(button, indicator) + metrics.horizontalAdvance(button->text()) + 2;
    return QSize(width, std::max(metrics.height(), indicatorHeight(button, indicator)) + 2);
}

int captionHeightForWidth(const QAbstractButton *button, Indicator indicator, int width)
{
    // Never shorter than the indicator, so a one-word caption still shows the whole box; the 2
    // pixels match the size hint.
    return std::max(captionRect(button, indicator, width).height(), indicatorHeight(button, indicator)) + 2;
}

void paintCaption(QAbstractButton *button, Indicator indicator)
{
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    const int line = std::max(button->fontMetrics().height(), indicatorHeight(button, indicator));
    // The indicator is placed inside the offset column, one line tall from y = 1, and the style
    // then fits its own indicator rectangle within it.
    option.rect = QRect(0, 1, captionOffset(button, indicator), line);
    const QStyle::SubElement element =
        indicator == Indicator::CheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    option.rect = button->style()->subElementRect(element, &option, button);
    painter.drawPrimitive(indicator == Indicator::CheckBox ? QStyle::PE_IndicatorCheckBox
                                                           : QStyle::PE_IndicatorRadioButton,
                          option);

    const int left = captionOffset(button, indicator);
    // The text starts at y = 1 and at the same offset used in measuring, so the wrap drawn matches
    // the height the layout was given.
    const QRect text(left, 1, button->width() - left, button->height() - 1);
    painter.drawItemText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, button->palette(),
                         button->isEnabled(), button->text(), QPalette::WindowText);
}

template <typename Button> constexpr Indicator indicatorOf()
{
    // Resolved at compile time. Any type other than QCheckBox counts as a radio button; only the
    // two types instantiated below occur.
    return std::is_same_v<Button, QCheckBox> ? Indicator::CheckBox : Indicator::RadioButton;
}

} // namespace

template <typename Button> WrappedButton<Button>::WrappedButton(QWidget *parent) : Button(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout does not call heightForWidth and would keep the button one line
    // tall.
    policy.setHeightForWidth(true);
    this->setSizePolicy(policy);
}

template <typename Button> QSize WrappedButton<Button>::sizeHint() const
{
    return captionSizeHint(this, indicatorOf<Button>());
}

template <typename Button> QSize WrappedButton<Button>::minimumSizeHint() const
{
    // The 60-pixel floor lets a layout narrow the button far below its one-line width and wrap the
    // caption instead.
    return QSize(60, captionSizeHint(this, indicatorOf<Button>()).height());
}

template <typename Button> int WrappedButton<Button>::heightForWidth(int width) const
{
    return captionHeightForWidth(this, indicatorOf<Button>(), width);
}

template <typename Button> void WrappedButton<Button>::paintEvent(QPaintEvent *)
{
    paintCaption(this, indicatorOf<Button>());
}

template <typename Button> bool WrappedButton<Button>::hitButton(const QPoint &pos) const
{
    // The whole caption is part of the button, as for a one-line one.
    return this->rect().contains(pos);
}

// Matches the extern declarations in the header, so these two are the only types the template is
// built for.
template class WrappedButton<QCheckBox>;
template class WrappedButton<QRadioButton>;
