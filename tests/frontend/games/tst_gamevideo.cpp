#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "GamesCatalogue.h"
#include "GamesHub.h"
#include "LogCapture.h"
#include "UserInput.h"
#include "VideoFixtures.h"
#include "VideoView.h"
#include "prefs/PreferencesDialog.h"

#include "../../walkthrough/DemoCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace videoFixtures;

namespace {

const QColor VideoBlue(0x33, 0x66, 0xcc);
// CatalogueFixture draws every picture in this colour.
const QColor PictureColour(Qt::darkCyan);
// Starting mpv, opening a file and decoding its first frame, on a machine shared with other work.
constexpr int FrameTimeout = 20000;

} // namespace

// A game's video in the in-game picture's place, as a person sees it on the Games tab.
class TestGameVideo : public QObject
{
    Q_OBJECT

private:
    BlueVideo m_blueVideo;

    // "Storm" has a video of its own, its clone "Storm Turbo" plays the parent's, "Quake" has none,
    // "Cracked" has a real video cut in half and "Notes" a text file named .mp4. Every game has its
    // in-game picture and a real sound.
    void writeCatalogue(const CatalogueFixture &app) const
    {
        gamesCatalogue::writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade"),
                          CatalogueFixture::game("Quake", "quake", "quake", "Arcade"),
                          CatalogueFixture::game("Cracked", "cracked", "cracked", "Arcade"),
                          CatalogueFixture::game("Notes", "notes", "notes", "Arcade")});
        for (const char *rom : {"storm", "stormt", "quake", "cracked", "notes"}) {
            app.writePicture(QStringLiteral("screens/ingame/%1.jpg").arg(QLatin1String(rom)), 40);
            app.writeSound(QStringLiteral("soundfx/%1.mp3").arg(QLatin1String(rom)));
        }
        QDir().mkpath(app.path(QStringLiteral("Videos")));
        // The folder and the file are spelled in other cases than the look-up's.
        QVERIFY(QFile::copy(m_blueVideo.path(), app.path(QStringLiteral("Videos/STORM.mp4"))));
        QVERIFY(firstHalfOf(m_blueVideo.path(), app.path(QStringLiteral("Videos/cracked.mp4"))).isEmpty());
        app.write(QStringLiteral("Videos/notes.mp4"), QStringLiteral("Notes for the video to come.\n"));
    }

    static VideoView *video(GamesHub &hub) { return hub.page().inGameVideo(); }
    static QLabel *inGamePicture(GamesHub &hub) { return hub.page().inGameScreen(); }

    // Starts the window on the Games tab and shows "Storm" until its video has drawn a frame.
    static user::Outcome showStormPlaying(GamesHub &hub)
    {
        if (user::Outcome ok = hub.openGamesTab(); !ok)
            return ok;
        if (user::Outcome ok = hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")); !ok)
            return ok;
        if (!QTest::qWaitFor([&hub] { return video(hub)->hasFrame(); }, FrameTimeout))
            return {false, QStringLiteral("the video of \"Storm\" drew no frame")};
        return {};
    }

    static QStringList videoLog(const LogCapture &log)
    {
        return log.messages("tovra.games", QtWarningMsg).filter(QStringLiteral("video"));
    }

    // Chooses the video preference in the Preferences dialog, opened from the navigation bar's
    // context menu and closed with OK.
    static user::Outcome chooseVideoSnaps(MainWindow &hub, const QString &entry)
    {
        if (user::Outcome ok = user::rightClick(hub.findChild<QWidget *>(QStringLiteral("Frame5"))); !ok)
            return ok;
        auto *menu = hub.findChild<QMenu *>(QStringLiteral("NavigationMenu"));
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return {false, QStringLiteral("the navigation bar's menu did not open")};
        if (user::Outcome ok = user::clickMenuEntry(menu, QStringLiteral("Preferences\u2026")); !ok)
            return ok;
        PreferencesDialog *dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (dialog = hub.findChild<PreferencesDialog *>()) && dialog->isVisible(); }))
            return {false, QStringLiteral("the Preferences dialog did not open")};
        if (user::Outcome ok =
                user::pick(dialog->findChild<QComboBox *>(QStringLiteral("VideoSnaps")), entry);
            !ok)
            return ok;
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("Buttons"));
        if (user::Outcome ok = user::click(buttons->button(QDialogButtonBox::Ok)); !ok)
            return ok;
        if (!QTest::qWaitFor([&] { return !hub.findChild<PreferencesDialog *>(); }))
            return {false, QStringLiteral("the Preferences dialog did not close")};
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // set-up: these tests are about pictures, not sound output; the machine may have no sound server.
        qputenv("TOVRA_AUDIO_OUTPUT", "null");
        const QString error = m_blueVideo.make();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void theVideoPlaysInThePicturesPlace()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        QSignalSpy first(video(hub), &VideoView::firstFrameReady);

        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")));
        // The picture is there from the click on, and stays until the video's first frame.
        QCOMPARE(inGamePicture(hub)->pixmap().width(), 40);
        QVERIFY(video(hub)->isPlaying());
        QCOMPARE(QFileInfo(video(hub)->file()).fileName(), QStringLiteral("STORM.mp4"));
        QVERIFY(video(hub)->isMuted());
        QTRY_COMPARE_WITH_TIMEOUT(first.count(), 1, FrameTimeout);
        QVERIFY2(looksLike(colourAtCentre(inGamePicture(hub)), VideoBlue),
                 qPrintable(colourAtCentre(inGamePicture(hub)).name()));
        // Frames keep coming, past the end of the two-second file.
        QTRY_VERIFY_WITH_TIMEOUT(video(hub)->framesShown() > 70, FrameTimeout);
        // Muted by default: the game's own sound plays as it always did.
        QVERIFY(hub.audio().lastFile().endsWith(QLatin1String("storm.mp3")));

        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Quake")));
        QTRY_VERIFY(!video(hub)->isPlaying());
        QVERIFY(!video(hub)->hasFrame());
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));
        const int shown = video(hub)->framesShown();
        QTest::qWait(300);
        QCOMPARE(video(hub)->framesShown(), shown);

        // A clone without a video of its own plays its parent's.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm Turbo")));
        QTRY_VERIFY(video(hub)->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(video(hub)->hasFrame(), FrameTimeout);
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), VideoBlue));
    }

    void theVideoStopsWhileTheGamesTabIsLeft()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showStormPlaying(hub));

        ACT(user::click(hub.navigation("Command13"))); // "Characters"
        QVERIFY(!video(hub)->isPlaying());
        int shown = video(hub)->framesShown();
        QTest::qWait(300);
        QCOMPARE(video(hub)->framesShown(), shown);
        ACT(user::click(hub.navigation("Command9"))); // "Stages"
        QVERIFY(!video(hub)->isPlaying());

        // Back on the Games tab the game is shown again, its video from the start.
        QSignalSpy first(video(hub), &VideoView::firstFrameReady);
        ACT(user::click(hub.navigation("Command14")));
        QVERIFY(video(hub)->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(first.count(), 1, FrameTimeout);
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), VideoBlue));

        ACT(user::minimiseWindow(&hub));
        QVERIFY(!video(hub)->isPlaying());
        shown = video(hub)->framesShown();
        QTest::qWait(300);
        QCOMPARE(video(hub)->framesShown(), shown);
        ACT(user::restoreWindow(&hub));
        QVERIFY(video(hub)->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(first.count(), 2, FrameTimeout);
    }

    void aBrokenVideoLeavesThePicture_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("real video cut in half") << "Cracked"
                                                << "cracked.mp4";
        QTest::newRow("text named .mp4") << "Notes"
                                         << "notes.mp4";
    }

    void aBrokenVideoLeavesThePicture()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        LogCapture log;
        ACT(hub.openGamesTab());
        QSignalSpy failed(video(hub), &VideoView::failed);

        ACT(hub.showGame(QStringLiteral("Fighters"), title));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, FrameTimeout);
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));
        QCOMPARE(videoLog(log).size(), 1);
        QVERIFY2(videoLog(log).constFirst().contains(file), qPrintable(videoLog(log).constFirst()));
        QVERIFY(!user::messageBoxShown());

        // Neither waiting nor leaving the tab and coming back tries it again or says it again.
        QTest::qWait(500);
        ACT(user::click(hub.navigation("Command13")));
        ACT(user::click(hub.navigation("Command14")));
        QTest::qWait(500);
        QCOMPARE(videoLog(log).size(), 1);
        QVERIFY(!video(hub)->hasFrame());
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));
        QVERIFY(!user::messageBoxShown());

        // A good video after it plays.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        QTRY_VERIFY_WITH_TIMEOUT(video(hub)->hasFrame(), FrameTimeout);
        QCOMPARE(videoLog(log).size(), 1);
    }

    void eachPreference_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("muted");
        QTest::newRow("off") << "off" << QByteArray("\"video\",\"off\"") << false << true;
        QTest::newRow("muted") << "muted" << QByteArray("\"video\",\"muted\"") << true << true;
        QTest::newRow("with sound") << "with sound" << QByteArray("\"video\",\"sound\"") << true << false;
    }

    void eachPreference()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, stored);
        QFETCH(bool, plays);
        QFETCH(bool, muted);
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(chooseVideoSnaps(hub, entry));
        QVERIFY(app.read(QStringLiteral("cfg/display.txt")).contains(stored));

        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")));
        QCOMPARE(video(hub)->isPlaying(), plays);
        if (plays) {
            QCOMPARE(video(hub)->isMuted(), muted);
            QTRY_VERIFY_WITH_TIMEOUT(video(hub)->hasFrame(), FrameTimeout);
            QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), VideoBlue));
        } else {
            QVERIFY(video(hub)->file().isEmpty());
            QTest::qWait(300);
            QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));
        }
        // The video's sound stands in for the game's: that is not also played.
        if (!muted) {
            QVERIFY(hub.audio().lastFile().isEmpty());
            QVERIFY(!hub.audio().isPlaying());
        } else {
            QVERIFY(hub.audio().lastFile().endsWith(QLatin1String("storm.mp3")));
        }

        // A game without a video plays its own sound in every mode.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Quake")));
        QTRY_VERIFY(hub.audio().lastFile().endsWith(QLatin1String("quake.mp3")));
        QTRY_VERIFY(!video(hub)->isPlaying());
    }

    void aChangedPreferenceTakesEffectAtOnce()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(showStormPlaying(hub));

        ACT(chooseVideoSnaps(hub, QStringLiteral("off")));
        QVERIFY(!video(hub)->isPlaying());
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));

        ACT(chooseVideoSnaps(hub, QStringLiteral("with sound")));
        QVERIFY(video(hub)->isPlaying());
        QVERIFY(!video(hub)->isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(video(hub)->hasFrame(), FrameTimeout);

        ACT(chooseVideoSnaps(hub, QStringLiteral("muted")));
        QVERIFY(video(hub)->isMuted());
        QVERIFY(video(hub)->hasFrame());
    }

    // Starting the game stops its sound, and the video's with it; the picture goes on moving.
    void aLaunchSilencesTheVideo()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        if (!gamesCatalogue::installDemoEmulator(app))
            QSKIP("the demo emulator has not been built");
        // set-up: this catalogue lists other emulators for its type, so the game names the demo's.
        app.write(catalogue::perGameSettingsPath(QStringLiteral("storm")),
                  QString::fromUtf8(catalogue::formatRecord(
                      {QStringLiteral("emulators\\demoemu\\"), QStringLiteral("demoemu"), QString()})));
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(chooseVideoSnaps(w, QStringLiteral("with sound")));
        ACT(gamesCatalogue::showGame(w, QStringLiteral("Fighters"), QStringLiteral("Storm")));
        VideoView *view = w.gamesPage().inGameVideo();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFrame(), FrameTimeout);
        QVERIFY(!view->isMuted());

        ACT(user::click(w.gamesPage().launchButton()));
        const QString emulators = gamesCatalogue::emulatorFolder(app);
        QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulators).size(), 1, 10000);
        QVERIFY(view->isMuted());
        QVERIFY(view->isPlaying());
        const int frames = view->framesShown();
        QTRY_VERIFY_WITH_TIMEOUT(view->framesShown() > frames, FrameTimeout);
        QVERIFY(demoCopy::endEmulators(emulators));
    }

    // With sound, a video that cannot be played gives the game's own sound after all.
    void aBrokenVideoWithSoundGivesTheGamesSound()
    {
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(chooseVideoSnaps(hub, QStringLiteral("with sound")));
        QSignalSpy failed(video(hub), &VideoView::failed);
        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Notes")));
        QVERIFY(hub.audio().lastFile().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, FrameTimeout);
        QVERIFY(hub.audio().lastFile().endsWith(QLatin1String("notes.mp3")));
    }
};

QTEST_MAIN(TestGameVideo)
#include "tst_gamevideo.moc"
