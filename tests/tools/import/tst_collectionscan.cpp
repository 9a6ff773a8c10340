// A collector's folder recognised by contents: each kind of file by what it holds whatever its
// name, media packs by their pictures' and videos' first bytes with the kind their folder's name
// suggests, and tovra-import --from-folder importing what was found, or only saying it with --dry-run.

#include "ImportFixture.h"

#include "CollectionScan.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace importer;

namespace {

// Two $info/$cmd/$end blocks with one page each, [Kai] and [Rex], which is why the rows expect a
// count of 2 move pages. One move is parted from its command by spaces and the other by a tab, so
// the data holds both separators.
const QByteArray CommandList =
    "# moves\r\n$info=brawlk,brawlkj\r\n$cmd\r\n[Kai]\r\nRising Palm   _2_3_6_+_A\r\n"
    "$end\r\n$info=smash\r\n$cmd\r\n[Rex]\r\nTail Whip\t_4_+_B\r\n$end\r\n";
// A single $info/$bio/$end entry whose rom list ends in a comma, counted as 1 entry.
const QByteArray TextHistory = "$info=brawlk,\r\n$bio\r\nBrawl Kings (c) 1994 Made-Up Works.\r\n$end\r\n";
// Two <entry> elements, one per system, counted as 2 entries.
const QByteArray XmlHistory = "<?xml version=\"1.0\"?>\n<history>\n<entry><systems><system name=\"brawlk\"/>"
                              "</systems><text>One.</text></entry>\n<entry><systems><system name=\"smash\"/>"
                              "</systems><text>Two.</text></entry>\n</history>\n";

// Draws an 8 by 6 picture of one colour and encodes it into memory through a QBuffer in the format
// named, for example "PNG" or "JPG". Real image bytes are needed because media packs are
// recognised by their first bytes, not by their names.
QByteArray picture(const char *format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An MP4's first box, which is all the recognition reads.
const QByteArray VideoStart = QByteArray("\0\0\0\x18"
                                         "ftypisom\0\0\x02\0isomiso2",
                                         24);

// TOVRA_APP_DIR is a string literal fixed at build time, so the path is joined by literal
// concatenation.
QString tovraImport()
{
    return QStringLiteral(TOVRA_APP_DIR "/tovra-import");
}

} // namespace

// Needed so that FoundKind can serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(importer::FoundKind)

class TestCollectionScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesByContents_data();
    void recognisesByContents();
    void guessesTheKindFromTheFolder_data();
    void guessesTheKindFromTheFolder();
    void findsEverySourceOfAFolder();
    void fromFolderDryRunWritesNothing();
    void fromFolderImportsWhatItFound();
};

// Rows that expect no recognition leave kind and count at the lambda's defaults, and the test
// never compares them.
void TestCollectionScan::recognisesByContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<importer::FoundKind>("kind");
    QTest::addColumn<int>("count");

    const auto row = [](const char *title, const char *name, const QByteArray &bytes, bool recognised,
                        FoundKind kind = FoundKind::CommandList, int count = 0) {
        QTest::newRow(title) << QString::fromLatin1(name) << bytes << recognised << kind << count;
    };
    row("command list", "command.dat", CommandList, true, FoundKind::CommandList, 2);
    // The same bytes under a history-like name still count as a command list, so the name plays no
    // part.
    row("command list under another name", "history.txt", CommandList, true, FoundKind::CommandList, 2);
    row("text history", "notes.dat", TextHistory, true, FoundKind::History, 1);
    row("XML history", "history.xml", XmlHistory, true, FoundKind::History, 2);
    row("genre file, [Category] layout", "catver.ini",
        "[Category]\r\nbrawlk=Fighter / Versus\r\nsmash=Fighter / 2D\r\n", true, FoundKind::GenreFile, 2);
    // Counted as 3: brawlk and brawlkj under [Fighter / Versus] and tiles under [Puzzle]. The
    // [FOLDER_SETTINGS] section and its key add nothing.
    row("genre file, a section per genre", "genre.txt",
        ";; genres\n[FOLDER_SETTINGS]\nRootFolderIcon=folder\n\n[Fighter / Versus]\nbrawlk\nbrawlkj\n"
        "[Puzzle]\ntiles\n",
        true, FoundKind::GenreFile, 3);
    // An XML listing of machines is well-formed XML but neither a history nor any other kind that
    // is looked for.
    row("an emulator's listing", "listing.xml",
        "<?xml version=\"1.0\"?>\n<mame><machine "
        "name=\"brawlk\"><description>B</description></machine></mame>\n",
        false);
    // A picture under a command list's name is refused, and so is an empty file under that name in
    // the next row.
    row("a picture named as a command list", "command.dat", picture("PNG"), false);
    row("an empty file", "command.dat", QByteArray(), false);
    row("a note", "readme.txt", "Unpack these next to the emulator.\r\n[not a section\r\n", false);
    // An .ini holding only a settings section has no genre in it, so it is not taken for a genre
    // file.
    row("settings without genres", "ui.ini", "[FOLDER_SETTINGS]\r\nRootFolderIcon=folder\r\n", false);
    // An $info line with no page after it is not enough to make a command list or a history.
    row("$info without pages", "odd.dat", "$info=brawlk\r\nnothing more\r\n", false);
}

// Writes each row's bytes under its name into a fresh temporary folder and asks recogniseFile
// about that one path. Kind and count are compared only when something was recognised.
void TestCollectionScan::recognisesByContents()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, recognised);
    QFETCH(importer::FoundKind, kind);
    QFETCH(int, count);
    QTemporaryDir dir;
    writeFixture(dir.path(), name, bytes);

    const std::optional<FoundSource> found = recogniseFile(dir.filePath(name));
    QCOMPARE(found.has_value(), recognised);
    if (!found)
        return;
    QCOMPARE(found->kind, kind);
    QCOMPARE(found->count, count);
    // The path in the result is the full path that was passed in, not a name relative to the
    // temporary folder.
    QCOMPARE(found->path, dir.filePath(name));
}

// The rows show that case is ignored, a singular maps to its plural, a trailing number is dropped,
// "cpanel" and "videosnaps" map to "cpanels" and "videos", and a name that says nothing gives an
// empty string.
void TestCollectionScan::guessesTheKindFromTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("kind");
    QTest::newRow("plural") << "titles"
                            << "titles";
    QTest::newRow("singular, capitalised") << "Snap"
                                           << "snaps";
    QTest::newRow("with a number") << "Marquees 2"
                                   << "marquees";
    QTest::newRow("control panels") << "cpanel"
                                    << "cpanels";
    QTest::newRow("icons") << "ICONS"
                           << "icons";
    QTest::newRow("video snaps") << "videosnaps"
                                 << "videos";
    QTest::newRow("says nothing") << "pack3"
                                  << "";
}

void TestCollectionScan::guessesTheKindFromTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, kind);
    QCOMPARE(guessMediaKind(folder), kind);
}

// Lays out a collection with sources at the top, in subfolders and in media folders, then compares
// describeFound's lines against a list in the exact order scanCollection returns them, so a change
// to that order fails the test.
void TestCollectionScan::findsEverySourceOfAFolder()
{
    QTemporaryDir dir;
    writeFixture(dir.path(), QStringLiteral("dats/cmd.txt"), CommandList);
    writeFixture(dir.path(), QStringLiteral("history.xml"), XmlHistory);
    writeFixture(dir.path(), QStringLiteral("catver.ini"), "[Category]\r\nbrawlk=Fighter\r\n");
    writeFixture(dir.path(), QStringLiteral("readme.txt"), "Hello.\r\n");
    writeFixture(dir.path(), QStringLiteral("Titles/brawlk.png"), picture("PNG"));
    writeFixture(dir.path(), QStringLiteral("Titles/smash.png"), picture("PNG"));
    writeFixture(dir.path(), QStringLiteral("snap/brawlk.jpg"), picture("JPG"));
    writeFixture(dir.path(), QStringLiteral("pack3/brawlk.png"), picture("PNG"));
    writeFixture(dir.path(), QStringLiteral("clips/brawlk.mp4"), VideoStart);

    const CollectionContents contents = scanCollection(dir.path());
    QVERIFY(contents.error.isEmpty());
    QStringList seen;
    for (const FoundSource &source : contents.found)
        seen.append(describeFound(source, dir.path()));
    // Titles holds 2 pictures, and clips is reported as videos although its name is not among the
    // folder names guessed above. pack3, whose name says nothing, is reported as a plain media
    // pack.
    QCOMPARE(seen, (QStringList{
                       "genre file catver.ini: 1 games",
                       "history history.xml: 2 entries",
                       "titles Titles: 2 pictures",
                       "videos clips: 1 videos",
                       "command list dats/cmd.txt: 2 move pages",
                       "media pack pack3: 1 pictures",
                       "snaps snap: 1 pictures",
                   }));
    // Only readme.txt is passed over. The pictures and the video inside media folders are never
    // listed there.
    QCOMPARE(contents.passedOver, QStringList{"readme.txt"});
}

// Runs the real tovra-import with --dry-run. The output must name both sources and the file it
// would write, and a snapshot of the app folder must be the same before and after.
void TestCollectionScan::fromFolderDryRunWritesNothing()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    QTemporaryDir collection;
    writeFixture(collection.path(), QStringLiteral("command.dat"), CommandList);
    writeFixture(collection.path(), QStringLiteral("titles/brawlk.png"), picture("PNG"));
    const auto before = snapshot(dir.path());

    QProcess import;
    import.start(tovraImport(), {QStringLiteral("--app"), dir.path(), QStringLiteral("--from-folder"),
                                 collection.path(), QStringLiteral("--dry-run")});
    // Waits at most 60 seconds, so a hung import fails the test rather than stalling it.
    QVERIFY(import.waitForFinished(60000));
    const QString output = QString::fromUtf8(import.readAllStandardOutput());
    // On failure the message carries both stdout and stderr, because exitCode alone does not say
    // why.
    QVERIFY2(import.exitCode() == 0, qPrintable(output + QString::fromUtf8(import.readAllStandardError())));
    QVERIFY2(output.contains(QLatin1String("command list command.dat: 2 move pages")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("titles titles: 1 pictures")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("would write:")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("brawlk.png")), qPrintable(output));
    QCOMPARE(snapshot(dir.path()), before);
}

// A full run that checks where each found source ends up: the title picture in screens/title, the
// text history as a plot in data/plot, and the command list as data/moves/kai.txt, named after the
// page [Kai]. The pack in unsure/ is not imported.
void TestCollectionScan::fromFolderImportsWhatItFound()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path());
    QTemporaryDir collection;
    writeFixture(collection.path(), QStringLiteral("command.dat"), CommandList);
    writeFixture(collection.path(), QStringLiteral("bios.txt"), TextHistory);
    writeFixture(collection.path(), QStringLiteral("titles/brawlk.png"), picture("PNG"));
    writeFixture(collection.path(), QStringLiteral("unsure/smash.png"), picture("PNG"));

    QProcess import;
    import.start(tovraImport(),
                 {QStringLiteral("--app"), dir.path(), QStringLiteral("--from-folder"), collection.path()});
    QVERIFY(import.waitForFinished(60000));
    const QString output = QString::fromUtf8(import.readAllStandardOutput());
    QVERIFY2(import.exitCode() == 0, qPrintable(output + QString::fromUtf8(import.readAllStandardError())));
    // The pack whose folder says nothing is named, and left for --media with --kind.
    QVERIFY2(output.contains(QLatin1String("media pack unsure: 1 pictures: its kind is not known")),
             qPrintable(output));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("screens/title/brawlk.png"))));
    // smash.png sits only in the pack whose kind is unknown, so it must not show up among the
    // titles.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("screens/title/smash.png"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data/plot/brawlk.txt"))));
    QVERIFY(readFixture(dir.filePath(QStringLiteral("data/moves/kai.txt"))).contains("Rising Palm"));
    // The app folder must pass the checker after the import with no errors.
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
}

QTEST_GUILESS_MAIN(TestCollectionScan)
#include "tst_collectionscan.moc"
