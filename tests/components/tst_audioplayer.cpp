#include "AudioPlayer.h"

#include "ScratchFile.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

// The test machines have no sound device: every sound must end in silence without a crash or a stall.
class TestAudioPlayer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_mp3 = QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/tone.mp3");

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(m_mp3));
    }

    void startsSilentWithNoFile()
    {
        AudioPlayer player;
        QVERIFY(player.lastFile().isEmpty());
        QVERIFY(!player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    void selectsGStreamerUnlessTold()
    {
        QVERIFY(qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"));
        const QByteArray before = qgetenv("QT_MEDIA_BACKEND");
        qunsetenv("QT_MEDIA_BACKEND");
        AudioPlayer::selectMediaBackend();
        QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        AudioPlayer::selectMediaBackend();
        QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("ffmpeg"));
        qputenv("QT_MEDIA_BACKEND", before);
    }

    void playEndsInSilence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("mp3") << m_mp3;
        QTest::newRow("text named mp3")
            << writeScratchFile(m_dir, QStringLiteral("text.mp3"), "not a sound at all\r\n");
        QTest::newRow("empty file") << writeScratchFile(m_dir, QStringLiteral("empty.mp3"), QByteArray());
        QTest::newRow("random bytes")
            << writeScratchFile(m_dir, QStringLiteral("noise.mp3"), QByteArray(5000, '\xff'));
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.mp3"));
        QTest::newRow("folder") << m_dir.path();
    }

    void playEndsInSilence()
    {
        QFETCH(QString, path);
        AudioPlayer player;
        QElapsedTimer timer;
        timer.start();
        player.play(path);
        // Generous: a stall would be measured in tens of seconds, not milliseconds.
        QVERIFY2(timer.elapsed() < 5000, "play() must return at once");
        QCOMPARE(player.lastFile(), path);
        // The tone lasts 0.6 s; whatever the device does with it, the player comes back to silence.
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
        QCOMPARE(player.lastFile(), path);
    }

    void playReplacesAndStopHalts()
    {
        AudioPlayer player;
        const QString bad = writeScratchFile(m_dir, QStringLiteral("bad.mp3"), "garbage");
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
        player.play(m_mp3);
        QTest::qWait(300);
        player.stop();
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    void manyPlaysInARowDoNotStall()
    {
        AudioPlayer player;
        for (int i = 0; i < 20; ++i) {
            player.play(m_mp3);
            QCoreApplication::processEvents();
        }
        player.stop();
        QVERIFY(!player.isPlaying());
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
