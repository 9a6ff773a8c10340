#pragma once

#include <QObject>

class QAbstractItemView;

// A list reached from the keyboard (Tab, Shift+Tab, or a shortcut that focuses it) with nothing
// selected selects its current entry (the first, when it has none), so that what the cursor is on is
// also what is shown, and the first Down moves to the entry after it. A click gives the focus without
// this (the click itself picks the entry under it), and so does a focus moved by the program.
class FocusSelects : public QObject
{
    Q_OBJECT
public:
    static void attach(QAbstractItemView *view);
    // For a list whose pick commits to something the user must undo (karnoz's character list
    // opens the character for editing and locks the list): reaching it must not pick.
    static void detach(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusSelects(QAbstractItemView *view);

    // Null for the one watcher of the program's keys.
    QAbstractItemView *m_view;
};
