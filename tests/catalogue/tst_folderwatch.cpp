#include "Fixture.h"
#include "FolderWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

using namespace catalogue;

// What the watch tells of a folder after each kind of change another program can make in it; the
// checks of catalogue files trust it in place of a look at every file.
class TestFolderWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seesEveryChangeAtOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("file written in place") << "written";
        QTest::newRow("file appended to") << "appended";
        QTest::newRow("file replaced by a rename") << "renamed over";
        QTest::newRow("file removed") << "removed";
        QTest::newRow("file added") << "added";
        QTest::newRow("file's times set") << "touched";
        QTest::newRow("folder renamed away") << "folder renamed";
        QTest::newRow("folder above replaced") << "parent replaced";
    }

    void seesEveryChangeAtOnce()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFixture(root, "data/characters/Alpha.txt", "\"Kessa\"\r\n");
        writeFixture(root, "data/Alpha.txt", "\"Blade Orbit\"\r\n");
        const QString folder = root + "/data/characters";
        const QString file = folder + "/Alpha.txt";

        FolderWatch watch;
        const quint64 moment = watch.now(folder);
        if (moment == FolderWatch::NoMoment)
            QSKIP("this system or file system cannot watch the folder");
        QVERIFY(watch.lastChange(folder) <= moment);
        // Reading the folder's files, and changes elsewhere, are no change of it.
        QCOMPARE(readFixture(file), QByteArray("\"Kessa\"\r\n"));
        writeFixture(root, "data/Alpha.txt", "\"Ruin Pact\"\r\n");
        QVERIFY(watch.lastChange(folder) <= moment);

        if (change == "written") {
            writeFixture(root, "data/characters/Alpha.txt", "\"Doran\"\r\n");
        } else if (change == "appended") {
            QFile append(file);
            QVERIFY(append.open(QIODevice::Append));
            append.write("\"Doran\"\r\n");
        } else if (change == "renamed over") {
            writeFixture(root, "Alpha.new", "\"Doran\"\r\n");
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::rename(root + "/Alpha.new", file));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(file));
        } else if (change == "added") {
            writeFixture(root, "data/characters/ALPHA.txt", "\"Doran\"\r\n");
        } else if (change == "touched") {
            QFile touched(file);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                        QFileDevice::FileModificationTime));
        } else if (change == "folder renamed") {
            QVERIFY(QDir(root + "/data").rename("characters", "old"));
            writeFixture(root, "data/characters/Alpha.txt", "\"Doran\"\r\n");
        } else if (change == "parent replaced") {
            // No change reaches the watched folder itself: it only stands at another path now.
            QVERIFY(QDir(root).rename("data", "data.old"));
            writeFixture(root, "data/characters/Alpha.txt", "\"Doran\"\r\n");
        }
        // Asked straight after the change, with no event loop turn between.
        QVERIFY(watch.lastChange(folder) > moment);

        // Watched again from a new moment, the folder at the path is unchanged since.
        const quint64 again = watch.now(folder);
        if (QFileInfo(folder).isDir()) {
            QVERIFY(again > moment);
            QVERIFY(watch.lastChange(folder) <= again);
        }
    }

    void aMissingFolderIsNotWatched()
    {
        QTemporaryDir dir;
        FolderWatch watch;
        QCOMPARE(watch.now(dir.path() + "/nowhere"), FolderWatch::NoMoment);
        QCOMPARE(watch.lastChange(dir.path() + "/nowhere"), FolderWatch::Unknown);
    }
};

QTEST_GUILESS_MAIN(TestFolderWatch)
#include "tst_folderwatch.moc"
