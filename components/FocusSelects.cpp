#include "FocusSelects.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>

void FocusSelects::attach(QAbstractItemView *view)
{
    new FocusSelects(view);
}

void FocusSelects::detach(QAbstractItemView *view)
{
    for (FocusSelects *watcher : view->findChildren<FocusSelects *>(QString(), Qt::FindDirectChildrenOnly))
        delete watcher;
}

FocusSelects::FocusSelects(QAbstractItemView *view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
}

bool FocusSelects::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QFocusEvent *>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        // A click picks what it lands on; a window or menu handing the focus back changes nothing.
        return QObject::eventFilter(watched, event);
    }
    QItemSelectionModel *selection = m_view->selectionModel();
    const QAbstractItemModel *model = m_view->model();
    if (!selection || !model || m_view->selectionMode() == QAbstractItemView::NoSelection ||
        selection->hasSelection() || model->rowCount(m_view->rootIndex()) == 0)
        return QObject::eventFilter(watched, event);
    QModelIndex entry = m_view->currentIndex();
    if (!entry.isValid())
        entry = model->index(0, 0, m_view->rootIndex());
    // Selecting reports a pick, as a key that moves to the entry does.
    selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    return QObject::eventFilter(watched, event);
}
