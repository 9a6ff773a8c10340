/*
 * Plays small movies built by SwfWriter in FileViewer and in a bare FlashView, and judges what is
 * drawn from grabbed pixels. Each movie paints its left half in one colour and leaves its right
 * half in the background, so shows samples one point in each half of the middle row. The engine
 * can be slow to start, so checks wait up to 60 seconds. The whole class is skipped when ruffle.js
 * is not in the player folder.
 */
#include "FileViewer.h"
#include "FlashView.h"
#include "SwfWriter.h"

#include "ScratchFile.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Each channel may differ by less than 40, so scaling and smoothing near colour edges still count
// as a match.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

// Starts the web engine and the Ruffle player: the slowest test of the components.
class TestFlashPlayer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // The left half of the stage is drawn in `fill`, the right half shows the background.
    QString writeMovie(const QString &name, QColor background, QColor fill)
    {
        return writeScratchFile(m_dir, name,
                                SwfWriter::movie(QSize(200, 100), background, QRect(0, 0, 100, 100), fill));
    }

    static bool shows(QWidget &widget, QColor left, QColor right)
    {
        const QImage image = widget.grab().toImage();
        // Samples the middle row at a quarter and at three quarters of the width, one point in
        // each half of the stage when it spans the widget.
        const int y = image.height() / 2;
        return near(image.pixelColor(image.width() / 4, y), left) &&
               near(image.pixelColor(image.width() * 3 / 4, y), right);
    }

    static bool showsNothingOf(QWidget &widget, QColor colour)
    {
        const QImage image = widget.grab().toImage();
        // Looks at every 20th pixel along the middle row from x=10. Any near match means the
        // colour is still drawn.
        for (int x = 10; x < image.width(); x += 20) {
            if (near(image.pixelColor(x, image.height() / 2), colour))
                return false;
        }
        return true;
    }

    static bool isPlain(QWidget &widget)
    {
        const QImage image = widget.grab().toImage();
        const QColor first = image.pixelColor(0, 0);
        // Every 7th pixel in each direction must equal the top-left one exactly, with no
        // tolerance.
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7) {
                if (image.pixelColor(x, y) != first)
                    return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder is set before the check, which reads it back through playerFolder.
        FlashView::setPlayerFolder(QStringLiteral(TOVRA_APP_DIR "/ruffle"));
        if (!QFile::exists(FlashView::playerFolder() + QStringLiteral("/ruffle.js")))
            QSKIP("the Flash player is not installed (npm ci, then build)");
    }

    void drawsTheMovieAndReplacesIt()
    {
        FileViewer viewer;
        viewer.resize(400, 200);
        viewer.show();
        // No FlashView exists until a movie is opened.
        QVERIFY(!viewer.flashView());
        const QString first = writeMovie(QStringLiteral("first.swf"), Qt::blue, Qt::red);
        viewer.openFile(first);
        QVERIFY(viewer.flashView());
        QVERIFY(viewer.isShowingMovie());
        QCOMPARE(viewer.currentFile(), first);
        // Waiting for isPageReady first separates a page that never loaded from a movie that never
        // drew.
        QTRY_VERIFY_WITH_TIMEOUT(viewer.flashView()->isPageReady(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(shows(viewer, Qt::red, Qt::blue), 60000);

        // Another movie replaces the first without a stop.
        viewer.openFile(writeMovie(QStringLiteral("second.SWF"), Qt::yellow, Qt::green));
        // The second movie uses new colours on both sides, so the check cannot pass on a leftover
        // frame of the first.
        QTRY_VERIFY_WITH_TIMEOUT(shows(viewer, Qt::green, Qt::yellow), 60000);

        viewer.stop();
        viewer.play();
        // stop and play just before unload must not get in its way. Afterwards no sample may be
        // near the second movie's green.
        viewer.unload();
        QVERIFY(viewer.currentFile().isEmpty());
        QVERIFY(!viewer.isShowingMovie());
        QVERIFY(showsNothingOf(viewer, Qt::green));
    }

    void fileThatIsNoMovieLeavesTheAreaEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A short header followed by 300 repeated bytes, given as a damaged compressed movie.
        QByteArray damaged = "CWS";
        damaged += char(10);
        damaged += QByteArray(300, '\x11');
        QTest::newRow("text") << QByteArray("this is not a movie\r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("damaged compressed movie") << damaged;
    }
    void fileThatIsNoMovieLeavesTheAreaEmpty()
    {
        QFETCH(QByteArray, bytes);
        FlashView view;
        view.resize(400, 200);
        view.show();
        // The page is made ready and a good movie is drawn first, so each row checks that the bad
        // file removes that movie.
        QTRY_VERIFY_WITH_TIMEOUT(view.isPageReady(), 60000);
        view.load(writeMovie(QStringLiteral("good.swf"), Qt::blue, Qt::red));
        QTRY_VERIFY_WITH_TIMEOUT(shows(view, Qt::red, Qt::blue), 60000);
        view.load(writeScratchFile(m_dir, QStringLiteral("bad.swf"), bytes));
        // Give the player time to show whatever it would show, then expect one plain colour.
        QTest::qWait(2000);
        // The area must become plain by isPlain's exact check, with neither of the good movie's
        // colours near any sample.
        QTRY_VERIFY_WITH_TIMEOUT(isPlain(view), 30000);
        QVERIFY(showsNothingOf(view, Qt::red));
        QVERIFY(showsNothingOf(view, Qt::blue));
    }
};

QTEST_MAIN(TestFlashPlayer)
#include "tst_flashplayer.moc"
