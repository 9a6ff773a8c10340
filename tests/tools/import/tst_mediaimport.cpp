/*
 * Tests the media import and the write plan beneath it. Most cases write a catalogue into a
 * temporary folder with writeCollectorCatalogue and a pack of media files with writePack. They
 * then run importMedia on a MediaRequest built by requestFor and check where files landed, the
 * report's summary, problems and error, and the checker's findings. Other cases drive WritePlan
 * directly: they queue writes and placements, commit with a progress callback that may cancel, and
 * compare a snapshot of the whole folder from before and after. idOf compares device and inode
 * numbers to tell a hard link from a copy.
 */
#include "ImportFixture.h"

#include "MediaImport.h"
#include "WritePlan.h"

#include "Catalogue.h"
#include "CataloguePaths.h"
#include "Checker.h"
#include "MediaKinds.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace importer;

namespace {

// The device and inode numbers of one path. Both stay zero when stat fails or on a build without
// Q_OS_UNIX.
struct FileId
{
    qulonglong device = 0;
    qulonglong inode = 0;
};

// Reads the numbers with POSIX stat. Any failure gives the zeroed FileId rather than an error.
FileId idOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info
    {
    };
    // QFile::encodeName turns the QString into the local 8-bit file name encoding that stat
    // expects.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return {qulonglong(info.st_dev), qulonglong(info.st_ino)};
#endif
    return {};
}

// Writes three files whose names differ in case from the catalogue's roms, and one, unlisted, that
// names no rom. Each holds distinct bytes, so readFixture can tell which source ended up where.
// Callers pass another extension to test other formats.
void writePack(const QString &folder, const QString &extension = QStringLiteral(".png"))
{
    writeFixture(folder, QStringLiteral("brawlk") + extension, "brawlk picture");
    writeFixture(folder, QStringLiteral("SMASH") + extension, "smash picture");
    writeFixture(folder, QStringLiteral("unlisted") + extension, "nobody's picture");
}

// The checker's warnings about files that nothing names.
QStringList unnamedWarnings(const QString &root)
{
    // Runs the checker over the whole app folder and keeps only findings of kind "unnamed".
    check::Checker checker(root);
    // When the run itself fails, its failure text becomes the only entry, so a comparison against
    // an empty list fails and shows the reason.
    if (!checker.run())
        return {checker.failure()};
    QStringList found;
    for (const check::Finding &finding : checker.findings()) {
        if (finding.kind == u"unnamed")
            found.append(finding.toText());
    }
    return found;
}

// Builds a request whose app folder is the temporary folder's root. force maps to replaceExisting.
// Callers whose catalogue sits lower set appFolder again afterwards.
MediaRequest requestFor(const QTemporaryDir &dir, const QString &pack, const QString &kind,
                        bool force = false)
{
    MediaRequest request;
    request.appFolder = dir.path();
    request.folder = pack;
    request.kind = kind;
    request.replaceExisting = force;
    return request;
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows for the slot of
// the same name without it.
class TestMediaImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesFilesForTheCataloguesRoms_data();
    void placesFilesForTheCataloguesRoms();
    void pngOnlyGameIsShown();
    void packsInFormatsTovraShows_data();
    void packsInFormatsTovraShows();
    void packsTovraCannotShow_data();
    void packsTovraCannotShow();
    void forcedFileBehindAnotherFormat();
    void linksOrCopies_data();
    void linksOrCopies();
    void refusesToOverwrite();
    void failedWriteLeavesEveryFile();
    void interruptedNewFilesLeaveEveryFile_data();
    void interruptedNewFilesLeaveEveryFile();
    void namesDifferingInCaseAreOneFile();
    void cancelledImportLeavesEveryFile();
};

// Each row names a media kind, an optional picture folder written to cfg/picdir.txt, and the
// folder below the temporary folder where the import must place the files.
void TestMediaImport::placesFilesForTheCataloguesRoms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("picDir"); // cfg/picdir.txt, "" for none
    QTest::addColumn<QString>("folder"); // where the files go, below the temporary folder
    QTest::addColumn<QString>("extension");
    QTest::newRow("titles") << "titles"
                            << ""
                            << "app/screens/title"
                            << ".png";
    QTest::newRow("snaps") << "snaps"
                           << ""
                           << "app/screens/ingame"
                           << ".png";
    QTest::newRow("marquees") << "marquees"
                              << ""
                              << "app/screens/marquees"
                              << ".png";
    // With a picture folder set, cpanels land below art/ beside the app folder, not below
    // app/screens.
    QTest::newRow("cpanels under the picture folder override") << "cpanels"
                                                               << "art/"
                                                               << "art/cpanels"
                                                               << ".png";
    QTest::newRow("icons") << "icons"
                           << ""
                           << "app/screens/icons"
                           << ".png";
    // Where tovra looks for a game's video, not below the screens.
    QTest::newRow("videos") << "videos"
                            << ""
                            << "app/videos"
                            << ".mp4";
}

void TestMediaImport::placesFilesForTheCataloguesRoms()
{
    QFETCH(QString, kind);
    QFETCH(QString, picDir);
    QFETCH(QString, folder);
    QFETCH(QString, extension);
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("app"));
    // The catalogue sits in app/, not at the root, so the art/ folder of the override row lies
    // outside the app folder, and the pack is its sibling.
    writeCollectorCatalogue(app);
    writePack(dir.filePath(QStringLiteral("pack")), extension);
    if (!picDir.isEmpty())
        writeFixture(app, QStringLiteral("cfg/picdir.txt"), record({dir.filePath(picDir)}, 1));
    MediaRequest request = requestFor(dir, dir.filePath(QStringLiteral("pack")), kind);
    // requestFor pointed at the root; the catalogue here is in app/.
    request.appFolder = app;
    const ImportReport report = importMedia(request);
    QVERIFY2(report.ok, qPrintable(report.error));
    // entryList sorts by name. SMASH.png is expected as smash.png, and unlisted has no rom, so
    // exactly two files are placed.
    QCOMPARE(QDir(dir.filePath(folder)).entryList(QDir::Files),
             (QStringList{"brawlk" + extension, "smash" + extension}));
    const QString summary = report.summary.join(u'\n');
    // Three roms in the catalogue, two matched by the pack. brawlkj is the one left without a
    // file.
    QVERIFY2(summary.contains(QLatin1String("games with a file: 2 of 3")), qPrintable(summary));
    QVERIFY2(summary.contains(QLatin1String("games without a file: 1: brawlkj")), qPrintable(summary));
    QCOMPARE(checkerErrors(app), QStringList{});
}

void TestMediaImport::pngOnlyGameIsShown()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    // brawlkj itself gets no title here; the check below looks it up with brawlk as the second
    // name.
    QVERIFY(importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles"))).ok);
    const catalogue::AppFolder app(dir.path());
    // The look-up for brawlkj with brawlk as the second name returns the brawlk picture, in the
    // catalogue's backslash form.
    QCOMPARE(catalogue::screenPicture(app, u"screens\\title\\", QStringLiteral("brawlkj"),
                                      QStringLiteral("brawlk")),
             QStringLiteral("screens\\title\\brawlk.png"));
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

// Each kind in each format its viewer shows is placed as it is, found where tovra looks, and named
// by a record for the checker.
void TestMediaImport::packsInFormatsTovraShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("packExtension");
    QTest::addColumn<QString>("placedExtension");

    // Each kind with the extensions it is placed in. Every pair becomes a row whose pack and
    // placed extensions match: 3+2+2+2+2+3+1+2 gives 17 rows, plus the two rows below.
    const struct
    {
        const char *kind;
        QStringList extensions;
    } kinds[] = {{"marquees", {".jpg", ".png", ".gif"}},
                 {"flyers", {".jpg", ".png"}},
                 {"cabinets", {".jpg", ".png"}},
                 {"cpanels", {".jpg", ".png"}},
                 {"icons", {".png", ".ico"}},
                 {"titles", {".jpg", ".gif", ".png"}},
                 {"snaps", {".jpg"}},
                 {"videos", {".mkv", ".webm"}}};
    for (const auto &kind : kinds) {
        for (const QString &extension : kind.extensions) {
            QTest::addRow("%s %s", kind.kind, qPrintable(extension))
                << QString::fromLatin1(kind.kind) << extension << extension;
        }
    }
    // A .JPEG pack file must land with the .jpg extension, so the viewer's look-up finds it.
    QTest::newRow("marquees .JPEG, as .jpg") << "marquees"
                                             << ".JPEG"
                                             << ".jpg";
    QTest::newRow("snaps .jpeg, as .jpg") << "snaps"
                                          << ".jpeg"
                                          << ".jpg";
}

void TestMediaImport::packsInFormatsTovraShows()
{
    QFETCH(QString, kind);
    QFETCH(QString, packExtension);
    QFETCH(QString, placedExtension);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")), packExtension);

    const ImportReport report = importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), kind));

    QVERIFY2(report.ok, qPrintable(report.error));
    // A pack entirely in shown formats must report no problems at all.
    QCOMPARE(report.problems, QStringList{});
    const catalogue::MediaKindInfo *info = catalogue::mediaKindNamed(kind);
    QVERIFY(info);
    // Kinds under the picture folder sit below ScreensFolder plus the kind's folder. The others
    // sit directly in their own folder. Either path goes through shownPath before being joined to
    // the temporary folder.
    const QString folder = dir.filePath(catalogue::shownPath(
        info->underPictureFolder ? catalogue::ScreensFolder.toString() + info->folder.toString()
                                 : info->folder.toString()));
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"brawlk" + placedExtension, "smash" + placedExtension}));
    // Found by the look-up of whatever shows the kind.
    const catalogue::AppFolder app(dir.path());
    const QString placed = QDir(folder).filePath(QStringLiteral("smash") + placedExtension);
    // Each branch uses the look-up for how that kind is shown: the picture folder search, the game
    // video search, or the screen picture search.
    if (info->underPictureFolder) {
        QCOMPARE(catalogue::findPictureFolderMedia(app, catalogue::pictureFolder(app, QStringLiteral("None")),
                                                   info->kind, QStringLiteral("smash")),
                 placed);
    } else if (info->kind == catalogue::MediaKind::Videos) {
        QCOMPARE(catalogue::gameVideo(app, QStringLiteral("smash"), QStringLiteral("smash")),
                 catalogue::VideosFolder.toString() + QStringLiteral("smash") + placedExtension);
    } else {
        QCOMPARE(
            catalogue::screenPicture(app, info->folder, QStringLiteral("smash"), QStringLiteral("smash")),
            info->folder.toString() + QStringLiteral("smash") + placedExtension);
    }
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
    // No unnamed warnings means a record names every placed file.
    QCOMPARE(unnamedWarnings(dir.path()), QStringList{});
}

// A pack that tovra could not show is refused before anything is written; a mixed one places what
// is shown and names what is not.
void TestMediaImport::packsTovraCannotShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("files"); // in the pack
    QTest::addColumn<QString>("error");     // empty: the import goes through
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("placed"); // the kind's folder afterwards

    // The refusal counts the pack's files by extension. Here 2 .png files are refused for a kind
    // placed as .mp4, .mkv, .webm, .avi or .flv.
    QTest::newRow("PNG videos")
        << "videos" << QStringList{"brawlk.png", "smash.png"}
        << "holds no file tovra can show: 2 .png files, but tovra shows videos as .mp4, "
           ".mkv, .webm, .avi or .flv files (the Games tab's video snap)"
        << "" << QStringList{};
    // smash.WEBP is counted with brawlk.webp as "2 .webp", so extensions are counted without
    // regard to case.
    QTest::newRow("WebP marquees") << "marquees" << QStringList{"brawlk.webp", "smash.WEBP", "notes.txt"}
                                   << "holds no file tovra can show: 1 .txt, 2 .webp files, but tovra shows "
                                      "marquees as .png, .jpg or .gif files (the pictures window's Marquee "
                                      "button)"
                                   << "" << QStringList{};
    QTest::newRow("icons as .bmp") << "icons" << QStringList{"smash.bmp"}
                                   << "tovra shows icons as .ico or .png files"
                                   << "" << QStringList{};
    // Only brawlk.jpg is placed. The .webp file is named in the problems and the import still
    // succeeds.
    QTest::newRow("a mixed pack")
        << "flyers" << QStringList{"brawlk.jpg", "smash.webp"} << ""
        << "not placed, as tovra cannot show them: 1 .webp files; tovra shows flyers as "
           ".png, .jpg or .gif files"
        << QStringList{"brawlk.jpg"};
    // Three formats of one rom yield a single placed file, smash.png, and no problem text.
    QTest::newRow("two formats for one rom: the one looked up first")
        << "cabinets" << QStringList{"smash.jpg", "smash.png", "smash.gif"} << ""
        << "" << QStringList{"smash.png"};
}

void TestMediaImport::packsTovraCannotShow()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    QFETCH(QString, problem);
    QFETCH(QStringList, placed);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    for (const QString &file : files)
        writeFixture(dir.filePath(QStringLiteral("pack")), file, file.toUtf8());
    // Taken before the import, so a refused pack can be shown to have changed nothing, folders
    // included.
    const auto before = snapshot(dir.path());

    const ImportReport report = importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), kind));

    const catalogue::MediaKindInfo *info = catalogue::mediaKindNamed(kind);
    QVERIFY(info);
    const QString folder = dir.filePath(catalogue::shownPath(
        info->underPictureFolder ? catalogue::ScreensFolder.toString() + info->folder.toString()
                                 : info->folder.toString()));
    if (!error.isEmpty()) {
        QVERIFY(!report.ok);
        QVERIFY2(report.error.contains(error), qPrintable(report.error));
        // The caller says that nothing was written, once.
        QVERIFY2(!report.error.contains(QLatin1String("nothing was written")), qPrintable(report.error));
        // A refusal must leave every file and folder exactly as the snapshot had them.
        QCOMPARE(snapshot(dir.path()), before);
        return;
    }
    QVERIFY2(report.ok, qPrintable(report.error));
    // contains with an empty problem is always true, so the next line checks that rows without a
    // problem really have none.
    QCOMPARE(report.problems.join(u'\n').contains(problem), true);
    if (problem.isEmpty())
        QCOMPARE(report.problems, QStringList{});
    QCOMPARE(QDir(folder).entryList(QDir::Files), placed);
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

// Replaced with the box ticked by a file of another format: the file there that the look-up finds
// first would hide the new one, and the report says so.
void TestMediaImport::forcedFileBehindAnotherFormat()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    // The app folder already holds a PNG marquee for smash, and the pack brings a JPG of the same
    // rom.
    writeFixture(dir.path(), QStringLiteral("screens/marquees/smash.png"), "mine");
    writeFixture(dir.filePath(QStringLiteral("pack")), QStringLiteral("smash.jpg"), "theirs");

    // The last argument sets replaceExisting.
    const ImportReport report =
        importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("marquees"), true));

    QVERIFY2(report.ok, qPrintable(report.error));
    QCOMPARE(report.problems,
             QStringList{"smash: smash.png there is shown before the smash.jpg placed; remove it to show the "
                         "new one"});
    // The JPG has a different name, so replacing never touches the PNG. The report warns that the
    // PNG is found first.
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("screens/marquees/smash.png"))), QByteArray("mine"));
}

void TestMediaImport::linksOrCopies_data()
{
    QTest::addColumn<QString>("packRoot"); // "" for the temporary folder itself
    QTest::addColumn<bool>("failLink");
    QTest::addColumn<bool>("linked");
    QTest::newRow("a hard link on one file system") << "" << false << true;
    QTest::newRow("no link can be made: a copy") << "" << true << false;
    // /dev/shm is usually another file system, so linking there must fall back to a copy.
    QTest::newRow("across file systems: a copy") << "/dev/shm" << false << false;
}

void TestMediaImport::linksOrCopies()
{
    QFETCH(QString, packRoot);
    QFETCH(bool, failLink);
    QFETCH(bool, linked);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    // QTemporaryDir replaces the XXXXXX with random characters. An empty packRoot keeps the pack
    // inside the test's own folder, on the same file system.
    QTemporaryDir other(packRoot.isEmpty() ? dir.filePath(QStringLiteral("packs-XXXXXX"))
                                           : packRoot + QStringLiteral("/tovra-pack-XXXXXX"));
    QVERIFY(other.isValid());
    // If the across-file-systems row finds both folders on one device, a hard link would succeed,
    // so the row is skipped rather than failing.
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
    // Equal inode and device mean the placed file is the pack file itself, a hard link. A copy
    // gets its own inode.
    const bool sameFile = idOf(placed).inode == idOf(other.filePath(QStringLiteral("SMASH.png"))).inode &&
                          idOf(placed).device == idOf(other.filePath(QStringLiteral("SMASH.png"))).device;
    QCOMPARE(sameFile, linked);
    // Two files are placed, brawlk and smash, so the copy count reads 2 exactly when no link was
    // made.
    QCOMPARE(report.summary.join(u'\n').contains(QLatin1String("copied where no hard link could be made: 2")),
             !linked);
}

void TestMediaImport::refusesToOverwrite()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    // An existing title for brawlk differs in case from the pack's brawlk.png, and the test
    // expects it to count as the same file.
    writeFixture(dir.path(), QStringLiteral("screens/title/BrawlK.PNG"), "mine");
    const ImportReport kept =
        importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles")));
    QVERIFY(kept.ok);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("screens/title/BrawlK.PNG"))), QByteArray("mine"));
    QVERIFY2(kept.summary.join(u'\n').contains(QLatin1String("kept as they were: 1")),
             qPrintable(kept.summary.join(u'\n')));
    // The report flags that a forced run could replace what was kept.
    QVERIFY(kept.replaceable);

    const ImportReport forced =
        importMedia(requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("titles"), true));
    QVERIFY(forced.ok);
    // Forcing replaces the bytes but keeps the spelling already on disk, BrawlK.PNG, and adds
    // smash.png beside it.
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
    // The plan takes catalogue-style paths with backslashes, relative to the app folder.
    WritePlan plan{catalogue::AppFolder(dir.path())};
    // kai.txt is replaced and new.txt is new, so both a replacement and a new file must be undone.
    plan.write(QStringLiteral("data\\moves\\kai.txt"), "replaced\r\n");
    plan.write(QStringLiteral("data\\moves\\new.txt"), "new\r\n");
    writeFixture(dir.path(), QStringLiteral("source.png"), "new picture");
    // Queues moving a file into the place of the existing smash.png title.
    plan.place(dir.filePath(QStringLiteral("source.png")),
               dir.filePath(QStringLiteral("screens/title/smash.png")));
    // A folder cannot be made below a file, so this write fails after the others were done.
    plan.write(QStringLiteral("data\\Brawl.txt\\below.txt"), "x", true);
    const catalogue::Result result = plan.commit();
    QVERIFY(!result);
    QVERIFY(!plan.wasCancelled());
    auto after = snapshot(dir.path());
    // source.png was created by the test after the snapshot, so it is dropped before comparing.
    after.remove(QStringLiteral("source.png"));
    // The replaced kai.txt and smash.png must hold their old bytes, and new.txt must not exist.
    QCOMPARE(after, before);
}

void TestMediaImport::interruptedNewFilesLeaveEveryFile_data()
{
    // The plan: kai.txt replaced, new a.txt, plot/b.txt (a new folder) twice in two cases, new
    // c.txt, [a write that fails], then the lists: Smash.txt replaced and a new one. Progress is
    // asked before each of the five (six) files, then before each of the three renames, then
    // before each list.
    QTest::addColumn<int>("cancelAt");      // the progress call that cancels, or 0
    // Progress calls count from 1, so 0 in either column never matches.
    QTest::addColumn<int>("turnsUpAt");     // the call before which another program makes plot/b.txt, or 0
    QTest::addColumn<bool>("failingWrite"); // with a write that fails after the new files
    QTest::addColumn<QString>("message");
    // Call 3 comes before the third file, plot/b.txt, after kai.txt and a.txt were written.
    QTest::newRow("cancelled while new files are written") << 3 << 0 << false << "cancelled";
    QTest::newRow("a write fails after new files were written")
        << 0 << 0 << true << "cannot create its folder";
#ifdef Q_OS_LINUX
    // Where new files wait beside their places and are renamed in together.
    QTest::newRow("cancelled during the renames") << 8 << 0 << false << "cancelled";
    // Calls 9 and 10 precede the two lists, so call 10 cancels after Smash.txt.
    QTest::newRow("cancelled while the lists are written") << 10 << 0 << false << "cancelled";
    // Before call 5, plot/b.txt appears on disk, so the later rename of the waiting b.txt finds
    // its place taken.
    QTest::newRow("a file turns up where a new one goes") << 0 << 5 << false << "cannot be put in place";
#endif
}

void TestMediaImport::interruptedNewFilesLeaveEveryFile()
{
    QFETCH(int, cancelAt);
    QFETCH(int, turnsUpAt);
    QFETCH(bool, failingWrite);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    auto expected = snapshot(dir.path());
    WritePlan plan{catalogue::AppFolder(dir.path())};
    plan.write(QStringLiteral("data\\moves\\kai.txt"), "replaced\r\n");
    plan.write(QStringLiteral("data\\moves\\a.txt"), "new a\r\n");
    plan.write(QStringLiteral("data\\plot\\b.txt"), "new b\r\n");
    // Same file as plot/b.txt in another case, so it counts once among the new files.
    plan.write(QStringLiteral("data\\PLOT\\B.TXT"), "new B\r\n");
    plan.write(QStringLiteral("data\\moves\\c.txt"), "new c\r\n");
    if (failingWrite) // a folder cannot be made below a file
        plan.write(QStringLiteral("data\\Brawl.txt\\below.txt"), "x");
    // The third argument marks the two lists, written after the renames.
    plan.write(QStringLiteral("data\\characters\\Smash.txt"), "a list\r\n", true);
    plan.write(QStringLiteral("data\\newlist.txt"), "a new list\r\n", true);
    int calls = 0;
    // The callback returns false to cancel. It also plants the other program's file at the chosen
    // call.
    const catalogue::Result result = plan.commit([&](qint64, qint64) {
        if (++calls == turnsUpAt) // set-up: another program writes the file while the import runs
            writeFixture(dir.path(), QStringLiteral("data/plot/b.txt"), "another program's");
        return calls != cancelAt;
    });
    QVERIFY(!result);
    QVERIFY2(result.message().contains(message), qPrintable(result.message()));
    // A failing write or a file that turns up is a failure but not a cancellation.
    QCOMPARE(plan.wasCancelled(), cancelAt > 0);
    if (cancelAt > 0)
        QCOMPARE(calls, cancelAt);
    // Nothing written stays, no new file waits beside its place, and a file another program made
    // is kept.
    if (turnsUpAt > 0) {
        // Snapshot keys with a trailing slash stand for folders with empty content. The other
        // program's folder and file must survive the rollback.
        expected.insert(QStringLiteral("data/plot/"), QByteArray());
        expected.insert(QStringLiteral("data/plot/b.txt"), "another program's");
    }
    QCOMPARE(snapshot(dir.path()), expected);
}

void TestMediaImport::namesDifferingInCaseAreOneFile()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    WritePlan plan{catalogue::AppFolder(dir.path())};
    // The catalogue already holds kai.txt, so both spellings resolve to it. The expected listing
    // shows kai.txt with the second bytes.
    plan.write(QStringLiteral("data\\moves\\KAI.TXT"), "first\r\n");
    plan.write(QStringLiteral("data\\moves\\Kai.txt"), "second\r\n");
    // plot is a new folder, so the first spelling written, b.txt, becomes the name on disk.
    plan.write(QStringLiteral("data\\plot\\b.txt"), "first\r\n");
    plan.write(QStringLiteral("data\\Plot\\B.TXT"), "second\r\n");
    // Queued as a list, yet it still lands in the same b.txt, and as the last write its bytes win.
    plan.write(QStringLiteral("data\\plot\\B.txt"), "third\r\n", true);
    plan.write(QStringLiteral("data\\plot\\c.txt"), "first\r\n");
    // Same rule for a plain pair: c.txt keeps its first spelling and the second write's bytes.
    plan.write(QStringLiteral("data\\plot\\C.txt"), "second\r\n");
    const catalogue::Result result = plan.commit();
    QVERIFY2(result, qPrintable(result.message()));
    // The spelling on disk, or else the first one written, holds the last bytes.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data/moves"))).entryList(QDir::Files), QStringList{"kai.txt"});
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/moves/kai.txt"))), QByteArray("second\r\n"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data/plot"))).entryList(QDir::Files),
             (QStringList{"b.txt", "c.txt"}));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/plot/b.txt"))), QByteArray("third\r\n"));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/plot/c.txt"))), QByteArray("second\r\n"));
}

void TestMediaImport::cancelledImportLeavesEveryFile()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    writePack(dir.filePath(QStringLiteral("pack")));
    // An old snap for brawlk exists. The forced request would replace it, so cancelling must
    // restore it.
    writeFixture(dir.path(), QStringLiteral("screens/ingame/brawlk.png"), "old");
    const auto before = snapshot(dir.path());
    MediaRequest request =
        requestFor(dir, dir.filePath(QStringLiteral("pack")), QStringLiteral("snaps"), true);
    int calls = 0;
    // The third call returns false. Per the comment, that is once the first file is placed, so one
    // placement is already done when the cancel arrives.
    request.progress = [&](qint64, qint64) { return ++calls < 3; }; // after the first file is placed
    const ImportReport report = importMedia(request);
    QVERIFY(report.cancelled);
    // The old brawlk.png and every other file must match the snapshot, with nothing new left
    // behind.
    QCOMPARE(snapshot(dir.path()), before);
}

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMediaImport)
#include "tst_mediaimport.moc"
