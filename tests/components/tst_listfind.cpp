/*
 * Attaches ListFind to a QListWidget and drives it with keys. Ctrl+F opens a field over the list;
 * typing, Return, F3 and Shift+F3 move the current entry among those containing the text; Escape
 * closes the field and returns focus to the list. Moves are observed through EntryPicks::onPicked,
 * so each one must count as a pick. The second test checks that the field, which lies over the
 * list's foot, never hides the entry it moved to.
 */
#include "EntryPicks.h"
#include "ListFind.h"
#include "UserInput.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

class TestListFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ctrl+F, typing, F3 and Shift+F3 move through the entries that contain the text, without regard
    // to case and wrapping round; each move is a pick; the entries stay as they were.
    void findsAndPicksWithoutChangingTheList()
    {
        QWidget window;
        auto *list = new QListWidget(&window);
        (new QVBoxLayout(&window))->addWidget(list);
        const QStringList titles{"Blade Saga", "Fury vs Saga", "Star Clash", "Street Fury",
                                 "Street Fury Turbo"};
        list->addItems(titles);
        ListFind::attach(list);
        QStringList picks;
        EntryPicks::onPicked(list, &window,
                             [&picks](const QListWidgetItem *item) { picks.append(item->text()); });
        ACT(user::showWindow(&window));
        ACT(user::clickEntry(list, QStringLiteral("Blade Saga")));
        // Cleared after the click, so only the moves made by find are counted.
        picks.clear();

        ACT(user::press(&window, Qt::Key_F, Qt::ControlModifier));
        // The field is looked up as a child of the list given to attach.
        auto *field = list->findChild<ListFind *>();
        QVERIFY(field && field->isVisible() && field->hasFocus());
        // Matching ignores case: "fury" finds rows 1, 3 and 4, and the first of them after Blade
        // Saga is Fury vs Saga.
        ACT(user::type(field, QStringLiteral("fury")));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fury vs Saga"));
        ACT(user::press(&window, Qt::Key_F3));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury"));
        ACT(user::press(&window, Qt::Key_Return));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));
        // From the last match, F3 wraps round to the first, and Shift+F3 then wraps back to the
        // last.
        ACT(user::press(&window, Qt::Key_F3));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fury vs Saga"));
        ACT(user::press(&window, Qt::Key_F3, Qt::ShiftModifier));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));

        // A text no entry holds leaves the entry shown.
        ACT(user::type(field, QStringLiteral("zz")));
        // The field now holds "furyzz", which no title contains.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));

        ACT(user::press(&window, Qt::Key_Escape));
        QVERIFY(!field->isVisible());
        QVERIFY(list->hasFocus());
        QCOMPARE(picks, (QStringList{"Fury vs Saga", "Street Fury", "Street Fury Turbo", "Fury vs Saga",
                                     "Street Fury Turbo"}));
        // Find moves only the current entry, so the rows keep their text and their order.
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries.append(list->item(row)->text());
        QCOMPARE(entries, titles);
    }

    // The field lies over the list's foot; an entry found there is scrolled clear of it, and the last
    // entries, which cannot scroll up, send the field to the top of the list. Return moves on.
    void theFieldNeverCoversTheEntryFound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("returns");
        QTest::addColumn<QString>("found");
        // Typing includes the current entry in the search: Title 00 is current and matches, so it
        // stays. "Title 2" matches 20 to 29, typing stops on 20, and three returns reach 23.
        // "Title 3" needs nine returns from 30 to reach 39. "Title" matches all 40, so 40 returns
        // pass over each and come back to Title 00.
        QTest::newRow("the first") << QStringLiteral("Title 00") << 0 << QStringLiteral("Title 00");
        QTest::newRow("just under the foot") << QStringLiteral("Title 05") << 0 << QStringLiteral("Title 05");
        QTest::newRow("in the middle") << QStringLiteral("Title 2") << 3 << QStringLiteral("Title 23");
        QTest::newRow("the last") << QStringLiteral("Title 39") << 0 << QStringLiteral("Title 39");
        QTest::newRow("the last by Return") << QStringLiteral("Title 3") << 9 << QStringLiteral("Title 39");
        QTest::newRow("round to the first") << QStringLiteral("Title") << 40 << QStringLiteral("Title 00");
    }

    void theFieldNeverCoversTheEntryFound()
    {
        QFETCH(QString, typed);
        QFETCH(int, returns);
        QFETCH(QString, found);
        QWidget window;
        auto *list = new QListWidget(&window);
        list->setUniformItemSizes(true);
        for (int i = 0; i < 40; ++i)
            list->addItem(QStringLiteral("Title %1").arg(i, 2, 10, QLatin1Char('0')));
        // set-up: about six entries show at once, as in the Games tab's list
        const int row = list->sizeHintForRow(0);
        // Six rows plus the frame on both sides fit exactly six entries, Title 00 to Title 05,
        // before any scrolling. That puts Title 05 last in view, under the field.
        list->setGeometry(0, 0, 200, row * 6 + 2 * list->frameWidth());
        window.resize(200, list->height());
        ListFind::attach(list);
        ACT(user::showWindow(&window));
        ACT(user::clickEntry(list, QStringLiteral("Title 00")));

        ACT(user::press(&window, Qt::Key_F, Qt::ControlModifier));
        auto *field = list->findChild<ListFind *>();
        QVERIFY(field && field->hasFocus());
        ACT(user::type(field, typed));
        for (int i = 0; i < returns; ++i)
            ACT(user::press(&window, Qt::Key_Return));
        QCOMPARE(list->currentItem()->text(), found);
        const QRect entry = list->visualItemRect(list->currentItem());
        // visualItemRect is in viewport coordinates. Mapping its corner to the list puts it in the
        // same coordinates as the field's geometry, since the field is a child of the list.
        const QRect shown(list->viewport()->mapTo(list, entry.topLeft()), entry.size());
        // The entry must lie wholly inside the viewport, not just partly in view.
        QVERIFY2(list->viewport()->rect().contains(entry), "the entry found is scrolled out of sight");
        QVERIFY2(!shown.intersects(field->geometry()),
                 qPrintable(QStringLiteral("the field at %1..%2 covers the entry at %3..%4")
                                .arg(field->geometry().top())
                                .arg(field->geometry().bottom())
                                .arg(shown.top())
                                .arg(shown.bottom())));
        // Focus stays in the field after the moves, so typing can go on.
        QVERIFY(field->hasFocus());
    }
};

QTEST_MAIN(TestListFind)
#include "tst_listfind.moc"
