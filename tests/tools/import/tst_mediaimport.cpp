#include "ImportFixture.h"

#include "MediaImport.h"
#include "WritePlan.h"

#include "Catalogue.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace importer;

namespace {

struct FileId
{
    qulonglong device = 0;
    qulonglong inode = 0;
};

FileId idOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return {qulonglong(info.st_dev), qulonglong(info.st_ino)};
#endif
    return {};
}

void writePack(const QString &folder)
{
    writeFixture(folder, QStringLiteral("brawlk.png"), "brawlk picture");
    writeFixture(folder, QStringLiteral("SMASH.png"), "smash picture");
    writeFixture(folder, QStringLiteral("unlisted.png"), "nobody's picture");
}

MediaRequest requestFor(const QTemporaryDir &dir, const QString &pack, const QString &kind,
                        bool force = false)
{
    return MediaRequest{dir.path(), pack, kind, force, false, {}, {}};
}

} // namespace

class TestMediaImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesFilesForTheCataloguesRoms_data();
    void placesFilesForTheCataloguesRoms();
    void pngOnlyGameIsShown();
    void linksOrCopies_data();
    void linksOrCopies();
    void refusesToOverwrite();
    void failedWriteLeavesEveryFile();
    void cancelledImportLeavesEveryFile();
};

void TestMediaImport::placesFilesForTheCataloguesRoms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("picDir"); // cfg/picdir.txt, "" for none
    QTest::addColumn<QString>("folder"); // where the files go, below the temporary folder
    QTest::newRow("titles") << "titles"
                            << ""
                            << "app/screens/title";
    QTest::newRow("snaps") << "snaps"
                           << ""
                           << "app/screens/ingame";
    QTest::newRow("marquees") << "marquees"
                              << ""
                              << "app/screens/marquees";
    QTest::newRow("cpanels under the picture folder override") << "cpanels"
                                                               << "art/"
                                                               << "art/cpanels";
    QTest::newRow("icons") << "icons"
                           << ""
                           << "app/screens/icons";
    // Where tovra looks for a game's video, not below the screens.
    QTest::newRow("videos") << "videos"
                            << ""
                            << "app/videos";
}

void TestMediaImport::placesFilesForTheCataloguesRoms()
{
    QFETCH(QString, kind);
    QFETCH(QString, picDir);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("app"));
    writeCollectorCatalogue(app);
    writePack(dir.filePath(QStringLiteral("pack")));
    if (!picDir.isEmpty())
        writeFixture(app, QStringLiteral("cfg/picdir.txt"), record({dir.filePath(picDir)}, 1));
    MediaRequest request = requestFor(dir, dir.filePath(QStringLiteral("pack")), kind);
    request.appFolder = app;
    const ImportReport report = importMedia(request);
    QVERIFY2(report.ok, qPrintable(report.error));
    QCOMPARE(QDir(dir.filePath(folder)).entryList(QDir::Files), (QStringList{"brawlk.png", "smash.png"}));
    const QString summary = report.summary.join(u'\n');
    QVERIFY2(summary.contains(QLatin1String("games with a file: 2 of 3")), qPrintable(summary));
    QVERIFY2(summary.contains(QLatin1String("games without a file: 1: brawlkj")), qPrintable(summary));
    QCOMPARE(checkerErrors(app), QStringList{});
}

void TestMediaImport::pngOnlyGameIsShown()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    QVERIFY(importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles"))).ok);
    const catalogue::AppFolder app(dir.path());
    QCOMPARE(catalogue::screenPicture(app, u"screens\\title\\", QStringLiteral("brawlkj"),
                                      QStringLiteral("brawlk")),
             QStringLiteral("screens\\title\\brawlk.png"));
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

void TestMediaImport::linksOrCopies_data()
{
    QTest::addColumn<QString>("packRoot"); // "" for the temporary folder itself
    QTest::addColumn<bool>("failLink");
    QTest::addColumn<bool>("linked");
    QTest::newRow("a hard link on one file system") << "" << false << true;
    QTest::newRow("no link can be made: a copy") << "" << true << false;
    QTest::newRow("across file systems: a copy") << "/dev/shm" << false << false;
}

void TestMediaImport::linksOrCopies()
{
    QFETCH(QString, packRoot);
    QFETCH(bool, failLink);
    QFETCH(bool, linked);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    QTemporaryDir other(packRoot.isEmpty() ? dir.filePath(QStringLiteral("packs-XXXXXX"))
                                           : packRoot + QStringLiteral("/tovra-pack-XXXXXX"));
    QVERIFY(other.isValid());
    const bool sameDevice = idOf(other.path()).device == idOf(dir.path()).device;
    if (!packRoot.isEmpty() && sameDevice)
        QSKIP("the two folders are on one file system here");
    writePack(other.path());
    MediaRequest request = requestFor(dir, other.path(), QStringLiteral("snaps"));
    if (failLink)
        request.link = [](const QString &, const QString &) { return false; };
    const ImportReport report = importMedia(request);
    QVERIFY2(report.ok, qPrintable(report.error));
    const QString placed = dir.filePath(QStringLiteral("screens/ingame/smash.png"));
    QCOMPARE(readFixture(placed), QByteArray("smash picture"));
    const bool sameFile = idOf(placed).inode == idOf(other.filePath(QStringLiteral("SMASH.png"))).inode &&
                          idOf(placed).device == idOf(other.filePath(QStringLiteral("SMASH.png"))).device;
    QCOMPARE(sameFile, linked);
    QCOMPARE(report.summary.join(u'\n').contains(QLatin1String("copied where no hard link could be made: 2")),
             !linked);
}

void TestMediaImport::refusesToOverwrite()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    writeFixture(dir.path(), QStringLiteral("screens/title/BrawlK.PNG"), "mine");
    const ImportReport kept =
        importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles")));
    QVERIFY(kept.ok);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("screens/title/BrawlK.PNG"))), QByteArray("mine"));
    QVERIFY2(kept.summary.join(u'\n').contains(QLatin1String("kept as they were: 1 (--force replaces them)")),
             qPrintable(kept.summary.join(u'\n')));

    const ImportReport forced =
        importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles"), true));
    QVERIFY(forced.ok);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("screens/title"))).entryList(QDir::Files),
             (QStringList{"BrawlK.PNG", "smash.png"}));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("screens/title/BrawlK.PNG"))),
             QByteArray("brawlk picture"));
}

void TestMediaImport::failedWriteLeavesEveryFile()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writeFixture(dir.path(), QStringLiteral("screens/title/smash.png"), "old");
    const auto before = snapshot(dir.path());
    WritePlan plan{catalogue::AppFolder(dir.path())};
    plan.write(QStringLiteral("data\\moves\\kai.txt"), "replaced\r\n");
    plan.write(QStringLiteral("data\\moves\\new.txt"), "new\r\n");
    writeFixture(dir.path(), QStringLiteral("source.png"), "new picture");
    plan.place(dir.filePath(QStringLiteral("source.png")),
               dir.filePath(QStringLiteral("screens/title/smash.png")));
    // A folder cannot be made below a file, so this write fails after the others were done.
    plan.write(QStringLiteral("data\\Brawl.txt\\below.txt"), "x", true);
    const catalogue::Result result = plan.commit();
    QVERIFY(!result);
    QVERIFY(!plan.wasCancelled());
    auto after = snapshot(dir.path());
    after.remove(QStringLiteral("source.png"));
    QCOMPARE(after, before);
}

void TestMediaImport::cancelledImportLeavesEveryFile()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    writeFixture(dir.path(), QStringLiteral("screens/ingame/brawlk.png"), "old");
    const auto before = snapshot(dir.path());
    MediaRequest request =
        requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("snaps"), true);
    int calls = 0;
    request.progress = [&](qint64, qint64) { return ++calls < 3; }; // after the first file is placed
    const ImportReport report = importMedia(request);
    QVERIFY(report.cancelled);
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestMediaImport)
#include "tst_mediaimport.moc"
