/*
 * Turns a view's selection changes, mouse clicks and Return key into picked and activated signals.
 * One EntryPicks, a child of its view, filters the viewport's mouse events and the view's key
 * presses, and follows the view's selection model. The static onPicked and onActivated connect
 * handlers to it; the QListWidget forms turn the index into its item first. A press records its
 * entry and clears m_pickedThisPress, and a selection change during that press sets it, so the
 * release reports a pick only for a click that changed nothing.
 */
#include "EntryPicks.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

EntryPicks *EntryPicks::watch(QAbstractItemView *view)
{
    // One watcher per view, so that every handler of a view sees the same picks.
    if (auto *existing = view->findChild<EntryPicks *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new EntryPicks(view);
}

EntryPicks::EntryPicks(QAbstractItemView *view) : QObject(view), m_view(view)
{
    // Mouse events go to the viewport and keys to the view itself, so both are filtered.
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    // Only the selection model the view has now is followed; a model set later brings a new one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EntryPicks::selectionMoved);
}

void EntryPicks::onPicked(QAbstractItemView *view, QObject *context, IndexHandler handler)
{
    connect(watch(view), &EntryPicks::picked, context, std::move(handler));
}

void EntryPicks::onPicked(QListWidget *list, QObject *context, ItemHandler handler)
{
    connect(watch(list), &EntryPicks::picked, context, [list, handler](const QModelIndex &entry) {
        if (QListWidgetItem *item = itemOf(list, entry))
            handler(item);
    });
}

void EntryPicks::onActivated(QAbstractItemView *view, QObject *context, IndexHandler handler)
{
    connect(watch(view), &EntryPicks::activated, context, std::move(handler));
}

void EntryPicks::onActivated(QListWidget *list, QObject *context, ItemHandler handler)
{
    connect(watch(list), &EntryPicks::activated, context, [list, handler](const QModelIndex &entry) {
        if (QListWidgetItem *item = itemOf(list, entry))
            handler(item);
    });
}

QListWidgetItem *EntryPicks::itemOf(QListWidget *list, const QModelIndex &entry)
{
    // An invalid index gives null, and the handlers above then do not run.
    return entry.isValid() ? list->item(entry.row()) : nullptr;
}

void EntryPicks::selectionMoved()
{
    // A list being filled or cleared by the program blocks its signals: nothing was picked.
    if (m_view->signalsBlocked())
        return;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The selection change has already reported this press, so its release must not report it
    // again.
    if (m_pressing)
        m_pickedThisPress = true;
    // With several entries selected, only the first index in the selection is reported.
    pick(selected.constFirst());
}

void EntryPicks::pick(const QModelIndex &entry)
{
    Q_EMIT picked(entry);
}

void EntryPicks::activate(const QModelIndex &entry)
{
    if (!entry.isValid())
        return;
    // Return on an entry that has the cursor but no selection (a list that just got the focus)
    // picks it first; selecting it reports the pick.
    if (!m_view->selectionModel()->isSelected(entry))
        m_view->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    Q_EMIT activated(entry);
}

bool EntryPicks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Any button resets the press state, but only the left button can make the release a
            // pick.
            m_pressing = mouse->button() == Qt::LeftButton;
            m_pickedThisPress = false;
            m_pressedEntry = m_view->indexAt(mouse->position().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex entry = m_view->indexAt(mouse->position().toPoint());
            // For example, a press and release on entry 3, already selected, changes no selection,
            // so this holds and entry 3 is picked. A press on 3 dragged to 5 does not count.
            const bool clickOnSelected = m_pressing && !m_pickedThisPress && entry.isValid() &&
                                         entry == m_pressedEntry &&
                                         m_view->selectionModel()->isSelected(entry);
            m_pressing = false;
            if (clickOnSelected && !m_view->signalsBlocked())
                pick(entry);
            break;
        }
        case QEvent::MouseButtonDblClick: {
            // The view turns a double-click on another entry than the one pressed into a press.
            m_pressing = false;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex entry = m_view->indexAt(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton && entry.isValid() && entry == m_pressedEntry) {
                activate(entry);
                // Consumed, so the view never handles this double-click itself.
                return true;
            }
            break;
        }
        default:
            break;
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && m_view->currentIndex().isValid() &&
            receivers(SIGNAL(activated(QModelIndex))) > 0) {
            activate(m_view->currentIndex());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
