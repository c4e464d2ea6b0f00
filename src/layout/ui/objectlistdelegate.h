#pragma once

#include <functional>
#include <QStyledItemDelegate>

// Draws each row of the editor's object list with the editor's own painting,
// rows of a fixed height.
class ObjectListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter *painter, int row, const QRect &rect, bool selected)>;

    ObjectListDelegate(int rowHeight, Paint paint, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_rowHeight;
    Paint m_paint;
};
