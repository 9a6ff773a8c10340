#include "FileViewer.h"
#include "FlashView.h"
#include "SwfWriter.h"

#include "ScratchFile.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QtTest>

// A Flash player folder without the web engine's module (an install that lost it): a movie asked
// for is told once, in the log, that it cannot play, and the viewer goes on showing other files.
class TestFlashNoEngine : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void movieWithoutTheEngineIsRefusedAndTheViewerGoesOn()
    {
        QVERIFY(m_dir.isValid());
        // set-up: the player's own files, without the module, as a damaged install has them.
        const QDir built(QStringLiteral(TOVRA_APP_DIR "/ruffle"));
        const QString player = m_dir.filePath(QStringLiteral("ruffle"));
        QVERIFY(QDir().mkpath(player));
        for (const QString &name : built.entryList(QDir::Files)) {
            if (!name.startsWith(QStringLiteral("flashpage")))
                QVERIFY(QFile::copy(built.filePath(name), QDir(player).filePath(name)));
        }
        FlashView::setPlayerFolder(player);

        FileViewer viewer;
        viewer.resize(400, 200);
        viewer.show();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("web engine for Flash movies cannot be loaded")));
        viewer.openFile(
            writeScratchFile(m_dir, QStringLiteral("movie.swf"),
                             SwfWriter::movie(QSize(200, 100), Qt::blue, QRect(0, 0, 100, 100), Qt::red)));
        QVERIFY(viewer.flashView());
        QSignalSpy loaded(viewer.flashView(), &FlashView::pageLoaded);
        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().first().toBool(), false);
        QVERIFY(!viewer.flashView()->isPageReady());

        // A picture after it is shown as ever.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QString pictureFile = m_dir.filePath(QStringLiteral("shot.png"));
        QVERIFY(picture.save(pictureFile));
        viewer.openFile(pictureFile);
        QCOMPARE(viewer.currentFile(), pictureFile);
        QVERIFY(!viewer.isShowingMovie());
    }
};

QTEST_MAIN(TestFlashNoEngine)
#include "tst_flashnoengine.moc"
