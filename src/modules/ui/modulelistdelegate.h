#pragma once

#include <QStyledItemDelegate>

// Draws one row of the module list: alternating straw-coloured rows, the module's
// name clipped to 300 pixels and its status beside it, red for a disabled and green
// for an enabled module. The row's text is the module file's name.
class ModuleListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Where the status text starts, and how wide the name may be.
    static constexpr int nameWidth = 300;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString statusText(const QString &entry);
    static QColor rowColor(int row, bool selected);
    static QColor textColor(const QString &entry, bool selected);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
