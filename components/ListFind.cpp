#include "ListFind.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QShortcut>

ListFind *ListFind::attach(QAbstractItemView *list)
{
    return new ListFind(list);
}

ListFind::ListFind(QAbstractItemView *list) : QLineEdit(list), m_list(list)
{
    setObjectName(list->objectName() + QStringLiteral("Find"));
    setPlaceholderText(QStringLiteral("Find"));
    hide();
    list->installEventFilter(this);

    // The shortcuts live while the focus is in the list or in this field.
    auto *openFind =
        new QShortcut(QKeySequence::Find, list, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(openFind, &QShortcut::activated, this, &ListFind::open);
    auto *next =
        new QShortcut(QKeySequence::FindNext, list, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { showFound(findNext()); });
    auto *previous =
        new QShortcut(QKeySequence::FindPrevious, list, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { showFound(findPrevious()); });

    // Typing looks from the entry shown, so that adding a letter keeps an entry that still matches.
    connect(this, &QLineEdit::textEdited, this,
            [this] { showFound(find(qMax(0, m_list->currentIndex().row()), 1, true)); });
}

void ListFind::open()
{
    // The clear button's icon is read with the first field opened, not while the window is built:
    // reading it loads the picture format plugins, which held back the first paint.
    setClearButtonEnabled(true);
    if (const QModelIndex current = m_list->currentIndex(); current.isValid()) {
        keepClear(current);
    } else {
        m_atTop = false;
        place();
    }
    show();
    raise();
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

bool ListFind::findNext()
{
    return find(m_list->currentIndex().row(), 1, false);
}

bool ListFind::findPrevious()
{
    return find(m_list->currentIndex().row(), -1, false);
}

bool ListFind::find(int from, int step, bool includeFrom)
{
    const QString wanted = text();
    const QAbstractItemModel *model = m_list->model();
    const int count = model ? model->rowCount(m_list->rootIndex()) : 0;
    if (wanted.isEmpty() || count == 0)
        return false;
    int row = from < 0 ? (step > 0 ? count - 1 : 0) : from;
    for (int seen = 0; seen < count; ++seen) {
        if (seen > 0 || !includeFrom)
            row = (row + step + count) % count;
        const QModelIndex entry = model->index(row, 0, m_list->rootIndex());
        if (entry.data().toString().contains(wanted, Qt::CaseInsensitive)) {
            QItemSelectionModel *selection = m_list->selectionModel();
            if (m_list->currentIndex() != entry || !selection->isSelected(entry))
                selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
            keepClear(entry);
            return true;
        }
    }
    return false;
}

void ListFind::showFound(bool found)
{
    // A text that no entry holds is shown in red, as find fields of text editors do.
    setStyleSheet(found || text().isEmpty() ? QString() : QStringLiteral("QLineEdit { color: #c01010; }"));
}

void ListFind::place()
{
    const int height = sizeHint().height();
    const int top = m_atTop ? 1 : m_list->height() - height - 1;
    setGeometry(1, top, m_list->width() - 2, height);
}

QRect ListFind::entryRect(const QModelIndex &entry) const
{
    const QRect inViewport = m_list->visualRect(entry);
    return QRect(m_list->viewport()->mapTo(m_list, inViewport.topLeft()), inViewport.size());
}

void ListFind::keepClear(const QModelIndex &entry)
{
    // The field lies over the list's last rows, where the entry found would be hidden under it. The
    // entry is scrolled up to the middle; the last entries of a list cannot move up that far, and
    // for them the field goes to the top of the list instead.
    m_list->scrollTo(entry);
    m_atTop = false;
    place();
    if (!entryRect(entry).intersects(geometry()))
        return;
    m_list->scrollTo(entry, QAbstractItemView::PositionAtCenter);
    if (!entryRect(entry).intersects(geometry()))
        return;
    m_atTop = true;
    place();
    if (entryRect(entry).intersects(geometry()))
        m_list->scrollTo(entry, QAbstractItemView::PositionAtBottom);
}

void ListFind::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        m_list->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return moves on to the next match, as in a browser's find bar.
        showFound(findNext());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        showFound(event->key() == Qt::Key_Down ? findNext() : findPrevious());
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

bool ListFind::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::Resize && isVisible())
        place();
    return QLineEdit::eventFilter(watched, event);
}
