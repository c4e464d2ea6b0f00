/*
 * The delegate hands the painting of each row to a callback with the row number, its rectangle and
 * its selected state, and gives every row the same fixed height.
 */
#include "layout/ui/objectlistdelegate.h"

#include <QPainter>

ObjectListDelegate::ObjectListDelegate(int rowHeight, Paint paint, QObject *parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight), m_paint(std::move(paint))
{
}

void ObjectListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    painter->save();
    // Saved, clipped and restored around the callback, so its painter changes and drawing stay
    // within this row.
    painter->setClipRect(option.rect);
    m_paint(painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
    painter->restore();
}

QSize ObjectListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the width comes from the base delegate; the height is always the fixed row height.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}
