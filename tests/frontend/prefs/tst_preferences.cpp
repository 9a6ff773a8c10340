/*
 * Drives a shown MainWindow over a small catalogue through the user:: helpers, which stand for a
 * person's clicks and keys. The Preferences dialog is opened with Ctrl+, or from the navigation
 * bar's context menu, controls are changed, and OK, Cancel or Escape is pressed. Results are then
 * checked both in w.display() and in the files under cfg/. Further tests cover starting again on
 * the place last left, the zoom note, the full-screen backdrop through the dialog and F11, and a
 * save that fails.
 */
#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "games/GamesPage.h"
#include "prefs/PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// The Preferences dialog on a shown main window, and the start on the place last left.
class TestPreferences : public QObject
{
    Q_OBJECT

private:
    // Two categories; every game has a sound, so a game shown with its sound would be heard.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        // Fighters holds two Arcade games and Brawlers one Console game. The two sounds written
        // match the third field of all three games.
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Brawlers"}});
        app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Console"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade")});
        app.writeRecords(QStringLiteral("data/Brawlers.txt"),
                         {CatalogueFixture::game("Quake Fist", "qfist", "qfist", "Console")});
        app.writeSound(QStringLiteral("soundfx/storm.mp3"));
        app.writeSound(QStringLiteral("soundfx/qfist.mp3"));
    }

    static QPushButton *button(QWidget &w, const char *name)
    {
        // findChild by object name returns null when no such button exists.
        return w.findChild<QPushButton *>(QString::fromLatin1(name));
    }
    static int page(MainWindow &w)
    {
        // The tab index is what the tests compare against FrontendHub's tab constants.
        return w.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex();
    }
    static QString selectedGame(MainWindow &w)
    {
        // Gives an empty string when nothing is selected, which is how the restore tests tell "no
        // game" apart.
        const QStringList selected = user::selectedEntries(w.gamesPage().gameList());
        return selected.isEmpty() ? QString() : selected.constFirst();
    }

    // Opens the dialog with Ctrl+, or from the navigation bar's context menu.
    static PreferencesDialog *openPreferences(MainWindow &w, bool withKeys)
    {
        if (withKeys) {
            // Each step returns nullptr on failure, so the caller's QVERIFY(dialog) reports it
            // rather than crashing further on.
            if (!user::press(&w, Qt::Key_Comma, Qt::ControlModifier))
                return nullptr;
        } else {
            if (!user::rightClick(w.findChild<QWidget *>(QStringLiteral("Frame5"))))
                return nullptr;
            auto *menu = w.findChild<QMenu *>(QStringLiteral("NavigationMenu"));
            // The menu appears through the event loop, not at once, so the code waits for it to
            // show before clicking an entry.
            if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
                return nullptr;
            if (!user::clickMenuEntry(menu, QStringLiteral("Preferences\u2026")))
                return nullptr;
        }
        PreferencesDialog *dialog = nullptr;
        // The dialog is a child of w and may be created late; it counts only once it is found and
        // visible within qWaitFor's time limit.
        const bool shown = QTest::qWaitFor([&] {
            dialog = w.findChild<PreferencesDialog *>();
            return dialog && dialog->isVisible();
        });
        return shown ? dialog : nullptr;
    }

    static QAbstractButton *dialogButton(PreferencesDialog *dialog, QDialogButtonBox::StandardButton which)
    {
        // The standard buttons are reached through the box named "Buttons", not by their text.
        return dialog->findChild<QDialogButtonBox *>(QStringLiteral("Buttons"))->button(which);
    }

private Q_SLOTS:
    void theNextStartShowsThePlaceLeftWithoutItsSound_data()
    {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("Ctrl+,") << true;
        QTest::newRow("context menu") << false;
    }

    // The block closes the first window before a second is built on the same folder. Whatever the
    // next start shows can then only come from the files the first window left behind.
    void theNextStartShowsThePlaceLeftWithoutItsSound()
    {
        QFETCH(bool, withKeys);
        CatalogueFixture app;
        writeCatalogue(app);
        {
            MainWindow w(app.root());
            ACT(user::showWindow(&w));
            PreferencesDialog *dialog = openPreferences(w, withKeys);
            QVERIFY(dialog);
            // Restore is off by default, so this click turns it on.
            ACT(user::click(dialog->findChild<QCheckBox *>(QStringLiteral("RestoreSession"))));
            ACT(user::click(dialogButton(dialog, QDialogButtonBox::Ok)));
            QTRY_VERIFY(!w.findChild<PreferencesDialog *>());
            // OK takes effect at once in the window's settings, not only in the file.
            QVERIFY(w.display().restoreSession);

            ACT(user::click(button(w, "Command14")));
            ACT(user::pick(w.gamesPage().categoryChoice(), QStringLiteral("Fighters")));
            ACT(user::clickEntry(w.gamesPage().gameList(), QStringLiteral("Storm Turbo")));
            // Confirms that clicking the game does play its sound. This makes the empty lastFile
            // after the restart mean the restore stayed silent.
            QVERIFY(!w.audio().lastFile().isEmpty());
            ACT(user::click(button(w, "Command13")));
            ACT(user::click(button(w, "Command1")));
        }

        MainWindow again(app.root());
        ACT(user::showWindow(&again));
        // The next start opens on CharactersTab, the tab left at the end. The games page still
        // carries the category and game picked there.
        QCOMPARE(page(again), int(FrontendHub::CharactersTab));
        QCOMPARE(again.gamesPage().categoryChoice()->currentText(), QStringLiteral("Fighters"));
        QCOMPARE(selectedGame(again), QStringLiteral("Storm Turbo"));
        // The ROM box shows stormt, Storm Turbo's second field, so the game was selected as a
        // click would select it.
        QCOMPARE(again.gamesPage().romNameBox()->text(), QStringLiteral("stormt"));
        // The category went to the other tabs as a pick of it does.
        QCOMPARE(again.findChild<ChoiceBox *>(QStringLiteral("Combo2"))->currentText(),
                 QStringLiteral("Fighters"));
        // A new window's player has played nothing: restoring a game does not sound it.
        QVERIFY(again.audio().lastFile().isEmpty());
    }

    // restored means the window starts on GamesTab with the list filled and a game selected.
    // Otherwise it starts on HomeTab with both choices at their prompts.
    void aPlaceThatCannotBeFoundStartsAsBefore_data()
    {
        QTest::addColumn<QString>("display"); // empty: no file
        QTest::addColumn<QString>("session"); // empty: no file
        QTest::addColumn<bool>("restored");
        const QString on = QStringLiteral("\"restore\",\"1\"\n");
        const QString storm = QStringLiteral("\"1\",\"Fighters\",\"\",\"Storm\"\n");
        QTest::newRow("all there") << on << storm << true;
        // A session may name a system instead of a category.
        QTest::newRow("a system's list")
            << on << QStringLiteral("\"1\",\"\",\"Console\",\"Quake Fist\"\n") << true;
        QTest::newRow("the game is gone")
            << on << QStringLiteral("\"1\",\"Fighters\",\"\",\"Gone Game\"\n") << false;
        QTest::newRow("the category is gone")
            << on << QStringLiteral("\"1\",\"Vanished\",\"\",\"Storm\"\n") << false;
        // The game may be empty, but the system it names must still exist.
        QTest::newRow("the system is gone")
            << on << QStringLiteral("\"1\",\"\",\"Gone System\",\"\"\n") << false;
        QTest::newRow("no session file") << on << QString() << false;
        QTest::newRow("a damaged session file") << on << QStringLiteral("\"1\",\"Figh") << false;
        // The session is restored only when the settings file has restore on and both files read
        // back whole. A damaged settings file falls back to the defaults, where restore is off.
        QTest::newRow("switched off") << QStringLiteral("\"restore\",\"0\"\n") << storm << false;
        QTest::newRow("no settings file") << QString() << storm << false;
        QTest::newRow("a damaged settings file") << QStringLiteral("\"restore\",\"1") << storm << false;
    }

    void aPlaceThatCannotBeFoundStartsAsBefore()
    {
        QFETCH(QString, display);
        QFETCH(QString, session);
        QFETCH(bool, restored);
        CatalogueFixture app;
        writeCatalogue(app);
        if (!display.isEmpty())
            app.write(QStringLiteral("cfg/display.txt"), display); // set-up: left by an earlier run
        if (!session.isEmpty())
            app.write(QStringLiteral("cfg/session.txt"), session); // set-up: left by an earlier run

        MainWindow w(app.root());
        ACT(user::showWindow(&w));

        // Each row's session holds page 1, and a restored start is expected on GamesTab.
        QCOMPARE(page(w), restored ? int(FrontendHub::GamesTab) : int(FrontendHub::HomeTab));
        QCOMPARE(user::entryCount(w.gamesPage().gameList()) > 0, restored);
        QCOMPARE(selectedGame(w).isEmpty(), !restored);
        if (!restored) {
            QCOMPARE(w.gamesPage().categoryChoice()->currentText(), w.gamesPage().categoryChoice()->prompt());
            QCOMPARE(w.gamesPage().systemChoice()->currentText(), w.gamesPage().systemChoice()->prompt());
        }
        // Holds for every row: starting up, restored or not, plays no sound.
        QVERIFY(w.audio().lastFile().isEmpty());
    }

    void cancelAndEscapeKeepNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelAndEscapeKeepNothing()
    {
        QFETCH(bool, escape);
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        PreferencesDialog *dialog = openPreferences(w, true);
        QVERIFY(dialog);
        // Two settings are changed, so a partial save would show up in either the window or the
        // file.
        ACT(user::click(dialog->findChild<QCheckBox *>(QStringLiteral("RestoreSession"))));
        ACT(user::pick(dialog->findChild<QComboBox *>(QStringLiteral("Zoom")), QStringLiteral("200 %")));

        if (escape)
            ACT(user::press(dialog, Qt::Key_Escape));
        else
            ACT(user::click(dialogButton(dialog, QDialogButtonBox::Cancel)));

        QTRY_VERIFY(!w.findChild<PreferencesDialog *>());
        // Both the window's settings and the disk must be untouched: no display.txt is created at
        // all.
        QCOMPARE(w.display(), DisplaySettings());
        QVERIFY(!app.exists(QStringLiteral("cfg/display.txt")));
    }

    void aChosenZoomIsSavedAndShownNextTime()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        PreferencesDialog *dialog = openPreferences(w, true);
        QVERIFY(dialog);
        // The zoom box's entries are labelled with a space before the percent sign.
        ACT(user::pick(dialog->findChild<QComboBox *>(QStringLiteral("Zoom")), QStringLiteral("150 %")));
        ACT(user::click(dialogButton(dialog, QDialogButtonBox::Ok)));
        QTRY_VERIFY(!w.findChild<PreferencesDialog *>());

        QCOMPARE(w.display().zoomPercent, 150);
        // The same zoom record that tst_displaysettings pins, with a CRLF line end.
        QVERIFY(app.read(QStringLiteral("cfg/display.txt")).startsWith("\"zoom\",\"150\"\r\n"));
        // Reopened through the context menu, so the second way in is covered and the box shows the
        // saved zoom.
        dialog = openPreferences(w, false);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("Zoom"))->currentText(),
                 QStringLiteral("150 %"));
    }

    // The zoom is Qt's scale, set as the program starts: the dialog says so beside the box.
    void theZoomSaysItWaitsForTheNextStart()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        PreferencesDialog *dialog = openPreferences(w, true);
        QVERIFY(dialog);
        auto *zoom = dialog->findChild<QComboBox *>(QStringLiteral("Zoom"));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("ZoomNote"));
        QVERIFY(note);
        // The note must be visible and not merely present.
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("takes effect when tovra starts again"));
        // On the zoom box's line, to its right.
        const QRect box = zoom->geometry();
        const QRect beside = note->geometry();
        // Right of the box and overlapping it vertically, so the note reads as on the same line.
        QVERIFY(beside.left() >= box.right());
        QVERIFY(beside.top() < box.bottom() && beside.bottom() > box.top());
    }

    // Full screen needs no new start: OK puts the window on the backdrop at once, and takes it off.
    void theDialogsFullScreenSwitchActsAtOnce()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        // The first pass turns full screen on and the second turns it off. Each pass checks first
        // that the box shows the current state.
        for (const bool on : {true, false}) {
            PreferencesDialog *dialog = openPreferences(w, true);
            QVERIFY(dialog);
            auto *fullScreen = dialog->findChild<QCheckBox *>(QStringLiteral("FullScreen"));
            QCOMPARE(fullScreen->isChecked(), !on);
            ACT(user::click(fullScreen));
            ACT(user::click(dialogButton(dialog, QDialogButtonBox::Ok)));
            QTRY_VERIFY(!w.findChild<PreferencesDialog *>());
            QCOMPARE(w.isOnBackdrop(), on);
            // On the backdrop w.window() is the full-screen top level, so its state is checked
            // rather than w's own.
            QCOMPARE(w.window()->isFullScreen(), on);
            QVERIFY(w.isVisible());
            QCOMPARE(w.display().fullScreen, on);
            // The backdrop, or the window back on its own, takes the keys once it is active.
            QTRY_VERIFY(w.window()->isActiveWindow());
        }
    }

    void aFailedSaveSaysSoAndKeepsTheDialogOpen()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        // A directory at the file's path makes writing display.txt fail.
        QDir().mkpath(app.path(QStringLiteral("cfg/display.txt"))); // set-up: a file that cannot be replaced
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        PreferencesDialog *dialog = openPreferences(w, true);
        QVERIFY(dialog);
        ACT(user::click(dialog->findChild<QCheckBox *>(QStringLiteral("RestoreSession"))));
        ACT(user::click(dialogButton(dialog, QDialogButtonBox::Ok)));

        auto *failure = dialog->findChild<QMessageBox *>(QStringLiteral("SaveFailed"));
        QVERIFY(failure);
        QTRY_VERIFY(failure->isVisible());
        // The message names the file relative to the app folder, with a backslash separator.
        QVERIFY(failure->text().contains(QLatin1String("cfg\\display.txt")));
        QVERIFY(dialog->isVisible());
        // When the save fails, the choice is not applied to the window either.
        QVERIFY(!w.display().restoreSession);
        // Dismissing the message removes it and returns to the still open dialog, so the user can
        // change the choice or cancel.
        ACT(user::click(failure->button(QMessageBox::Ok)));
        QTRY_VERIFY(!dialog->findChild<QMessageBox *>(QStringLiteral("SaveFailed")));
        QVERIFY(dialog->isVisible());
    }

    void f11PutsTheWindowOnABlackBackdropAndBack()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));

        ACT(user::press(&w, Qt::Key_F11));
        QVERIFY(w.isOnBackdrop());
        QVERIFY(w.window()->isFullScreen());
        // The backdrop is a new window: keys reach it once the window system has made it active.
        QTRY_VERIFY(w.window()->isActiveWindow());
        // w sits centred on its backdrop.
        QTRY_COMPARE(w.geometry().center(), w.window()->rect().center());
        QVERIFY(w.display().fullScreen);

        ACT(user::press(&w, Qt::Key_F11));
        QVERIFY(!w.isOnBackdrop());
        // Taken off the backdrop, w is again a top-level window of its own.
        QVERIFY(w.isWindow());
        QVERIFY(!w.display().fullScreen);
    }
};

// QTEST_MAIN creates a full application, which these widget tests need.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
