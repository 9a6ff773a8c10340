/*
 * Turns a finished Checker's findings and counts into the report bytes. The result is either plain
 * text lines ending in a one-line summary, or an indented JSON document holding the same findings
 * and figures.
 */
#include "Report.h"

#include "Checker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace check {

QByteArray formatText(const Checker &checker, bool errorsOnly)
{
    QString out;
    for (const Finding &finding : checker.findings()) {
        // Skipped warnings are still counted, because the summary below reads warningCount() from
        // the checker.
        if (errorsOnly && finding.severity != Severity::Error)
            continue;
        out += finding.toText();
        out += u'\n';
    }
    // The counts come from the checker, whichever findings were listed.
    const CheckCounts &counts = checker.counts();
    out +=
        QStringLiteral("%1 categories, %2 games, %3 characters, %4 moves, %5 files: %6 errors, %7 warnings\n")
            .arg(counts.categories)
            .arg(counts.games)
            .arg(counts.characters)
            .arg(counts.moves)
            .arg(counts.files)
            .arg(checker.errorCount())
            .arg(checker.warningCount());
    // The output is UTF-8 whatever the locale.
    return out.toUtf8();
}

// There is no errors-only mode here: every finding goes into the array.
QByteArray formatJson(const Checker &checker, const QString &folder)
{
    QJsonArray findings;
    for (const Finding &finding : checker.findings()) {
        findings.append(QJsonObject{
            {QStringLiteral("severity"),
             finding.severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning")},
            {QStringLiteral("kind"), finding.kind},
            {QStringLiteral("file"), finding.file},
            {QStringLiteral("line"), finding.line},
            {QStringLiteral("message"), finding.message},
        });
    }
    const CheckCounts &counts = checker.counts();
    const QJsonObject summary{
        {QStringLiteral("categories"), counts.categories},
        {QStringLiteral("games"), counts.games},
        {QStringLiteral("characters"), counts.characters},
        {QStringLiteral("moves"), counts.moves},
        {QStringLiteral("files"), counts.files},
        {QStringLiteral("errors"), checker.errorCount()},
        {QStringLiteral("warnings"), checker.warningCount()},
    };
    // folder is written exactly as the caller passes it.
    const QJsonObject root{
        {QStringLiteral("folder"), folder},
        {QStringLiteral("findings"), findings},
        {QStringLiteral("summary"), summary},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace check
