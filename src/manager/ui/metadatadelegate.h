#pragma once

#include <QStyledItemDelegate>

// Draws one row of the metadata list: straw-coloured rows in two shades, blue text,
// the ROM code in a first column of 100 pixels (clipped to it) and the title beside
// it; the selected row is blue with white text.
class MetadataDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int codeWidth = 100;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor rowColor(int row, bool selected);
    static QColor textColor(bool selected);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
