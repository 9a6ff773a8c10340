#include "EntryPicks.h"
#include "UserInput.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtTest>

// A window with a list whose picks and activations are recorded with what the list said at that
// moment, and a line edit to take the focus away.
struct PickWindow
{
    QWidget window;
    QListWidget *list = new QListWidget(&window);
    QWidget *other = new QListWidget(&window);
    QStringList picks;
    QStringList activations;

    PickWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        list->addItems({"Alpha", "Bravo", "Charlie", "Delta"});
        EntryPicks::onPicked(list, &window,
                             [this](const QListWidgetItem *item) { picks.append(item->text()); });
        EntryPicks::onActivated(list, &window,
                                [this](const QListWidgetItem *item) { activations.append(item->text()); });
    }
};

class TestEntryPicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the input, each pick is reported once, with the entry picked, and a handler that
    // reads it sees that entry: never the one picked before.
    void eachPickOnceWithItsEntry()
    {
        PickWindow w;
        ACT(user::showWindow(&w.window));
        ACT(user::clickEntry(w.list, QStringLiteral("Bravo")));
        ACT(user::clickEntry(w.list, QStringLiteral("Charlie")));
        ACT(user::press(&w.window, Qt::Key_Down));
        ACT(user::press(&w.window, Qt::Key_Up));
        QCOMPARE(w.picks, (QStringList{"Bravo", "Charlie", "Delta", "Charlie"}));
        QVERIFY(w.activations.isEmpty());
    }

    // A click on the entry already picked is a pick again; a double-click picks once with its first
    // click and then acts on that entry, once.
    void clicksOnThePickedEntryAndDoubleClicks()
    {
        PickWindow w;
        ACT(user::showWindow(&w.window));
        ACT(user::clickEntry(w.list, QStringLiteral("Alpha")));
        ACT(user::clickEntry(w.list, QStringLiteral("Alpha")));
        QCOMPARE(w.picks, (QStringList{"Alpha", "Alpha"}));

        w.picks.clear();
        ACT(user::doubleClickEntry(w.list, QStringLiteral("Delta")));
        QCOMPARE(w.picks, QStringList{"Delta"});
        QCOMPARE(w.activations, QStringList{"Delta"});

        w.picks.clear();
        w.activations.clear();
        ACT(user::doubleClickEntry(w.list, QStringLiteral("Delta")));
        QCOMPARE(w.picks, QStringList{"Delta"});
        QCOMPARE(w.activations, QStringList{"Delta"});
    }

    // Return acts like a double-click on the entry with the cursor, picking it first when the
    // cursor came there without a pick.
    void returnActsOnTheCurrentEntry()
    {
        PickWindow w;
        ACT(user::showWindow(&w.window));
        ACT(user::clickEntry(w.list, QStringLiteral("Bravo")));
        ACT(user::press(&w.window, Qt::Key_Return));
        QCOMPARE(w.picks, QStringList{"Bravo"});
        QCOMPARE(w.activations, QStringList{"Bravo"});

        // Ctrl+Down moves the cursor without selecting.
        ACT(user::press(&w.window, Qt::Key_Down, Qt::ControlModifier));
        ACT(user::press(&w.window, Qt::Key_Return));
        QCOMPARE(w.picks, (QStringList{"Bravo", "Charlie"}));
        QCOMPARE(w.activations, (QStringList{"Bravo", "Charlie"}));
    }

    // Filling a list, taking the focus into it and clearing it pick nothing.
    void nothingPickedWithoutTheUser()
    {
        PickWindow w;
        ACT(user::showWindow(&w.window));
        {
            const QSignalBlocker filling(w.list); // set-up: the program refills its list
            w.list->clear();
            w.list->addItems({"Echo", "Foxtrot"});
            w.list->setCurrentRow(1); // set-up: a refilled list keeps a selection quietly
        }
        ACT(user::focusOn(w.other));
        ACT(user::press(&w.window, Qt::Key_Tab, Qt::ShiftModifier));
        QVERIFY(w.picks.isEmpty());
        QVERIFY(w.activations.isEmpty());
    }

    // Selecting an entry from code counts: other pages open a character or a game that way.
    void selectionFromCodeIsAPick()
    {
        PickWindow w;
        w.list->setCurrentRow(2); // set-up: what another page's jump does, not a user action
        QCOMPARE(w.picks, QStringList{"Charlie"});
    }
};

QTEST_MAIN(TestEntryPicks)
#include "tst_entrypicks.moc"
