/*
 * Plays sounds for real through AudioPlayer to a private PulseServer started in initTestCase. A
 * sound that plays appears as a stream named "tovra" on that server; stop() or the sound's own end
 * removes it. Unplayable inputs end silently with exactly one warning in the logging category
 * passed to play(). Warnings are read from LogCapture under Area, which the tests expect lcGames
 * to log to. The last slot shuts the server down for good, so any slot added after it runs with no
 * server.
 */
#include "AudioPlayer.h"

#include "LogCapture.h"
#include "PulseServer.h"
#include "ScratchFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QtTest>

namespace {

// A real MP3 of a tone lasting `seconds`, encoded by the ffmpeg program.
QString writeTone(const QTemporaryDir &dir, const QString &name, double seconds)
{
    // Builds the file with ffmpeg's lavfi sine source as a 32 kbit MP3, blocking until ffmpeg is
    // done.
    const QString target = dir.filePath(name);
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(dir.path());
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), QStringLiteral("-c:a"),
                  QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("32k"), target});
    // waitForFinished also returns false when ffmpeg cannot start. The empty result then makes
    // initTestCase fail with its message.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QString();
    return target;
}

// The category name that warnings from the player are collected under.
const char *const Area = "tovra.games";

} // namespace

// Sounds play for real, to a sound server of the test's own with a silent output: a sound that can
// be played reaches the server as a stream, and everything else ends in silence, logged once under
// the area that asked, without a crash or a stall.
class TestAudioPlayer : public QObject
{
    Q_OBJECT
private:
    PulseServer m_pulse;
    QTemporaryDir m_dir;
    // A tone checked into the sources, used where a sound must end quickly by itself.
    QString m_mp3 = QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/tone.mp3"); // 0.6 s
    // The 8-second tone made by writeTone. It is used where a sound must still be playing while
    // the test looks.
    QString m_long;                                                                     // 8 s
    // A real asset of the demo content, so actual game sounds are covered as well as generated
    // tones.
    QString m_demoSound = QStringLiteral(TOVRA_SOURCE_DIR "/demo/soundfx/intro.mp3");

    // Waits until the server has a stream of the player (true) or none (false).
    bool streamBecomes(bool playing, int timeout = 15000)
    {
        // Polls the server's stream list for the name "tovra" until it matches playing. It returns
        // false after the timeout, which defaults to 15 s.
        return QTest::qWaitFor([&] { return m_pulse.streams().contains(QLatin1String("tovra")) == playing; },
                               timeout);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the fixture files must exist and the long tone must be made before
        // the server starts. The server must then begin with no streams, so later slots start from
        // silence.
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(m_mp3));
        QVERIFY(QFile::exists(m_demoSound));
        m_long = writeTone(m_dir, QStringLiteral("long.mp3"), 8);
        QVERIFY2(!m_long.isEmpty(), "ffmpeg could not make an MP3");
        QVERIFY2(m_pulse.start(), qPrintable(m_pulse.why()));
        QVERIFY(m_pulse.streams().isEmpty());
    }

    void startsSilentWithNoFile()
    {
        // A fresh player has no last file, and stop() before any play() leaves it not playing.
        AudioPlayer player;
        QVERIFY(player.lastFile().isEmpty());
        QVERIFY(!player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    void playsToTheSoundServerUntilStopped()
    {
        LogCapture log;
        AudioPlayer player;
        player.play(m_long, lcGames);
        // isPlaying() is true as soon as play() returns, before the server has seen a stream.
        QVERIFY(player.isPlaying());
        QVERIFY2(streamBecomes(true), "no stream reached the sound server");
        QVERIFY(player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY2(streamBecomes(false), "the stream goes on after stop()");
        // lastFile() keeps the path after stop().
        QCOMPARE(player.lastFile(), m_long);
        QCOMPARE(log.messages(Area, QtWarningMsg), QStringList());
    }

    void aSoundEndsByItself_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("test tone") << m_mp3;
        QTest::newRow("demo sound") << m_demoSound;
    }

    void aSoundEndsByItself()
    {
        QFETCH(QString, path);
        LogCapture log;
        AudioPlayer player;
        // The spy is attached before play(), so a signal raised during play() is not missed.
        QSignalSpy started(&player, &AudioPlayer::soundStarted);
        player.play(path, lcGames);
        QVERIFY(player.isPlaying());
        QVERIFY2(streamBecomes(true), "no stream reached the sound server");
        QTRY_COMPARE(started.size(), 1);
        // 20 s is far longer than either sound, so only a sound that never ends fails here.
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        QVERIFY(streamBecomes(false));
        // soundStarted is sent once per sound and not again when it ends.
        QCOMPARE(started.size(), 1);
        QCOMPARE(player.lastFile(), path);
        QCOMPARE(log.messages(Area, QtWarningMsg), QStringList());
    }

    void aNewSoundReplacesThePlayingOne()
    {
        AudioPlayer player;
        player.play(m_long, lcGames);
        QVERIFY(streamBecomes(true));
        // The spy is made only after the long sound's stream appeared, so it counts signals for
        // the replacement alone.
        QSignalSpy started(&player, &AudioPlayer::soundStarted);
        player.play(m_mp3, lcGames);
        QCOMPARE(player.lastFile(), m_mp3);
        // Told for the new sound, once; the one it replaced started before.
        QTRY_COMPARE(started.size(), 1);
        QVERIFY(player.isPlaying());
        // The short one ends long before the long one would have; then nothing plays at all.
        QElapsedTimer timer;
        // Worked bound: had the 8 s tone kept playing, its stream would outlast 6.5 s from this
        // point. The 0.6 s tone ends well inside that bound.
        timer.start();
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        QVERIFY(streamBecomes(false, 6000));
        QVERIFY2(timer.elapsed() < 6500, "the long sound was not stopped");
    }

    void anUnplayableFileIsLoggedOnceAndStallsNothing_data()
    {
        QTest::addColumn<QString>("path");
        // The files are written while the data rows are built. Each row's path is fixed before the
        // test function runs.
        QTest::newRow("text named mp3")
            << writeScratchFile(m_dir, QStringLiteral("text.mp3"), "not a sound at all\r\n");
        QTest::newRow("empty file") << writeScratchFile(m_dir, QStringLiteral("empty.mp3"), QByteArray());
        QTest::newRow("random bytes")
            << writeScratchFile(m_dir, QStringLiteral("noise.mp3"), QByteArray(5000, '\xff'));
        QTest::newRow("playlist named mp3")
            << writeScratchFile(m_dir, QStringLiteral("list.mp3"), "#EXTM3U\r\n" + m_mp3.toUtf8() + "\r\n");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.mp3"));
        // A folder named like an MP3 that holds a playable file. Together with the playlist row,
        // it checks that nothing these name is played.
        QDir(m_dir.path()).mkpath(QStringLiteral("folder.mp3"));
        QFile::copy(m_mp3, m_dir.filePath(QStringLiteral("folder.mp3/inside.mp3")));
        QTest::newRow("folder") << m_dir.filePath(QStringLiteral("folder.mp3"));
    }

    void anUnplayableFileIsLoggedOnceAndStallsNothing()
    {
        QFETCH(QString, path);
        LogCapture log;
        AudioPlayer player;
        QSignalSpy started(&player, &AudioPlayer::soundStarted);
        QElapsedTimer timer;
        timer.start();
        player.play(path, lcGames);
        // Generous: a stall would be measured in seconds, not milliseconds.
        QVERIFY2(timer.elapsed() < 2000, "play() must return at once");
        QCOMPARE(player.lastFile(), path);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        QTest::qWait(300); // a second report would come now
        const QStringList logged = log.messages(Area, QtWarningMsg);
        // Exactly one warning, and it names the path with native separators, as users see it.
        QCOMPARE(logged.size(), 1);
        QCOMPARE(started.size(), 0);
        QVERIFY2(logged.constFirst().contains(QDir::toNativeSeparators(path)),
                 qPrintable(logged.constFirst()));
        QVERIFY2(m_pulse.streams().isEmpty(), "what the folder or the list names must not play");

        // The player is ready for the next sound at once.
        player.play(m_long, lcGames);
        QVERIFY(player.isPlaying());
        QVERIFY(streamBecomes(true));
        player.stop();
        QVERIFY(streamBecomes(false));
        // Still one warning after the good sound, so a sound that plays logs nothing.
        QCOMPARE(log.messages(Area, QtWarningMsg).size(), 1);
    }

    void withoutAreaNothingIsLogged()
    {
        LogCapture log;
        AudioPlayer player;
        // play() without a category reports failures nowhere.
        player.play(writeScratchFile(m_dir, QStringLiteral("garbage.mp3"), "garbage"));
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        QTest::qWait(300);
        QCOMPARE(log.messages(Area, QtWarningMsg), QStringList());
    }

    void playReplacesAndStopHalts()
    {
        AudioPlayer player;
        const QString bad = writeScratchFile(m_dir, QStringLiteral("bad.mp3"), "garbage");
        // A bad file followed at once by a good one: the later call decides what lastFile() and
        // playback are.
        player.play(bad);
        player.play(m_mp3);
        QCOMPARE(player.lastFile(), m_mp3);
        QTest::qWait(100);
        player.stop();
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.lastFile(), m_mp3);
        // Play after stop, and after a bad file, still works.
        player.play(m_mp3);
        player.play(bad);
        player.play(m_long);
        QTest::qWait(300);
        QVERIFY(player.isPlaying());
        QVERIFY(streamBecomes(true));
        player.stop();
        // A second stop() in a row is accepted.
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(streamBecomes(false));
    }

    void manyPlaysInARowEndWithTheLast()
    {
        LogCapture log;
        AudioPlayer player;
        // 200 replacements, alternating files, with events processed between them. Only the last
        // call decides what plays afterwards.
        for (int i = 0; i < 200; ++i) {
            player.play(i % 2 ? m_mp3 : m_demoSound, lcGames);
            QCoreApplication::processEvents();
        }
        player.play(m_long, lcGames);
        QCOMPARE(player.lastFile(), m_long);
        QVERIFY(streamBecomes(true));
        QTest::qWait(1500); // longer than any of the others
        QVERIFY(player.isPlaying());
        QVERIFY(m_pulse.streams().contains(QLatin1String("tovra")));
        player.stop();
        QVERIFY(streamBecomes(false));
        // Sounds replaced before they finished are not failures and log no warning.
        QCOMPARE(log.messages(Area, QtWarningMsg), QStringList());
    }

    // The last: the server goes away for good.
    void withoutASoundServerEverySoundIsSilent()
    {
        // end() takes the server away for the rest of the run; no later slot restarts it.
        m_pulse.end();
        LogCapture log;
        AudioPlayer player;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i) {
            player.play(m_mp3, lcGames);
            QVERIFY2(timer.elapsed() < 2000, "play() must return at once");
            QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        }
        // Said once for the player, not for every sound.
        QVERIFY(log.messages(Area, QtWarningMsg).size() <= 1);
        // Even without a server, play() still records the file and comes back to not playing.
        player.play(m_long, lcGames);
        QCOMPARE(player.lastFile(), m_long);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
