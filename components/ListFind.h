#pragma once

#include <QLineEdit>

class QAbstractItemView;
class QModelIndex;

// Find in a long list without scrolling: Ctrl+F in the list opens a small field at its foot, and
// each letter typed moves to the next entry containing the text, without regard to case; Return and
// F3 move to the next such entry, Shift+F3 to the previous, Escape closes the field. The field never
// covers the entry found. Moving selects the entry, so it is picked as a click on it would be. The
// list's entries never change.
class ListFind : public QLineEdit
{
    Q_OBJECT
public:
    static ListFind *attach(QAbstractItemView *list);

    void open();
    // Moves to the entry containing the text after (or before) the current one, wrapping round;
    // false when no entry contains it.
    bool findNext();
    bool findPrevious();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ListFind(QAbstractItemView *list);
    bool find(int from, int step, bool includeFrom);
    void place();
    // Scrolls to the entry found and puts the field where it does not cover it.
    void keepClear(const QModelIndex &entry);
    // Where the entry stands in the list's own coordinates, as the field's geometry is given.
    QRect entryRect(const QModelIndex &entry) const;
    void showFound(bool found);

    QAbstractItemView *m_list;
    // The field stands at the top of the list while an entry found near its end would be under it.
    bool m_atTop = false;
};
