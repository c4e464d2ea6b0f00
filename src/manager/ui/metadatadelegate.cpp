/*
 * Paints each metadata row by splitting its stored line into code and title with
 * MetadataLines::editorEntry. It fills the row with rowColor, draws the code in a first column
 * clipped to it and draws the title after that column. sizeHint asks only for the code column plus
 * the title's width, so a long code never widens a row.
 */
#include "manager/ui/metadatadelegate.h"

#include "common/metadatalines.h"
#include "manager/metadatalist.h"

#include <QPainter>

QColor MetadataDelegate::rowColor(int row, bool selected)
{
    if (selected)
        return QColor(0, 0, 255);
    // Even rows take the darker shade: row 0 is (208, 208, 160) and row 1 is (255, 255, 208).
    return row % 2 == 0 ? QColor(208, 208, 160) : QColor(255, 255, 208);
}

QColor MetadataDelegate::textColor(bool selected)
{
    return selected ? QColor(255, 255, 255) : QColor(0, 0, 255);
}

void MetadataDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const MetadataLines::Translation translation =
        MetadataLines::editorEntry(index.data(Qt::DisplayRole).toString());
    const QRect row = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // save and restore keep the font and pen set here from carrying over into whatever the view
    // paints next.
    painter->save();
    painter->fillRect(row, rowColor(index.row(), selected));
    painter->setFont(option.font);
    painter->setPen(textColor(selected));
    const int margin = 2;
    // drawText clips to its rectangle: a long code ends where the title starts.
    const QRect code(row.left() + margin, row.top(), codeWidth - margin, row.height());
    painter->drawText(code, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, translation.code);
    // The title starts at codeWidth itself, with no margin, and std::max keeps its width at zero
    // when the row is narrower than 100 pixels.
    const QRect title(row.left() + codeWidth, row.top(), std::max(0, row.width() - codeWidth), row.height());
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, translation.title);
    painter->restore();
}

QSize MetadataDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString title = MetadataLines::editorEntry(index.data(Qt::DisplayRole).toString()).title;
    // The width ignores the code's own length: 100 plus the title's advance plus 4 pixels of
    // slack; the height is one line plus 2.
    return {codeWidth + option.fontMetrics.horizontalAdvance(title) + 4, option.fontMetrics.height() + 2};
}
