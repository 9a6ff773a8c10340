#pragma once

#include <QObject>

class QAbstractItemView;

// A list reached from the keyboard with nothing selected selects its current entry (the first, when
// it has none), so that what the cursor is on is also what is shown, and the first Down moves to the
// entry after it. A click gives the focus without this: the click itself picks the entry under it.
class FocusSelects : public QObject
{
public:
    static void attach(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusSelects(QAbstractItemView *view);

    QAbstractItemView *m_view;
};
