/*
 * Tests FolderListing, which answers case-insensitive name look-ups in a folder from a kept list
 * of its entries, together with AppFolder's find and findFirstFile, which go through it.
 * freshSpelling reads the folder directly and is the reference each answer is compared with after
 * another program changes the folder. The listing's read counter shows when the kept list is
 * reused: where a FolderWatch can watch the folder, an unchanged folder costs no new read and each
 * change costs one. A threaded case checks that answers stay right while files are being written.
 */
#include "AppFolder.h"
#include "Fixture.h"
#include "FolderListing.h"
#include "FolderWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

#include <thread>
#include <vector>

using namespace catalogue;

namespace {

// What a read of the folder now gives for `name`: the first entry in sorted order whose name equals
// it without regard to case.
QString freshSpelling(const QString &folder, const QString &name)
{
    // Hidden entries, system entries and folders are included so the reference sees every entry
    // the listing might. Sorting orders spellings by character code, so BRAVO.png comes before
    // bravo.PNG because capitals sort first.
    QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    for (const QString &entry : std::as_const(entries)) {
        if (entry.size() == name.size() && entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// When the watch gives no moment for the folder, the read-count checks are skipped or not made.
bool canWatch(const QString &folder)
{
    FolderWatch watch;
    return watch.now(folder) != FolderWatch::NoMoment;
}

} // namespace

// A folder's names are kept between look-ups that ignore case, and a change another program makes
// in the folder is in the very next answer.
class TestFolderListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAsAFreshReadAfterEachChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected"); // the entry found; empty for none

        // bravo.PNG is the only spelling of that name on disk, so any case of the question finds
        // it.
        QTest::newRow("nothing changed") << "none"
                                         << "BRAVO.png"
                                         << "bravo.PNG";
        QTest::newRow("missing file appears in another case") << "add CHARLIE.png"
                                                              << "Charlie.png"
                                                              << "CHARLIE.png";
        // BRAVO.png sorts before the existing bravo.PNG, so once it is added the answer switches
        // to it.
        QTest::newRow("spelling earlier in sorted order appears") << "add BRAVO.png"
                                                                  << "Bravo.png"
                                                                  << "BRAVO.png";
        QTest::newRow("file removed") << "remove bravo.PNG"
                                      << "Bravo.png"
                                      << "";
        QTest::newRow("file renamed to another case") << "rename bravo.PNG Bravo.Png"
                                                      << "BRAVO.PNG"
                                                      << "Bravo.Png";
        QTest::newRow("file written in place") << "write bravo.PNG"
                                               << "Bravo.png"
                                               << "bravo.PNG";
        // A folder is also an entry, so find returns it; findFirstFile below passes over it.
        QTest::newRow("folder of that name appears") << "mkdir charlie.PNG"
                                                     << "Charlie.png"
                                                     << "charlie.PNG";
        // The folder is moved away and a new one is made at the same path, so the answer must come
        // from the new folder's charlie.png.
        QTest::newRow("folder replaced") << "replace folder"
                                         << "Charlie.png"
                                         << "charlie.png";
        // data is renamed and a new data/titles holding only Alpha.png is made, so bravo.PNG is
        // gone.
        QTest::newRow("folder above renamed") << "rename data"
                                              << "Bravo.png"
                                              << "";
    }

    void answersAsAFreshReadAfterEachChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFixture(root, "data/titles/Alpha.png", "title");
        writeFixture(root, "data/titles/bravo.PNG", "title");
        const QString folder = root + "/data/titles";
        const AppFolder app(root);
        FolderListing &listing = FolderListing::shared();

        // Read once: the names are kept from here on where the folder can be watched.
        QCOMPARE(app.find(u"data/titles/Bravo.png"), folder + "/bravo.PNG");
        QCOMPARE(app.find(u"DATA\\Titles\\charlie.png"), QString());
        // The count is taken after two look-ups, so the third, a miss in the same folder, must not
        // add a read where the folder can be watched.
        const quint64 reads = listing.reads();
        QCOMPARE(app.find(u"data/titles/charlie.png"), QString());
        if (canWatch(folder))
            QCOMPARE(listing.reads(), reads);

        // The row's text is split into a verb and its file names, e.g. "rename bravo.PNG
        // Bravo.Png" gives three words.
        const QStringList words = change.split(u' ');
        if (words.at(0) == "add") {
            writeFixture(root, "data/titles/" + words.at(1), "title");
        } else if (words.at(0) == "remove") {
            QVERIFY(QFile::remove(folder + "/" + words.at(1)));
        } else if (words.at(0) == "rename" && words.size() == 3) {
            QVERIFY(QDir(folder).rename(words.at(1), words.at(2)));
        } else if (words.at(0) == "write") {
            writeFixture(root, "data/titles/" + words.at(1), "another title");
        } else if (words.at(0) == "mkdir") {
            QVERIFY(QDir(folder).mkdir(words.at(1)));
        } else if (change == "replace folder") {
            QVERIFY(QDir(root + "/data").rename("titles", "titles.old"));
            writeFixture(root, "data/titles/charlie.png", "title");
        } else if (change == "rename data") {
            QVERIFY(QDir(root).rename("data", "data.old"));
            writeFixture(root, "data/titles/Alpha.png", "title");
        }

        // Asked straight after the change, with no event loop turn between.
        QCOMPARE(freshSpelling(folder, asked), expected);
        const QString found = app.find(QStringLiteral("data/titles/") + asked);
        QCOMPARE(found, expected.isEmpty() ? QString() : folder + "/" + expected);
        // Only regular files count for the first of several names; a miss of the first tries the next.
        const bool isFile = !expected.isEmpty() && QFileInfo(found).isFile();
        const QString first = app.findFirstFile(u"data/titles", {asked, "ALPHA.PNG"});
        QCOMPARE(first, folder + "/" + (isFile ? expected : freshSpelling(folder, "ALPHA.PNG")));
    }

    // With 4001 files, the first look-up reads the folder and the later hits and repeated misses
    // use the kept list, so reads stays at 1. Each later write or removal costs one read, and a
    // look-up with no change in between costs none.
    void aLargeFolderIsReadOnceWhileUnchanged()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/snaps";
        QVERIFY(QDir().mkpath(folder));
        if (!canWatch(folder))
            QSKIP("this system or file system cannot watch the folder");
        for (int i = 0; i < 4000; ++i) {
            // The number is zero-padded to five digits, so 42 gives Game00042.png.
            QFile file(folder + QStringLiteral("/Game%1.png").arg(i, 5, 10, QChar(u'0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        writeFixture(dir.path(), "snaps/Odd Name.PNG");

        // A listing of its own rather than the shared one, so its read count starts from zero.
        FolderListing listing;
        QCOMPARE(listing.spellings(folder, u"odd name.png"), QStringList{"Odd Name.PNG"});
        QCOMPARE(listing.spellings(folder, u"GAME00042.PNG"), QStringList{"Game00042.png"});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(listing.spellings(folder, u"Missing.png"), QStringList());
        QCOMPARE(listing.reads(), quint64(1));

        writeFixture(dir.path(), "snaps/MISSING.png");
        writeFixture(dir.path(), "snaps/missing.png");
        // Both case variants come back, MISSING.png first.
        QCOMPARE(listing.spellings(folder, u"Missing.png"), (QStringList{"MISSING.png", "missing.png"}));
        QCOMPARE(listing.reads(), quint64(2));
        QVERIFY(QFile::remove(folder + "/MISSING.png"));
        QCOMPARE(listing.spellings(folder, u"Missing.png"), QStringList{"missing.png"});
        QCOMPARE(listing.reads(), quint64(3));
        QCOMPARE(listing.spellings(folder, u"Game03999.png"), QStringList{"Game03999.png"});
        QCOMPARE(listing.reads(), quint64(3));
    }

    // Four threads each ask 200 times while the main thread adds files. Alpha.png must come back
    // every time, and the question about new%1.png makes their look-ups race with the writes.
    void manyThreadsAskWhileTheFolderChanges()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/titles";
        writeFixture(dir.path(), "titles/Alpha.png");
        FolderListing listing;
        std::vector<std::thread> askers;
        // Threads only count wrong answers, and the count is checked on the test thread after they
        // are joined.
        std::atomic<int> wrong = 0;
        for (int t = 0; t < 4; ++t) {
            askers.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    if (listing.spellings(folder, u"ALPHA.PNG") != QStringList{"Alpha.png"})
                        ++wrong;
                    listing.spellings(folder, QStringLiteral("new%1.png").arg(i));
                }
            });
        }
        for (int i = 0; i < 200; ++i)
            writeFixture(dir.path(), QStringLiteral("titles/New%1.png").arg(i));
        for (std::thread &asker : askers)
            asker.join();
        QCOMPARE(wrong.load(), 0);
        // Every file written before the question is in its answer.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(listing.spellings(folder, QStringLiteral("NEW%1.PNG").arg(i)),
                     QStringList{QStringLiteral("New%1.png").arg(i)});
    }
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
