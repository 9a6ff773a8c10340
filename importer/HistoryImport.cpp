/*
 * Reads history entries from marker text or XML and writes each known game's plot as RTF into the
 * catalogue. readHistory picks the reader by the first non-blank character. Both readers give
 * entries with rom names, a line and text of at most LongestPlot characters, and report problems
 * as "line: message". importHistory reads the known games and the source, and prefixes problems
 * with the shown path. It then plans one plot per parent game and commits the plan with the
 * request's dryRun and progress.
 */
#include "HistoryImport.h"

#include "FolderListing.h"
#include "KnownGames.h"
#include "SourceText.h"
#include "WritePlan.h"

#include "RtfText.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace importer {

namespace {

// Whether the text has the start of an entry at all, when none could be read from it: a file of
// broken entries is still a history, and its problems say what is wrong.
bool hasHistoryEntry(QStringView text)
{
    // This is case-insensitive and looks anywhere in the text, so it only tells a broken history
    // from a file that is none.
    return text.contains(u"$bio", Qt::CaseInsensitive) || text.contains(u"<entry", Qt::CaseInsensitive);
}

QString romsOf(const HistoryEntry &entry)
{
    return entry.roms.isEmpty() ? QStringLiteral("no game") : firstNames(entry.roms, 3);
}

// The rom names of an entry's <systems>; false when the markup cannot be read.
bool readSystems(QXmlStreamReader &xml, HistoryEntry &entry, QStringList &problems)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"system") {
            // Names are trimmed; an empty one is dropped silently and one over LongestName is
            // dropped with a problem. skipCurrentElement moves past each child, system or not.
            const QString name = xml.attributes().value(QLatin1String("name")).toString().trimmed();
            if (name.size() > LongestName)
                problems.append(tooLongProblem(int(xml.lineNumber()), u"rom name", name.size()));
            else if (!name.isEmpty())
                entry.roms.append(name);
        }
        xml.skipCurrentElement();
    }
    return !xml.hasError();
}

QList<HistoryEntry> readXmlHistory(QStringView text, QStringList &problems)
{
    QList<HistoryEntry> entries;
    QXmlStreamReader xml(text.toString());
    bool reported = false;
    // Stops at the end, at a read error (atEnd is then true), once a text error has been reported,
    // or when refuseDeclaredEntities turns down a DTD.
    while (!xml.atEnd() && !reported) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && refuseDeclaredEntities(xml))
            break;
        if (token != QXmlStreamReader::StartElement || xml.name() != u"entry")
            continue;
        HistoryEntry entry;
        entry.line = int(xml.lineNumber());
        bool readable = true;
        while (readable && xml.readNextStartElement()) {
            if (xml.name() == u"systems") {
                readable = readSystems(xml, entry, problems);
            } else if (xml.name() == u"text") {
                const int line = int(xml.lineNumber());
                // readElementText fails on broken markup, which ends the whole read, or on text
                // past LongestPlot, which drops only this entry. readable false stops reading its
                // children, and the outer loop skips what is left.
                if (!importer::readElementText(xml, LongestPlot, entry.text)) {
                    // A text that cannot be read is no plot: an empty one would hide the fault.
                    reported = xml.hasError();
                    problems.append(
                        reported
                            ? QStringLiteral("%1: the text of the entry for %2 cannot be read (%3); no plot "
                                             "is written for it, nor for any entry after it")
                                  .arg(xml.lineNumber())
                                  .arg(romsOf(entry), xml.errorString())
                            : QStringLiteral("%1: the text of the entry for %2 runs past %3 characters; "
                                             "no plot is written for it")
                                  .arg(line)
                                  .arg(romsOf(entry))
                                  .arg(LongestPlot));
                    readable = false;
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        // Only a readable entry with at least one rom is kept; one without roms is dropped with no
        // problem.
        if (readable && !xml.hasError() && !entry.roms.isEmpty())
            entries.append(std::move(entry));
    }
    // A markup error not already reported by the text branch gets one problem with its line.
    if (xml.hasError() && !reported)
        problems.append(
            QStringLiteral("%1: %2; nothing after it is read").arg(xml.lineNumber()).arg(xml.errorString()));
    return entries;
}

QList<HistoryEntry> readTextHistory(QStringView text, QStringList &problems)
{
    QList<HistoryEntry> entries;
    HistoryEntry entry;
    bool inBio = false;
    bool tooLong = false;
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line)) {
        const int lineNumber = lines.number();
        const QStringView trimmed = line.trimmed();
        // An $info line starts a new entry even inside a bio, whose text is then lost with a
        // problem.
        if (trimmed.startsWith(u"$info=", Qt::CaseInsensitive)) {
            if (inBio)
                problems.append(
                    QStringLiteral("%1: $info before the $end of the entry above").arg(lineNumber));
            inBio = false;
            entry = HistoryEntry{};
            entry.line = lineNumber;
            entry.roms = infoRoms(trimmed, lineNumber, problems);
        } else if (trimmed.compare(u"$bio", Qt::CaseInsensitive) == 0) {
            inBio = true;
            tooLong = false;
            entry.text.clear();
        } else if (trimmed.compare(u"$end", Qt::CaseInsensitive) == 0) {
            // The entry stays after $end, so another $bio before the next $info gives a second
            // entry for the same roms.
            if (inBio && !tooLong && !entry.roms.isEmpty())
                entries.append(entry);
            inBio = false;
        } else if (inBio && !tooLong) {
            // The raw line and its newline are added only while their sum with the text stays
            // below LongestPlot, so the text never exceeds LongestPlot. Once over, the bio is
            // dropped and its other lines are ignored until $end.
            if (entry.text.size() + line.size() >= LongestPlot) {
                problems.append(QStringLiteral("%1: the text of the entry for %2 runs past %3 characters; no "
                                               "plot is written for it")
                                    .arg(entry.line)
                                    .arg(romsOf(entry))
                                    .arg(LongestPlot));
                tooLong = true;
                entry.text.clear();
                continue;
            }
            entry.text += line;
            entry.text += u'\n';
        }
    }
    if (inBio)
        problems.append(QStringLiteral("%1: the last entry has no $end").arg(lines.number()));
    return entries;
}

} // namespace

QList<HistoryEntry> readHistory(QStringView text, QStringList &problems)
{
    const QStringView start = text.trimmed();
    return start.startsWith(u'<') ? readXmlHistory(text, problems) : readTextHistory(text, problems);
}

QByteArray historyToRtf(const QString &text)
{
    // A section heading is a line between runs of dashes, e.g. "--- Sources ---".
    static const QRegularExpression section(QStringLiteral("^-+\\s*[^-\\s].*\\s*-+$"));
    QList<rtf::Paragraph> paragraphs;
    // Starting as if after a blank keeps leading blank lines from making empty paragraphs; a run
    // of blank lines makes one empty paragraph.
    bool lastBlank = true; // no blank paragraph before the heading
    for (const QStringView raw : QStringTokenizer(text, u'\n')) {
        const QString line = raw.trimmed().toString();
        if (line.isEmpty()) {
            if (!lastBlank)
                paragraphs.append(rtf::Paragraph{});
            lastBlank = true;
            continue;
        }
        // The first non-blank line is the heading; later lines are headings only when they match
        // section.
        const bool heading = paragraphs.isEmpty();
        paragraphs.append(rtf::Paragraph{line, heading || section.match(line).hasMatch()});
        lastBlank = false;
    }
    // Trailing empty paragraphs are dropped, so the RTF ends on text.
    while (!paragraphs.isEmpty() && paragraphs.constLast().text.isEmpty())
        paragraphs.removeLast();
    return rtf::writeParagraphs(paragraphs);
}

ImportReport importHistory(const HistoryRequest &request)
{
    ImportReport report;
    const catalogue::AppFolder app(request.appFolder);
    const std::optional<KnownGames> known = KnownGames::read(app, report);
    if (!known)
        return report;
    QString text;
    if (!readSourceText(request.history, text, report.error))
        return report;
    const QString shown = shownPath(request.history);
    if (const QString why = notTextReason(text); !why.isEmpty()) {
        report.error = QStringLiteral("%1: not a history: %2").arg(shown, why);
        return report;
    }
    QStringList formatProblems;
    const QList<HistoryEntry> entries = readHistory(text, formatProblems);
    // Format problems are "line: message"; the prefix makes them "file:line: message".
    for (const QString &problem : formatProblems)
        report.problems.append(shown + u':' + problem);
    if (entries.isEmpty()) {
        // The problems above say why a file of entries gave none.
        report.error =
            hasHistoryEntry(text)
                ? QStringLiteral("%1: no entry could be read").arg(shown)
                : QStringLiteral("%1: not a history: no $info \u2026 $bio entry or <entry> element found")
                      .arg(shown);
        return report;
    }
    // Nothing below reads the decoded text; the entries hold their own texts.
    text.clear();

    // The plots folder is listed once and given to the plan, and the existence checks below use
    // this listing rather than reading the folder.
    const FolderListing plots(app, catalogue::PlotsFolder.toString());
    WritePlan plan(app);
    plan.useListing(catalogue::PlotsFolder.toString(), plots);
    QSet<QString> done;
    int kept = 0;
    int unlisted = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Progress is asked every 512 entries (at 0, 512, 1024 and so on) with the entry count as
        // total; false marks the report cancelled before anything is committed.
        if (request.progress && i % 512 == 0 && !request.progress(i, entries.size())) {
            markCancelled(report);
            return report;
        }
        const HistoryEntry &entry = entries.at(i);
        if (entry.text.trimmed().isEmpty()) {
            report.problems.append(
                QStringLiteral("%1:%2: the entry for %3 has no text; no plot is written for it")
                    .arg(shown)
                    .arg(entry.line)
                    .arg(romsOf(entry)));
            continue;
        }
        bool listed = false;
        // Each rom is looked up and unknown ones are skipped; an entry with no known rom counts as
        // unlisted.
        for (const QString &rom : entry.roms) {
            const KnownGames::Game *game = known->game(rom);
            if (!game)
                continue;
            listed = true;
            // Plots go by parent, so the first entry to reach a parent writes its plot, and later
            // entries for any rom with that parent write nothing.
            if (done.contains(game->parent))
                continue;
            done.insert(game->parent);
            const QString path = catalogue::plotPath(game->parent);
            if (path.isEmpty()) {
                report.problems.append(
                    QStringLiteral("%1:%2: %3 names no file").arg(shown).arg(entry.line).arg(game->parent));
                continue;
            }
            // Without replaceExisting, a parent whose .txt file is already listed is kept and
            // counted.
            if (!request.replaceExisting && plots.contains(game->parent + QStringLiteral(".txt"))) {
                ++kept;
                continue;
            }
            plan.write(path, historyToRtf(entry.text));
        }
        if (!listed)
            ++unlisted;
    }
    report.summary = {
        QStringLiteral("games matched: %1").arg(done.size()),
        QStringLiteral("plots written: %1").arg(plan.size()),
        QStringLiteral("plots ") + keptText(kept, request.replaceExisting, report),
        QStringLiteral("entries for games the catalogue does not list: %1").arg(unlisted),
    };
    commitPlan(plan, request.dryRun, request.progress, report);
    return report;
}

} // namespace importer
