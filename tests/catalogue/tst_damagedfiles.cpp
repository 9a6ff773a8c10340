#include "Catalogue.h"
#include "Fixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

namespace {

// Two whole characters, then whatever damage the case adds after the second one's line end.
QByteArray wholeRoster()
{
    QByteArray bytes;
    // Each record holds a name, its lower-case form, sclash and npc, padded with empty fields to
    // RosterRecord::FieldCount so it parses whole.
    for (const QString &name : {QStringLiteral("Tarvok"), QStringLiteral("Mirelle")}) {
        QStringList fields{name, name.toLower(), QStringLiteral("sclash"), QStringLiteral("npc")};
        while (fields.size() < RosterRecord::FieldCount)
            fields << QString();
        bytes += formatRecord(fields);
    }
    return bytes;
}

// Both readers return these names for every damage row, since no damage may cost a whole record.
const QStringList WholeNames{"Tarvok", "Mirelle"};

// A problem found while reading is logged as "file:line: reason", the file as the reader names it.
QRegularExpression problemAt(const QString &file, int line)
{
    // The path is escaped so its backslashes and dots match literally; the anchor and the trailing
    // colon and space pin the line, so 3 cannot match 30.
    return QRegularExpression(QStringLiteral("^%1:%2: ").arg(QRegularExpression::escape(file)).arg(line));
}

} // namespace

// A catalogue file damaged at its end still gives every record before the damage, and the damage
// is logged with its file and line.
class TestDamagedFiles : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole class; each row overwrites Brawlers.txt, and other tests use other
    // file names in it.
    QTemporaryDir m_dir;
    QString m_rosterFile;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void damagedEndKeepsTheRecordsBefore_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("quote never closed") << QByteArray("\"Ghost\",\"gho") << WholeNames;
        QTest::newRow("a lone quote") << QByteArray("\"") << WholeNames;
        QTest::newRow("NUL bytes") << QByteArray(64, '\0') << WholeNames;
        QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\x80\x81\x00\x9d", 6) << WholeNames;
        QTest::newRow("end-of-file mark") << QByteArray("\x1a") << WholeNames;
        QTest::newRow("record cut short") << QByteArray("\"Ghost\",\"ghost\",\"sclash\"") << WholeNames;
        // A line end after the short record does not make it whole; it still lacks fields.
        QTest::newRow("record cut short after its line end")
            << QByteArray("\"Ghost\",\"ghost\",\"sclash\"\r\n") << WholeNames;
        QTest::newRow("NUL inside a record cut short")
            << QByteArray("\"Gh\0st\",\"x\"\r\n\0\0", 15) << WholeNames;
        QTest::newRow("commas only") << QByteArray(",,,,,,") << WholeNames;
    }

    void damagedEndKeepsTheRecordsBefore()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QStringList, names);
        writeFixture(m_dir.path(), QStringLiteral("data/characters/Brawlers.txt"), wholeRoster() + damage);
        const AppFolder app(m_dir.path());
        // The expected name is the path the app folder resolves, in native separators, since that
        // is how the reader names its file.
        const QString file = QDir::toNativeSeparators(app.find(rosterPath(u"Brawlers")));

        // The damage starts on line 3, after the two whole records.
        QTest::ignoreMessage(QtWarningMsg, problemAt(file, 3));
        // The expected warning must arrive during this read, or QTest fails the test for a message
        // not received.
        const Records<RosterRecord> roster = readRoster(app, QStringLiteral("Brawlers"));
        QStringList read;
        for (const RosterRecord &character : roster.records)
            read << character.displayName;
        QCOMPARE(read, names);
        QVERIFY(roster.found);
        QVERIFY(roster.problem);
        QCOMPARE(roster.problem->file, file);
        QCOMPARE(roster.problem->line, 3);
        QVERIFY(!roster.ok());

        // The second reader logs the same warning again, so it is expected again.
        QTest::ignoreMessage(QtWarningMsg, problemAt(file, 3));
        QStringList scanned;
        const ScanResult end =
            scanRecords(app, rosterPath(u"Brawlers"), RosterRecord::FieldCount,
                        [&scanned](const QStringView *fields) { scanned << fields[0].toString(); });
        QCOMPARE(scanned, names);
        QVERIFY(end.found);
        QVERIFY(end.problem);
        // One way to a message, whichever reader met the problem.
        QCOMPARE(end.problem->message(), roster.problem->message());
        QCOMPARE(Result(*end.problem).message(), end.problem->message());
    }

    // A pattern matching any character makes every warning fail the test, so neither a clean read
    // nor a missing file may log.
    void soundOrMissingFilesLogNothing()
    {
        writeFixture(m_dir.path(), QStringLiteral("data/characters/Clean.txt"), wholeRoster());
        const AppFolder app(m_dir.path());
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

        const Records<RosterRecord> clean = readRoster(app, QStringLiteral("Clean"));
        QVERIFY(clean.ok());
        QCOMPARE(clean.records.size(), 2);
        const Records<RosterRecord> missing = readRoster(app, QStringLiteral("Nowhere"));
        QVERIFY(!missing.found);
        QVERIFY(!missing.problem);
    }

    void unreadableFileIsLoggedWithoutALine()
    {
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data/characters/Folder.txt")));
        const AppFolder app(m_dir.path());
        const QString file = QDir::toNativeSeparators(app.find(rosterPath(u"Folder")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(file))));

        const Records<RosterRecord> roster = readRoster(app, QStringLiteral("Folder"));
        QVERIFY(roster.records.isEmpty());
        QVERIFY(roster.problem);
        QCOMPARE(roster.problem->line, 0);
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
