#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;
class QListWidget;
class QListWidgetItem;

// What "the user picked an entry" means in every list of both programs: a click on an entry, or a
// key that moves the selection to one. Each pick is reported once, with the entry picked.
//
// A mouse press moves a list's current entry first and its selection after it; a key press moves
// the selection first and the current entry after it. Only when the selection has changed do both
// agree, so a pick is read there and handed to the handler, which must not look at the list's
// current or selected entry itself. A click on the entry already selected changes nothing in the
// list but is still a pick; the click that ends a double-click is not.
class EntryPicks : public QObject
{
    Q_OBJECT
public:
    using IndexHandler = std::function<void(const QModelIndex &)>;
    using ItemHandler = std::function<void(QListWidgetItem *)>;

    // `view` must have its model set. Picks made while the view's signals are blocked (a list being
    // filled) are not reported.
    static EntryPicks *watch(QAbstractItemView *view);

    // Runs `handler` for each pick, for as long as `context` lives.
    static void onPicked(QAbstractItemView *view, QObject *context, IndexHandler handler);
    static void onPicked(QListWidget *list, QObject *context, ItemHandler handler);

    // Runs `handler` for a double-click on an entry, and for Return or Enter on the current entry.
    // The first click of a double-click has picked the entry already; the current entry on Return
    // is picked first if it is not selected, so the action always follows a pick of its entry.
    static void onActivated(QAbstractItemView *view, QObject *context, IndexHandler handler);
    static void onActivated(QListWidget *list, QObject *context, ItemHandler handler);

Q_SIGNALS:
    void picked(const QModelIndex &entry);
    void activated(const QModelIndex &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EntryPicks(QAbstractItemView *view);
    void selectionMoved();
    void pick(const QModelIndex &entry);
    void activate(const QModelIndex &entry);
    static QListWidgetItem *itemOf(QListWidget *list, const QModelIndex &entry);

    QAbstractItemView *m_view;
    QPersistentModelIndex m_pressedEntry;
    bool m_pressing = false;
    bool m_pickedThisPress = false;
};
