/*
 * Builds a throwaway catalogue folder, starts MainWindow on it and checks what start-up loads into
 * the window's lists and how its page navigation behaves. Each test fills a CatalogueFixture with
 * only the list files it needs and constructs the window on the fixture's root. It then finds
 * child widgets by object name, so renaming Combo1, SSTab1, Command15 and the like breaks these
 * tests. User actions go through the user:: helpers wrapped in ACT. Each data-driven test has a
 * _data function whose columns are fetched by the test in the same order.
 */
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "FileViewer.h"
#include "HomePage.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "games/GamesPage.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

// Each private slot is one test case, and QTEST_MAIN runs them in declaration order; every case
// builds its own fixture and window, so no state carries from one case to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Looks the box up by object name and dereferences the result at once, so the name must belong
    // to an existing ChoiceBox child of the window.
    static QStringList entries(MainWindow &w, const char *name)
    {
        return w.findChild<ChoiceBox *>(QString::fromLatin1(name))->entries();
    }
    // Before anything is picked, this is the box's prompt rather than one of its entries, which is
    // what the prompt table below relies on.
    static QString text(MainWindow &w, const char *name)
    {
        return w.findChild<ChoiceBox *>(QString::fromLatin1(name))->currentText();
    }
    // Page index of the main tab widget: 0 is the home page, and the navigation rows below map
    // each button to indices 0 to 6.
    static int tab(MainWindow &w)
    {
        return w.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex();
    }
    // Gives nullptr when no button has that name; the callers use the result straight away.
    static QPushButton *button(MainWindow &w, const char *name)
    {
        return w.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void startUpFillsListsSortedAndKeepsPrompts()
    {
        CatalogueFixture app;
        // Each list file holds one double-quoted entry per line, and an entry may contain a comma,
        // as "gamma, the third" shows.
        app.write(QStringLiteral("skins/skinlist.txt"),
                  QStringLiteral("\"(Default)\"\n\"Zed\"\n\"alpha\"\n"));
        app.write(QStringLiteral("data/cats.txt"),
                  QStringLiteral("\"beta\"\n\"Alpha\"\n\"gamma, the third\"\n"));
        app.write(QStringLiteral("data/emutype.txt"), QStringLiteral("\"Zeta\"\n\"arcade\"\n"));
        app.write(QStringLiteral("cfg/romdirs.txt"), QStringLiteral("\"/roms/z/\"\n\"/roms/a/\"\n"));

        MainWindow w(app.root());
        // An empty result means every required list file was found and start-up went on to fill
        // the window.
        QVERIFY(w.missingFile().isEmpty());

        // The user's own lists stand right after "Available", wherever the categories sort.
        QCOMPARE(entries(w, "Combo1"), (QStringList{"All", "Alpha", "Available", "Favourites",
                                                    "Recently Played", "beta", "gamma, the third"}));
        // The category lists are sorted ignoring case and are not filtered: "(N.P.C.)" and "All"
        // lead only because they sort first.
        QCOMPARE(entries(w, "Combo2"), (QStringList{"(N.P.C.)", "All", "Alpha", "beta", "gamma, the third"}));
        QCOMPARE(entries(w, "Combo3"), (QStringList{"Alpha", "beta", "gamma, the third"}));
        QCOMPARE(entries(w, "Combo4"), (QStringList{"Alpha", "beta", "gamma, the third"}));
        // Emulator types are also sorted ignoring case, with "Home Systems" added. In plain byte
        // order "Home Systems" and "Zeta" would sort before "arcade", so this order shows the case
        // is ignored.
        QCOMPARE(entries(w, "Combo5"), (QStringList{"arcade", "Home Systems", "Zeta"}));
        QCOMPARE(entries(w, "Combo10"), (QStringList{"arcade", "Home Systems", "Zeta"}));
        // The colour list does not come from a file, and its fixed order is kept rather than
        // sorted.
        QCOMPARE(entries(w, "Combo8"),
                 (QStringList{"Black", "White", "Red", "Blue", "Yellow", "Green", "Purple"}));

        // Combo7 and Combo9 get no entries from these files, yet they still show their prompts.
        const QList<QPair<const char *, QString>> prompts = {
            {"Combo1", "By Category"},     {"Combo10", "By System"},      {"Combo2", "Select Category"},
            {"Combo3", "Select Category"}, {"Combo4", "Select Category"}, {"Combo5", "Select Category"},
            {"Combo8", "Text Colour."},    {"Combo7", "Filter To Game"},  {"Combo9", "Home Versions"},
        };
        for (const auto &[name, prompt] : prompts)
            QCOMPARE(text(w, name), prompt);

        // Skins and ROM folders keep file order.
        QCOMPARE(listEntries(w.findChild<QListWidget *>(QStringLiteral("List10"))),
                 (QStringList{"(Default)", "Zed", "alpha"}));
        QCOMPARE(listEntries(w.findChild<QListWidget *>(QStringLiteral("List11"))),
                 (QStringList{"/roms/z/", "/roms/a/"}));

        // The window opens on the home page even though no button was clicked.
        QCOMPARE(tab(w), 0);
        // Start-up's move to the home page is a change of tab: it lights the home page's button.
        QVERIFY(button(w, "Command15")->property("current").toBool());
        QVERIFY(!button(w, "Command13")->property("current").toBool());
        QCOMPARE(w.windowTitle(), QStringLiteral("TOVRA"));
    }

    void emptyCategoryListLeavesSpecialEntries()
    {
        CatalogueFixture app;
        // writeMinimal supplies the required files, as the empty missingFile below shows, but no
        // category entries.
        app.writeMinimal();
        MainWindow w(app.root());
        QVERIFY(w.missingFile().isEmpty());
        QCOMPARE(entries(w, "Combo1"), (QStringList{"All", "Available", "Favourites", "Recently Played"}));
        QCOMPARE(entries(w, "Combo2"), (QStringList{"(N.P.C.)", "All"}));
        QVERIFY(entries(w, "Combo3").isEmpty());
        // "Home Systems" is added even when the emulator type file gives nothing.
        QCOMPARE(entries(w, "Combo10"), (QStringList{"Home Systems"}));
        QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("List11"))->count(), 0);
    }

    void folderNamesIgnoreCase()
    {
        CatalogueFixture app;
        // Every path here differs from the lower-case names used elsewhere in case only, yet the
        // file is still found. touch makes an empty file, which is enough for a required list.
        app.touch(QStringLiteral("Skins/SkinList.TXT"));
        app.write(QStringLiteral("DATA/Cats.txt"), QStringLiteral("\"One\"\n"));
        app.touch(QStringLiteral("DATA/EMUTYPE.txt"));
        MainWindow w(app.root());
        QVERIFY(w.missingFile().isEmpty());
        QVERIFY(entries(w, "Combo3").contains(QStringLiteral("One")));
    }

    void missingRequiredFileStopsStartUp_data()
    {
        QTest::addColumn<QString>("missing");
        // Each row removes one required file after writeMinimal wrote it, so exactly that file is
        // missing.
        QTest::newRow("skin list") << QStringLiteral("skins/skinlist.txt");
        QTest::newRow("categories") << QStringLiteral("data/cats.txt");
        QTest::newRow("emulator types") << QStringLiteral("data/emutype.txt");
    }
    void missingRequiredFileStopsStartUp()
    {
        QFETCH(QString, missing);
        CatalogueFixture app;
        app.writeMinimal();
        QFile::remove(app.path(missing));
        MainWindow w(app.root());
        // missingFile reports the path relative to the catalogue root. A copy is made because
        // replace works in place, and backslashes become slashes so that paths built with either
        // separator compare equal.
        QCOMPARE(QString(w.missingFile()).replace(QLatin1Char('\\'), QLatin1Char('/')), missing);
    }

    void navigationSelectsPagesAndHidesIntro_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("hidesIntro");
        // Only the home and stages pages leave the intro viewer showing; every other page hides
        // it.
        QTest::newRow("home") << "Command15" << 0 << false;
        QTest::newRow("games") << "Command14" << 1 << true;
        QTest::newRow("characters") << "Command13" << 2 << true;
        QTest::newRow("stages") << "Command9" << 3 << false;
        QTest::newRow("play guides") << "Command10" << 4 << true;
        QTest::newRow("flash") << "Command11" << 5 << true;
        QTest::newRow("emu setup") << "Command12" << 6 << true;
    }
    void navigationSelectsPagesAndHidesIntro()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(bool, hidesIntro);
        CatalogueFixture app;
        app.writeMinimal();
        // Start-up plays the intro movie on the home page.
        app.touch(QStringLiteral("flash/intro.swf"));
        MainWindow w(app.root());
        // The window must really be shown, or isVisible on the intro would be false whatever the
        // page.
        ACT(user::showWindow(&w));
        FileViewer *intro = w.homePage().introViewer();
        QVERIFY(intro->isVisible());

        // The row gives the name as a QString, while the helper takes a Latin-1 C string.
        ACT(user::click(TestMainWindow::button(w, button.toLatin1().constData())));

        QCOMPARE(tab(w), page);
        QCOMPARE(intro->isHidden(), hidesIntro);
        // A page is styled as it is first shown: its buttons wear the window's small bold captions.
        QWidget *shown = w.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentWidget();
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        for (const QPushButton *onPage : buttons) {
            // Hidden buttons are skipped, so only buttons the user can see must carry the 7-point
            // bold font.
            if (onPage->isVisible())
                QVERIFY2(onPage->font().bold() && onPage->font().pointSizeF() == 7,
                         qPrintable(onPage->objectName()));
        }
    }

    // A change of tab shows the game again, and that first empties the emulator choice; a click on
    // the button of the page already shown changes nothing.
    void sameTabAgainIsNoChangeOfTab()
    {
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(button(w, "Command14")));
        ChoiceBox *emulators = w.gamesPage().emulatorChoice();
        // The emulator choice accepts free text, so "Mine" becomes its current text without being
        // an entry.
        ACT(user::type(emulators, QStringLiteral("Mine")));
        QCOMPARE(emulators->currentText(), QStringLiteral("Mine"));

        // Clicking the button of the page already shown must leave the typed text as it is.
        ACT(user::click(button(w, "Command14")));
        QCOMPARE(emulators->currentText(), QStringLiteral("Mine"));
        QCOMPARE(tab(w), 1);

        // Moving to another page clears the emulator choice.
        ACT(user::click(button(w, "Command13")));
        QCOMPARE(emulators->currentText(), QString());
    }

    // An entry's name typed into a drop-down picks nothing, whether Return follows or the box is left.
    void typingIntoAChoiceRunsNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }

    void typingIntoAChoiceRunsNothing()
    {
        QFETCH(Qt::Key, key);
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        ChoiceBox *categoryBox = w.findChild<ChoiceBox *>(QStringLiteral("Combo1"));
        // The spy is attached before the window is shown, so any pick made while showing or typing
        // is counted too.
        QSignalSpy picked(categoryBox, &ChoiceBox::picked);
        ACT(user::showWindow(&w));
        ACT(user::click(button(w, "Command14")));
        ACT(user::focusOn(categoryBox));
        // Ctrl+A selects the box's current text, here its prompt, so the typed "All" replaces it
        // instead of being appended.
        ACT(user::press(&w, Qt::Key_A, Qt::ControlModifier));
        ACT(user::type(categoryBox, QStringLiteral("All")));
        QCOMPARE(categoryBox->currentText(), QStringLiteral("All"));

        ACT(user::press(&w, key));

        // The text matches an existing entry, yet no picked signal may follow, whether the row
        // pressed Return or Tab.
        QCOMPARE(picked.count(), 0);
        QCOMPARE(categoryBox->entries(), (QStringList{"All", "Available", "Favourites", "Recently Played"}));
        // A pick of "All" would have filled the game list; it stays empty.
        QCOMPARE(user::entryCount(w.gamesPage().gameList()), 0);
    }

    // Only the navigation bar changes pages: Ctrl+Tab and Ctrl+Shift+Tab, which a tab widget takes
    // to step through its pages, leave the page as it is, and never reach the page that has no
    // button (tab 7), which stepping back from the home page would wrap round to.
    void pageStepKeysChangeNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("page");

        // Modifiers are stored as plain ints in the rows and turned back into
        // Qt::KeyboardModifiers when pressed.
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab in the game list") << "List1" << Qt::Key_Tab << ctrl << 1 << 1;
        // With Shift held, Qt reports Tab as Key_Backtab, so the row names that key.
        QTest::newRow("Ctrl+Shift+Tab in the game list") << "List1" << Qt::Key_Backtab << ctrlShift << 1 << 1;
        QTest::newRow("Ctrl+Shift+Tab twice: home, then round to tab 7")
            << "List1" << Qt::Key_Backtab << ctrlShift << 2 << 1;
        // The home page has nothing to put the focus in; the keys go to its navigation button.
        QTest::newRow("Ctrl+Shift+Tab on the home page")
            << "Command15" << Qt::Key_Backtab << ctrlShift << 1 << 0;
    }

    void pageStepKeysChangeNothing()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(int, page);

        CatalogueFixture app;
        app.writeMinimal();
        // One category holding one game gives the game list an entry to click, which puts the
        // focus into the list.
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade")});
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        QWidget *target = nullptr;
        if (focus == QLatin1String("List1")) {
            target = w.gamesPage().gameList();
            ACT(user::click(button(w, "Command14")));
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Fighters")));
            ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm")));
        } else {
            target = button(w, "Command15");
            // Visiting the games page first and then coming back makes the home page current
            // through a click rather than through start-up.
            ACT(user::click(button(w, "Command14")));
            ACT(user::click(button(w, "Command15")));
            ACT(user::focusOn(target));
        }
        QCOMPARE(tab(w), page);
        // The step keys must start from the focus the row names, or the test would not exercise
        // that case.
        QVERIFY(target->hasFocus());

        for (int i = 0; i < presses; ++i)
            ACT(user::press(&w, key, Qt::KeyboardModifiers(modifiers)));

        QCOMPARE(tab(w), page);
    }

    // Ctrl+1 to Ctrl+7 press the navigation buttons from anywhere in the window, leave their
    // captions alone and are told in their tooltips; none of them reaches tab 7.
    void navigationShortcuts()
    {
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        const QStringList buttons{"Command15", "Command14", "Command13", "Command9",
                                  "Command10", "Command11", "Command12"};
        // Counting down from Ctrl+7 makes every press change the page. Starting at the home page,
        // Ctrl+1 first would prove nothing, while here it comes last and moves back from page 1 to
        // 0.
        for (int k = 6; k >= 0; --k) {
            // Qt's digit key codes run consecutively, so Key_1 + k is the key for the digit k + 1:
            // k = 6 gives Key_7.
            ACT(user::press(&w, Qt::Key(Qt::Key_1 + k), Qt::ControlModifier));
            QTRY_COMPARE(tab(w), k); // the button shows itself pressed for a moment first
            QPushButton *pressed = button(w, buttons.at(k).toLatin1().constData());
            QVERIFY(pressed->toolTip().endsWith(QStringLiteral("(Ctrl+%1)").arg(k + 1)));
            QVERIFY(!pressed->text().contains(QLatin1String("Ctrl")));
        }
        // No navigation button has Ctrl+8, so the page must stay at 0, where the loop left it.
        ACT(user::press(&w, Qt::Key_8, Qt::ControlModifier));
        QTest::qWait(300); // a press that would show a page shows it within this time
        QCOMPARE(tab(w), 0);
    }
};

// Creates the application object that the widgets need and runs every private slot of the class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
