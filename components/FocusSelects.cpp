#include "FocusSelects.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {

// True while Tab or Shift+Tab is held: the focus a list takes then was moved by the person. The
// focus also moves with Tab's reason when the widget that had it is hidden (a jump to another
// page), which must pick nothing.
bool tabHeld = false;

} // namespace

void FocusSelects::attach(QAbstractItemView *view)
{
    // One watcher of the whole program's keys, made with the first list.
    static FocusSelects *const keys = [] {
        auto *watcher = new FocusSelects(nullptr);
        watcher->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }();
    Q_UNUSED(keys);
    view->installEventFilter(new FocusSelects(view));
}

void FocusSelects::detach(QAbstractItemView *view)
{
    for (FocusSelects *watcher : view->findChildren<FocusSelects *>(QString(), Qt::FindDirectChildrenOnly))
        delete watcher;
}

FocusSelects::FocusSelects(QAbstractItemView *view) : QObject(view), m_view(view) {}

bool FocusSelects::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                tabHeld = event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != m_view || event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // A shortcut (a page's key, a controller's shoulder button) or Tab; a click picks what it lands
    // on, and a window or menu handing the focus back changes nothing.
    const bool byKeys = reason == Qt::ShortcutFocusReason ||
                        ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && tabHeld);
    QItemSelectionModel *selection = m_view->selectionModel();
    const QAbstractItemModel *model = m_view->model();
    if (!byKeys || !selection || !model || m_view->selectionMode() == QAbstractItemView::NoSelection ||
        selection->hasSelection() || model->rowCount(m_view->rootIndex()) == 0)
        return QObject::eventFilter(watched, event);
    QModelIndex entry = m_view->currentIndex();
    if (!entry.isValid())
        entry = model->index(0, 0, m_view->rootIndex());
    // Selecting reports a pick, as a key that moves to the entry does.
    selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    return QObject::eventFilter(watched, event);
}
