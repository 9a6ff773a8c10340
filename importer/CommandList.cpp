/*
 * Splits a command list into pages of moves and hands each finished page to a visitor.
 * CommandListReader::read walks the lines once, keeping the roms of the last $info line and
 * opening a page at $cmd. It takes the page's first content line as the page's name, splits later
 * lines into moves with splitMove, and calls the visitor at $end. Problems are gathered as "line:
 * message" while reading goes on.
 */
#include "CommandList.h"

#include "SourceText.h"

namespace importer {

namespace {

// True for a line of only '-', '=', '*' and blanks; read skips such lines among the moves.
bool isHeader(QStringView line)
{
    for (const QChar c : line) {
        if (c != u'-' && c != u'=' && c != u'*' && !c.isSpace())
            return false;
    }
    return true;
}

// The name ends at the first tab or run of two blanks; the command is the rest. False for a line
// that is no move, or (with a problem) one too long for a catalogue.
bool splitMove(QStringView line, int lineNumber, CommandPage::Move &move, QStringList &problems)
{
    // Only the first tab, or first blank followed by more whitespace, splits the line: "Hadoken
    // _2_3_6_P" splits at the first of its three blanks into "Hadoken" and "_2_3_6_P", while a
    // single blank stays in the name.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool tab = line.at(i) == u'\t';
        const bool blanks = line.at(i) == u' ' && i + 1 < line.size() && line.at(i + 1).isSpace();
        if (!tab && !blanks)
            continue;
        const QStringView name = line.first(i).trimmed();
        const QStringView command = line.sliced(i).trimmed();
        if (name.isEmpty() || command.isEmpty())
            return false;
        if (name.size() > LongestName || command.size() > LongestName) {
            problems.append(name.size() > LongestName
                                ? tooLongProblem(lineNumber, u"move name", name.size())
                                : tooLongProblem(lineNumber, u"command", command.size()));
            return false;
        }
        move.name = name.toString();
        move.command = command.toString();
        return true;
    }
    return false;
}

} // namespace

void CommandListReader::read(QStringView text, const Visitor &visit, QStringList &problems)
{
    m_pages = 0;
    QStringList roms;
    CommandPage page;
    bool inPage = false;
    bool named = false;
    bool tooLong = false; // the page's name: the page is passed over
    LineCursor lines(text);
    QStringView raw;
    while (lines.next(raw)) {
        const int lineNumber = lines.number();
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'$')) {
            if (line.startsWith(u"$info=", Qt::CaseInsensitive)) {
                if (inPage)
                    problems.append(
                        QStringLiteral("%1: $info inside a page: the page before ends here").arg(lineNumber));
                inPage = false;
                // The roms stay for every $cmd page until the next $info, so one $info can head
                // several pages.
                roms = infoRoms(line, lineNumber, problems);
            } else if (line.compare(u"$cmd", Qt::CaseInsensitive) == 0) {
                if (inPage)
                    problems.append(QStringLiteral("%1: $cmd before the page's $end").arg(lineNumber));
                if (roms.isEmpty())
                    problems.append(
                        QStringLiteral("%1: a page with no $info line before it").arg(lineNumber));
                // A $cmd inside a page replaces that page unvisited; a page with no roms is still
                // built and visited, and m_pages counts every $cmd, even pages later passed over.
                page = CommandPage{roms, QString(), lineNumber, {}};
                inPage = true;
                named = false;
                tooLong = false;
                ++m_pages;
            } else if (line.compare(u"$end", Qt::CaseInsensitive) == 0) {
                // A false visitor ends the read at once, without the final check for a missing
                // $end.
                if (inPage && !tooLong && !visit(page))
                    return;
                inPage = false;
            }
            continue;
        }
        if (!inPage)
            continue;
        if (!named) {
            // The first line of a page names it, even a header-like one; "[Special Moves]" gives
            // "Special Moves", and page.line moves from the $cmd line to this one.
            QStringView name = line;
            if (name.startsWith(u'[') && name.endsWith(u']'))
                name = name.sliced(1, name.size() - 2).trimmed();
            if (name.size() > LongestName) {
                problems.append(tooLongProblem(lineNumber, u"page name", name.size()) +
                                QStringLiteral(" with its moves"));
                tooLong = true;
            }
            page.name = tooLong ? QString() : name.toString();
            page.line = lineNumber;
            named = true;
            continue;
        }
        if (tooLong || isHeader(line))
            continue;
        CommandPage::Move move;
        move.line = lineNumber;
        if (splitMove(raw.trimmed(), lineNumber, move, problems))
            page.moves.append(std::move(move));
    }
    if (inPage)
        problems.append(QStringLiteral("%1: the last page has no $end").arg(lines.number()));
}

} // namespace importer
