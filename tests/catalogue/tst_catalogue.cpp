/*
 * Tests the catalogue readers and writers against files laid out in a fresh temporary folder. init
 * runs before each test function and replaces m_dir, so each test starts from an empty root. The
 * tests cover the category list, game and roster files, the small list files and the
 * picture-folder and skin settings. They also cover the screen-picture and video look-ups, record
 * writing and the ROM folder list. quoted and gameFields build record bytes in the same format
 * that formatRecord writes, so a fixture can be written exactly as the program would write it.
 */
#include "Catalogue.h"
#include "Fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace catalogue;

namespace {

QByteArray quoted(const QStringList &fields)
{
    return formatRecord(fields);
}

// Appends one home slot per GameRecord::HomeVersionCount; homes.value(i) yields an empty string
// past the end, so a short or empty homes list still gives a full record.
QStringList gameFields(const QString &title, const QString &rom, const QString &parent, const QString &type,
                       const QStringList &homes = {})
{
    QStringList fields{title, rom, parent, type};
    for (int i = 0; i < GameRecord::HomeVersionCount; ++i)
        fields << homes.value(i);
    return fields;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void categoryFiles();
    void categoryNamesThatLeaveTheFolder();
    void cutShortCategoryKeepsWhatCameBefore();
    void repeatedColumnValues();
    void rosterFiles();
    void smallLists();
    void onlyRegularFilesAreRead();
    void picDirAndSkinChoice();
    void screenPicture_data();
    void screenPicture();
    void gameVideo_data();
    void gameVideo();
    void pictureFolder();
    void writerRoundTrip();
    void writeReplacesWholeFile();
    void failedWriteLeavesOldFile();
    void appendAndClearRomDirs();

private:
    // Replaced in each init; the previous temporary folder is removed when its QTemporaryDir is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString root() const { return m_dir->path(); }
};

void TestCatalogue::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed init fails the test function that follows, instead of letting it run on an unusable
    // root.
    QVERIFY(m_dir->isValid());
}

void TestCatalogue::categoryFiles()
{
    // The list file is spelled "Cats.txt" but is found, so the file name lookup ignores case.
    writeFixture(root(), QStringLiteral("data/Cats.txt"), "\"Krall Inferno\"\r\n\"Stone Fangs\"\r\n");
    // Hand-made, 8-bit, unquoted where it can be, an empty home slot written as "".
    writeFixture(root(), QStringLiteral("data/krall inferno.txt"),
                 "\"Krall Inferno 2\",ki2,ki,ZEMU,\"\",SKIV" + QByteArray(13, ',') +
                     "\r\n"
                     "Bor\xE9lin Fighters,boref,boref,ZEMU" +
                     QByteArray(15, ',') + "\r\n");
    const AppFolder app(root());

    const Records<QString> cats = readCategoryList(app);
    QVERIFY(cats.ok());
    QCOMPARE(cats.records, QStringList({"Krall Inferno", "Stone Fangs"}));

    const Records<GameRecord> games = readGames(app, QStringLiteral("Krall Inferno"));
    QVERIFY(games.ok());
    QCOMPARE(games.records.size(), 2);
    const GameRecord &ki2 = games.records.at(0);
    QCOMPARE(ki2.title, QStringLiteral("Krall Inferno 2"));
    QCOMPARE(ki2.romName, QStringLiteral("ki2"));
    QCOMPARE(ki2.parentRom, QStringLiteral("ki"));
    QCOMPARE(ki2.emuType, QStringLiteral("ZEMU"));
    QCOMPARE(ki2.homeVersions[0], QString());
    QCOMPARE(ki2.homeVersions[1], QStringLiteral("SKIV"));
    QVERIFY(ki2.hasHomeVersion());
    // The byte 0xE9 in the file comes back as U+00E9, so a byte that is not UTF-8 is read as one
    // 8-bit character.
    QCOMPARE(games.records.at(1).title, QStringLiteral("Bor\u00E9lin Fighters"));
    QVERIFY(!games.records.at(1).hasHomeVersion());
    // Turning the fields into a record and back gives the same fields.
    QCOMPARE(GameRecord::fromFields(ki2.fields()).fields(), ki2.fields());

    // Stone Fangs is listed but has no file, so the result reports not found, with no records.
    const Records<GameRecord> missing = readGames(app, QStringLiteral("Stone Fangs"));
    QVERIFY(!missing.found);
    QVERIFY(missing.records.isEmpty());
}

void TestCatalogue::categoryNamesThatLeaveTheFolder()
{
    // The files exist, so a not-found result below comes only from the name being refused.
    writeFixture(root(), QStringLiteral("cfg/secret.txt"), quoted(gameFields("t", "r", "p", "e")));
    writeFixture(root(), QStringLiteral("data/characters/x.txt"), quoted(gameFields("t", "r", "p", "e")));
    const AppFolder app(root());
    // Names that climb out with ".." or with backslashes, or that point into a subfolder, are
    // refused, and so is ".." as a roster name.
    QVERIFY(!readGames(app, QStringLiteral("..\\cfg\\secret")).found);
    QVERIFY(!readGames(app, QStringLiteral("characters/x")).found);
    QVERIFY(!readRoster(app, QStringLiteral("..")).found);
}

void TestCatalogue::cutShortCategoryKeepsWhatCameBefore()
{
    QByteArray bytes = quoted(gameFields("A", "a", "a", "ZEMU"));
    // Record B is one field short, at 18 fields instead of 19.
    QStringList eighteen = gameFields("B", "b", "b", "ZEMU");
    eighteen.removeLast();
    bytes += quoted(eighteen);
    bytes += quoted(gameFields("C", "c", "c", "ZEMU"));
    writeFixture(root(), QStringLiteral("data/shifted.txt"), bytes);

    const Records<GameRecord> games = readGames(AppFolder(root()), QStringLiteral("shifted"));
    QVERIFY(games.found);
    QCOMPARE(games.records.size(), 2);
    QCOMPARE(games.records.at(1).title, QStringLiteral("B"));
    QCOMPARE(games.records.at(1).homeVersions[14], QStringLiteral("C"));
    QVERIFY(games.problem);
    QCOMPARE(games.problem->line, 3);
    QVERIFY(games.problem->file.endsWith(QStringLiteral("shifted.txt")));
}

void TestCatalogue::repeatedColumnValues()
{
    // The readers share a string with the record before when a column repeats: values that differ
    // only slightly, or only in length, must still come out as written.
    writeFixture(root(), QStringLiteral("data/list.txt"),
                 "a,SKIV\r\nb,SKIV\r\nc,SKIZ\r\nd,SKIV \r\ne,SKI\r\nf,\r\ng,SKI\r\n");
    // The path uses a backslash and each record has 2 fields; "SKIV " comes back trimmed and "f,"
    // gives an empty second field.
    const Records<QStringList> list = readRecords(AppFolder(root()), u"data\\list.txt", 2);
    QVERIFY(list.ok());
    const QList<QStringList> expected{{"a", "SKIV"}, {"b", "SKIV"}, {"c", "SKIZ"}, {"d", "SKIV"},
                                      {"e", "SKI"},  {"f", ""},     {"g", "SKI"}};
    QCOMPARE(list.records, expected);
}

void TestCatalogue::rosterFiles()
{
    // Slots start at the third field: "npc" in the first slot marks a non-player character, and
    // "ki" is slots[1].
    QStringList npc{"Morvax", "morvax", "npc", "ki"};
    QStringList tav{"Tav", "tav", "qf2", "-qf2ce"};
    // Both records are padded with empty fields to RosterRecord::FieldCount.
    while (npc.size() < RosterRecord::FieldCount)
        npc << QString();
    while (tav.size() < RosterRecord::FieldCount)
        tav << QString();
    writeFixture(root(), QStringLiteral("data/Characters/Mixed.txt"), quoted(npc) + quoted(tav));

    // The file is data/Characters/Mixed.txt but the name "mixed" finds it, so folder and file case
    // are ignored.
    const Records<RosterRecord> roster = readRoster(AppFolder(root()), QStringLiteral("mixed"));
    QVERIFY(roster.ok());
    QCOMPARE(roster.records.size(), 2);
    QVERIFY(roster.records.at(0).isNpc());
    QCOMPARE(roster.records.at(0).slots[1], QStringLiteral("ki"));
    QVERIFY(!roster.records.at(1).isNpc());
    QCOMPARE(roster.records.at(1).fileStem, QStringLiteral("tav"));
    QCOMPARE(roster.records.at(1).slots[1], QStringLiteral("-qf2ce"));
    // Reading the record and turning it back into fields gives the padded input exactly.
    QCOMPARE(roster.records.at(1).fields(), tav);
}

void TestCatalogue::smallLists()
{
    writeFixture(root(), QStringLiteral("data/emutype.txt"), "\"ZEMU\"\r\n\"Vexel 2\"\r\n");
    // A comma inside a quoted field stays part of that field, and "" gives an empty launch note.
    writeFixture(root(), QStringLiteral("data/emus.txt"),
                 "\"ZEMU\",\"zemu32\",\"Runs arcade games, most of them\"\r\n\"ZEMU\",\"vorlak\",\"\"\r\n");
    writeFixture(root(), QStringLiteral("data/hsemus.txt"), "SKIV\r\nStarDeck\r\n");
    // The trailing blank line adds no record, so two skin names are read from three lines.
    writeFixture(root(), QStringLiteral("skins/skinlist.txt"), "\"(Default)\"\r\n\"Neo\"\r\n\r\n");
    const AppFolder app(root());

    QCOMPARE(readEmulatorTypes(app).records, QStringList({"ZEMU", "Vexel 2"}));
    const Records<EmulatorEntry> emus = readEmulators(app);
    QVERIFY(emus.ok());
    QCOMPARE(emus.records.size(), 2);
    QCOMPARE(emus.records.at(0).launchNote, QStringLiteral("Runs arcade games, most of them"));
    QCOMPARE(emus.records.at(1).name, QStringLiteral("vorlak"));
    QCOMPARE(readHomeSystems(app).records, QStringList({"SKIV", "StarDeck"}));
    QCOMPARE(readSkinList(app).records, QStringList({"(Default)", "Neo"}));
    // With no romdirs.txt the ROM folder list reports not found.
    QVERIFY(!readRomDirs(app).found);
}

void TestCatalogue::onlyRegularFilesAreRead()
{
    // A pipe would block the reader and a device would never end: neither is read.
    QDir(root()).mkpath(QStringLiteral("data/cats.txt"));
    QVERIFY(::mkfifo(QFile::encodeName(root() + QStringLiteral("/data/emutype.txt")).constData(), 0600) == 0);
    const AppFolder app(root());
    for (const Records<QString> &list :
         {readCategoryList(app), readEmulatorTypes(app), readNames(app, u"/dev/zero")}) {
        QVERIFY(list.found);
        QVERIFY(list.problem);
        QVERIFY(list.records.isEmpty());
    }
}

void TestCatalogue::picDirAndSkinChoice()
{
    const AppFolder app(root());
    // Both settings are absent until their files are written.
    QVERIFY(!readPicDir(app));
    QVERIFY(!readSkinChoice(app));

    // Only the first field of the first record is taken; the second field and the second line are
    // ignored.
    writeFixture(root(), QStringLiteral("cfg/picdir.txt"), "\"D:\\Art\\\",\"ignored\"\r\nmore\r\n");
    QCOMPARE(readPicDir(app), std::optional<QString>(QStringLiteral("D:\\Art\\")));

    writeFixture(root(), QStringLiteral("cfg/skin.txt"), "\"Neo\"\r\n");
    QVERIFY(readSkinChoice(app));
    QCOMPARE(readSkinChoice(app)->skin, QStringLiteral("Neo"));
    // A skin file holding one field gives an empty colour.
    QCOMPARE(readSkinChoice(app)->colour, QString());

    QVERIFY(writeSkinChoice(app, SkinChoice{QStringLiteral("(Default)"), QStringLiteral("Yellow")}));
    // The writer quotes both fields and ends the line with CRLF.
    QCOMPARE(readFixture(root() + QStringLiteral("/cfg/skin.txt")),
             QByteArray("\"(Default)\",\"Yellow\"\r\n"));
    QCOMPARE(readSkinChoice(app)->colour, QStringLiteral("Yellow"));

    // A file holding only a blank line gives no skin choice.
    writeFixture(root(), QStringLiteral("cfg/skin.txt"), "\r\n");
    QVERIFY(!readSkinChoice(app));
}

void TestCatalogue::screenPicture_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("rom");
    QTest::addColumn<QString>("expected");

    // The order checked is rom jpg, rom gif, parent gif, parent jpg, then rom png and parent png;
    // with none of these the fallback is screens\na.jpg.
    const QString title = QStringLiteral("screens\\title\\");
    QTest::newRow("nothing") << QStringList{} << "kic"
                             << "screens\\na.jpg";
    QTest::newRow("all four: rom jpg")
        << QStringList{"kic.gif", "kic.jpg", "ki.gif", "ki.jpg"} << "kic" << title + "kic.jpg";
    QTest::newRow("rom gif over parent gif")
        << QStringList{"kic.gif", "ki.gif"} << "kic" << title + "kic.gif";
    QTest::newRow("rom gif over parent jpg")
        << QStringList{"kic.gif", "ki.jpg"} << "kic" << title + "kic.gif";
    QTest::newRow("parent gif over parent jpg")
        << QStringList{"ki.gif", "ki.jpg"} << "kic" << title + "ki.gif";
    QTest::newRow("rom jpg over parent gif")
        << QStringList{"ki.gif", "kic.jpg"} << "kic" << title + "kic.jpg";
    QTest::newRow("parent jpg alone") << QStringList{"ki.jpg"} << "kic" << title + "ki.jpg";
    QTest::newRow("parent game") << QStringList{"ki.gif"} << "ki" << title + "ki.gif";
    // The returned name is built from the lower-case rom name and extension, not from the file's
    // own spelling.
    QTest::newRow("case of the file ignored") << QStringList{"KIC.JPG"} << "kic" << title + "kic.jpg";
    QTest::newRow("other folder not looked at") << QStringList{"../ingame/kic.jpg"} << "kic"
                                                << "screens\\na.jpg";
    QTest::newRow("png only: rom") << QStringList{"kic.png", "ki.png"} << "kic" << title + "kic.png";
    QTest::newRow("png only: parent") << QStringList{"ki.png"} << "kic" << title + "ki.png";
    QTest::newRow("png after every jpg and gif")
        << QStringList{"kic.png", "ki.jpg"} << "kic" << title + "ki.jpg";
    // A rom name that leaves the folder is not used, so the parent's file is chosen.
    QTest::newRow("unsafe rom name falls to the parent")
        << QStringList{"ki.gif"} << "../title/ki" << title + "ki.gif";
}

void TestCatalogue::screenPicture()
{
    QFETCH(QStringList, files);
    QFETCH(QString, rom);
    QFETCH(QString, expected);
    // na.jpg is always there, so the fallback answer also passes the existence check.
    writeFixture(root(), QStringLiteral("screens/na.jpg"));
    for (const QString &file : files)
        writeFixture(root(), QStringLiteral("screens/title/") + file);
    const AppFolder app(root());
    const QString picture = catalogue::screenPicture(app, u"screens\\title\\", rom, QStringLiteral("ki"));
    QCOMPARE(picture, expected);
    // app.exists accepts the backslash-separated relative name, even when the file on disk is
    // spelled in capitals.
    QVERIFY(app.exists(picture));
}

void TestCatalogue::gameVideo_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("rom");
    QTest::addColumn<QString>("expected");

    // The rom's own video of any kind beats the parent's; within one name the order is mp4, mkv,
    // webm, avi, flv; with none the result is empty.
    const QString videos = QStringLiteral("videos\\");
    QTest::newRow("none") << QStringList{} << "kic" << QString();
    QTest::newRow("rom's own") << QStringList{"kic.mp4", "ki.mp4"} << "kic" << videos + "kic.mp4";
    QTest::newRow("parent's for a clone") << QStringList{"ki.webm"} << "kic" << videos + "ki.webm";
    QTest::newRow("rom in any kind over parent mp4")
        << QStringList{"ki.mp4", "kic.flv"} << "kic" << videos + "kic.flv";
    QTest::newRow("mp4 over mkv over webm over avi over flv")
        << QStringList{"kic.flv", "kic.avi", "kic.webm", "kic.mkv", "kic.mp4"} << "kic" << videos + "kic.mp4";
    QTest::newRow("avi over flv") << QStringList{"kic.flv", "kic.avi"} << "kic" << videos + "kic.avi";
    QTest::newRow("case of the file ignored") << QStringList{"KIC.MKV"} << "kic" << videos + "kic.mkv";
    // .mov, .gif and a file with no extension are not videos.
    QTest::newRow("other kinds are not videos")
        << QStringList{"kic.mov", "kic.gif", "kic"} << "kic" << QString();
    // Here kic.mp4 is a folder holding x, so it is not taken as a video.
    QTest::newRow("a folder is not a video") << QStringList{"kic.mp4/x"} << "kic" << QString();
    QTest::newRow("other folder not looked at") << QStringList{"../screens/kic.mp4"} << "kic" << QString();
    QTest::newRow("unsafe rom name falls to the parent")
        << QStringList{"ki.avi", "../kic.mp4"} << "../kic" << videos + "ki.avi";
    // An empty rom name does not match a file named ".mp4".
    QTest::newRow("empty rom name") << QStringList{".mp4"} << "" << QString();
}

void TestCatalogue::gameVideo()
{
    QFETCH(QStringList, files);
    QFETCH(QString, rom);
    QFETCH(QString, expected);
    QDir(root()).mkpath(QStringLiteral("videos"));
    for (const QString &file : files)
        writeFixture(root(), QStringLiteral("videos/") + file);
    const AppFolder app(root());
    const QString video = catalogue::gameVideo(app, rom, QStringLiteral("ki"));
    QCOMPARE(video, expected);
    if (!expected.isEmpty())
        QVERIFY(app.exists(video));
    // An empty parent rom name finds nothing either, whatever lies in the folder.
    QVERIFY(catalogue::gameVideo(app, QString(), QString()).isEmpty());
}

void TestCatalogue::pictureFolder()
{
    const AppFolder app(root());
    // "None" means the screens folder under the app root, given as a full path ending in '/'; any
    // other value is returned unchanged.
    QCOMPARE(catalogue::pictureFolder(app, QStringLiteral("None")), app.root() + QStringLiteral("/screens/"));
    QCOMPARE(catalogue::pictureFolder(app, QStringLiteral("E:\\Art\\")), QStringLiteral("E:\\Art\\"));
    // Taken as written: a missing final separator makes names that do not exist.
    QCOMPARE(catalogue::pictureFolder(app, QStringLiteral("E:\\Art")), QStringLiteral("E:\\Art"));
}

void TestCatalogue::writerRoundTrip()
{
    // These fields hold commas, CRLF, a tab, leading and trailing spaces, an empty string and
    // characters beyond 8 bits, and all must survive a write and a read.
    const QList<QStringList> records{
        {"Stone Fangs, II", "", " padded ", "Bor\u00E9lin \u201Cquoted\u201D"},
        {"two\r\nlines", "comma,", "\t", "x"},
    };
    const AppFolder app(root());
    const Result written = writeRecords(app, u"data\\Available.txt", records);
    QVERIFY2(written, qPrintable(written.message()));
    // The read path differs in separator and case from the written one and still finds the same
    // file.
    const Records<QStringList> back = readRecords(app, u"data/available.TXT", 4);
    QVERIFY(back.ok());
    QCOMPARE(back.records, records);

    // Every field is quoted, even an empty one.
    QCOMPARE(formatRecord({"a", "", "b"}), QByteArray("\"a\",\"\",\"b\"\r\n"));
    // A double quote cannot be written inside a field; it becomes a single quote so nothing shifts.
    QCOMPARE(formatRecord({"12\" Mix", "b"}), QByteArray("\"12' Mix\",\"b\"\r\n"));
}

void TestCatalogue::writeReplacesWholeFile()
{
    // The existing 10000-byte file is longer than the new content, so the check below also shows
    // that the file is cut to the new length.
    writeFixture(root(), QStringLiteral("Data/AVAILABLE.txt"), QByteArray(10000, 'x'));
    const AppFolder app(root());
    QVERIFY(writeRecords(app, u"data\\Available.txt", {gameFields("A", "a", "a", "ZEMU")}));
    // The existing spelling is replaced, not joined by a second file differing in case.
    QCOMPARE(QDir(root() + QStringLiteral("/Data")).entryList(QDir::Files), QStringList{"AVAILABLE.txt"});
    QCOMPARE(readFixture(root() + QStringLiteral("/Data/AVAILABLE.txt")),
             quoted(gameFields("A", "a", "a", "ZEMU")));
    // Writing no records leaves an empty file, not a missing one.
    QVERIFY(writeRecords(app, u"data\\Available.txt", {}));
    QCOMPARE(readFixture(root() + QStringLiteral("/Data/AVAILABLE.txt")), QByteArray());
}

void TestCatalogue::failedWriteLeavesOldFile()
{
    // The superuser can write into a read-only folder, so the failure could not be brought about.
    if (::geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    writeFixture(root(), QStringLiteral("cfg/skin.txt"), "\"Neo\",\"Red\"\r\n");
    // Without write permission on cfg the new file cannot be written there.
    QFile::setPermissions(root() + QStringLiteral("/cfg"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Result written = writeSkinChoice(AppFolder(root()), SkinChoice{"Other", "Blue"});
    QVERIFY(!written);
    QVERIFY(!written.message().isEmpty());
    // Write permission is given back so the temporary folder can be removed afterwards.
    QFile::setPermissions(root() + QStringLiteral("/cfg"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(readFixture(root() + QStringLiteral("/cfg/skin.txt")), QByteArray("\"Neo\",\"Red\"\r\n"));
}

void TestCatalogue::appendAndClearRomDirs()
{
    const AppFolder app(root());
    QVERIFY(clearRomDirs(app)); // nothing there is no failure
    // Each call adds one quoted record; the comma inside the second path stays inside its quotes.
    QVERIFY(appendRomDir(app, QStringLiteral("C:\\roms\\")));
    QVERIFY(appendRomDir(app, QStringLiteral("D:\\More roms, too\\")));
    QCOMPARE(readFixture(root() + QStringLiteral("/cfg/romdirs.txt")),
             QByteArray("\"C:\\roms\\\"\r\n\"D:\\More roms, too\\\"\r\n"));
    QCOMPARE(readRomDirs(app).records, QStringList({"C:\\roms\\", "D:\\More roms, too\\"}));

    // The file is replaced by one spelled "RomDirs.txt", which clearRomDirs still finds.
    writeFixture(root(), QStringLiteral("cfg/RomDirs.txt"), "\"E:\\\"\r\n");
    QVERIFY(clearRomDirs(app));
    QVERIFY(!readRomDirs(app).found);
    // Clearing removes the file instead of emptying it, so cfg is left with no entries.
    QVERIFY(QDir(root() + QStringLiteral("/cfg")).isEmpty());
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
