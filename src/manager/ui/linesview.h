#pragma once

#include <initializer_list>
#include <QAbstractItemView>
#include <QList>
#include <QStringList>

class QListView;
class QStringListModel;

// The long lists of the manager's tabs (game lists, ROM folders, the metadata list)
// shown by list views over a list of lines. A cabinet's lists run to tens of
// thousands of lines: the view draws only the rows in sight, and a change shows by
// handing the view the new lines at once.
namespace LinesView {

// Gives `view` a model of lines, uniform rows and the selection mode.
QStringListModel *attach(QListView *view, QAbstractItemView::SelectionMode mode);

// Shows `lines`; a view that shows them already keeps its selection and scroll.
void show(QListView *view, const QStringList &lines);

// The lines the view shows.
QStringList lines(const QListView *view);

// The selected rows, in list order.
QList<qsizetype> selectedRows(const QListView *view);

// The row of the current (last clicked) line, -1 when there is none.
qsizetype currentRow(const QListView *view);
void setCurrentRow(QListView *view, qsizetype row);

// While it lives, the views are not redrawn: a bulk change shows once, at its end.
class DrawingSuspended
{
public:
    explicit DrawingSuspended(std::initializer_list<QWidget *> views);
    ~DrawingSuspended();
    DrawingSuspended(const DrawingSuspended &) = delete;
    DrawingSuspended &operator=(const DrawingSuspended &) = delete;

private:
    QList<QWidget *> m_views;
};

} // namespace LinesView
