/*
 * Drives FileViewer through openFile with pictures, a GIF and files it cannot show, and checks
 * what it reports through isShowingPicture, shownPictureSize, currentFile and flashView. No
 * picture may start the web engine. Every picture is written by writeImage into one temporary
 * folder, so initTestCase must find that folder valid before any data function writes into it.
 * Sizes are checked after resize and show, because the shown size follows the viewer's area.
 */
#include "FileViewer.h"

#include "ScratchFile.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <QtTest>

class TestFileViewer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Writes an opaque image of one colour in the given format and returns its path. qFatal ends
    // the run on failure because QVERIFY cannot be used in a function that returns a value.
    QString writeImage(const QString &name, QSize size, QColor colour, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        if (!image.save(path, format))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void picturesFitWithTheirProportions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("shown");
        // Each picture shrinks by one factor to fit the area. 400x200 in 100x100 scales by a
        // quarter to 100x50, and 100x400 in 200x200 scales by a half to 50x200.
        QTest::newRow("wide png") << writeImage("wide.png", {400, 200}, Qt::red, "PNG") << QSize(100, 100)
                                  << QSize(100, 50);
        QTest::newRow("tall jpeg") << writeImage("tall.jpg", {100, 400}, Qt::red, "JPEG") << QSize(200, 200)
                                   << QSize(50, 200);
        // A 40x20 picture stays at its natural size in a larger area, and the upper-case suffix is
        // still shown as a picture.
        QTest::newRow("small png is not enlarged")
            << writeImage("small.PNG", {40, 20}, Qt::red, "PNG") << QSize(100, 100) << QSize(40, 20);
        QTest::newRow("exact fit") << writeImage("exact.png", {100, 100}, Qt::red, "PNG") << QSize(100, 100)
                                   << QSize(100, 100);
        // The GIF is 30x20, as the GifView test checks, so a 15x15 area halves it to 15x10.
        QTest::newRow("gif") << QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/anim.gif")
                             << QSize(15, 15) << QSize(15, 10);
        // The file holds PNG bytes under a .jpg name. The 200x100 result needs the picture read
        // whatever the suffix says.
        QTest::newRow("png named jpg")
            << writeImage("png.jpg", {400, 200}, Qt::red, "PNG") << QSize(200, 200) << QSize(200, 100);
    }
    void picturesFitWithTheirProportions()
    {
        QFETCH(QString, path);
        QFETCH(QSize, area);
        QFETCH(QSize, shown);
        FileViewer viewer;
        viewer.resize(area);
        viewer.show();
        viewer.openFile(path);
        QVERIFY(viewer.isShowingPicture());
        QCOMPARE(viewer.shownPictureSize(), shown);
        QCOMPARE(viewer.currentFile(), path);
        QVERIFY2(!viewer.flashView(), "pictures never start the web engine");
    }

    void pictureIsDrawnCentred()
    {
        FileViewer viewer;
        viewer.resize(200, 200);
        viewer.show();
        // A 400x200 picture in 200x200 is drawn at 200x100. Centred, it covers rows 50 to 149, so
        // the middle pixel has its colour and row 20 must show the background.
        viewer.openFile(writeImage(QStringLiteral("centre.png"), {400, 200}, QColor(0, 128, 255), "PNG"));
        const QImage shot = viewer.grab().toImage();
        QCOMPARE(shot.pixelColor(100, 100), QColor(0, 128, 255));
        QVERIFY(shot.pixelColor(100, 20) != QColor(0, 128, 255));
    }

    void resizingRescales()
    {
        FileViewer viewer;
        viewer.resize(100, 100);
        viewer.show();
        viewer.openFile(writeImage(QStringLiteral("resize.png"), {400, 200}, Qt::red, "PNG"));
        QCOMPARE(viewer.shownPictureSize(), QSize(100, 50));
        viewer.resize(300, 300);
        QCOMPARE(viewer.shownPictureSize(), QSize(300, 150));
        viewer.resize(500, 500);
        // Growing to 500x500 stops at the natural 400x200, because pictures are never enlarged.
        QCOMPARE(viewer.shownPictureSize(), QSize(400, 200));
    }

    void otherFilesLeaveTheAreaEmpty_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("text") << writeScratchFile(m_dir, "notes.txt", "hello\r\n");
        // The explicit length of 10 keeps the two trailing zero bytes that a plain C string would
        // cut off. The file begins like a PNG and then stops.
        QTest::newRow("damaged png") << writeScratchFile(m_dir, "broken.png",
                                                         QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        QTest::newRow("missing") << m_dir.filePath("missing.png");
        QTest::newRow("folder") << m_dir.path();
        // An empty path is still reported back by currentFile, as the comparison below requires.
        QTest::newRow("empty path") << QString();
    }
    void otherFilesLeaveTheAreaEmpty()
    {
        QFETCH(QString, path);
        FileViewer viewer;
        viewer.resize(100, 100);
        viewer.show();
        // A red picture is opened first, so each row proves that the failed open clears it instead
        // of leaving it on screen.
        viewer.openFile(writeImage(QStringLiteral("before.png"), {50, 50}, Qt::red, "PNG"));
        viewer.openFile(path);
        QVERIFY(!viewer.isShowingPicture());
        QVERIFY(!viewer.isShowingMovie());
        QVERIFY(viewer.shownPictureSize().isEmpty());
        QCOMPARE(viewer.currentFile(), path);
        QVERIFY(!viewer.flashView());
        const QImage shot = viewer.grab().toImage();
        QVERIFY(shot.pixelColor(50, 50) != QColor(Qt::red));
    }

    void controlsWithoutAMovieDoNothing()
    {
        FileViewer viewer;
        // The viewer is never shown here. play and stop must leave the picture in place, and
        // unload clears both the picture and the current file.
        viewer.openFile(writeImage(QStringLiteral("pic.png"), {50, 50}, Qt::red, "PNG"));
        viewer.play();
        viewer.stop();
        QVERIFY(viewer.isShowingPicture());
        viewer.unload();
        QVERIFY(!viewer.isShowingPicture());
        QVERIFY(viewer.currentFile().isEmpty());
        QVERIFY(!viewer.flashView());
    }
};

QTEST_MAIN(TestFileViewer)
#include "tst_fileviewer.moc"
