/*
 * Tests that CategoryIndex, a cache over the category files and rosters, always answers as a fresh
 * full read does. It is checked for games with a given title, fighters whose slots name a parent
 * rom, and whether titles are listed anywhere. Each row builds three categories with rosters,
 * queries one index and warms a second with warmNext. It then changes the files in one way and
 * compares both indexes against scanGames and catalogue::fightersOf read anew. scanGames and
 * indexGames give results the same shape, the category followed by the record fields, so the two
 * can be compared directly.
 */
#include "Catalogue.h"
#include "CategoryIndex.h"
#include "Fighters.h"
#include "Fixture.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <QtTest>

using namespace catalogue;

namespace {

const QString Title = QStringLiteral("Blade Orbit");
const QString Parent = QStringLiteral("bladeorb");

// Writes every field quoted, with emulator type "Zentype", home placed in the first home slot and
// the other slots empty.
QByteArray game(const QString &title, const QString &rom, const QString &parent, const QString &home = {})
{
    QStringList fields{title, rom, parent, QStringLiteral("Zentype")};
    for (int i = 0; i < GameRecord::HomeVersionCount; ++i)
        fields.append(i == 0 ? home : QString());
    QByteArray line;
    for (const QString &field : fields)
        line += '"' + field.toUtf8() + "\",";
    line.chop(1);
    return line + "\r\n";
}

// Writes the name, its lower-case form as the file stem, then RosterRecord::SlotCount quoted slots
// padded with empty strings.
QByteArray fighter(const QString &name, const QStringList &slots)
{
    QByteArray line = '"' + name.toUtf8() + "\",\"" + name.toLower().toUtf8() + '"';
    for (int i = 0; i < RosterRecord::SlotCount; ++i)
        line += ",\"" + slots.value(i).toUtf8() + '"';
    return line + "\r\n";
}

// What showing a game found before the index: every category file read in full, in list order.
QList<QStringList> scanGames(const AppFolder &app, const QString &title)
{
    QList<QStringList> found;
    for (const QString &category : readCategoryList(app).records) {
        // joinName builds "data\<category>.txt"; the callback gets GameRecord::FieldCount views
        // for each record and keeps those whose title matches exactly.
        scanRecords(app, joinName(u"data\\", {category}, u".txt"), GameRecord::FieldCount,
                    [&](const QStringView *fields) {
                        if (fields[0] != title)
                            return;
                        QStringList match{category};
                        for (int i = 0; i < GameRecord::FieldCount; ++i)
                            match.append(fields[i].toString());
                        found.append(match);
                    });
    }
    return found;
}

QList<QStringList> indexGames(CategoryIndex &index, const AppFolder &app, const QString &title)
{
    QList<QStringList> found;
    for (const CategoryIndex::GameMatch &match : index.gamesTitled(app, title))
        found.append(QStringList{match.category} + match.game.fields());
    return found;
}

void setModified(const QString &path, const QDateTime &when)
{
    // The file is opened for writing because setting its modification time needs a handle that can
    // write.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

// The index answers as a full read of every category file does (for fighters, as catalogue::fightersOf),
// whatever changed since it was built.
class TestCategoryIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithAFullScan_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expectedMatches");

        // Title appears in Alpha and Beta; growing Alpha or adding Gamma makes 3, while removing
        // Beta or damaging Alpha's Title record leaves 1.
        QTest::newRow("unchanged") << "none" << Title << 2;
        QTest::newRow("same size, new modification time") << "same size" << Title << 2;
        QTest::newRow("file grown") << "grown" << Title << 3;
        QTest::newRow("category added to the list") << "category added" << Title << 3;
        QTest::newRow("category file removed") << "file removed" << Title << 1;
        QTest::newRow("damaged file") << "damaged" << Title << 1;
        QTest::newRow("same title in two categories, last wins") << "none" << Title << 2;
        QTest::newRow("file found only by ignoring case") << "none" << QStringLiteral("Cinder Vale") << 1;
        // Once Cinder.txt exists with that exact spelling it is read instead of CINDER.txt, so
        // Cinder Vale is no longer found.
        QTest::newRow("exactly named file appears beside it")
            << "exact name" << QStringLiteral("Cinder Vale") << 0;
        QTest::newRow("roster changed") << "roster" << Title << 2;
        QTest::newRow("roster added where none was") << "roster added" << Title << 2;
        // The folders the index has looked in are gone from their paths; new ones stand there.
        QTest::newRow("data folder replaced") << "data replaced" << Title << 1;
        QTest::newRow("no such title") << "none" << QStringLiteral("Nowhere Run") << 0;
    }

    void agreesWithAFullScan()
    {
        QFETCH(QString, change);
        QFETCH(QString, title);
        QFETCH(int, expectedMatches);

        QTemporaryDir dir;
        const QString root = dir.path();
        writeFixture(root, "data/cats.txt", "\"Alpha\"\r\n\"Beta\"\r\n\"Cinder\"\r\n");
        writeFixture(root, "data/Alpha.txt",
                     game(Title, "bladea", Parent, "Homebox") + game("Ruin Pact", "ruinp", "ruinp"));
        writeFixture(root, "data/Beta.txt",
                     game("Ruin Pact", "ruinb", "ruinp") + game(Title, "bladeb", Parent));
        // Spelled in another case than the list: found by the case-ignoring look-up.
        writeFixture(root, "data/CINDER.txt", game("Cinder Vale", "cinder", "cinder"));
        writeFixture(root, "data/characters/Alpha.txt",
                     fighter("Kessa", {Parent, Parent}) + fighter("Doran", {"ruinp"}));
        writeFixture(root, "data/characters/Beta.txt", fighter("Ilven", {"ruinp", Parent}));
        const AppFolder app(root);

        // Queried before the change, so it holds what it read then and must notice the change
        // afterwards.
        CategoryIndex index;
        // Built before the change, as a running program would have it.
        QCOMPARE(indexGames(index, app, title), scanGames(app, title));
        QCOMPARE(index.fightersOf(app, Parent), fightersOf(app, Parent));
        QCOMPARE(index.listsTitles(app, {title}), QList<bool>{!scanGames(app, title).isEmpty()});
        // Read ahead before the change, as the front end does while its window stands idle: one file
        // a step, the games and the roster of each of the three categories.
        CategoryIndex warmed;
        // Each call reads one file and returns true while more remain: three categories with games
        // and roster make six steps, counting Cinder's missing roster, so the sixth call returns
        // false.
        int steps = 1;
        for (; warmed.warmNext(app); ++steps)
            QVERIFY(steps < 6);
        QCOMPARE(steps, 6);
        QVERIFY(!warmed.warmNext(app));

        const QString alpha = root + "/data/Alpha.txt";
        if (change == "same size") {
            const QDateTime before = QFileInfo(alpha).lastModified();
            // "bladez" has as many letters as "bladea", so the file size stays the same and only
            // the later modification time shows the change.
            writeFixture(root, "data/Alpha.txt",
                         game(Title, "bladez", Parent, "Homebox") + game("Ruin Pact", "ruinp", "ruinp"));
            setModified(alpha, before.addSecs(5));
        } else if (change == "grown") {
            QFile file(alpha);
            QVERIFY(file.open(QIODevice::Append));
            file.write(game(Title, "bladec", Parent));
        } else if (change == "category added") {
            // The new category file is written before the list names it.
            writeFixture(root, "data/Gamma.txt", game(Title, "bladeg", Parent));
            writeFixture(root, "data/cats.txt", "\"Alpha\"\r\n\"Beta\"\r\n\"Cinder\"\r\n\"Gamma\"\r\n");
        } else if (change == "file removed") {
            QVERIFY(QFile::remove(root + "/data/Beta.txt"));
        } else if (change == "damaged") {
            // The record before the damage is kept, the unclosed quote ends the file.
            writeFixture(root, "data/Alpha.txt",
                         game("Ruin Pact", "ruinp", "ruinp") + "\"" + game(Title, "bladed", Parent));
        } else if (change == "exact name") {
            writeFixture(root, "data/Cinder.txt", game("Other Vale", "other", "other"));
        } else if (change == "roster added") {
            writeFixture(root, "data/characters/Cinder.txt", fighter("Oren", {Parent, "ruinp"}));
        } else if (change == "data replaced") {
            // The old folder keeps its files under data.old, so an index still holding its old
            // folder would give outdated answers.
            QVERIFY(QDir(root).rename("data", "data.old"));
            writeFixture(root, "data/cats.txt", "\"Alpha\"\r\n\"Beta\"\r\n\"Cinder\"\r\n");
            writeFixture(root, "data/Alpha.txt", game(Title, "bladen", Parent));
            writeFixture(root, "data/Beta.txt", game("Ruin Pact", "ruinb", "ruinp"));
            writeFixture(root, "data/CINDER.txt", game("Cinder Vale", "cinder", "cinder"));
            writeFixture(root, "data/characters/Alpha.txt", fighter("Mora", {Parent}));
        } else if (change == "roster") {
            // Beta's roster no longer names the parent through Ilven, but Mora is added with it.
            writeFixture(root, "data/characters/Beta.txt",
                         fighter("Ilven", {"ruinp"}) + fighter("Mora", {Parent}));
        }

        const QList<QStringList> expected = scanGames(app, title);
        QCOMPARE(expected.size(), expectedMatches);
        QCOMPARE(indexGames(index, app, title), expected);
        QCOMPARE(index.fightersOf(app, Parent), fightersOf(app, Parent));
        QCOMPARE(index.fightersOf(app, "ruinp"), fightersOf(app, "ruinp"));
        // Whether a title is listed anywhere follows the same changes.
        const QStringList asked{title, QStringLiteral("Ruin Pact"), QStringLiteral("Other Vale")};
        QList<bool> listed;
        for (const QString &name : asked)
            listed.append(!scanGames(app, name).isEmpty());
        QCOMPARE(index.listsTitles(app, asked), listed);
        QCOMPARE(warmed.listsTitles(app, asked), listed);
        QCOMPARE(indexGames(warmed, app, title), expected);
        QCOMPARE(warmed.fightersOf(app, Parent), fightersOf(app, Parent));
        QCOMPARE(warmed.fightersOf(app, "ruinp"), fightersOf(app, "ruinp"));
        // Title is in Alpha and Beta in those rows, and the list order puts Beta last.
        if (title == Title && expectedMatches == 2) // the later category's record comes last
            QCOMPARE(expected.constLast().constFirst(), QStringLiteral("Beta"));
    }

    void emptyParentNamesNoFighter()
    {
        QTemporaryDir dir;
        writeFixture(dir.path(), "data/cats.txt", "\"Alpha\"\r\n");
        // Kessa's other slots are written empty, yet an empty parent name must not match them.
        writeFixture(dir.path(), "data/characters/Alpha.txt", fighter("Kessa", {Parent}));
        const AppFolder app(dir.path());
        CategoryIndex index;
        QVERIFY(index.fightersOf(app, QString()).isEmpty());
        QCOMPARE(index.fightersOf(app, Parent), QStringList{"Kessa"});
    }
};

// GUI-less main creates a QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TestCategoryIndex)
#include "tst_categoryindex.moc"
