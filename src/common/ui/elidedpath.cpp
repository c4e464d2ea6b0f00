/*
 * Shows a path with its middle elided while text() keeps the whole path. The label always paints
 * the elided form itself. The field lets QLineEdit paint as usual and takes over only when it
 * lacks the focus and the text is wider than its text area. Both work out the elided string from
 * the font metrics and the present inner width each time it is needed, so resizing changes what is
 * shown without changing the text.
 */
#include "common/ui/elidedpath.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

ElidedPathLabel::ElidedPathLabel(QWidget *parent) : QLabel(parent)
{
    // An ignored horizontal policy lets the layout give the label any width, so a long path cannot
    // force the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ElidedPathLabel::setPath(const QString &path)
{
    setText(path);
    setToolTip(path);
}

QString ElidedPathLabel::shownText() const
{
    // The margin is taken off both sides, matching the area paintEvent draws into.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width() - 2 * margin());
}

// For example, with an 'x' 7 pixels wide and no margin the hint is 56 pixels wide, whatever the
// path.
QSize ElidedPathLabel::sizeHint() const
{
    // The path never widens the window: a few characters are enough to lay it out.
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8 + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize ElidedPathLabel::minimumSizeHint() const
{
    // Returning sizeHint replaces QLabel's minimum, which would otherwise follow the width of the
    // full text.
    return sizeHint();
}

void ElidedPathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The same inner area that shownText measured, so the elided text fits exactly.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

ElidedPathField::ElidedPathField(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ElidedPathField::updateToolTip);
}

void ElidedPathField::setHint(const QString &hint)
{
    m_hint = hint;
    updateToolTip();
}

void ElidedPathField::updateToolTip()
{
    // A separating line break is added only when both parts are present, so the tooltip never
    // starts or ends with an empty line; for example, text "/a" and hint "h" give "/a\nh".
    if (m_hint.isEmpty() || text().isEmpty())
        setToolTip(text() + m_hint);
    else
        setToolTip(text() + QLatin1Char('\n') + m_hint);
}

QRect ElidedPathField::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The margins a field keeps around its text.
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 1, -2, -1);
}

QString ElidedPathField::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textRect().width());
}

void ElidedPathField::paintEvent(QPaintEvent *event)
{
    // While focused, or when the whole text fits, the normal painting keeps the cursor, the
    // selection and the scrolling.
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= textRect().width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The field's own panel is drawn first, then the elided text over it, using the disabled text
    // colour when the field is disabled.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRect(), int(Qt::AlignVCenter | Qt::AlignLeft), shownText());
}
