/*
 * Checks that GifView plays a GIF at its natural size and sizes itself to it. It must show nothing
 * and hold no movie when the path is empty, the file is missing, or its bytes are no picture.
 * anim.gif, a 30x20 animation, is the one real picture. The other cases write their bytes into a
 * temporary folder.
 */
#include "GifView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString animation = QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/anim.gif");

} // namespace

class TestGifView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void playsAtNaturalSizeOverTheBackground()
    {
        QWidget page;
        page.resize(100, 100);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, Qt::green);
        page.setPalette(palette);
        // The green window background shows through wherever the GIF is transparent.
        page.setAutoFillBackground(true);
        auto *view = new GifView(&page);
        view->move(10, 10);
        view->setFile(animation);
        page.show();
        QCOMPARE(view->naturalSize(), QSize(30, 20));
        QCOMPARE(view->size(), QSize(30, 20));
        QVERIFY(view->isPlaying());

        // Outside the rectangle the GIF is transparent and the page shows through; inside, the
        // frames alternate between red and blue.
        bool sawRed = false, sawBlue = false;
        // The lambda runs on every retry, and sawRed and sawBlue keep what earlier grabs saw. So
        // the two frames may turn up in different grabs within the 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     const QImage shot = page.grab().toImage();
                                     // At (10,10) the view spans x 10 to 39 and y 10 to 29 of the
                                     // page. (11,11) lies inside it but outside the drawn
                                     // rectangle, and (25,20) is its centre.
                                     if (shot.pixelColor(11, 11) != QColor(Qt::green))
                                         return false;
                                     const QColor inside = shot.pixelColor(25, 20);
                                     sawRed |= inside == QColor(Qt::red);
                                     sawBlue |= inside == QColor(Qt::blue);
                                     return sawRed && sawBlue;
                                 }()),
                                 10000);
    }

    void noFileShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("write");
        QTest::newRow("empty path") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("not a picture") << true;
        QTest::newRow("empty file") << QByteArray() << true;
    }
    void noFileShowsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, write);
        QTemporaryDir dir;
        QString path;
        if (write) {
            path = dir.filePath(QStringLiteral("x.gif"));
            // The QFile closes when the block ends, so the bytes are on disk before setFile reads
            // them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        GifView view;
        // The animation is loaded first, so each row checks that a later setFile stops it and
        // drops it.
        view.setFile(animation);
        view.setFile(path);
        // file reports the path as it was given, even when nothing can be shown from it.
        QCOMPARE(view.file(), path);
        QVERIFY(view.naturalSize().isEmpty());
        QVERIFY(!view.isPlaying());
        QVERIFY(!view.movie());
    }

    void missingFileShowsNothing()
    {
        GifView view;
        view.setFile(QStringLiteral(TOVRA_SOURCE_DIR "/tests/components/data/no such file.gif"));
        QVERIFY(view.naturalSize().isEmpty());
        QVERIFY(!view.isPlaying());
    }
};

QTEST_MAIN(TestGifView)
#include "tst_gifview.moc"
