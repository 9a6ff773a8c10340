#include "AudioPlayer.h"
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "CollectionFiles.h"
#include "EmulatorSettings.h"
#include "FavouriteMarks.h"
#include "GamesCatalogue.h"
#include "GamesHub.h"
#include "ListFill.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include "../../walkthrough/DemoCopy.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace catalogue;

namespace {

const QString Brawlers = QStringLiteral("Brawlers");

// Two categories, a parent with its clone, a game with a home version on "Orbit 16", a fighter
// in three of them, and a real sound for each parent.
void writeCatalogue(const CatalogueFixture &app)
{
    app.writeMinimal();
    app.writeRecords(QStringLiteral("data/cats.txt"), {{"Brawlers"}, {"Duelists"}});
    app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}});
    app.writeRecords(QStringLiteral("data/hsemus.txt"), {{"Orbit 16"}});
    app.writeRecords(QStringLiteral("data/Brawlers.txt"),
                     {CatalogueFixture::game("Iron Gale", "gale", "gale", "Arcade", {"Orbit 16"}),
                      CatalogueFixture::game("Iron Gale Plus", "galep", "gale", "Arcade"),
                      CatalogueFixture::game("Moon Fist", "moonf", "moonf", "Arcade", {"Orbit 16"})});
    app.writeRecords(QStringLiteral("data/Duelists.txt"),
                     {CatalogueFixture::game("Sky Rush", "skyr", "skyr", "Arcade")});
    app.writeRecords(QStringLiteral("data/characters/Brawlers.txt"),
                     {CatalogueFixture::character("Rix", "rix", {"gale", "moonf"})});
    app.touch(QStringLiteral("data/characters/Duelists.txt"));
    app.writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "Zed Emu", "note"}});
    for (const char *sound : {"soundfx/gale.mp3", "soundfx/moonf.mp3", "soundfx/skyr.mp3"})
        app.writeSound(QLatin1String(sound));
}

using gamesCatalogue::emulatorFolder;
using gamesCatalogue::installDemoEmulator;
using gamesCatalogue::navigation;
using gamesCatalogue::showGame;

bool starred(const QAbstractItemView *list, const QString &title)
{
    return favouriteMarks::isMarked(user::entryShowing(list, title));
}

// The colour the entry's text is drawn in.
QColor textColour(const QAbstractItemView *list, const QString &title)
{
    return user::entryShowing(list, title).data(Qt::ForegroundRole).value<QBrush>().color();
}

QStringList favouriteTitles(const CatalogueFixture &app)
{
    QStringList titles;
    for (const FavouriteGame &game : readFavourites(AppFolder(app.root())).games)
        titles.append(game.title);
    return titles;
}

QString today()
{
    return QLocale::c().toString(QDate::currentDate(), u"d MMM yyyy");
}

// Starts `title` of "Brawlers" one of the ways a person can.
user::Outcome launch(MainWindow &w, const QString &how, const QString &title)
{
    GamesPage &games = w.gamesPage();
    if (how == QLatin1String("Characters tab")) {
        CharactersPage &characters = w.charactersPage();
        if (user::Outcome ok = user::click(navigation(w, "Command13")); !ok)
            return ok;
        if (user::Outcome ok = user::pick(characters.categoryChoice(), Brawlers); !ok)
            return ok;
        if (user::Outcome ok = user::clickEntry(characters.characterList(), QStringLiteral("Rix")); !ok)
            return ok;
        return user::doubleClickEntry(characters.gameList(), title);
    }
    if (how == QLatin1String("Stages tab")) {
        StagesPage &stages = w.stagesPage();
        if (user::Outcome ok = user::click(navigation(w, "Command9")); !ok)
            return ok;
        if (user::Outcome ok = user::pick(stages.categoryChoice(), Brawlers); !ok)
            return ok;
        return user::doubleClickEntry(stages.gameList(), title);
    }
    if (user::Outcome ok = showGame(w, Brawlers, title); !ok)
        return ok;
    if (how == QLatin1String("Launch"))
        return user::click(games.launchButton());
    if (how == QLatin1String("double-click"))
        return user::doubleClickEntry(games.gameList(), title);
    if (how == QLatin1String("Return"))
        return user::press(&w, Qt::Key_Return);
    if (how == QLatin1String("home version"))
        return user::pick(games.homeVersions(), QStringLiteral("Orbit 16"));
    return {false, QStringLiteral("no launch called ") + how};
}

// Answers the next message box that opens over `w` by clicking OK, and keeps its text.
QString answerMessage(MainWindow &w)
{
    QMessageBox *box = nullptr;
    if (!QTest::qWaitFor([&] {
            box = w.findChild<QMessageBox *>(QStringLiteral("CollectionSaveFailed"));
            return box && box->isVisible();
        }))
        return QStringLiteral("(no message)");
    const QString text = box->text();
    if (!user::click(box->button(QMessageBox::Ok)))
        box->reject();
    if (!QTest::qWaitFor([&] { return !w.findChild<QMessageBox *>(QStringLiteral("CollectionSaveFailed")); }))
        return QStringLiteral("(the message stayed open)");
    return text;
}

} // namespace

#define NEED_DEMO_EMULATOR(app)                                                                              \
    do {                                                                                                     \
        if (!installDemoEmulator(app))                                                                       \
            QSKIP("the demo emulator has not been built");                                                   \
    } while (false)

// Favourites, play counts, the two lists of the user's own games and the random pick, as a person
// uses them on the Games tab.
class TestCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The two lists stand right after "Available" however the categories sort.
    void theCategoryBoxOffersTheUsersLists()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Brawlers"}, {"Arcade Kings"}, {"Duelists"}});
        MainWindow w(app.root());
        QCOMPARE(w.gamesPage().categoryChoice()->entries(),
                 (QStringList{"All", "Arcade Kings", "Available", "Favourites", "Recently Played", "Brawlers",
                              "Duelists"}));
    }

    // Marked and unmarked with a click, with Ctrl+D, and with Tab and Space: the button shows the
    // mark, every game list stars the game, the file holds it.
    void markAndUnmark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Ctrl+D") << "Ctrl+D";
        QTest::newRow("Tab, then Space") << "Tab";
    }
    void markAndUnmark()
    {
        QFETCH(QString, how);
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        QPushButton *favourite = games.favouriteButton();
        QCOMPARE(favourite->objectName(), QStringLiteral("FavouriteButton"));
        ACT(user::click(navigation(w, "Command14")));
        QVERIFY(!favourite->isEnabled()); // no game to mark yet
        ACT(user::pickWithKeys(games.categoryChoice(), Brawlers));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(favourite->isEnabled());
        QVERIFY(!favourite->isChecked());

        const auto toggle = [&]() -> user::Outcome {
            if (how == QLatin1String("mouse"))
                return user::click(favourite);
            if (how == QLatin1String("Ctrl+D"))
                return user::press(&w, Qt::Key_D, Qt::ControlModifier);
            if (user::Outcome ok = user::tabTo(favourite); !ok)
                return ok;
            return user::press(&w, Qt::Key_Space);
        };
        ACT(toggle());
        QTRY_VERIFY(favourite->isChecked());
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Iron Gale", "Iron Gale Plus", "Moon Fist"}));
        QVERIFY(starred(games.gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(!starred(games.gameList(), QStringLiteral("Iron Gale")));
        QCOMPARE(readFavourites(AppFolder(app.root())).games,
                 (QList<FavouriteGame>{{QStringLiteral("Moon Fist"), QStringLiteral("moonf")}}));
        // Another tab's list of the same games stars it too.
        ACT(user::click(navigation(w, "Command9")));
        ACT(user::pickWithKeys(w.stagesPage().categoryChoice(), Brawlers));
        QVERIFY(starred(w.stagesPage().gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(!starred(w.stagesPage().gameList(), QStringLiteral("Iron Gale Plus")));

        ACT(user::click(navigation(w, "Command14")));
        QVERIFY(favourite->isChecked()); // still the game shown
        ACT(toggle());
        QTRY_VERIFY(!favourite->isChecked());
        QVERIFY(!starred(games.gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(!starred(w.stagesPage().gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(favouriteTitles(app).isEmpty());
        QVERIFY(app.exists(QStringLiteral("cfg/favourites.txt")));
    }

    // Ctrl+D and Ctrl+R act on the game shown when they are pressed, whatever key follows at once;
    // the button only flashes after them.
    void keysActOnTheGameShownWhenPressed()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        GamesPage &games = hub.page();
        ACT(user::pickWithKeys(games.categoryChoice(), Brawlers));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Gale")));

        ACT(user::press(&hub, Qt::Key_D, Qt::ControlModifier));
        ACT(user::press(&hub, Qt::Key_Down));
        QCOMPARE(hub.shownGame().title, QStringLiteral("Iron Gale Plus"));
        QCOMPARE(favouriteTitles(app), QStringList{"Iron Gale"});
        QTest::qWait(300); // the button's flash is over, and nothing more happens
        QCOMPARE(favouriteTitles(app), QStringList{"Iron Gale"});
        QVERIFY(starred(games.gameList(), QStringLiteral("Iron Gale")));
        QVERIFY(!starred(games.gameList(), QStringLiteral("Iron Gale Plus")));
        QVERIFY(!games.favouriteButton()->isChecked());

        // Ctrl+R shows another game at once, and Ctrl+D straight after it marks that game.
        ACT(user::press(&hub, Qt::Key_R, Qt::ControlModifier));
        const QString picked = hub.shownGame().title;
        QVERIFY(picked != QLatin1String("Iron Gale Plus"));
        ACT(user::press(&hub, Qt::Key_D, Qt::ControlModifier));
        QTest::qWait(300);
        QCOMPARE(favouriteTitles(app).contains(picked), picked != QLatin1String("Iron Gale"));
        QCOMPARE(hub.shownGame().title, picked);
    }

    // A burst of double-clicks starts one emulator and counts one play; a second later the game
    // can be started again.
    void aBurstOfDoubleClicksStartsOneEmulator()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        NEED_DEMO_EMULATOR(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        ACT(showGame(w, Brawlers, QStringLiteral("Iron Gale")));
        for (int i = 0; i < 6; ++i)
            ACT(user::doubleClickEntry(games.gameList(),
                                       i % 2 ? QStringLiteral("Moon Fist") : QStringLiteral("Iron Gale")));
        ACT(user::click(games.launchButton()));
        QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), 1, 10000);
        QTest::qWait(1200);
        QCOMPARE(demoCopy::emulatorLog(emulatorFolder(app)).size(), 1);
        QCOMPARE(readPlayedGames(AppFolder(app.root())).games.size(), 1);
        QCOMPARE(readPlayedGames(AppFolder(app.root())).games.constFirst().count, 1);

        ACT(user::doubleClickEntry(games.gameList(), QStringLiteral("Moon Fist")));
        QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), 2, 10000);
        QVERIFY(demoCopy::endEmulators(emulatorFolder(app)));
    }

    // "Favourites" lists the marked games alphabetically, "Recently Played" the launched ones newest
    // first; neither hands a category to the other tabs. A title no category lists any more is
    // greyed, shows no game, cannot be launched, and stays in the file.
    void theUsersListsAndAGameThatLeftTheCatalogue()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("cfg/favourites.txt"),
                         {{"Sky Rush", "skyr"}, {"Lost Blade", "lostb"}, {"Iron Gale", "gale"}});
        app.writeRecords(QStringLiteral("cfg/played.txt"),
                         {{"Iron Gale", "gale", "2", "2026-11-01T10:00:00Z"},
                          {"Lost Blade", "lostb", "7", "2026-12-01T10:00:00Z"},
                          {"Moon Fist", "moonf", "1", "2026-11-20T10:00:00Z"}});
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        GamesPage &games = hub.page();

        ACT(user::pick(games.categoryChoice(), QStringLiteral("Favourites")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Iron Gale", "Lost Blade", "Sky Rush"}));
        QVERIFY(hub.handOvers.isEmpty());
        for (const char *title : {"Iron Gale", "Lost Blade", "Sky Rush"})
            QVERIFY(starred(games.gameList(), QLatin1String(title)));
        const QColor grey = games.gameList()->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(textColour(games.gameList(), QStringLiteral("Lost Blade")), grey);
        QVERIFY(textColour(games.gameList(), QStringLiteral("Sky Rush")) != grey);

        ACT(user::clickEntry(games.gameList(), QStringLiteral("Sky Rush")));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("skyr"));
        QVERIFY(hub.handOvers.contains(QStringLiteral("Duelists"))); // showing a game hands it as ever
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Lost Blade")));
        QCOMPARE(games.romNameBox()->text(), QString()); // not the rom name of the game before
        QCOMPARE(games.parentRomLabel()->text(), QString());
        QVERIFY(!games.launchButton()->isEnabled());
        QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played 7 times, last on 1 Dec 2026"));
        ACT(user::doubleClickEntry(games.gameList(), QStringLiteral("Lost Blade")));
        ACT(user::press(&hub, Qt::Key_Return));
        QVERIFY(hub.launches.isEmpty());
        QVERIFY(games.favouriteButton()->isChecked());

        ACT(user::pick(games.categoryChoice(), QStringLiteral("Recently Played")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Lost Blade", "Moon Fist", "Iron Gale"}));
        QCOMPARE(textColour(games.gameList(), QStringLiteral("Lost Blade")), grey);
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(games.launchButton()->isEnabled());
        ACT(user::click(games.launchButton()));
        QCOMPARE(hub.launches, QStringList{"moonf"});

        // Marking another game rewrites the file: the game that left is still in it.
        ACT(user::click(games.favouriteButton()));
        QCOMPARE(favouriteTitles(app), (QStringList{"Sky Rush", "Lost Blade", "Iron Gale", "Moon Fist"}));
        // Unmarking it is the user's own choice.
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Lost Blade")));
        ACT(user::click(games.favouriteButton()));
        QCOMPARE(favouriteTitles(app), (QStringList{"Sky Rush", "Iron Gale", "Moon Fist"}));
        QCOMPARE(readPlayedGames(AppFolder(app.root())).games.size(), 3);
    }

    // The good lines of a damaged file are kept and the damage is logged with its line; the next
    // mark writes the good ones back with the new one.
    void aDamagedFavouritesFile()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        app.write(QStringLiteral("cfg/favourites.txt"),
                  QStringLiteral(
                      "\"Iron Gale\",\"gale\"\n\"Moon Fist\n\"Sky Rush\",\"skyr\"\n\"x\",\"y\",\"z\"\n"));
        LogCapture log;
        GamesHub hub(app);
        const QStringList logged = log.messages("tovra.catalogue", QtWarningMsg);
        QCOMPARE(logged.size(), 2);
        QVERIFY2(logged.at(0).contains(QLatin1String("favourites.txt:2: a quoted field is never closed")),
                 qPrintable(logged.at(0)));
        QVERIFY2(logged.at(1).contains(QLatin1String("favourites.txt:4: ")), qPrintable(logged.at(1)));
        QCOMPARE(log.messages("tovra.games", QtWarningMsg).size(), 1);

        ACT(hub.openGamesTab());
        GamesPage &games = hub.page();
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Favourites")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Iron Gale", "Sky Rush"}));
        ACT(user::pick(games.categoryChoice(), Brawlers));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Moon Fist")));
        ACT(user::press(&hub, Qt::Key_D, Qt::ControlModifier));
        QTRY_COMPARE(favouriteTitles(app), (QStringList{"Iron Gale", "Sky Rush", "Moon Fist"}));
    }

    // A file that cannot be replaced: the message names it, the change stays made and shown, and
    // the next write that works holds everything.
    void aFailedWriteLosesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("favourites") << "cfg/favourites.txt";
        QTest::newRow("played games") << "cfg/played.txt";
    }
    void aFailedWriteLosesNothing()
    {
        QFETCH(QString, file);
        const bool favourites = file.contains(QLatin1String("favourites"));
        CatalogueFixture app;
        writeCatalogue(app);
        NEED_DEMO_EMULATOR(app);
        app.writeRecords(QStringLiteral("cfg/favourites.txt"), {{"Iron Gale", "gale"}});
        app.writeRecords(QStringLiteral("cfg/played.txt"),
                         {{"Iron Gale", "gale", "4", "2026-11-01T10:00:00Z"}});
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        // set-up: the file cannot be replaced from now on (a folder stands in its place)
        QVERIFY(QFile::remove(app.path(file)));
        QVERIFY(QDir().mkpath(app.path(file)));

        ACT(showGame(w, Brawlers, QStringLiteral("Moon Fist")));
        if (favourites)
            ACT(user::click(games.favouriteButton()));
        else
            ACT(user::click(games.launchButton()));
        const QString message = answerMessage(w);
        QVERIFY2(message.contains(QDir::toNativeSeparators(file).replace(u'/', u'\\')), qPrintable(message));
        if (favourites) {
            QVERIFY(games.favouriteButton()->isChecked());
            QVERIFY(starred(games.gameList(), QStringLiteral("Moon Fist")));
            QVERIFY(starred(games.gameList(), QStringLiteral("Iron Gale")));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), 1, 10000);
            QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played once, last on ") + today());
        }

        // set-up: the disk takes writes again
        QVERIFY(QDir().rmdir(app.path(file)));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Gale Plus")));
        if (favourites) {
            ACT(user::click(games.favouriteButton()));
        } else {
            QTest::qWait(1100); // a launch within a second of a start is taken for its repeat
            ACT(user::click(games.launchButton()));
        }
        if (favourites) {
            QCOMPARE(favouriteTitles(app), (QStringList{"Iron Gale", "Moon Fist", "Iron Gale Plus"}));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), 2, 10000);
            QStringList counts;
            for (const PlayedGame &game : readPlayedGames(AppFolder(app.root())).games)
                counts.append(game.title + QLatin1Char(' ') + QString::number(game.count));
            QCOMPARE(counts, (QStringList{"Iron Gale 4", "Moon Fist 1", "Iron Gale Plus 1"}));
        }
        QVERIFY(!w.findChild<QMessageBox *>(QStringLiteral("CollectionSaveFailed")));
        QVERIFY(demoCopy::endEmulators(emulatorFolder(app)));
    }

    // Every way of starting the demo emulator counts the game: the Games tab shows the count next
    // to the rom name, and "Recently Played" lists it first.
    void launchesAreCounted_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how :
             {"Launch", "double-click", "Return", "home version", "Characters tab", "Stages tab"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void launchesAreCounted()
    {
        QFETCH(QString, how);
        CatalogueFixture app;
        writeCatalogue(app);
        NEED_DEMO_EMULATOR(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        GamesPage &games = w.gamesPage();
        ACT(showGame(w, Brawlers, QStringLiteral("Iron Gale")));
        QCOMPARE(games.playedLabel()->text(), QString());

        int started = 0;
        for (const char *title : {"Iron Gale", "Moon Fist", "Iron Gale"}) {
            // A person watches the emulator come up before starting the next one: a launch within
            // a second of the last start is taken for a double-click's repeat.
            if (started > 0)
                QTest::qWait(1100);
            ACT(launch(w, how, QLatin1String(title)));
            ++started;
            QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), started, 10000);
        }
        ACT(user::click(navigation(w, "Command14")));
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Recently Played")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Iron Gale", "Moon Fist"}));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Gale")));
        QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played 2 times, last on ") + today());
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Moon Fist")));
        QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played once, last on ") + today());

        // A launch from this list counts, and the label follows at once.
        QTest::qWait(1100);
        ACT(user::click(games.launchButton()));
        ++started;
        QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), started, 10000);
        QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played 2 times, last on ") + today());
        QVERIFY(demoCopy::endEmulators(emulatorFolder(app)));
    }

    // A launch that starts nothing counts nothing.
    void aLaunchThatStartsNothingIsNotCounted()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(showGame(w, Brawlers, QStringLiteral("Moon Fist")));
        ACT(user::click(w.gamesPage().launchButton()));
        ACT(user::pick(w.gamesPage().homeVersions(), QStringLiteral("Orbit 16")));
        QCOMPARE(w.gamesPage().playedLabel()->text(), QString());
        QVERIFY(!app.exists(QStringLiteral("cfg/played.txt")));
    }

    // The count reads the same in every language the system speaks.
    void playedTextIsFixedEnglish_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("never") << ""
                               << "";
        QTest::newRow("once") << "1"
                              << "Played once, last on 12 Dec 2026";
        QTest::newRow("three times") << "3"
                                     << "Played 3 times, last on 12 Dec 2026";
        QTest::newRow("1,234 times") << "1234"
                                     << "Played 1234 times, last on 12 Dec 2026";
    }
    void playedTextIsFixedEnglish()
    {
        QFETCH(QString, count);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CatalogueFixture app;
        writeCatalogue(app);
        if (!count.isEmpty()) {
            // Noon in UTC is 12 December in every time zone a test machine keeps.
            app.writeRecords(QStringLiteral("cfg/played.txt"),
                             {{"Moon Fist", "moonf", count, "2026-12-12T12:00:00Z"}});
        }
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(hub.showGame(Brawlers, QStringLiteral("Moon Fist")));
        QCOMPARE(hub.page().playedLabel()->text(), expected);
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Iron Gale")));
        QCOMPARE(hub.page().playedLabel()->text(), QString());
    }

    // The button and Ctrl+R show another game of the list each time, with its sound, never one that
    // left the catalogue.
    void randomPick_data()
    {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("button") << false;
        QTest::newRow("Ctrl+R") << true;
    }
    void randomPick()
    {
        QFETCH(bool, withKeys);
        CatalogueFixture app;
        writeCatalogue(app);
        app.writeRecords(QStringLiteral("cfg/favourites.txt"),
                         {{"Lost Blade", "lostb"}, {"Moon Fist", "moonf"}, {"Sky Rush", "skyr"}});
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        GamesPage &games = hub.page();
        const auto pickAtRandom = [&] {
            return withKeys ? user::press(&hub, Qt::Key_R, Qt::ControlModifier)
                            : user::click(games.randomButton());
        };

        // The keys go where a person's go: the lists are chosen with the keyboard too.
        ACT(user::pickWithKeys(games.categoryChoice(), Brawlers));
        QString before;
        for (int i = 0; i < 8; ++i) {
            ACT(pickAtRandom());
            QTRY_VERIFY(!user::selectedEntries(games.gameList()).isEmpty() &&
                        user::selectedEntries(games.gameList()).constFirst() != before);
            const QString picked = user::selectedEntries(games.gameList()).constFirst();
            QCOMPARE(hub.shownGame().title, picked);
            const QString parent =
                picked == QLatin1String("Moon Fist") ? QStringLiteral("moonf") : QStringLiteral("gale");
            QTRY_VERIFY2(
                hub.audio().lastFile().endsWith(QStringLiteral("soundfx/") + parent + QStringLiteral(".mp3")),
                qPrintable(hub.audio().lastFile()));
            before = picked;
        }

        // Of a favourite that left the catalogue and two that did not, only the two are picked.
        ACT(user::pickWithKeys(games.categoryChoice(), QStringLiteral("Favourites")));
        QSet<QString> picked;
        before.clear();
        for (int i = 0; i < 6; ++i) {
            ACT(pickAtRandom());
            QTRY_VERIFY(!user::selectedEntries(games.gameList()).isEmpty() &&
                        user::selectedEntries(games.gameList()).constFirst() != before);
            before = user::selectedEntries(games.gameList()).constFirst();
            QCOMPARE(hub.shownGame().title, before);
            picked.insert(before);
        }
        QCOMPARE(picked, (QSet<QString>{"Moon Fist", "Sky Rush"}));
    }

    // With "Start where I left off", a new start on the same folder shows the list chosen, the game
    // selected, its count and the marks, read back from cfg.
    void aRestartKeepsEverything()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        NEED_DEMO_EMULATOR(app);
        // set-up: "Start where I left off" was chosen in Preferences in an earlier run
        app.writeRecords(QStringLiteral("cfg/display.txt"), {{"restore", "1"}});
        {
            MainWindow w(app.root());
            ACT(user::showWindow(&w));
            GamesPage &games = w.gamesPage();
            ACT(showGame(w, Brawlers, QStringLiteral("Moon Fist")));
            ACT(user::click(games.favouriteButton()));
            ACT(user::click(games.launchButton()));
            QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder(app)).size(), 1, 10000);
            ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Gale")));
            ACT(user::click(games.favouriteButton()));
            ACT(user::pick(games.categoryChoice(), QStringLiteral("Recently Played")));
            ACT(user::clickEntry(games.gameList(), QStringLiteral("Moon Fist")));
            ACT(user::closeWindow(&w));
        }
        MainWindow again(app.root());
        ACT(user::showWindow(&again));
        GamesPage &games = again.gamesPage();
        QCOMPARE(again.currentTab(), FrontendHub::GamesTab);
        QCOMPARE(games.categoryChoice()->currentText(), QStringLiteral("Recently Played"));
        QCOMPARE(listEntries(games.gameList()), QStringList{"Moon Fist"});
        QCOMPARE(games.selectedTitle(), std::optional<QString>(QStringLiteral("Moon Fist")));
        QCOMPARE(games.playedLabel()->text(), QStringLiteral("Played once, last on ") + today());
        QVERIFY(games.favouriteButton()->isChecked());
        ACT(user::pick(games.categoryChoice(), QStringLiteral("Favourites")));
        QCOMPARE(listEntries(games.gameList()), (QStringList{"Iron Gale", "Moon Fist"}));
        QVERIFY(starred(games.gameList(), QStringLiteral("Iron Gale")));
        QVERIFY(starred(games.gameList(), QStringLiteral("Moon Fist")));
        QVERIFY(demoCopy::endEmulators(emulatorFolder(app)));
    }
};

QTEST_MAIN(TestCollection)
#include "tst_collection.moc"
