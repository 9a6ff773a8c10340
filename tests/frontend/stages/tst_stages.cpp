#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

namespace {

int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

const int Placeholder = 10;

struct Launch
{
    QString romName;
    QString emuType;
    QString emulator;

    bool operator==(const Launch &other) const
    {
        return romName == other.romName && emuType == other.emuType && emulator == other.emulator;
    }
};

QString toString(const Launch &launch)
{
    return launch.romName + QLatin1Char('/') + launch.emuType + QLatin1Char('/') + launch.emulator;
}

// The real main window with its launches recorded, together with the emulator type and choice that
// the launch would read at that moment, instead of started.
class StagesHub : public MainWindow
{
public:
    explicit StagesHub(const CatalogueFixture &app) : MainWindow(app.root()) {}

    void launchGame(const QString &romName) override
    {
        launches.append(
            {romName, gamesPage().emuTypeLabel()->text(), gamesPage().emulatorChoice()->currentText()});
    }

    StagesPage &page() { return stagesPage(); }

    QList<Launch> launches;
};

// A pick from a choice's list, the way the user makes it.
void pick(ChoiceBox *box, const QString &entry)
{
    const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return items.isEmpty() ? nullptr : items.constFirst();
}

void click(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->setCurrentItem(item);
}

// A real double-click, so the selection moves (or not) as it does for the user.
void doubleClick(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestStages : public QObject
{
    Q_OBJECT

private:
    // Two categories; in Fighters a parent with a stage list, a clone with its own, a clone without
    // one, a game without stage lists with a clone, and a game without a parent rom name.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}, {"Legends"}});
        app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Console"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Plus", "stormp", "storm", "Arcade"),
                          CatalogueFixture::game("Blaze", "blaze", "blaze", "Console"),
                          CatalogueFixture::game("Orphan", "orphan", "", "Arcade"),
                          CatalogueFixture::game("Quiet", "quiet", "blaze", "Console")});
        app.writeRecords(QStringLiteral("data/Legends.txt"),
                         {CatalogueFixture::game("Legend", "legend", "legend", "Arcade")});

        QStringList slot20(20);
        slot20[19] = QStringLiteral("blaze");
        app.writeRecords(QStringLiteral("data/characters/Fighters.txt"),
                         {CatalogueFixture::character("Ryo", "ryo", {"blaze"}),
                          CatalogueFixture::character("Ken", "ken", slot20),
                          CatalogueFixture::character("Ryo Alt", "ryoo", {"blaze"}),
                          CatalogueFixture::character("Boss", "boss", {"npc", "blaze"}),
                          CatalogueFixture::character("Dock", "dock", {"storm"}),
                          CatalogueFixture::character("Nobody", "nobody")});
        app.writeRecords(QStringLiteral("data/characters/Legends.txt"),
                         {CatalogueFixture::character("Ryo", "ryo", {"blaze"}),
                          CatalogueFixture::character("Zed", "zed", {"legend", "blaze"})});

        app.writeRecords(QStringLiteral("screens/stages/storm.txt"),
                         {{"Harbour", "harbour"}, {"Dock", "pier"}});
        app.writeRecords(QStringLiteral("screens/stages/stormt.txt"), {{"Turbo Arena", "arena"}});
        app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);
        app.writePicture(QStringLiteral("screens/stages/stormharbour.gif"), 20);
        app.writePicture(QStringLiteral("screens/stages/stormharbour.jpg"), 21);
        app.writePicture(QStringLiteral("screens/stages/stormpier.jpg"), 22);
        app.writePicture(QStringLiteral("screens/stages/blazeryo.jpg"), 23);
        app.writePicture(QStringLiteral("screens/stages/stormdock.gif"), 24);
        app.writePicture(QStringLiteral("screens/stages/stormarena.gif"), 25);
        app.touch(QStringLiteral("soundfx/stormharbour.mp3"));
        app.touch(QStringLiteral("soundfx/blazeryo.mp3"));
        app.touch(QStringLiteral("soundfx/stormdock.mp3"));
    }

    // Stands in for the Characters tab's own listing while that tab does not list a category yet;
    // these are the names it lists for Fighters, so the test holds either way.
    static void fillCharacterList(MainWindow &w)
    {
        QListWidget *list2 = w.charactersPage().characterList();
        if (list2->count() == 0)
            setSortedEntries(list2, {"Dock", "Ken", "Nobody", "Ryo", "Ryo Alt"});
    }

private Q_SLOTS:
    void chooseCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("ok");

        QTest::newRow("sorted titles")
            << "Fighters" << QStringList{"Blaze", "Orphan", "Quiet", "Storm", "Storm Plus", "Storm Turbo"}
            << true;
        QTest::newRow("empty file") << "Empty" << QStringList{} << true;
        QTest::newRow("missing file") << "Nowhere" << QStringList{} << false;
        QTest::newRow("cut short") << "Cut" << QStringList{"Whole"} << false;
        QTest::newRow("name reaching outside") << "..\\data\\Fighters" << QStringList{} << false;
    }

    void chooseCategory()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, titles);
        QFETCH(bool, ok);
        CatalogueFixture app;
        writeCatalogue(app);
        app.touch(QStringLiteral("data/Empty.txt"));
        app.write(QStringLiteral("data/Cut.txt"),
                  QStringLiteral("\"Whole\",\"w\",\"w\",\"Arcade\""
                                 ",,,,,,,,,,,,,,,\n\"Broken\",\"b\",\"b\"\n"));
        StagesHub w(app);
        StagesPage &page = w.page();
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        click(page.gameList(), QStringLiteral("Storm"));
        QCOMPARE(page.stageList()->count(), 2);

        page.categoryChoice()->showText(category);
        QCOMPARE(page.chooseCategory(category), ok);

        QCOMPARE(listEntries(page.gameList()), titles);
        QCOMPARE(page.stageList()->count(), 0);
        QCOMPARE(page.gameList()->currentRow(), -1);
    }

    void chooseGame_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("parentRom");
        QTest::addColumn<QString>("romName");
        QTest::addColumn<QString>("emuType");

        QTest::newRow("parent's stage list") << "Storm" << QStringList{"Dock", "Harbour"} << "storm"
                                             << "storm"
                                             << "Arcade";
        QTest::newRow("own list wins over parent's") << "Storm Turbo" << QStringList{"Turbo Arena"} << "storm"
                                                     << "stormt"
                                                     << "Arcade";
        QTest::newRow("clone without a list takes parent's")
            << "Storm Plus" << QStringList{"Dock", "Harbour"} << "storm"
            << "stormp"
            << "Arcade";
        // From every roster, npc and slot 20 included, a character in two rosters twice.
        QTest::newRow("fighters of all categories")
            << "Blaze" << QStringList{"Boss", "Ken", "Ryo", "Ryo", "Ryo Alt", "Zed"} << "blaze"
            << "blaze"
            << "Console";
        QTest::newRow("no parent rom names no fighters") << "Orphan" << QStringList{} << ""
                                                         << "orphan"
                                                         << "Arcade";
    }

    void chooseGame()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(QString, parentRom);
        QFETCH(QString, romName);
        QFETCH(QString, emuType);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        click(page.gameList(), QStringLiteral("Quiet"));
        click(page.stageList(), QStringLiteral("Ryo"));
        QVERIFY(shownSize(page.stagePicture()) > 0);
        w.gamesPage().emulatorChoice()->showText(QStringLiteral("Zed Emu"));

        click(page.gameList(), title);

        QCOMPARE(listEntries(page.stageList()), entries);
        QCOMPARE(page.stageList()->currentRow(), -1);
        QCOMPARE(shownSize(page.stagePicture()), 0);
        QCOMPARE(w.state().Label24, parentRom);
        QCOMPARE(w.state().Label51, romName);
        QCOMPARE(w.state().Label25, romName);
        QCOMPARE(w.gamesPage().emuTypeLabel()->text(), emuType);
        QCOMPARE(w.gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
    }

    void chooseStage_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("music");

        QTest::newRow("gif before jpg") << "Storm"
                                        << "Harbour" << 20 << "soundfx/stormharbour.mp3";
        QTest::newRow("stage list beats a character of that name") << "Storm"
                                                                   << "Dock" << 22 << "";
        QTest::newRow("character's home stage") << "Blaze"
                                                << "Ryo" << 23 << "soundfx/blazeryo.mp3";
        QTest::newRow("variant shows the other's stage") << "Blaze"
                                                         << "Ryo Alt" << 23 << "soundfx/blazeryo.mp3";
        QTest::newRow("no picture, no music") << "Blaze"
                                              << "Ken" << Placeholder << "";
        QTest::newRow("character of another category") << "Blaze"
                                                       << "Zed" << Placeholder << "";
        QTest::newRow("stage only in the clone's own list") << "Storm Turbo"
                                                            << "Turbo Arena" << Placeholder << "";
    }

    void chooseStage()
    {
        QFETCH(QString, game);
        QFETCH(QString, stage);
        QFETCH(int, picture);
        QFETCH(QString, music);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        StagesPage &page = w.page();
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        click(page.gameList(), game);
        w.audio().play(QString()); // nothing playing yet

        click(page.stageList(), stage);

        QCOMPARE(shownSize(page.stagePicture()), picture);
        if (music.isEmpty())
            QVERIFY(w.audio().lastFile().isEmpty());
        else
            QVERIFY2(w.audio().lastFile().endsWith(music), qPrintable(w.audio().lastFile()));
    }

    // The launch takes the game double-clicked, with its own type and the default emulator, even when
    // another list has recorded a different game since the entry was chosen.
    void doubleClickLaunchesTheGame()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        w.selectTab(FrontendHub::StagesTab);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        StagesPage &page = w.page();
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        w.gamesPage().emulatorChoice()->showText(QStringLiteral("Zed Emu"));

        doubleClick(page.gameList(), QStringLiteral("Blaze"));
        QCOMPARE(page.gameList()->currentItem()->text(), QStringLiteral("Blaze"));

        w.state().Label51 = QStringLiteral("other");
        w.gamesPage().emuTypeLabel()->setText(QStringLiteral("Arcade"));
        w.gamesPage().emulatorChoice()->showText(QStringLiteral("Zed Emu"));
        doubleClick(page.gameList(), QStringLiteral("Blaze"));

        const Launch blaze{QStringLiteral("blaze"), QStringLiteral("Console"), QStringLiteral("Default")};
        QCOMPARE(w.launches.size(), 2);
        for (const Launch &launch : std::as_const(w.launches))
            QVERIFY2(launch == blaze, qPrintable(toString(launch)));
    }

    void doubleClickOpensCharacter_data()
    {
        QTest::addColumn<bool>("gameOnGamesTab");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("selected");

        QTest::newRow("character") << false << "Blaze"
                                   << "Ryo"
                                   << "Ryo";
        QTest::newRow("stage name selects nothing") << false << "Storm"
                                                    << "Harbour"
                                                    << "";
        // The change of tab hands the Games tab's category (Legends) to this tab first.
        QTest::newRow("after the tab's refresh") << true << "Blaze"
                                                 << "Ryo Alt"
                                                 << "Ryo Alt";
    }

    void doubleClickOpensCharacter()
    {
        QFETCH(bool, gameOnGamesTab);
        QFETCH(QString, game);
        QFETCH(QString, clicked);
        QFETCH(QString, selected);
        CatalogueFixture app;
        writeCatalogue(app);
        StagesHub w(app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (gameOnGamesTab) {
            w.selectTab(FrontendHub::GamesTab);
            pick(w.gamesPage().categoryChoice(), QStringLiteral("Legends"));
            click(w.gamesPage().gameList(), QStringLiteral("Legend"));
        }
        w.selectTab(FrontendHub::StagesTab);
        StagesPage &page = w.page();
        pick(page.categoryChoice(), QStringLiteral("Fighters"));
        click(page.gameList(), game);
        fillCharacterList(w);

        doubleClick(page.stageList(), clicked);

        QCOMPARE(w.currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(w.charactersPage().categoryChoice()->currentText(), QStringLiteral("Fighters"));
        const QList<QListWidgetItem *> chosen = w.charactersPage().characterList()->selectedItems();
        QCOMPARE(chosen.isEmpty() ? QString() : chosen.constFirst()->text(), selected);
        if (gameOnGamesTab) {
            QCOMPARE(page.categoryChoice()->currentText(), QStringLiteral("Legends"));
            QCOMPARE(listEntries(page.gameList()), QStringList{"Legend"});
        }
    }
};

QTEST_MAIN(TestStages)
#include "tst_stages.moc"
