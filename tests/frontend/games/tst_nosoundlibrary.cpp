#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "GamesCatalogue.h"
#include "GamesHub.h"
#include "LogCapture.h"
#include "UserInput.h"
#include "VideoFixtures.h"
#include "VideoView.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

using namespace videoFixtures;

namespace {

// CatalogueFixture draws every picture in this colour.
const QColor PictureColour(Qt::darkCyan);

} // namespace

// A machine without libmpv: tovra starts and runs as on one without a sound device. Games with a
// sound and a video show their pictures, nothing is heard or played, the log says why once, and no
// message stops the person using the window.
class TestNoSoundLibrary : public QObject
{
    Q_OBJECT

private:
    BlueVideo m_blueVideo;

    // "Storm" has a video and a sound, "Quake" a sound only.
    void writeCatalogue(const CatalogueFixture &app) const
    {
        gamesCatalogue::writeCatalogue(app);
        app.writeRecords(QStringLiteral("data/Fighters.txt"),
                         {CatalogueFixture::game("Storm", "storm", "storm", "Arcade"),
                          CatalogueFixture::game("Quake", "quake", "quake", "Arcade")});
        for (const char *rom : {"storm", "quake"}) {
            app.writePicture(QStringLiteral("screens/ingame/%1.jpg").arg(QLatin1String(rom)), 40);
            QVERIFY(app.writeSound(QStringLiteral("soundfx/%1.mp3").arg(QLatin1String(rom))));
        }
        QDir().mkpath(app.path(QStringLiteral("videos")));
        QVERIFY(QFile::copy(m_blueVideo.path(), app.path(QStringLiteral("videos/storm.mp4"))));
    }

    static VideoView *video(GamesHub &hub) { return hub.page().inGameVideo(); }
    static QLabel *inGamePicture(GamesHub &hub) { return hub.page().inGameScreen(); }

private Q_SLOTS:
    void initTestCase()
    {
        // set-up: a library name that no machine has stands for a machine without libmpv; it is read
        // when the first player is made, which no test here has done yet.
        qputenv("TOVRA_MPV_LIBRARY", "tovra-test-no-such-mpv");
        const QString error = m_blueVideo.make();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void gamesShowWithoutSoundOrVideo()
    {
        LogCapture log;
        CatalogueFixture app;
        writeCatalogue(app);
        GamesHub hub(app);
        ACT(hub.openGamesTab());

        ACT(hub.showGame(QStringLiteral("Fighters"), QStringLiteral("Storm")));
        QVERIFY(hub.audio().lastFile().endsWith(QLatin1String("storm.mp3")));
        QVERIFY(video(hub)->file().endsWith(QLatin1String("storm.mp4")));
        // The sound ends as one without a sound device does, and the picture stays in the video's place.
        QTRY_VERIFY_WITH_TIMEOUT(!hub.audio().isPlaying(), 10000);
        QTRY_COMPARE(log.messages("tovra.components", QtWarningMsg).size(), 1);
        QVERIFY2(
            log.messages("tovra.components", QtWarningMsg).constFirst().contains(QLatin1String("libmpv")),
            qPrintable(log.messages("tovra.components", QtWarningMsg).constFirst()));
        QTest::qWait(300);
        QVERIFY(!video(hub)->hasFrame());
        QCOMPARE(video(hub)->framesShown(), 0);
        QCOMPARE(inGamePicture(hub)->pixmap().width(), 40);
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));

        // The window goes on: another game, the other tabs and back, each with its sound asked for.
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Quake")));
        QCOMPARE(user::currentEntry(hub.page().gameList()), QStringLiteral("Quake"));
        QTRY_VERIFY(hub.audio().lastFile().endsWith(QLatin1String("quake.mp3")));
        QTRY_VERIFY(!hub.audio().isPlaying());
        ACT(user::click(hub.navigation("Command13"))); // "Characters"
        ACT(user::click(hub.navigation("Command14"))); // "Games"
        ACT(user::clickEntry(hub.page().gameList(), QStringLiteral("Storm")));
        QTRY_VERIFY(hub.audio().lastFile().endsWith(QLatin1String("storm.mp3")));
        QTRY_VERIFY(!hub.audio().isPlaying());
        QTest::qWait(300);
        QVERIFY(looksLike(colourAtCentre(inGamePicture(hub)), PictureColour));

        // Said once for the program, and by no page as a sound or a video of its own that failed.
        QCOMPARE(log.messages("tovra.components", QtWarningMsg).size(), 1);
        QCOMPARE(log.messages("tovra.games", QtWarningMsg), QStringList());
        QVERIFY(!user::messageBoxShown());
        QVERIFY(hub.isVisible());
    }
};

QTEST_MAIN(TestNoSoundLibrary)
#include "tst_nosoundlibrary.moc"
