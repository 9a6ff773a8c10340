/*
 * Tests of the games importer: importGames, or runImport for the hostile listings, reads a listing
 * or a DAT and writes the chosen games into data/<category>.txt, one fully quoted CR LF row per
 * game. The same run adds the category to data/cats.txt, creates the category's roster, and adds a
 * new emulator type to data/emutype.txt and data/emus.txt. writeStarter and
 * writeCollectorCatalogue build the app folder, request builds a GamesRequest for the category
 * Fighters and the type Board, and gamesOf reads the result back through the catalogue library.
 * Refusals are tested by comparing folder snapshots before and after, alongside cancellation, a
 * damaged listing, the command-line programs and the memory peak on a listing of more than 30 MB.
 */
#include "ImportFixture.h"

#include "Importer.h"
#include "ListingReader.h"

#include "Catalogue.h"
#include "CataloguePaths.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace importer;

namespace {

// As an arcade emulator prints it: a document type with its internal declarations, a root with
// attributes, and machines with many children besides the description.
// clang-format off
const QByteArray Listing = R"xml(<?xml version="1.0"?>
<!DOCTYPE arcade [
<!ELEMENT arcade (machine+)>
<!ATTLIST machine name CDATA #REQUIRED>
]>
<arcade build="0.1 (invented)" debug="no">
	<machine name="brawlk" sourcefile="brawl.cpp">
		<description>Brawl Kings</description>
		<year>1994</year>
		<rom name="bk1.bin" size="524288" crc="00000000"/>
	</machine>
	<machine name="brawlkj" sourcefile="brawl.cpp" cloneof="brawlk" romof="brawlk">
		<description>Brawl Kings (Japan)</description>
		<rom name="bk1j.bin" size="524288" crc="00000001"/>
	</machine>
	<machine name="smash" sourcefile="smash.cpp">
		<description>Smash Comrades in Arms</description>
	</machine>
	<machine name="smashd" sourcefile="smash.cpp" cloneof="smash" romof="smash">
		<description>Smash &quot;Turbo&quot;, Deluxe &amp; More</description>
	</machine>
	<machine name="puzzle" sourcefile="puzzle.cpp">
		<description>Tile Twister</description>
	</machine>
</arcade>
)xml";
// clang-format on

// A ROM manager's DAT in the Logiqx form.
const QByteArray Dat = R"xml(<?xml version="1.0"?>
<datafile>
	<header><name>Invented set</name><description>Invented set</description></header>
	<game name="brawlk"><description>Brawl Kings</description><rom name="bk1.bin" size="1"/></game>
	<game name="brawlkj" cloneof="brawlk"><description>Brawl Kings (Japan)</description></game>
	<game name="puzzle"><description>Tile Twister</description></game>
</datafile>
)xml";

// Reduces each stored game to its title, rom, parent rom and emulator type, the four columns the
// data rows compare.
QList<QStringList> gamesOf(const QString &root, const QString &category)
{
    QList<QStringList> out;
    for (const catalogue::GameRecord &game :
         catalogue::readGames(catalogue::AppFolder(root), category).records)
        out.append({game.title, game.romName, game.parentRom, game.emuType});
    return out;
}

// The category Fighters with the type Board. Tests change fields of the returned request before
// they run it.
GamesRequest request(const QTemporaryDir &dir, QSet<QString> chosen,
                     const QString &listing = QStringLiteral("listing.xml"))
{
    GamesRequest out;
    out.appFolder = dir.path();
    out.listing = dir.filePath(listing);
    out.category = QStringLiteral("Fighters");
    out.emuType = QStringLiteral("Board");
    out.choice = GameChoice::byNames(std::move(chosen));
    return out;
}

// A bare app folder with one category, Older, and one type, Board, each a single quoted CR LF
// line, next to the two sample listings.
void writeStarter(const QString &root)
{
    writeFixture(root, QStringLiteral("data/cats.txt"), "\"Older\"\r\n");
    writeFixture(root, QStringLiteral("data/emutype.txt"), "\"Board\"\r\n");
    writeFixture(root, QStringLiteral("listing.xml"), Listing);
    writeFixture(root, QStringLiteral("set.dat"), Dat);
}

#ifdef Q_OS_UNIX
// ru_maxrss is the process's peak resident size so far and never goes down, so callers read it
// before and after the import and compare the two.
long peakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
#endif

} // namespace

class TestImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheChosenGames_data();
    void writesTheChosenGames();
    void addsTheCategoryOnceAndARoster();
    void refusesToOverwrite();
    void refusesAChoiceOfTovraAsCategory_data();
    void refusesAChoiceOfTovraAsCategory();
    void addsANewEmulatorType_data();
    void addsANewEmulatorType();
    void refusesReservedNames_data();
    void refusesReservedNames();
    void quotedNamesAreStoredOneWay_data();
    void quotedNamesAreStoredOneWay();
    void namesThatCannotBeStored_data();
    void namesThatCannotBeStored();
    void commandLineStoresAQuotedName();
    void cancelledImportLeavesEveryFile();
    void damagedListingWritesNothing();
    void largeListingWithFlatMemory();
};

void TestImporter::writesTheChosenGames_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QList<QStringList>>("expected");
    QTest::addColumn<QString>("note"); // a note that must be given, or ""

    // A parent's parent-rom field is its own rom name, as the "brawlk", "brawlk" in the first row
    // shows.
    const QStringList parent{"Brawl Kings", "brawlk", "brawlk", "Board"};
    const QStringList clone{"Brawl Kings (Japan)", "brawlkj", "brawlk", "Board"};
    QTest::newRow("parent and clone")
        << "listing.xml" << QStringList{"brawlk", "brawlkj"} << QList<QStringList>{parent, clone} << "";
    // A clone is written even when its parent is not chosen, but the problems must say so.
    QTest::newRow("a clone whose parent is not chosen")
        << "listing.xml" << QStringList{"brawlkj"} << QList<QStringList>{clone}
        << "its parent brawlk is not chosen";
    // The listing's &quot; and &amp; are decoded, and each double quote in the title becomes a
    // single quote, reported with a note that mentions "double quote".
    QTest::newRow("a title with a comma and quotes")
        << "listing.xml" << QStringList{"smashd"}
        << QList<QStringList>{{"Smash 'Turbo', Deluxe & More", "smashd", "smash", "Board"}} << "double quote";
    // The games are chosen in reverse, but they are written in the DAT's own order: brawlk,
    // brawlkj, puzzle.
    QTest::newRow("a DAT, in its own order")
        << "set.dat" << QStringList{"puzzle", "brawlkj", "brawlk"}
        << QList<QStringList>{parent, clone, {"Tile Twister", "puzzle", "puzzle", "Board"}} << "";
    // A chosen name that the listing lacks is named in the problems, and the games that exist are
    // still written.
    QTest::newRow("a chosen game the listing lacks")
        << "listing.xml" << QStringList{"brawlk", "nosuch"} << QList<QStringList>{parent} << "nosuch";
}

// Besides the read-back, the raw bytes must start with the first title in quotes followed by
// ",\"", and must hold one CR LF per game written.
void TestImporter::writesTheChosenGames()
{
    QFETCH(QString, listing);
    QFETCH(QStringList, chosen);
    QFETCH(QList<QStringList>, expected);
    QFETCH(QString, note);
    QTemporaryDir dir;
    writeStarter(dir.path());

    const ImportReport result =
        importGames(request(dir, QSet<QString>(chosen.cbegin(), chosen.cend()), listing));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.games, expected.size());
    QCOMPARE(gamesOf(dir.path(), QStringLiteral("Fighters")), expected);
    if (!note.isEmpty())
        QVERIFY2(result.problems.join(u'\n').contains(note), qPrintable(result.problems.join(u'\n')));
    // Written as the programs write: every field quoted, CR LF.
    const QByteArray bytes = readFixture(dir.filePath(QStringLiteral("data/Fighters.txt")));
    // The file must start with the first title quoted and followed by a comma and an opening
    // quote.
    QVERIFY(bytes.startsWith("\"" + expected.at(0).at(0).toUtf8() + "\",\""));
    QCOMPARE(bytes.count("\r\n"), expected.size());
}

void TestImporter::addsTheCategoryOnceAndARoster()
{
    QTemporaryDir dir;
    writeStarter(dir.path());
    // A list whose last line lacks its line end must not glue the new name to it.
    writeFixture(dir.path(), QStringLiteral("data/cats.txt"), "\"Older\"");
    GamesRequest first = request(dir, {QStringLiteral("brawlk")});
    QVERIFY(importGames(first).addedToList);
    GamesRequest again = first;
    again.replaceExisting = true;
    // With replaceExisting set, the second import rewrites the games but neither adds the category
    // to the list again nor creates the roster again.
    const ImportReport second = importGames(again);
    QVERIFY(second.ok);
    QVERIFY(!second.addedToList);
    QVERIFY(!second.createdRoster);

    const catalogue::AppFolder app(dir.path());
    // The category list reads back as two names, Older and Fighters, which is what shows that the
    // missing line end was supplied.
    QCOMPARE(catalogue::readCategoryList(app).records, (QList<QString>{"Older", "Fighters"}));
    const auto roster = catalogue::readRoster(app, QStringLiteral("Fighters"));
    QVERIFY(roster.found);
    QVERIFY(roster.records.isEmpty());
}

// A hand-made data/fighters.txt in lower case blocks an import into Fighters. The import fails
// with exists set, and the file and the category list stay untouched. With replaceExisting set,
// the same request then succeeds and leaves exactly one game, brawlk.
void TestImporter::refusesToOverwrite()
{
    QTemporaryDir dir;
    writeStarter(dir.path());
    const QByteArray handMade = "\"Mine\",\"mine\",\"mine\",\"Board\",,,,,,,,,,,,,,,\r\n";
    writeFixture(dir.path(), QStringLiteral("data/fighters.txt"), handMade); // the look-up ignores case

    GamesRequest plain = request(dir, {QStringLiteral("brawlk")});
    const ImportReport refused = importGames(plain);
    QVERIFY(!refused.ok);
    // Each program says in its own words how to replace it.
    QVERIFY(refused.exists);
    QVERIFY2(refused.error.endsWith(QLatin1String(" exists")), qPrintable(refused.error));
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/fighters.txt"))), handMade);
    QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(dir.path())).records, QList<QString>{"Older"});

    plain.replaceExisting = true;
    QVERIFY(importGames(plain).ok);
    QCOMPARE(gamesOf(dir.path(), QStringLiteral("Fighters")).size(), 1);
    QCOMPARE(gamesOf(dir.path(), QStringLiteral("Fighters")).at(0).at(1), QStringLiteral("brawlk"));
}

// These names are refused as categories, and so is "available" in the later reserved-names rows,
// which shows that case is ignored there.
void TestImporter::refusesAChoiceOfTovraAsCategory_data()
{
    QTest::addColumn<QString>("category");
    for (const char *reserved : {"All", "Available", "Favourites", "Recently Played", "(N.P.C.)"})
        QTest::newRow(reserved) << QString::fromLatin1(reserved);
}

// replaceExisting is set and the import is still refused. The error names the category, no
// data/<name>.txt appears and the category list still holds only Older.
void TestImporter::refusesAChoiceOfTovraAsCategory()
{
    QFETCH(QString, category);
    QTemporaryDir dir;
    writeStarter(dir.path());
    GamesRequest named = request(dir, {QStringLiteral("brawlk")});
    named.category = category;
    named.replaceExisting = true; // not even when told to replace
    const ImportReport refused = importGames(named);
    QVERIFY(!refused.ok);
    QVERIFY2(refused.error.contains(category), qPrintable(refused.error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data/") + category + QStringLiteral(".txt"))));
    QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(dir.path())).records, QList<QString>{"Older"});
}

// The emulators column is the whole of data/emus.txt expected after the import. A new type appends
// one emulator record for it after the existing Board record.
void TestImporter::addsANewEmulatorType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<QString>>("types");
    QTest::addColumn<QByteArray>("emulators");
    const QByteArray board = record({"Board", "Emu", "Runs boards"}, 3);
    QTest::newRow("a type the catalogue has") << "Board" << QList<QString>{"Board"} << board;
    QTest::newRow("a new type, and an emulator to set up")
        << "Cabinet" << QList<QString>{"Board", "Cabinet"}
        << board + record({"Cabinet", "Emulator", "Cabinet games; set its program up here"}, 3);
}

// addedEmuType must be true only in the row where the type list grows past its one existing entry,
// Board. A second import of the same type into another category must leave both emus.txt and the
// type list as they were.
void TestImporter::addsANewEmulatorType()
{
    QFETCH(QString, type);
    QFETCH(QList<QString>, types);
    QFETCH(QByteArray, emulators);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("listing.xml"), Listing);
    GamesRequest first = request(dir, {QStringLiteral("brawlk"), QStringLiteral("smashd")});
    first.emuType = type;
    const ImportReport result = importGames(first);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.addedEmuType, types.size() > 1);
    QCOMPARE(catalogue::readEmulatorTypes(catalogue::AppFolder(dir.path())).records, types);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/emus.txt"))), emulators);
    QCOMPARE(checkerErrors(dir.path()), QStringList{});
    // Once there, the type is not added again.
    GamesRequest second = first;
    second.category = QStringLiteral("More");
    QVERIFY(importGames(second).ok);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/emus.txt"))), emulators);
    QCOMPARE(catalogue::readEmulatorTypes(catalogue::AppFolder(dir.path())).records, types);
}

void TestImporter::refusesReservedNames_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"All", "Available", "available", "Favourites", "Recently Played", "(N.P.C.)"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Without replaceExisting this time, the refusal must ask for another name and leave every file as
// it was.
void TestImporter::refusesReservedNames()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    writeStarter(dir.path());
    const auto before = snapshot(dir.path());
    GamesRequest named = request(dir, {QStringLiteral("brawlk")});
    named.category = name;
    const ImportReport result = importGames(named);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QLatin1String("choose another name")), qPrintable(result.error));
    QCOMPARE(snapshot(dir.path()), before);
}

// A double quote in a category's or a type's name becomes a single quote in every file that names
// it: the category list, the category file's and the roster's names, the games' type and the type
// list. The programs find the category, the checker finds no error, and the next import adds to it.
void TestImporter::quotedNamesAreStoredOneWay_data()
{
    // category and type are the names as asked for, and storedCategory and storedType are the
    // names expected in the files.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("storedCategory");
    QTest::addColumn<QString>("storedType");

    QTest::newRow("a quoted word, a comma and an umlaut") << "K\u00e4mpfer, \"Odd\""
                                                          << "Board"
                                                          << "K\u00e4mpfer, 'Odd'"
                                                          << "Board";
    QTest::newRow("a quote at each end") << "\"Night\" Brawlers"
                                         << "Board"
                                         << "'Night' Brawlers"
                                         << "Board";
    QTest::newRow("a lone quote, and one in the type") << "Fists 12\" Deluxe"
                                                       << "Cab \"Tall\""
                                                       << "Fists 12' Deluxe"
                                                       << "Cab 'Tall'";
    QTest::newRow("a name without quotes stays as it is") << "Kämpfer"
                                                          << "Board"
                                                          << "Kämpfer"
                                                          << "Board";
}

// The problem about a double quote must appear exactly when the stored category differs from the
// one asked for. Every file that names the category or the type is then checked under the stored
// name.
void TestImporter::quotedNamesAreStoredOneWay()
{
    QFETCH(QString, category);
    QFETCH(QString, type);
    QFETCH(QString, storedCategory);
    QFETCH(QString, storedType);
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("listing.xml"), Listing);
    GamesRequest named = request(dir, {QStringLiteral("brawlk"), QStringLiteral("brawlkj")});
    named.category = category;
    named.emuType = type;

    const ImportReport result = importGames(named);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.category, storedCategory);
    QCOMPARE(result.problems.join(u'\n').contains(QLatin1String("cannot hold a double quote")),
             category != storedCategory);
    const catalogue::AppFolder app(dir.path());
    QVERIFY(catalogue::readCategoryList(app).records.contains(storedCategory));
    QVERIFY(app.exists(catalogue::categoryPath(storedCategory)));
    QVERIFY(app.exists(catalogue::rosterPath(storedCategory)));
    QCOMPARE(gamesOf(dir.path(), storedCategory).size(), 2);
    QCOMPARE(gamesOf(dir.path(), storedCategory).at(0).at(3), storedType);
    QVERIFY(catalogue::readEmulatorTypes(app).records.contains(storedType));
    QCOMPARE(checkerErrors(dir.path()), QStringList{});

    // Asked for again by the name as typed: the same category, replaced, and listed once; the
    // type is not added twice.
    const QByteArray types = readFixture(dir.filePath(QStringLiteral("data/emutype.txt")));
    // The second import is asked for by the typed name with the quotes. It must find the stored
    // category, replace its two games with one, keep the category listed once, and leave
    // emutype.txt byte for byte the same.
    named.replaceExisting = true;
    named.choice = GameChoice::byNames({QStringLiteral("brawlk")});
    const ImportReport again = importGames(named);
    QVERIFY2(again.ok, qPrintable(again.error));
    QVERIFY(!again.addedToList);
    QCOMPARE(gamesOf(dir.path(), storedCategory).size(), 1);
    QCOMPARE(catalogue::readCategoryList(app).records.count(storedCategory), 1);
    QCOMPARE(readFixture(dir.filePath(QStringLiteral("data/emutype.txt"))), types);
    // A later import of another category is not held up by it.
    GamesRequest other = request(dir, {QStringLiteral("puzzle")});
    other.category = QStringLiteral("Later");
    QVERIFY2(importGames(other).ok, "the import after a quoted name");
    const QStringList errors = checkerErrors(dir.path());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
}

// Refused with a message before anything is written.
void TestImporter::namesThatCannotBeStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Blanks alone count as no name, and the other rows are names that cannot be the name of a
    // file.
    QTest::newRow("empty") << ""
                           << "a category needs a name";
    QTest::newRow("blanks only") << "   "
                                 << "a category needs a name";
    QTest::newRow("a line end") << "Two\nLines"
                                << "a line end";
    QTest::newRow("a slash") << "Fists/Feet"
                             << "cannot name a file";
    QTest::newRow("a backslash") << "..\\cfg\\skin"
                                 << "cannot name a file";
    QTest::newRow("dot dot") << ".."
                             << "cannot name a file";
}

// The error must give the reason but not the words "nothing was written", and the folder must be
// exactly as it was before.
void TestImporter::namesThatCannotBeStored()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeStarter(dir.path());
    const auto before = snapshot(dir.path());
    GamesRequest named = request(dir, {QStringLiteral("brawlk")});
    named.category = name;
    const ImportReport result = importGames(named);
    QVERIFY(!result.ok);
    // The reason, said once: the dialog and tovra-import say that nothing was written.
    QVERIFY2(result.error.contains(message) && !result.error.contains(QLatin1String("nothing was written")),
             qPrintable(result.error));
    QCOMPARE(snapshot(dir.path()), before);
}

// tovra-import as an author runs it, then tovra-check: the quoted name is stored one way, and the
// checker finds no error; asked for by a name it cannot store, it writes nothing and says why.
void TestImporter::commandLineStoresAQuotedName()
{
    QTemporaryDir dir;
    writeCollectorCatalogue(dir.path(), QStringLiteral("listing.xml"), Listing);
    writeFixture(dir.path(), QStringLiteral("roms.txt"), "brawlk\r\nbrawlkj\r\n");
    // Returns -1 and an empty string when the program does not finish within 60 seconds or
    // crashes. Otherwise it returns the exit code and the program's standard output followed by
    // its standard error.
    const auto run = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral(TOVRA_APP_DIR "/") + program,
                      QStringList{"--app", dir.path()} + arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return std::pair{-1, QString()};
        return std::pair{process.exitCode(),
                         QString::fromUtf8(process.readAll() + process.readAllStandardError())};
    };
    // The argument list ends with --category, so each run appends the category name it asks for.
    const QStringList import{"--listing", dir.filePath(QStringLiteral("listing.xml")),
                             "--roms",    dir.filePath(QStringLiteral("roms.txt")),
                             "--emutype", "Board",
                             "--category"};

    const auto [status, output] =
        run(QStringLiteral("tovra-import"), import + QStringList{"Z\u00e4he, \"Odd\""});

    QVERIFY2(status == 0, qPrintable(output));
    // The output names the stored file and the stored form of the name, with the double quotes
    // turned into single ones.
    QVERIFY2(output.contains(QStringLiteral("wrote 2 games to data/Z\u00e4he, 'Odd'.txt")),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("is stored as Z\u00e4he, 'Odd'")), qPrintable(output));
    // tovra-check run with --errors-only on the same folder must exit with 0.
    const auto [checked, report] = run(QStringLiteral("tovra-check"), {QStringLiteral("--errors-only")});
    QVERIFY2(checked == 0, qPrintable(report));

    const auto before = snapshot(dir.path());
    // A name with a slash makes the import exit with 1, give the reason, and leave the folder as
    // it was.
    const auto [refused, why] = run(QStringLiteral("tovra-import"), import + QStringList{"Fists/Feet"});
    QCOMPARE(refused, 1);
    QVERIFY2(why.contains(QLatin1String("cannot name a file")), qPrintable(why));
    QCOMPARE(snapshot(dir.path()), before);
}

void TestImporter::cancelledImportLeavesEveryFile()
{
    QTemporaryDir dir;
    writeStarter(dir.path());
    const auto before = snapshot(dir.path());
    GamesRequest cancelled = request(dir, {QStringLiteral("brawlk")});
    cancelled.emuType = QStringLiteral("Cabinet"); // four files to write: roster, two lists, category
    int calls = 0;
    // The callback returns true on calls 1 to 3 and false on call 4, so the import stops partway.
    // The snapshot shows that not even the files handled before the stop are left changed.
    cancelled.progress = [&](qint64, qint64) { return ++calls < 4; };
    const ImportReport result = importGames(cancelled);
    QVERIFY(!result.ok);
    QVERIFY(result.cancelled);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestImporter::damagedListingWritesNothing()
{
    QTemporaryDir dir;
    writeStarter(dir.path());
    // The listing is cut just before the smash machine and ends in a machine whose description is
    // never closed.
    writeFixture(dir.path(), QStringLiteral("listing.xml"),
                 Listing.left(Listing.indexOf("<machine name=\"smash\"")) +
                     "<machine name=\"x\"><description>X</machine>");
    const ImportReport result = importGames(request(dir, {QStringLiteral("brawlk")}));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QLatin1String("line ")), qPrintable(result.error));
    // brawlk comes before the damage, yet its category file is still not written, so nothing is
    // written until the whole listing has been read.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data/Fighters.txt"))));
}

void TestImporter::largeListingWithFlatMemory()
{
    // 50,000 machines of about 700 bytes each, written a machine at a time so that making the file
    // does not itself raise the peak; one in a hundred is chosen.
    constexpr int Machines = 50000;
    QTemporaryDir dir;
    writeStarter(dir.path());
    {
        QFile file(dir.filePath(QStringLiteral("big.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<arcade build=\"big\">\n");
        for (int i = 0; i < Machines; ++i) {
            const QByteArray name = "m" + QByteArray::number(i);
            QByteArray machine = "\t<machine name=\"" + name + "\"";
            // Each machine whose number is not a multiple of 3 is a clone of the nearest multiple
            // of 3 at or below it. For example, m1 and m2 are clones of m0.
            if (i % 3)
                machine += " cloneof=\"m" + QByteArray::number(i - i % 3) + "\"";
            machine += ">\n\t\t<description>Machine number " + QByteArray::number(i) + "</description>\n";
            for (int r = 0; r < 8; ++r)
                machine += "\t\t<rom name=\"" + name + "." + QByteArray::number(r) +
                           "\" size=\"1048576\" crc=\"0123abcd\" "
                           "sha1=\"0123456789abcdef0123456789abcdef01234567\"/>\n";
            machine += "\t</machine>\n";
            QCOMPARE(file.write(machine), machine.size());
        }
        file.write("</arcade>\n");
    }
    const qint64 listingBytes = QFileInfo(dir.filePath(QStringLiteral("big.xml"))).size();
    QVERIFY(listingBytes > 30'000'000);

    QSet<QString> chosen;
    // The chosen games are m1, m101, m201 and so on, 500 in all. None of their parents is chosen.
    for (int i = 0; i < Machines; i += 100)
        chosen.insert(QStringLiteral("m%1").arg(i + 1));

#ifdef Q_OS_UNIX
    const long before = peakKilobytes();
#endif
    const ImportReport result = importGames(request(dir, chosen, QStringLiteral("big.xml")));
#ifdef Q_OS_UNIX
    const long grown = peakKilobytes() - before;
    // Reading the whole listing into memory would add at least its size.
    QVERIFY2(grown * 1024 < listingBytes / 10, qPrintable(QStringLiteral("peak grew by %1 kB").arg(grown)));
#endif
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.games, Machines / 100);
    const QList<QStringList> games = gamesOf(dir.path(), QStringLiteral("Fighters"));
    // m1 comes first, titled "Machine number 1" with m0 as its parent, as the clone rule above
    // gives.
    QCOMPARE(games.constFirst(), (QStringList{"Machine number 1", "m1", "m0", "Board"}));
}

QTEST_GUILESS_MAIN(TestImporter)
#include "tst_importer.moc"
