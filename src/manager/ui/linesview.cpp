/*
 * Puts a string-list model behind a QListView and reads or changes its lines, selection and
 * current row through it. Call attach first, because the other functions find the model by casting
 * the view's model back to QStringListModel. DrawingSuspended wraps bulk changes so that the views
 * repaint only once.
 */
#include "manager/ui/linesview.h"

#include <algorithm>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>

namespace LinesView {

namespace {

QStringListModel *modelOf(const QListView *view)
{
    return qobject_cast<QStringListModel *>(view->model());
}

} // namespace

QStringListModel *attach(QListView *view, QAbstractItemView::SelectionMode mode)
{
    auto *model = new QStringListModel(view);
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setSelectionMode(mode);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return model;
}

void show(QListView *view, const QStringList &lines)
{
    QStringListModel *model = modelOf(view);
    // Replacing the string list resets the model, which drops the selection and the scroll
    // position. Equal lines skip the reset, so both stay as they were.
    if (model->stringList() == lines)
        return;
    model->setStringList(lines);
}

QStringList lines(const QListView *view)
{
    return modelOf(view)->stringList();
}

QList<qsizetype> selectedRows(const QListView *view)
{
    QList<qsizetype> rows;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    // Selected indexes come in the order they were selected, and sorting puts them in list order:
    // rows 7, 2, 5 become 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    return rows;
}

qsizetype currentRow(const QListView *view)
{
    const QModelIndex current = view->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void setCurrentRow(QListView *view, qsizetype row)
{
    const QModelIndex index = view->model()->index(int(row), 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

// Updates go off in the constructor and back on in the destructor. Copying is deleted so that each
// view is switched back on exactly once.
DrawingSuspended::DrawingSuspended(std::initializer_list<QWidget *> views) : m_views(views)
{
    for (QWidget *view : std::as_const(m_views))
        view->setUpdatesEnabled(false);
}

DrawingSuspended::~DrawingSuspended()
{
    for (QWidget *view : std::as_const(m_views))
        view->setUpdatesEnabled(true);
}

} // namespace LinesView
