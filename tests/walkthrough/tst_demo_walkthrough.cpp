// The demo's "What to try", done by a newcomer with mouse and keys on the real front end, started on a
// copy of the built application folder: what they see and what they get at each step.

#include "AudioPlayer.h"
#include "ChoiceBox.h"
#include "DemoCopy.h"
#include "FileViewer.h"
#include "FlashView.h"
#include "GifView.h"
#include "HomePage.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "ProcessTree.h"
#include "PulseServer.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "flash/FlashPage.h"
#include "games/GamePicsWindow.h"
#include "games/GamesPage.h"
#include "skins/SkinPanel.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

const QString StreetFury = QStringLiteral("Street Fury");
const QString BladeSaga = QStringLiteral("Blade Saga");
const QString StarClash = QStringLiteral("Star Clash");
const QString FistsFeetAndFire = QStringLiteral("Street Fury 2: Fists, Feet and Fire");
const QString CrimsonMoon = QStringLiteral("Blade Saga II: Crimson Moon");

// The share of a picture's opaque pixels, in percent, whose colour differs in `shown`. A stretched
// picture is compared as the box stretches it; a transparent part shows what lies behind it.
double differingPercent(const QImage &shown, const QImage &expected)
{
    if (shown.isNull() || expected.isNull())
        return 100;
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    if (b.size() != a.size())
        b = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qsizetype compared = 0;
    qsizetype different = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (q.alpha() < 255)
                continue;
            ++compared;
            if (qAbs(p.red() - q.red()) > 24 || qAbs(p.green() - q.green()) > 24 ||
                qAbs(p.blue() - q.blue()) > 24)
                ++different;
        }
    }
    return compared == 0 ? 100 : 100.0 * double(different) / double(compared);
}

bool looksLike(const QImage &shown, const QImage &expected)
{
    return differingPercent(shown, expected) < 3;
}

// What a picture box puts on the screen of a picture of `size`: the whole box when it stretches the
// picture, else the part of the picture that fits at its top left.
QImage onScreen(QLabel *label, QSize size)
{
    const QRect box = label->contentsRect();
    if (label->hasScaledContents())
        return label->grab(box).toImage();
    return label->grab(QRect(box.topLeft(), size).intersected(box)).toImage();
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// Most of a grid of points over the widget show this colour: a movie's background around its shapes.
bool mostlyShows(QWidget *widget, QColor colour)
{
    const QImage image = widget->grab().toImage();
    int matching = 0;
    int points = 0;
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            ++points;
            if (near(image.pixelColor(image.width() * i / 6, image.height() * j / 6), colour))
                ++matching;
        }
    }
    return matching * 2 > points;
}

} // namespace

class DemoWalkthrough : public QObject
{
    Q_OBJECT

private:
    PulseServer m_pulse; // every sound plays for real, to a silent output
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app; // the copied application folder
    std::unique_ptr<MainWindow> m_window;

    QString inCopy(const QString &relative) const { return QDir(m_app).filePath(relative); }
    QImage demoPicture(const QString &relative) const { return QImage(inCopy(relative)); }
    QString emulatorFolder() const { return inCopy(QStringLiteral("emulators/demoemu")); }

    template<typename T>
    T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }

    // Starts tovra on the copy, as running it from that folder does, and shows its window.
    void startTovra() { ACT(user::startWindow(m_window, m_app)); }

    void openPage(const char *navigationButton) { ACT(user::click(control<QPushButton>(navigationButton))); }

    void showGame(const QString &category, const QString &title)
    {
        STEP(openPage("Command14")); // "Games"
        GamesPage &games = m_window->gamesPage();
        ACT(user::pick(games.categoryChoice(), category));
        ACT(user::clickEntry(games.gameList(), title));
        QCOMPARE(m_window->emuSetupPage().gameTitleBox()->text(), title);
    }

    // A picture box shows the demo's picture at `relative`, not the "no picture" placeholder.
    void showsPicture(QLabel *box, const QString &relative) const
    {
        QVERIFY2(box->isVisible(), qPrintable(box->objectName() + QStringLiteral(" is not on the screen")));
        const QImage expected = demoPicture(relative);
        QVERIFY2(!expected.isNull(), qPrintable(relative));
        const auto showsExpected = [&] {
            const QImage shown = onScreen(box, expected.size());
            const QImage visiblePart =
                box->hasScaledContents() ? expected : expected.copy(QRect(QPoint(0, 0), shown.size()));
            return looksLike(shown, visiblePart);
        };
        // A game picked a moment after another gets its pictures once the picking pauses.
        QTRY_VERIFY2(showsExpected(),
                     qPrintable(box->objectName() + QStringLiteral(" does not show ") + relative));
        const QImage placeholder = demoPicture(QStringLiteral("screens/na.jpg"));
        QVERIFY2(!looksLike(onScreen(box, placeholder.size()), placeholder),
                 qPrintable(box->objectName() + QStringLiteral(" shows the placeholder")));
    }

    QStringList emulatorLog() const { return demoCopy::emulatorLog(emulatorFolder()); }

    // The line the demo emulator writes when it runs in its own folder of the copy with `arguments`.
    QString launchedWith(const QStringList &arguments) const
    {
        return demoCopy::launchedWith(emulatorFolder(), arguments);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(TOVRA_APP_DIR "/data/cats.txt")).isFile(),
                 "the application folder is not laid out (build the demo_app target)");
        // set-up: a launched emulator inherits this, shows no window and quits on its own
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QVERIFY2(m_pulse.start(), qPrintable(m_pulse.why()));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_app = m_dir->path();
        STEP(demoCopy::layOutCopy(QStringLiteral(TOVRA_APP_DIR), m_app, emulatorFolder()));
        // set-up: the test program does not live in the application folder, where tovra finds its player
        FlashView::setPlayerFolder(inCopy(QStringLiteral("ruffle")));
    }

    void cleanup()
    {
        m_window.reset();
        const bool quitAlone = demoCopy::endEmulators(emulatorFolder());
        m_dir.reset();
        QVERIFY2(quitAlone, "a demo emulator started by a launch did not quit on its own");
    }

    // "Games: pick "Street Fury" ... "Street Fury 2: Fists, Feet and Fire" has home versions, all four
    // extra pictures and an icon."
    void gamesShowTheGamePicked()
    {
        STEP(startTovra());
        STEP(showGame(StreetFury, FistsFeetAndFire));
        GamesPage &games = m_window->gamesPage();
        QCOMPARE(listEntries(games.gameList()),
                 (QStringList{"Fury vs Saga: Crossover", "Street Fury", "Street Fury 2 Hyper",
                              FistsFeetAndFire, "Street Fury Turbo"}));

        STEP(showsPicture(games.titleScreen(), QStringLiteral("screens/title/sfury2.jpg")));
        STEP(showsPicture(games.inGameScreen(), QStringLiteral("screens/ingame/sfury2.jpg")));
        QVERIFY(
            games.plotBox()->toPlainText().contains(QLatin1String("Boss Gravel has bought the Steel Mill")));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfury2"));
        QCOMPARE(games.parentRomLabel()->text(), QStringLiteral("sfury2"));
        QCOMPARE(games.emuTypeLabel()->text(), QStringLiteral("Arcade Board"));
        QCOMPARE(listEntries(games.fighterList()),
                 (QStringList{"Axel Brandt", "Boss Gravel", "Lotus Vey", "Mira Solace", "Tank Okoro"}));
        QCOMPARE(m_window->audio().lastFile(), inCopy(QStringLiteral("soundfx/sfury2.mp3")));
        QCOMPARE(games.emulatorChoice()->currentText(), QStringLiteral("Default"));
        QCOMPARE(games.emulatorChoice()->entries(), (QStringList{"DemoEmu", "DemoEmu Plus"}));
        QCOMPARE(games.homeVersions()->entries(), (QStringList{"Orbit 16", "Pulsar CD"}));
        QVERIFY(games.playGuideButton()->isEnabled());

        // The arrow keys walk the list: the next game is shown, and back again.
        ACT(user::press(m_window.get(), Qt::Key_Down));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfuryt"));
        STEP(showsPicture(games.inGameScreen(), QStringLiteral("screens/ingame/sfury.gif")));
        ACT(user::press(m_window.get(), Qt::Key_Up));
        QCOMPARE(games.romNameBox()->text(), QStringLiteral("sfury2"));
        STEP(showsPicture(games.inGameScreen(), QStringLiteral("screens/ingame/sfury2.jpg")));

        // The extra pictures: the button counts them, its window wears the game's icon.
        QPushButton *morePics = games.morePicsButton();
        QVERIFY(morePics->isVisible());
        QCOMPARE(morePics->text(), QStringLiteral("4 More Pics"));
        ACT(user::click(morePics));
        GamePicsWindow *pictures = games.picturesIfCreated();
        QVERIFY(pictures);
        QVERIFY(QTest::qWaitForWindowExposed(pictures));
        QVERIFY(!pictures->windowIcon().isNull());
        QVERIFY(!pictures->viewer()->isVisible());
        const struct
        {
            GamePicsWindow::Kind kind;
            const char *file;
        } kinds[] = {
            {GamePicsWindow::Flyer, "screens/flyers/sfury2.png"},
            {GamePicsWindow::Cabinet, "screens/cabinets/sfury2.png"},
            {GamePicsWindow::ControlPanel, "screens/cpanels/sfury2.png"},
            {GamePicsWindow::Marquee, "screens/marquees/sfury2.png"},
        };
        for (const auto &[kind, file] : kinds) {
            ACT(user::click(pictures->button(kind)));
            FileViewer *viewer = pictures->viewer();
            QVERIFY(viewer->isVisible());
            QVERIFY(viewer->isShowingPicture());
            QCOMPARE(viewer->currentFile(), inCopy(QString::fromLatin1(file)));
            auto *shown = viewer->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(shown);
            QVERIFY2(looksLike(shown->pixmap().toImage(), demoPicture(QString::fromLatin1(file))), file);
        }
    }

    // "Street Fury Turbo", "Blade Saga (Rev. B)" and "Star Clash (Location Test)" are clones with no
    // screens of their own: they show their parent's.
    void clonesShowTheirParentsScreens_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("titleScreen");
        QTest::addColumn<QString>("inGameScreen");
        // The parent's .gif wins over its .jpg for a clone.
        QTest::newRow("Street Fury Turbo") << StreetFury << "Street Fury Turbo"
                                           << "sfury"
                                           << "screens/title/sfury.gif"
                                           << "screens/ingame/sfury.gif";
        QTest::newRow("Blade Saga (Rev. B)") << BladeSaga << "Blade Saga (Rev. B)"
                                             << "bsaga"
                                             << "screens/title/bsaga.jpg"
                                             << "screens/ingame/bsaga.gif";
        QTest::newRow("Star Clash (Location Test)") << StarClash << "Star Clash (Location Test)"
                                                    << "sclash"
                                                    << "screens/title/sclash.jpg"
                                                    << "screens/ingame/sclash.jpg";
    }
    void clonesShowTheirParentsScreens()
    {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, parent);
        QFETCH(QString, titleScreen);
        QFETCH(QString, inGameScreen);
        STEP(startTovra());
        STEP(showGame(category, title));
        GamesPage &games = m_window->gamesPage();
        QCOMPARE(games.parentRomLabel()->text(), parent);
        STEP(showsPicture(games.titleScreen(), titleScreen));
        STEP(showsPicture(games.inGameScreen(), inGameScreen));
    }

    // "... or choose a system": a system lists its games from every category.
    void aSystemListsItsGames_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("homeVersions");
        QTest::newRow("Hexa System")
            << "Hexa System" << QStringList{"Blade Saga",      "Blade Saga (Rev. B)",     CrimsonMoon,
                                            "Blade Saga Zero", "Fury vs Saga: Crossover", "Star Clash Gaiden"}
            << CrimsonMoon << QStringList{"Nova Portable", "Pulsar CD"};
        // Any home version counts, the last field's too.
        QTest::newRow("Home Systems")
            << "Home Systems"
            << QStringList{"Blade Saga",        CrimsonMoon,   "Fury vs Saga: Crossover", "Star Clash",
                           "Star Clash Gaiden", "Street Fury", FistsFeetAndFire}
            << "Star Clash Gaiden" << QStringList{"Nova Portable"};
    }
    void aSystemListsItsGames()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, games);
        QFETCH(QString, game);
        QFETCH(QStringList, homeVersions);
        STEP(startTovra());
        STEP(openPage("Command14")); // "Games"
        GamesPage &page = m_window->gamesPage();
        ACT(user::pickWithKeys(page.systemChoice(), system));
        QCOMPARE(listEntries(page.gameList()), games);
        QCOMPARE(page.categoryChoice()->currentText(), page.categoryChoice()->prompt());
        ACT(user::clickEntry(page.gameList(), game));
        QCOMPARE(page.homeVersions()->entries(), homeVersions);
        QCOMPARE(page.emuTypeLabel()->text(), QStringLiteral("Hexa System"));
    }

    // "Launch: the demo emulator ... appends the same as one line to demoemu.log in that folder."
    void launchStartsTheDemoEmulator_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emulator"); // picked in the emulator choice; empty keeps "Default"
        QTest::addColumn<bool>("doubleClick"); // the game double-clicked rather than "Launch" pressed
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("type default") << StreetFury << FistsFeetAndFire << QString() << false
                                      << QStringList{"sfury2", "-board", "arcade"};
        QTest::newRow("emulator picked")
            << StreetFury << FistsFeetAndFire << "DemoEmu Plus" << false
            << QStringList{"sfury2", "-board", "arcade", "-window", "-sound", "on"};
        QTest::newRow("game's own settings win")
            << StreetFury << "Street Fury 2 Hyper"
            << "DemoEmu" << false << QStringList{"sfury2h", "-board", "arcade", "-hyper"};
        QTest::newRow("other type") << BladeSaga << CrimsonMoon << "HexaDemo" << false
                                    << QStringList{"bsaga2", "-board", "hexa", "-fast"};
        QTest::newRow("double-click")
            << StreetFury << "Street Fury" << QString() << true << QStringList{"sfury", "-board", "arcade"};
    }
    void launchStartsTheDemoEmulator()
    {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, emulator);
        QFETCH(bool, doubleClick);
        QFETCH(QStringList, arguments);
        STEP(startTovra());
        GamesPage &games = m_window->gamesPage();
        if (doubleClick) {
            STEP(openPage("Command14"));
            ACT(user::pick(games.categoryChoice(), category));
            ACT(user::doubleClickEntry(games.gameList(), title));
        } else {
            STEP(showGame(category, title));
            if (!emulator.isEmpty())
                ACT(user::pick(games.emulatorChoice(), emulator));
            ACT(user::click(games.launchButton()));
        }
        // The settings name the program folder relative to the application folder: the copy's own
        // emulator runs, in its own folder.
        QTRY_COMPARE_WITH_TIMEOUT(emulatorLog(), QStringList{launchedWith(arguments)}, 15000);
    }

    // "... the three home systems": a pick in "Home Versions" starts that system's emulator.
    void homeVersionStartsItsSystem_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("Orbit 16") << StreetFury << FistsFeetAndFire << "Orbit 16"
                                  << QStringList{"-system", "orbit16"};
        QTest::newRow("Pulsar CD") << StreetFury << FistsFeetAndFire << "Pulsar CD"
                                   << QStringList{"-system", "pulsarcd", "-cd"};
        QTest::newRow("Nova Portable")
            << BladeSaga << CrimsonMoon << "Nova Portable" << QStringList{"-system", "novaportable"};
    }
    void homeVersionStartsItsSystem()
    {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, system);
        QFETCH(QStringList, arguments);
        STEP(startTovra());
        STEP(showGame(category, title));
        ACT(user::pick(m_window->gamesPage().homeVersions(), system));
        QTRY_COMPARE_WITH_TIMEOUT(emulatorLog(), QStringList{launchedWith(arguments)}, 15000);
    }

    // ""Fury vs Saga: Crossover" stands in two categories; a double-click on one of its fighters opens
    // the category whose roster lists that fighter."
    void aCrossoverFighterOpensInTheirOwnCategory_data()
    {
        QTest::addColumn<QString>("fighter");
        QTest::addColumn<QString>("category");
        QTest::newRow("from the category picked") << "Axel Brandt" << StreetFury;
        QTest::newRow("from the other category") << "Sora Tsubaki" << BladeSaga;
    }

    void aCrossoverFighterOpensInTheirOwnCategory()
    {
        QFETCH(QString, fighter);
        QFETCH(QString, category);
        STEP(startTovra());
        STEP(showGame(StreetFury, QStringLiteral("Fury vs Saga: Crossover")));
        QCOMPARE(listEntries(m_window->gamesPage().fighterList()),
                 (QStringList{"Axel Brandt", "Lotus Vey", "Sora Tsubaki"}));

        ACT(user::doubleClickEntry(m_window->gamesPage().fighterList(), fighter));

        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(characters.categoryChoice()->currentText(), category);
        QCOMPARE(user::currentEntry(characters.characterList()), fighter);
    }

    // "Characters: Axel Brandt has all eight outfits and twelve animations ... Some moves belong to
    // every game, others to one."
    void aFighterOpensOnTheCharactersTab()
    {
        STEP(startTovra());
        STEP(showGame(StreetFury, FistsFeetAndFire));
        ACT(user::doubleClickEntry(m_window->gamesPage().fighterList(), QStringLiteral("Axel Brandt")));

        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(characters.categoryChoice()->currentText(), StreetFury);
        // Non-player characters are listed under "(N.P.C.)", not in their category.
        QCOMPARE(listEntries(characters.characterList()),
                 (QStringList{"Axel Brandt", "Lotus Vey", "Mira Solace", "Tank Okoro"}));
        QCOMPARE(user::currentEntry(characters.characterList()), QStringLiteral("Axel Brandt"));
        STEP(showsPicture(characters.namePicture(), QStringLiteral("pics/axelname.gif")));
        QCOMPARE(m_window->audio().lastFile(), inCopy(QStringLiteral("soundfx/axel.mp3")));
        QVERIFY(
            characters.biographyBox()->toPlainText().contains(QLatin1String("Dock worker from Port Halden")));
        QCOMPARE(listEntries(characters.gameList()),
                 (QStringList{"Fury vs Saga: Crossover", "Street Fury", "Street Fury 2 Hyper",
                              FistsFeetAndFire, "Street Fury Turbo"}));

        // Every picture is on offer; "Still" is shown first.
        for (int number = 1; number <= 12; ++number)
            QVERIFY2(characters.option(number)->isEnabled(), qPrintable(characters.option(number)->text()));
        STEP(showsPicture(characters.pictureBox(), QStringLiteral("pics/axel.gif")));
        const struct
        {
            int option;
            const char *picture;
        } pictures[] = {
            {4, "pics/axel1.jpg"},     // Outfit 1
            {12, "pics/axel8.jpg"},    // Outfit 8
            {8, "pics/axelhead.gif"},  // Head Shot
            {2, "pics/axelcomic.jpg"}, // Comic Art
        };
        for (const auto &[option, picture] : pictures) {
            ACT(user::click(characters.option(option)));
            QVERIFY(!characters.animationView()->isVisible());
            STEP(showsPicture(characters.pictureBox(), QString::fromLatin1(picture)));
        }

        // "Anim" plays the first animation; the arrows walk the ring of numbered ones.
        GifView *animation = characters.animationView();
        ACT(user::click(characters.option(1)));
        QVERIFY(animation->isVisible());
        QVERIFY(animation->isPlaying());
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/axel.gif")));
        ACT(user::click(characters.nextButton()));
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/axel1.gif")));
        QCOMPARE(characters.nextNumberLabel()->text(), QStringLiteral("1"));
        ACT(user::click(characters.nextButton()));
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/axel2.gif")));
        ACT(user::click(characters.previousButton()));
        ACT(user::click(characters.previousButton()));
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/axel.gif")));
        ACT(user::click(characters.previousButton()));
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/axel11.gif")));
        QCOMPARE(characters.previousNumberLabel()->text(), QStringLiteral("11"));
        QVERIFY(animation->isVisible());

        // The moves of every game; a move's command, its sound, and its animation on "Show Me".
        QCOMPARE(listEntries(characters.moveList()), (QStringList{"Rising Storm", "Thunder Fist"}));
        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Thunder Fist")));
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("D, DF, F + P"));
        QCOMPARE(m_window->audio().lastFile(), inCopy(QStringLiteral("soundfx/Thunder Fistaxel.mp3")));
        ACT(user::click(characters.showMeButton()));
        QVERIFY(animation->isVisible());
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/Thunder Fistaxel.gif")));

        // A game of his narrows the moves to that game's.
        ACT(user::clickEntry(characters.gameList(), FistsFeetAndFire));
        QCOMPARE(listEntries(characters.moveList()),
                 (QStringList{"Cyclone Heel", "Rising Storm", "Storm Breaker", "Thunder Fist"}));
        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Cyclone Heel")));
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("D, DB, B + K"));
        QVERIFY(!characters.showMeButton()->isVisible());
        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Storm Breaker")));
        QCOMPARE(characters.commandLabel()->text(), QStringLiteral("D, DF, F, D, DF, F + P"));
        ACT(user::click(characters.showMeButton()));
        QCOMPARE(animation->file(), inCopy(QStringLiteral("anims/Storm Breakeraxel.gif")));

        // "Show All" lists the moves of every game again.
        ACT(user::click(characters.showAllBox()));
        QCOMPARE(listEntries(characters.moveList()),
                 (QStringList{"Crossover Rush", "Cyclone Heel", "Hyper Blaze", "Rising Storm",
                              "Storm Breaker", "Thunder Fist"}));
    }

    // "Stages: games with a stage list show their stages", and the play guide reached from the Games tab.
    void stagesAndPlayGuidesOfTheGameShown()
    {
        STEP(startTovra());
        STEP(showGame(StreetFury, FistsFeetAndFire));

        ACT(user::click(m_window->gamesPage().playGuideButton()));
        PlayGuidesPage &guides = m_window->playGuidesPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::PlayGuidesTab);
        QCOMPARE(guides.categoryChoice()->currentText(), StreetFury);
        QCOMPARE(user::currentEntry(guides.gameList()), FistsFeetAndFire);
        QVERIFY(guides.guideBox()->toPlainText().contains(QLatin1String("Storm Breaker needs a full meter")));
        STEP(showsPicture(guides.inGameScreen(), QStringLiteral("screens/ingame/sfury2.jpg")));

        // Another guide of the category, by a click in the tab's own list.
        ACT(user::clickEntry(guides.gameList(), QStringLiteral("Street Fury")));
        STEP(showsPicture(guides.inGameScreen(), QStringLiteral("screens/ingame/sfury.gif")));
        QVERIFY(
            !guides.guideBox()->toPlainText().contains(QLatin1String("Storm Breaker needs a full meter")));

        STEP(openPage("Command9")); // "Stages"
        StagesPage &stages = m_window->stagesPage();
        QCOMPARE(stages.categoryChoice()->currentText(), StreetFury);
        ACT(user::clickEntry(stages.gameList(), FistsFeetAndFire));
        QCOMPARE(listEntries(stages.stageList()),
                 (QStringList{"Boss Gravel", "Harbor Docks", "Night Market", "Steel Mill"}));
        ACT(user::clickEntry(stages.stageList(), QStringLiteral("Night Market")));
        STEP(showsPicture(stages.stagePicture(), QStringLiteral("screens/stages/sfury2market.jpg")));
        QCOMPARE(m_window->audio().lastFile(), inCopy(QStringLiteral("soundfx/sfury2market.mp3")));
        ACT(user::clickEntry(stages.stageList(), QStringLiteral("Steel Mill")));
        STEP(showsPicture(stages.stagePicture(), QStringLiteral("screens/stages/sfury2mill.gif")));

        // A stage named after a non-player character opens no character: the category's list shows.
        ACT(user::doubleClickEntry(stages.stageList(), QStringLiteral("Boss Gravel")));
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        QVERIFY(user::selectedEntries(m_window->charactersPage().characterList()).isEmpty());
    }

    // "Blade Saga Zero and Star Clash Gaiden list their fighters' home stages instead. Nova Ryder
    // (Omega) shares Nova Ryder's home stage." A fighter double-clicked there opens on the Characters tab.
    void fightersStandForTheirHomeStages_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("fighters");
        QTest::addColumn<QString>("fighter");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("namePicture");
        QTest::newRow("Blade Saga Zero")
            << BladeSaga << "Blade Saga Zero" << QStringList{"Isolde Marr", "Sora Tsubaki"} << "Sora Tsubaki"
            << "screens/stages/bsagazsora.gif"
            << "pics/soraname.gif";
        QTest::newRow("Star Clash Gaiden")
            << StarClash << "Star Clash Gaiden"
            << QStringList{"Bolt-9", "Emperor Xal", "Gorath", "Nova Ryder", "Nova Ryder (Omega)"}
            << "Nova Ryder (Omega)"
            << "screens/stages/sclashgnova.gif"
            << "pics/novaoname.gif";
    }
    void fightersStandForTheirHomeStages()
    {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QStringList, fighters);
        QFETCH(QString, fighter);
        QFETCH(QString, stage);
        QFETCH(QString, namePicture);
        STEP(startTovra());
        STEP(openPage("Command9")); // "Stages"
        StagesPage &stages = m_window->stagesPage();
        ACT(user::pickWithKeys(stages.categoryChoice(), category));
        ACT(user::clickEntry(stages.gameList(), title));
        QCOMPARE(listEntries(stages.stageList()), fighters);
        ACT(user::clickEntry(stages.stageList(), fighter));
        STEP(showsPicture(stages.stagePicture(), stage));

        ACT(user::doubleClickEntry(stages.stageList(), fighter));
        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        QCOMPARE(characters.categoryChoice()->currentText(), category);
        QCOMPARE(user::currentEntry(characters.characterList()), fighter);
        STEP(showsPicture(characters.namePicture(), namePicture));
    }

    // The Flash Player tab plays the movies of the flash folder.
    void aFlashMoviePlays()
    {
        STEP(startTovra());
        STEP(openPage("Command11")); // "Flash Player"
        FlashPage &flash = m_window->flashPage();
        QCOMPARE(listEntries(flash.fileList()),
                 (QStringList{"bounce.swf", "intro.swf", "spinning star.swf"}));
        auto *play = control<QPushButton>("Command17");
        QVERIFY(!play->isEnabled());
        ACT(user::clickEntry(flash.fileList(), QStringLiteral("bounce.swf")));
        ACT(user::click(play));

        FileViewer *movie = flash.movieArea();
        QVERIFY(movie->isVisible());
        QVERIFY(movie->isShowingMovie());
        QCOMPARE(movie->currentFile(), inCopy(QStringLiteral("flash/bounce.swf")));
        QVERIFY(movie->flashView());
        QCOMPARE(movie->flashView()->movie(), inCopy(QStringLiteral("flash/bounce.swf")));
        if (!QFile::exists(FlashView::playerFolder() + QStringLiteral("/ruffle.js")))
            QSKIP("the Flash player is not installed (npm ci, then build)");
        QTRY_VERIFY_WITH_TIMEOUT(movie->flashView()->isPageReady(), 60000);
        // The ball bounces over the movie's dark blue background.
        QTRY_VERIFY_WITH_TIMEOUT(mostlyShows(movie, QColor(0x10, 0x30, 0x60)), 60000);

        ACT(user::click(control<QPushButton>("Command18"))); // "Stop"
        QVERIFY(!movie->isVisible());
    }

    // The web engine lives only while a movie is shown: the intro left, the Flash Player tab left or
    // its movie stopped, the engine's helper processes end; the next movie starts them again.
    void theWebEngineEndsWhenNoMovieIsShown()
    {
        STEP(startTovra());
        if (!QFile::exists(FlashView::playerFolder() + QStringLiteral("/ruffle.js")))
            QSKIP("the Flash player is not installed (npm ci, then build)");
        // The test program is tovra's process here: the helpers are the processes it started.
        const auto helpers = [] {
            return processTree::descendantsRunning(getpid(), QStringLiteral("QtWebEngineProcess")).size();
        };
        constexpr int engineStart = 60000;
        constexpr int helpersEnd = 20000;

        // The demo's intro plays on the home page.
        FileViewer *intro = m_window->homePage().introViewer();
        QVERIFY(intro->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(intro->flashView() && intro->flashView()->isPageReady(), engineStart);
        QTRY_VERIFY_WITH_TIMEOUT(helpers() > 0, engineStart);

        // "Flash Player" hides the intro, and a movie is played there.
        STEP(openPage("Command11"));
        QVERIFY(!intro->isVisible());
        QVERIFY(!intro->flashView()->hasWebView());
        FlashPage &flash = m_window->flashPage();
        FileViewer *movie = flash.movieArea();
        ACT(user::clickEntry(flash.fileList(), QStringLiteral("bounce.swf")));
        ACT(user::click(control<QPushButton>("Command17"))); // "Play"
        QTRY_VERIFY_WITH_TIMEOUT(movie->flashView() && movie->flashView()->isPageReady(), engineStart);
        QTRY_VERIFY_WITH_TIMEOUT(mostlyShows(movie, QColor(0x10, 0x30, 0x60)), engineStart);
        QVERIFY(helpers() > 0);

        // Another page: the movie stops and the helpers end.
        STEP(openPage("Command14")); // "Games"
        QVERIFY(!movie->isVisible());
        QVERIFY(!movie->flashView()->hasWebView());
        QTRY_COMPARE_WITH_TIMEOUT(helpers(), 0, helpersEnd);
        // What stays in tovra's own process once the engine has gone, for the log; the memory
        // benchmark judges it.
        QTest::qWait(3500);
        qInfo("tovra's own process with the web engine's helpers ended: %lld kB proportional, %lld kB "
              "anonymous",
              processTree::pssKilobytes(getpid()), processTree::anonymousKilobytes(getpid()));

        // Back again: the next movie starts the engine again, and Stop ends it.
        STEP(openPage("Command11"));
        QVERIFY(!movie->isVisible());
        ACT(user::clickEntry(flash.fileList(), QStringLiteral("bounce.swf")));
        ACT(user::click(control<QPushButton>("Command17")));
        QTRY_VERIFY_WITH_TIMEOUT(movie->flashView()->isPageReady(), engineStart);
        QTRY_VERIFY_WITH_TIMEOUT(mostlyShows(movie, QColor(0x10, 0x30, 0x60)), engineStart);
        QVERIFY(helpers() > 0);
        ACT(user::click(control<QPushButton>("Command18"))); // "Stop"
        QTRY_COMPARE_WITH_TIMEOUT(helpers(), 0, helpersEnd);
    }

    // "ROM folders: ... On the Emu Setup tab, "Add Dir" that folder, choose "Split" or "Merged" and
    // press "Search"; the category "Available" then lists what was found."
    void romSearchListsTheGamesFound_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("games");
        // Split: every game with a rom file of its own name; one filed in two categories is one game,
        // listed once.
        QTest::newRow("Split") << "Option14"
                               << QStringList{"Blade Saga",
                                              CrimsonMoon,
                                              "Fury vs Saga: Crossover",
                                              "Star Clash",
                                              "Star Clash (Location Test)",
                                              "Star Clash Overdrive",
                                              "Street Fury",
                                              "Street Fury 2 Hyper",
                                              FistsFeetAndFire};
        // Merged: every game whose parent's rom file is there, clones too.
        QTest::newRow("Merged") << "Option13"
                                << QStringList{"Blade Saga",
                                               "Blade Saga (Rev. B)",
                                               CrimsonMoon,
                                               "Fury vs Saga: Crossover",
                                               "Star Clash",
                                               "Star Clash (Location Test)",
                                               "Star Clash Overdrive",
                                               "Street Fury",
                                               "Street Fury 2 Hyper",
                                               FistsFeetAndFire,
                                               "Street Fury Turbo"};
    }
    void romSearchListsTheGamesFound()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, games);
        STEP(startTovra());
        STEP(openPage("Command12")); // "Emu Setup"
        auto *folders = control<QTreeView>("Dir2");
        QVERIFY(folders);
        auto *model = qobject_cast<QFileSystemModel *>(folders->model());
        QVERIFY(model);
        // The folder list opens on the application folder; its roms folder is one click away once listed.
        const QString romFolder = inCopy(QStringLiteral("roms"));
        QTRY_VERIFY(folders->visualRect(model->index(romFolder)).isValid());
        const QModelIndex roms = model->index(romFolder);
        ACT(user::clickIndex(folders, roms));
        ACT(user::click(control<QPushButton>("Command19"))); // "Add Dir"
        QListWidget *romDirs = m_window->emuSetupPage().romDirList();
        QCOMPARE(listEntries(romDirs), QStringList{QDir::toNativeSeparators(inCopy(QStringLiteral("roms")))});

        ACT(user::click(control<QRadioButton>(layout.toLatin1().constData())));
        ACT(user::click(control<QPushButton>("Command21"))); // "Search"
        // The search runs on while the window answers; Search takes clicks again once it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>("Command21")->isEnabled(), 20000);
        QVERIFY2(control<QLabel>("Label57")->text().startsWith(QLatin1String("Done: ")),
                 qPrintable(control<QLabel>("Label57")->text()));
        QVERIFY(control<QLabel>("Label57")->text().endsWith(QLatin1String(" games found")));

        STEP(openPage("Command14")); // "Games"
        GamesPage &page = m_window->gamesPage();
        ACT(user::pick(page.categoryChoice(), QStringLiteral("Available")));
        QCOMPARE(listEntries(page.gameList()), games);
        ACT(user::clickEntry(page.gameList(), QStringLiteral("Star Clash Overdrive")));
        QCOMPARE(page.romNameBox()->text(), QStringLiteral("sclashod"));
    }

    // "Skins: "Neon Night" hides the logo and replaces some pages and buttons ... Restart tovra after
    // applying a skin." Last: the Exit button ends the application's event loop.
    void aSkinAppliedShowsAfterARestart()
    {
        STEP(startTovra());
        HomePage &home = m_window->homePage();
        QVERIFY(home.logo()->isVisible());
        QCOMPARE(home.logo()->pixmap().size(), home.logo()->size());
        QVERIFY(home.introViewer()->isVisible());
        QCOMPARE(home.introViewer()->currentFile(), inCopy(QStringLiteral("flash/intro.swf")));

        STEP(openPage("Command12")); // "Emu Setup"
        SkinPanel *skins = m_window->emuSetupPage().skinPanel();
        QCOMPARE(listEntries(skins->skinList()), (QStringList{"(Default)", "Neon Night", "Steel Dojo"}));
        QVERIFY(!skins->colourChoice()->isEnabled());
        ACT(user::clickEntry(skins->skinList(), QStringLiteral("Neon Night")));
        ACT(user::pick(skins->colourChoice(), QStringLiteral("Red")));

        // Apply confirms with a message box; the person reads it and presses OK.
        QStringList messages;
        QString unanswered;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&messages, &unanswered] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            messages << box->text();
            if (const user::Outcome pressed = user::click(box->button(QMessageBox::Ok)); !pressed) {
                unanswered = pressed.why;
                box->done(QMessageBox::Ok); // set-up: a box that takes no click must not hang the test
            }
        });
        answerer.start(20);
        ACT(user::click(skins->applyButton()));
        answerer.stop();
        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));
        QCOMPARE(messages, QStringList{"For best results Please Restart TOVRA"});

        ACT(user::click(control<QPushButton>("Command1"))); // "Exit"
        QVERIFY(!m_window->isVisible());
        m_window.reset();

        STEP(startTovra());
        HomePage &skinned = m_window->homePage();
        QVERIFY(!skinned.logo()->isVisible());
        QVERIFY(!skinned.introViewer()->isVisible());
        QCOMPARE(m_window->audio().lastFile(), inCopy(QStringLiteral("soundfx/intro.mp3")));
        STEP(showsPicture(skinned.background(), QStringLiteral("skins/Neon Night/tovra.gif")));
        auto *gamesButton = control<QPushButton>("Command14");
        QVERIFY(gamesButton->text().isEmpty());
        QVERIFY(!gamesButton->icon().isNull());
        STEP(openPage("Command14"));
        STEP(showsPicture(control<QLabel>("Image10"), QStringLiteral("skins/Neon Night/games.gif")));
        auto *caption = control<QLabel>("Label2"); // "Game List:"
        QCOMPARE(caption->palette().color(caption->foregroundRole()), QColor(255, 0, 0));
        // What Neon Night leaves alone keeps the program's own look.
        QCOMPARE(control<QPushButton>("Command12")->text(), QStringLiteral("Emu Setup"));
    }
};

QTEST_MAIN(DemoWalkthrough)
#include "tst_demo_walkthrough.moc"
