#include "VideoView.h"

#include "ScratchFile.h"
#include "UserInput.h"
#include "VideoFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <QtTest>

using namespace videoFixtures;

namespace {

const QColor Blue(0x33, 0x66, 0xcc);
const QColor Orange(0xee, 0x88, 0x22);
// Starting mpv, opening a file and decoding its first frame, on a machine shared with other work.
constexpr int FrameTimeout = 20000;

} // namespace

// The video view plays real files through mpv's software renderer, offscreen.
class TestVideoView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_blue;   // 2 s of blue
    QString m_orange; // half a second of orange, with sound

    // A window holding one view over a grey backing, as the in-game picture holds it.
    struct Window
    {
        QWidget window;
        VideoView *view = nullptr;
        Window()
        {
            window.resize(200, 150);
            QPalette grey = window.palette();
            grey.setColor(QPalette::Window, Qt::gray);
            window.setPalette(grey);
            window.setAutoFillBackground(true);
            view = new VideoView(&window);
            view->setGeometry(20, 15, 160, 120);
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        // set-up: these tests are about frames, not sound output; the machine may have no sound server.
        qputenv("TOVRA_AUDIO_OUTPUT", "null");
        QVERIFY(m_dir.isValid());
        m_blue = m_dir.filePath(QStringLiteral("blue.mp4"));
        m_orange = m_dir.filePath(QStringLiteral("orange.mp4"));
        const QString blueMade = solidVideo(m_blue, QStringLiteral("0x3366cc"), 2);
        QVERIFY2(blueMade.isEmpty(), qPrintable(blueMade));
        const QString orangeMade = solidVideo(m_orange, QStringLiteral("0xee8822"), 0.5, true);
        QVERIFY2(orangeMade.isEmpty(), qPrintable(orangeMade));
    }

    void drawsNothingUntilTheFirstFrame()
    {
        Window w;
        ACT(user::showWindow(&w.window));
        QVERIFY(looksLike(colourAtCentre(&w.window), Qt::gray, 0));
        QSignalSpy first(w.view, &VideoView::firstFrameReady);
        w.view->play(m_blue, true);
        QVERIFY(w.view->isPlaying());
        // Nothing is drawn by play() itself: the first frame comes from mpv later.
        QVERIFY(!w.view->hasFrame());
        QVERIFY(looksLike(colourAtCentre(&w.window), Qt::gray, 0));

        QTRY_COMPARE_WITH_TIMEOUT(first.count(), 1, FrameTimeout);
        QVERIFY(w.view->hasFrame());
        QVERIFY2(looksLike(colourAtCentre(&w.window), Blue), qPrintable(colourAtCentre(&w.window).name()));
        // The video fills the view, stretched as the picture it stands in for: no bars at its edges.
        const QImage shot = w.view->grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(shot.width() - 2, shot.height() - 2)})
            QVERIFY2(looksLike(shot.pixelColor(corner), Blue), qPrintable(shot.pixelColor(corner).name()));
        // Around the view the window is untouched.
        QVERIFY(looksLike(w.window.grab().toImage().pixelColor(5, 5), Qt::gray, 0));
    }

    void loopsWithoutEnd()
    {
        Window w;
        ACT(user::showWindow(&w.window));
        QSignalSpy failed(w.view, &VideoView::failed);
        w.view->play(m_orange, true);
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);
        // Half a second at 25 frames a second is 12 frames; many more mean it went round again.
        QTRY_VERIFY_WITH_TIMEOUT(w.view->framesShown() > 40, FrameTimeout);
        QVERIFY(w.view->isPlaying());
        QVERIFY(failed.isEmpty());
        QVERIFY(looksLike(colourAtCentre(w.view), Orange));
    }

    void anotherFileReplacesTheFirst()
    {
        Window w;
        ACT(user::showWindow(&w.window));
        w.view->play(m_orange, true);
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);
        w.view->play(m_blue, false);
        // Until the new file's first frame, the old one's is gone.
        QVERIFY(!w.view->hasFrame());
        QCOMPARE(w.view->file(), m_blue);
        QVERIFY(!w.view->isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(looksLike(colourAtCentre(w.view), Blue), 5000);

        // The same file asked for again goes on where it is; only its sound changes.
        const int shown = w.view->framesShown();
        w.view->play(m_blue, true);
        QVERIFY(w.view->hasFrame());
        QVERIFY(w.view->isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->framesShown() > shown + 5, FrameTimeout);

        w.view->stop();
        QVERIFY(!w.view->isPlaying());
        QVERIFY(!w.view->hasFrame());
        QVERIFY(w.view->file().isEmpty());
        QVERIFY(looksLike(colourAtCentre(&w.window), Qt::gray, 0));
    }

    // Hidden with its page, or with its window minimised, the view decodes nothing.
    void playsOnlyWhileSeen()
    {
        Window w;
        ACT(user::showWindow(&w.window));
        w.view->play(m_blue, true);
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);

        ACT(user::minimiseWindow(&w.window));
        QVERIFY(!w.view->isPlaying());
        QVERIFY(!w.view->hasFrame());
        const int shown = w.view->framesShown();
        QTest::qWait(300);
        QCOMPARE(w.view->framesShown(), shown);

        QSignalSpy first(w.view, &VideoView::firstFrameReady);
        ACT(user::restoreWindow(&w.window));
        QVERIFY(w.view->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(first.count(), 1, FrameTimeout);
        QCOMPARE(w.view->file(), m_blue);

        // A file asked for while hidden waits until the view is seen.
        w.window.hide();
        QVERIFY(!w.view->isPlaying());
        w.view->play(m_orange, true);
        QVERIFY(!w.view->isPlaying());
        ACT(user::showWindow(&w.window));
        QVERIFY(w.view->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(looksLike(colourAtCentre(w.view), Orange), 5000);
    }

    void brokenFilesFailOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("reason");

        const QString half = m_dir.filePath(QStringLiteral("half.mp4"));
        const QString cut = firstHalfOf(m_blue, half);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QString soundOnly = m_dir.filePath(QStringLiteral("sound only.mp4"));
        const QString made = soundOnlyVideo(soundOnly);
        QVERIFY2(made.isEmpty(), qPrintable(made));

        QTest::newRow("mp4 cut in half") << half << true << "unrecognized file format";
        QTest::newRow("text named mp4")
            << writeScratchFile(m_dir, QStringLiteral("notes.mp4"), "not a video\r\n") << false
            << "unrecognized file format";
        QTest::newRow("empty file") << writeScratchFile(m_dir, QStringLiteral("empty.mp4"), QByteArray())
                                    << true << "unrecognized file format";
        // Muted, mpv does not take the sound either, and finds nothing at all to play.
        QTest::newRow("sound without picture, muted") << soundOnly << true << "no audio or video data played";
        QTest::newRow("sound without picture, with sound") << soundOnly << false << "it holds no video";
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.mp4")) << true << "loading failed";
    }

    void brokenFilesFailOnce()
    {
        QFETCH(QString, file);
        QFETCH(bool, muted);
        QFETCH(QString, reason);
        Window w;
        ACT(user::showWindow(&w.window));
        QSignalSpy failed(w.view, &VideoView::failed);
        w.view->play(file, muted);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, FrameTimeout);
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        QVERIFY(!w.view->isPlaying());
        QVERIFY(!w.view->hasFrame());
        QVERIFY(looksLike(colourAtCentre(&w.window), Qt::gray, 0));

        // Asked for again, or shown again, a file that failed is not tried again.
        w.view->play(file, muted);
        w.window.hide();
        ACT(user::showWindow(&w.window));
        QTest::qWait(500);
        QCOMPARE(failed.count(), 1);

        // A good file after it plays.
        w.view->play(m_blue, true);
        QTRY_VERIFY_WITH_TIMEOUT(w.view->hasFrame(), FrameTimeout);
        QCOMPARE(failed.count(), 1);
    }

    // The view and its player go at any moment: at once after play(), while mpv is still starting,
    // and while frames come.
    void goesAtAnyMoment()
    {
        for (int wait : {0, 5, 60, 400}) {
            auto w = std::make_unique<Window>();
            ACT(user::showWindow(&w->window));
            w->view->play(wait % 2 ? m_orange : m_blue, wait > 50);
            QTest::qWait(wait);
            w.reset();
        }
        Window last;
        ACT(user::showWindow(&last.window));
        last.view->play(m_blue, true);
        QTRY_VERIFY_WITH_TIMEOUT(last.view->hasFrame(), FrameTimeout);
    }
};

QTEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
