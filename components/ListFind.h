#pragma once

#include <QLineEdit>

class QListWidget;

// Find in a long list without scrolling: Ctrl+F in the list opens a small field at its foot, and
// each letter typed moves to the next entry containing the text, without regard to case; F3 and
// Shift+F3 move to the next and the previous such entry, Escape closes the field. Moving selects
// the entry, so it is picked as a click on it would be. The list's entries never change.
class ListFind : public QLineEdit
{
    Q_OBJECT
public:
    static ListFind *attach(QListWidget *list);

    void open();
    // Moves to the entry containing the text after (or before) the current one, wrapping round;
    // false when no entry contains it.
    bool findNext();
    bool findPrevious();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ListFind(QListWidget *list);
    bool find(int from, int step, bool includeFrom);
    void place();
    void showFound(bool found);

    QListWidget *m_list;
};
