#include "modules/ui/modulelistdelegate.h"

#include "common/showntext.h"
#include "modules/modulefolder.h"

#include <QPainter>

QString ModuleListDelegate::statusText(const QString &entry)
{
    return ModuleFolder::isEnabled(entry) ? QStringLiteral("(Enabled / Actif)")
                                          : QStringLiteral("(Disabled / Inactif)");
}

QColor ModuleListDelegate::rowColor(int row, bool selected)
{
    if (selected)
        return QColor(0, 0, 160);
    return row % 2 == 0 ? QColor(208, 208, 160) : QColor(255, 255, 208);
}

QColor ModuleListDelegate::textColor(const QString &entry, bool selected)
{
    // Lighter shades on the dark selection, so that the row stays readable.
    if (ModuleFolder::isEnabled(entry))
        return selected ? QColor(120, 255, 120) : QColor(0, 150, 0);
    return selected ? QColor(255, 130, 130) : QColor(255, 0, 0);
}

void ModuleListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QString entry = index.data(Qt::DisplayRole).toString();
    const QRect row = option.rect;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(row, rowColor(index.row(), selected));
    painter->setFont(option.font);
    painter->setPen(textColor(entry, selected));
    const int margin = 2;
    // drawText clips to its rectangle: a long name ends before the status column.
    const QRect name(row.left() + margin, row.top(), nameWidth - 2 * margin, row.height());
    // A name copied from a Windows disk may hold bytes that are no UTF-8: shown as `\xe9`.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      ShownText::escaped(ModuleFolder::moduleName(entry)));
    const QRect status(row.left() + nameWidth, row.top(), std::max(0, row.width() - nameWidth), row.height());
    painter->drawText(status, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, statusText(entry));
    painter->restore();
}

QSize ModuleListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Every row has the same height, whatever the name.
    return {nameWidth + option.fontMetrics.horizontalAdvance(statusText(QStringLiteral(".pnx"))) + 8,
            option.fontMetrics.height() + 4};
}
