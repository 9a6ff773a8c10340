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
        picks.clear();

        ACT(user::press(&window, Qt::Key_F, Qt::ControlModifier));
        auto *field = list->findChild<ListFind *>();
        QVERIFY(field && field->isVisible() && field->hasFocus());
        ACT(user::type(field, QStringLiteral("fury")));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fury vs Saga"));
        ACT(user::press(&window, Qt::Key_F3));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury"));
        ACT(user::press(&window, Qt::Key_Return));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));
        ACT(user::press(&window, Qt::Key_F3));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fury vs Saga"));
        ACT(user::press(&window, Qt::Key_F3, Qt::ShiftModifier));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));

        // A text no entry holds leaves the entry shown.
        ACT(user::type(field, QStringLiteral("zz")));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Street Fury Turbo"));

        ACT(user::press(&window, Qt::Key_Escape));
        QVERIFY(!field->isVisible());
        QVERIFY(list->hasFocus());
        QCOMPARE(picks, (QStringList{"Fury vs Saga", "Street Fury", "Street Fury Turbo", "Fury vs Saga",
                                     "Street Fury Turbo"}));
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries.append(list->item(row)->text());
        QCOMPARE(entries, titles);
    }
};

QTEST_MAIN(TestListFind)
#include "tst_listfind.moc"
