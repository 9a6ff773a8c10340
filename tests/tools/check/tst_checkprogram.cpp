/*
 * Runs the built checking program as a separate process on scratch catalogues and tests what its
 * user sees: the exit status, the text report and the JSON report. runCheck starts it from
 * TOVRA_APP_DIR with the given arguments and gathers the exit code, standard output and standard
 * error into a Run. Each test writes the clean catalogue, changes it, runs the program and reads
 * that output.
 */
#include "CleanCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// exitCode stays -1 when the program does not finish within a minute or does not exit normally; no
// test expects -1, so such a run fails its comparison.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runCheck(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TOVRA_APP_DIR "/tovra-check"), arguments);
    Run run;
    // Output is read only after a normal exit; a timed-out or crashed run returns the defaults.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestCheckProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatus_data();
    void exitStatus();
    void textReportNamesFileAndLine();
    void jsonReport();
};

// Status 0 for a clean catalogue or warnings alone, 1 once any error is found, 2 when the folder
// cannot be checked at all.
void TestCheckProgram::exitStatus_data()
{
    QTest::addColumn<QString>("damage"); // "" clean, "warning", "error", "no folder"
    QTest::addColumn<int>("status");
    QTest::newRow("clean") << "" << 0;
    QTest::newRow("warnings only") << "warning" << 0;
    QTest::newRow("an error") << "error" << 1;
    QTest::newRow("no application folder") << "no folder" << 2;
}

void TestCheckProgram::exitStatus()
{
    QFETCH(QString, damage);
    QFETCH(int, status);
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    // Removing the parent's sound gives only a warning; a type list holding only Other makes the
    // Board types errors; removing data/cats.txt leaves no application folder.
    if (damage == u"warning")
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("soundfx/one.mp3"))));
    if (damage == u"error")
        writeFixture(dir.path(), QStringLiteral("data/emutype.txt"), record({"Other"}, 1));
    if (damage == u"no folder")
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("data/cats.txt"))));

    const Run run = runCheck({QStringLiteral("--app"), dir.path()});
    QCOMPARE(run.exitCode, status);
    // With status 2 the reason goes to standard error and names cats.txt; otherwise the last line
    // of standard output is the summary with its error count.
    if (status == 2)
        QVERIFY(run.err.contains(QLatin1String("cats.txt")));
    else
        QVERIFY(run.out.trimmed().split(u'\n').constLast().contains(QLatin1String("errors")));
}

void TestCheckProgram::textReportNamesFileAndLine()
{
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    writeFixture(dir.path(), QStringLiteral("data/Alpha.txt"),
                 record({"Game One", "one", "one", "Board", "Console"}, 19) +
                     record({"Game One Turbo", "onet", "one", "Bord"}, 19));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("soundfx/one.mp3"))));

    const Run full = runCheck({QStringLiteral("--app"), dir.path()});
    QCOMPARE(full.exitCode, 1);
    const QStringList lines = full.out.trimmed().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("data/Alpha.txt:1: warning: ")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("data/Alpha.txt:2: error: ")), qPrintable(lines.at(1)));
    QVERIFY(lines.at(1).contains(QLatin1String("\"Bord\"")));
    QVERIFY(lines.at(2).endsWith(QLatin1String("1 errors, 1 warnings")));

    // --errors-only drops the warning, leaving the error line and the summary.
    const Run errors = runCheck({QStringLiteral("--app"), dir.path(), QStringLiteral("--errors-only")});
    QCOMPARE(errors.out.trimmed().split(u'\n').size(), 2);
}

void TestCheckProgram::jsonReport()
{
    QTemporaryDir dir;
    writeCleanCatalogue(dir.path());
    // A picture no record names is only a warning, so the exit code stays 0 and the JSON holds one
    // finding and a summary of counts.
    writeFixture(dir.path(), QStringLiteral("pics/stray.gif"), "x");
    const Run run = runCheck({QStringLiteral("--app"), dir.path(), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray findings = root.value(QLatin1String("findings")).toArray();
    QCOMPARE(findings.size(), 1);
    const QJsonObject finding = findings.at(0).toObject();
    QCOMPARE(finding.value(QLatin1String("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(finding.value(QLatin1String("kind")).toString(), QStringLiteral("unnamed"));
    QCOMPARE(finding.value(QLatin1String("file")).toString(), QStringLiteral("pics/stray.gif"));
    const QJsonObject summary = root.value(QLatin1String("summary")).toObject();
    QCOMPARE(summary.value(QLatin1String("games")).toInt(), 2);
    QCOMPARE(summary.value(QLatin1String("errors")).toInt(), 0);
    QCOMPARE(summary.value(QLatin1String("warnings")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestCheckProgram)
#include "tst_checkprogram.moc"
