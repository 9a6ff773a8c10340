/*
 * Tests the pictures window of the Games tab: when it is created, how it lays out on resize, which
 * buttons are enabled for the game shown, what the viewer opens, and how closing hides or destroys
 * it. Each test writes a small catalogue on disk, builds a GamesHub over it and drives it through
 * user:: actions wrapped in ACT, which fails the test when an action's outcome is false. Results
 * are read back through the page's accessors, and picturesIfCreated stays null until a game has
 * been shown.
 */
#include "CatalogueFixture.h"
#include "FileViewer.h"
#include "GamesHub.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "games/GamePicsWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

class TestGamePics : public QObject
{
    Q_OBJECT

private:
    // One category, Fighters, with two games. Only Storm gets a picture, a flyer, so Storm has an
    // enabled Flyer button and Calm has none enabled.
    static void writeCatalogue(const CatalogueFixture &app)
    {
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Calm", "calm", "calm", "Arcade")});
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QDir().mkpath(app.path(QStringLiteral("screens/flyers")));
        image.save(app.path(QStringLiteral("screens/flyers/storm.png")));
    }

    // Starts the window and shows the game from the Games tab; the pictures window then exists.
    static user::Outcome showGame(GamesHub &hub, const QString &title)
    {
        // Stops at the first failed step and returns its outcome, so ACT reports where showing the
        // game went wrong.
        if (user::Outcome ok = hub.openGamesTab(); !ok)
            return ok;
        return hub.showGame(QStringLiteral("Fighters"), title);
    }

private Q_SLOTS:
    void createdAsDesigned()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        // Building the hub does not create the window; only showing a game does.
        QVERIFY(!hub.page().picturesIfCreated());
        ACT(showGame(hub, QStringLiteral("Calm")));
        GamePicsWindow *pics = hub.page().picturesIfCreated();
        QVERIFY(pics);

        QCOMPARE(pics->windowTitle(), QStringLiteral("Pics"));
        QVERIFY(pics->isWindow());
        QCOMPARE(pics->windowModality(), Qt::NonModal);
        // The window and its viewer start hidden, and only the More Pics button shows them.
        QVERIFY(pics->isHidden());
        QVERIFY(pics->viewer()->isHidden());
        const QStringList captions{"Cabinet", "Control Pnl", "Flyer", "Marquee"};
        // Captions follow the order of Kind. Every button is disabled because Calm has no
        // pictures, and all of them sit on one row at y = 320 (4800 / 15).
        for (int k = 0; k < GamePicsWindow::KindCount; ++k) {
            QPushButton *button = pics->button(GamePicsWindow::Kind(k));
            QCOMPARE(button->text(), captions.at(k));
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->y(), 4800 / 15);
        }
        QCOMPARE(pics->viewer()->width(), 7095 / 15);
    }

    void resizingMovesButtonsAndViewerEdge()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Storm")));
        ACT(user::click(hub.page().morePicsButton()));
        GamePicsWindow &pics = *hub.page().picturesIfCreated();
        // Waits until the window is really on screen so the resize below acts on a laid-out
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&pics));
        QPushButton *cabinet = pics.button(GamePicsWindow::Cabinet);
        const int buttonTop = cabinet->y();
        const QRect viewer = pics.viewer()->geometry();

        ACT(user::resizeWindow(&pics, QSize(pics.width() + 20, pics.height() + 600 / 15)));
        // QTRY polls because the new layout may only be applied after the resize event is handled.
        QTRY_COMPARE(cabinet->y(), buttonTop + 40);

        // The viewer keeps its top-left corner and grows by the full change: 20 wider and 40
        // taller.
        QCOMPARE(pics.viewer()->geometry(), viewer.adjusted(0, 0, 20, 40));
        // The buttons move down by exactly as much as the viewer's bottom edge, so the gap between
        // them stays the same.
        QCOMPARE(cabinet->y() - pics.viewer()->geometry().bottom(), buttonTop - viewer.bottom());
        for (int k = 1; k < GamePicsWindow::KindCount; ++k)
            QCOMPARE(pics.button(GamePicsWindow::Kind(k))->y(), cabinet->y());

        // A window too small for the rule keeps every size at zero or more.
        ACT(user::resizeWindow(&pics, QSize(50, 30)));
        // At 50×30 the layout would give a negative height, so the expected result is a height
        // clamped to 0.
        QTRY_COMPARE(pics.viewer()->height(), 0);
        QVERIFY(cabinet->y() >= 0);
    }

    void buttonOpensThePictureOfTheGameShown()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Storm")));
        ACT(user::click(hub.page().morePicsButton()));
        GamePicsWindow *pics = hub.page().picturesIfCreated();
        // Enabled because screens/flyers/storm.png exists for Storm's rom name.
        QVERIFY(pics->button(GamePicsWindow::Flyer)->isEnabled());

        ACT(user::click(pics->button(GamePicsWindow::Flyer)));

        QVERIFY(!pics->viewer()->isHidden());
        // Compares canonical paths so two spellings of the same file still count as equal.
        QCOMPARE(QFileInfo(pics->viewer()->currentFile()).canonicalFilePath(),
                 QFileInfo(app.path(QStringLiteral("screens/flyers/storm.png"))).canonicalFilePath());
        QVERIFY(pics->viewer()->isShowingPicture());

        // The viewer keeps the picture when another game is shown.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Calm")));
        // The buttons follow the newly shown game, Calm, which has no flyer, while the open
        // picture stays put.
        QTRY_VERIFY(!pics->button(GamePicsWindow::Flyer)->isEnabled());
        QVERIFY(pics->viewer()->currentFile().endsWith(QLatin1String("storm.png")));
    }

    // Every format the viewer shows counts, is offered and opens; of two for one game the look-up's
    // first, PNG, is the one.
    void picturesInEveryFormatTheViewerShows_data()
    {
        QTest::addColumn<QStringList>("files"); // below screens/
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("shown");

        // The caption counts the kinds that have a picture, not the files: one JPG gives "1 More
        // Pic".
        QTest::newRow("a JPG marquee") << QStringList{"marquees/calm.jpg"} << "1 More Pic"
                                       << int(GamePicsWindow::Marquee) << "marquees/calm.jpg";
        QTest::newRow("a GIF flyer") << QStringList{"flyers/calm.gif"} << "1 More Pic"
                                     << int(GamePicsWindow::Flyer) << "flyers/calm.gif";
        // Two kinds give "2 More Pics". The upper-case CALM.JPG is still found for the rom name
        // calm, and it is the file opened.
        QTest::newRow("JPG cabinet and panel")
            << QStringList{"cabinets/calm.jpg", "cpanels/CALM.JPG"} << "2 More Pics"
            << int(GamePicsWindow::ControlPanel) << "cpanels/CALM.JPG";
        // Two files of the same kind count once, and the PNG is opened rather than the JPG.
        QTest::newRow("PNG before JPG")
            << QStringList{"marquees/calm.jpg", "marquees/calm.png"} << "1 More Pic"
            << int(GamePicsWindow::Marquee) << "marquees/calm.png";
    }

    void picturesInEveryFormatTheViewerShows()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, caption);
        QFETCH(int, button);
        QFETCH(QString, shown);
        CatalogueFixture app;
        writeCatalogue(app);
        for (const QString &file : files)
            app.writePicture(QStringLiteral("screens/") + file, 16);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Calm")));
        QCOMPARE(hub.page().morePicsButton()->text(), caption);
        ACT(user::click(hub.page().morePicsButton()));
        GamePicsWindow *pics = hub.page().picturesIfCreated();

        ACT(user::click(pics->button(GamePicsWindow::Kind(button))));

        QCOMPARE(QFileInfo(pics->viewer()->currentFile()).canonicalFilePath(),
                 QFileInfo(app.path(QStringLiteral("screens/") + shown)).canonicalFilePath());
        QVERIFY(pics->viewer()->isShowingPicture());
    }

    void buttonUsesTheRomNameAsTypedAndDoesNotTestTheFile()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Storm")));
        QLineEdit *romName = hub.page().romNameBox();
        ACT(user::focusOn(romName));
        // Select-all then Delete empties the rom name box, so only the typed text remains.
        ACT(user::press(&hub, Qt::Key_A, Qt::ControlModifier));
        ACT(user::press(&hub, Qt::Key_Delete));
        ACT(user::type(romName, QStringLiteral("gone")));
        QCOMPARE(romName->text(), QStringLiteral("gone"));
        ACT(user::click(hub.page().morePicsButton()));
        GamePicsWindow *pics = hub.page().picturesIfCreated();

        ACT(user::click(pics->button(GamePicsWindow::Flyer)));

        // The path is built from the typed rom name even though no such file exists. The viewer
        // holds that path but shows no picture.
        QVERIFY(pics->viewer()->currentFile().endsWith(QLatin1String("flyers/gone.png")));
        QVERIFY(!pics->viewer()->isShowingPicture());
    }

    void closeHidesAndMorePicsShowsItAgainAsItWas()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Storm")));
        QPushButton *morePics = hub.page().morePicsButton();
        // Already created, but still hidden, by the time the game is shown.
        GamePicsWindow *pics = hub.page().picturesIfCreated();

        ACT(user::click(morePics));
        QVERIFY(pics->isVisible());
        ACT(user::closeWindow(pics));
        QVERIFY(pics->isHidden());
        // Closing only hides the window: the page keeps the same object.
        QCOMPARE(hub.page().picturesIfCreated(), pics);

        ACT(user::click(morePics));
        QVERIFY(pics->isVisible());
        // Shown again as it was left: Storm's flyer is enabled and its cabinet is not.
        QVERIFY(pics->button(GamePicsWindow::Flyer)->isEnabled());
        QVERIFY(!pics->button(GamePicsWindow::Cabinet)->isEnabled());
        // Pressing it while the window is open changes nothing but its place in front.
        ACT(user::click(morePics));
        QVERIFY(pics->isVisible());
    }

    void closingTheMainWindowDestroysIt()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showGame(hub, QStringLiteral("Storm")));
        ACT(user::click(hub.page().morePicsButton()));
        // QPointer turns null when the QObject it points to is destroyed, which is what the check
        // at the end relies on.
        QPointer<GamePicsWindow> pics = hub.page().picturesIfCreated();
        QVERIFY(pics && pics->isVisible());

        ACT(user::closeWindow(&hub));

        QVERIFY(pics.isNull());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestGamePics)
#include "tst_gamepics.moc"
