/*
 * Tests catalogue::AppFolder, which maps catalogue paths written with backslashes or slashes and
 * in any letter case onto the real files below a folder, and the helpers isSafeValue and joinName.
 * init() gives each test a fresh temporary folder holding three empty files, so the data rows name
 * paths relative to it and build their expected results from app.root(). find() and exists() look
 * only for what is there, while target() gives where a write would go: the existing part resolved
 * to its spelling on disk, the rest kept as given.
 */
#include "AppFolder.h"
#include "Fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using catalogue::AppFolder;

class TestAppFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void find_data();
    void find();
    void caseVariantsAreChosenDeterministically();
    void absolutePaths();
    void rootAndLabel();
    void target_data();
    void target();
    void safeValues_data();
    void safeValues();
    void joinName();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before every test function and every data row; replacing the unique_ptr destroys the
// previous QTemporaryDir, so files one test adds never reach another.
void TestAppFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFixture(m_dir->path(), QStringLiteral("data/cats.txt"));
    writeFixture(m_dir->path(), QStringLiteral("data/characters/Fighters.txt"));
    writeFixture(m_dir->path(), QStringLiteral("Skins/skinlist.txt"));
}

void TestAppFolder::find_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found"); // relative to the folder; empty for none

    QTest::newRow("exact, backslashes") << "data\\cats.txt"
                                        << "data/cats.txt";
    QTest::newRow("exact, slashes") << "data/cats.txt"
                                    << "data/cats.txt";
    QTest::newRow("mixed separators") << "data/characters\\Fighters.txt"
                                      << "data/characters/Fighters.txt";
    QTest::newRow("file name case") << "data\\Cats.TXT"
                                    << "data/cats.txt";
    QTest::newRow("folder case") << "DATA\\Characters\\fighters.txt"
                                 << "data/characters/Fighters.txt";
    QTest::newRow("folder spelled lower, on disk capitalised") << "skins\\skinlist.txt"
                                                               << "Skins/skinlist.txt";
    // A doubled separator is treated as a single one.
    QTest::newRow("doubled separators") << "data\\\\cats.txt"
                                        << "data/cats.txt";
    // A trailing separator still resolves, to the folder's spelling on disk and without a trailing
    // slash.
    QTest::newRow("a folder") << "data\\Characters\\"
                              << "data/characters";
    QTest::newRow("missing file") << "data\\emus.txt"
                                  << "";
    QTest::newRow("missing folder") << "cfg\\skin.txt"
                                    << "";
    QTest::newRow("empty path") << ""
                                << "";
}

void TestAppFolder::find()
{
    QFETCH(QString, path);
    QFETCH(QString, found);
    const AppFolder app(m_dir->path());
    // exists() is checked against the same rows, so it must agree with find() in every case.
    const QString expected = found.isEmpty() ? QString() : app.root() + u'/' + found;
    QCOMPARE(app.find(path), expected);
    QCOMPARE(app.exists(path), !found.isEmpty());
}

void TestAppFolder::caseVariantsAreChosenDeterministically()
{
    writeFixture(m_dir->path(), QStringLiteral("pics/tav.gif"), "lower");
    writeFixture(m_dir->path(), QStringLiteral("pics/TAV.gif"), "upper");
    writeFixture(m_dir->path(), QStringLiteral("pics/Tav.gif"), "title");
    const AppFolder app(m_dir->path());
    // The exact spelling wins; otherwise the first name in sorted order, every time.
    QCOMPARE(app.find(u"pics\\Tav.gif"), app.root() + QStringLiteral("/pics/Tav.gif"));
    // Repeated calls must give the same file. With no exact match, sorted order decides: 'A'
    // (0x41) sorts before 'a' (0x61), so "TAV.gif" comes before "Tav.gif" and "tav.gif".
    for (int i = 0; i < 3; ++i)
        QCOMPARE(app.find(u"pics\\taV.GIF"), app.root() + QStringLiteral("/pics/TAV.gif"));
}

void TestAppFolder::absolutePaths()
{
    const AppFolder app(m_dir->path());
    // label() ends with a native separator, so appending a backslash path gives an absolute path
    // in the label's form; find() takes it and corrects the case of the parts below the root.
    QCOMPARE(app.find(app.label() + QStringLiteral("data\\CATS.txt")),
             app.root() + QStringLiteral("/data/cats.txt"));
    QCOMPARE(app.find(app.root() + QStringLiteral("/DATA/cats.txt")),
             app.root() + QStringLiteral("/data/cats.txt"));
    // An absolute path below the root that names no file gives an empty result, as a relative one
    // does.
    QCOMPARE(app.find(app.root() + QStringLiteral("/data/none.txt")), QString());

    // The application folder's own name may be spelled in another case too.
    writeFixture(m_dir->path(), QStringLiteral("Tovra/data/cats.txt"));
    const AppFolder nested(m_dir->path() + QStringLiteral("/Tovra"));
    // The root's own folder name is matched regardless of case, and the separators may be mixed.
    QCOMPARE(nested.find(m_dir->path() + QStringLiteral("/TOVRA\\data\\cats.txt")),
             nested.root() + QStringLiteral("/data/cats.txt"));
}

void TestAppFolder::rootAndLabel()
{
    // Given with a trailing slash, which root() drops.
    const AppFolder app(m_dir->path() + QStringLiteral("/data/"));
    QVERIFY(!app.root().endsWith(u'/'));
    QVERIFY(app.root().endsWith(QStringLiteral("/data")));
    QCOMPARE(app.label(), QDir::toNativeSeparators(app.root()) + QDir::separator());
    QCOMPARE(app.find(u"cats.txt"), app.root() + QStringLiteral("/cats.txt"));
}

void TestAppFolder::target_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");

    QTest::newRow("existing file in another case") << "DATA\\Cats.txt"
                                                   << "data/cats.txt";
    QTest::newRow("new file in an existing folder") << "Data\\Available.txt"
                                                    << "data/Available.txt";
    // Where no existing folder matches, the rest of the path is kept as given, case included.
    QTest::newRow("new folder spelled as given") << "cfg\\skin.txt"
                                                 << "cfg/skin.txt";
    QTest::newRow("existing part resolved, rest as given") << "SKINS\\Neo\\x.gif"
                                                           << "Skins/Neo/x.gif";
    QTest::newRow("empty path") << ""
                                << "";
}

void TestAppFolder::target()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    const AppFolder app(m_dir->path());
    QCOMPARE(app.target(path), target.isEmpty() ? QString() : app.root() + u'/' + target);
}

void TestAppFolder::safeValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("safe");

    // The rows show the rule: a value is rejected when it contains '/', '\' or NUL, or is exactly
    // "." or ".."; dots elsewhere, blanks, "..." and the empty string pass.
    QTest::newRow("plain") << "vrn98" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks and dots") << "Mr. Big ..." << true;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("slash") << "../cfg/skin" << false;
    QTest::newRow("backslash") << "..\\cfg" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    // fromUtf16 with an explicit length of 3 keeps the embedded NUL, which a C string literal
    // would end at.
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << false;
}

void TestAppFolder::safeValues()
{
    QFETCH(QString, value);
    QFETCH(bool, safe);
    QCOMPARE(catalogue::isSafeValue(value), safe);
}

void TestAppFolder::joinName()
{
    // Prefix, parts and suffix are joined with nothing between them; a part that isSafeValue
    // rejects makes the whole result empty, as the next two checks show.
    QCOMPARE(catalogue::joinName(u"data\\biogs\\", {u"tav", u"qf2"}, u".txt"),
             QStringLiteral("data\\biogs\\tavqf2.txt"));
    QCOMPARE(catalogue::joinName(u"data\\", {u"..\\cfg\\skin"}, u".txt"), QString());
    QCOMPARE(catalogue::joinName(u"skins\\", {u".."}, u""), QString());
}

// No application object is made; these tests need none.
QTEST_APPLESS_MAIN(TestAppFolder)
#include "tst_appfolder.moc"
