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

QList<HistoryEntry> readXmlHistory(QStringView text, QStringList &problems)
{
    QList<HistoryEntry> entries;
    QXmlStreamReader xml(text.toString());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"entry")
            continue;
        HistoryEntry entry;
        entry.line = int(xml.lineNumber());
        while (xml.readNextStartElement()) {
            if (xml.name() == u"systems") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"system") {
                        const QString name =
                            xml.attributes().value(QLatin1String("name")).toString().trimmed();
                        if (!name.isEmpty())
                            entry.roms.append(name);
                    }
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"text") {
                entry.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!entry.roms.isEmpty())
            entries.append(std::move(entry));
    }
    if (xml.hasError())
        problems.append(QStringLiteral("%1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    return entries;
}

QList<HistoryEntry> readTextHistory(QStringView text, QStringList &problems)
{
    QList<HistoryEntry> entries;
    HistoryEntry entry;
    bool inBio = false;
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line)) {
        const int lineNumber = lines.number();
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u"$info=", Qt::CaseInsensitive)) {
            if (inBio)
                problems.append(
                    QStringLiteral("%1: $info before the $end of the entry above").arg(lineNumber));
            inBio = false;
            entry = HistoryEntry{};
            entry.line = lineNumber;
            entry.roms = infoRoms(trimmed);
        } else if (trimmed.compare(u"$bio", Qt::CaseInsensitive) == 0) {
            inBio = true;
            entry.text.clear();
        } else if (trimmed.compare(u"$end", Qt::CaseInsensitive) == 0) {
            if (inBio && !entry.roms.isEmpty())
                entries.append(entry);
            inBio = false;
        } else if (inBio) {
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
    static const QRegularExpression section(QStringLiteral("^-+\\s*[^-\\s].*\\s*-+$"));
    QList<rtf::Paragraph> paragraphs;
    bool lastBlank = true; // no blank paragraph before the heading
    for (const QStringView raw : QStringTokenizer(text, u'\n')) {
        const QString line = raw.trimmed().toString();
        if (line.isEmpty()) {
            if (!lastBlank)
                paragraphs.append(rtf::Paragraph{});
            lastBlank = true;
            continue;
        }
        const bool heading = paragraphs.isEmpty();
        paragraphs.append(rtf::Paragraph{line, heading || section.match(line).hasMatch()});
        lastBlank = false;
    }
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
    QStringList formatProblems;
    const QList<HistoryEntry> entries = readHistory(text, formatProblems);
    for (const QString &problem : formatProblems)
        report.problems.append(shown + u':' + problem);
    text.clear();

    const FolderListing plots(app, catalogue::PlotsFolder.toString());
    WritePlan plan(app);
    plan.useListing(catalogue::PlotsFolder.toString(), plots);
    QSet<QString> done;
    int kept = 0;
    int unlisted = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (request.progress && i % 512 == 0 && !request.progress(i, entries.size())) {
            markCancelled(report);
            return report;
        }
        const HistoryEntry &entry = entries.at(i);
        bool listed = false;
        for (const QString &rom : entry.roms) {
            const KnownGames::Game *game = known->game(rom);
            if (!game)
                continue;
            listed = true;
            if (done.contains(game->parent))
                continue;
            done.insert(game->parent);
            const QString path = catalogue::plotPath(game->parent);
            if (path.isEmpty()) {
                report.problems.append(
                    QStringLiteral("%1:%2: %3 names no file").arg(shown).arg(entry.line).arg(game->parent));
                continue;
            }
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
        QStringLiteral("plots ") + keptText(kept, request.replaceExisting),
        QStringLiteral("entries for games the catalogue does not list: %1").arg(unlisted),
    };
    commitPlan(plan, request.dryRun, request.progress, report);
    return report;
}

} // namespace importer
