/*
 * Streams a listing once with QXmlStreamReader. A peek at its first bytes turns away input that
 * cannot be XML. Then every <machine> or <game> child of the root is read into one reused
 * ListedGame, checked against LongestName and handed to the visitor. The error, problems, count
 * and cancelled flag are members that are reset at each read, so they describe the last read only.
 */
#include "ListingReader.h"

#include "SourceText.h"

#include <QXmlStreamReader>

namespace importer {

namespace {

// Why a catalogue cannot take the game, as "line: message", or nothing.
QString tooLongProblemOf(const ListedGame &game, int line)
{
    if (game.name.size() > LongestName)
        return tooLongProblem(line, u"game name", game.name.size());
    if (game.cloneOf.size() > LongestName)
        return tooLongProblem(line, u"parent name", game.cloneOf.size());
    return {};
}

} // namespace

bool ListingReader::read(QIODevice &device, const Visitor &visit)
{
    m_error.clear();
    m_problems.clear();
    m_count = 0;
    m_cancelled = false;
    if (device.atEnd()) {
        m_error = QStringLiteral("not a listing: it is empty");
        return false;
    }
    // peek leaves the bytes unread, so the XML reader still gets the whole document from its first
    // byte.
    QByteArray start = device.peek(512).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    if (!start.startsWith('<')) {
        m_error = QStringLiteral("not a listing: an XML listing or DAT starts with <");
        return false;
    }
    QXmlStreamReader xml(&device);
    ListedGame game;
    // To the root element: past the declaration, comments and the DTD, which may declare no entity.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.tokenType() == QXmlStreamReader::DTD && refuseDeclaredEntities(xml))
            break;
    }
    if (xml.isStartElement()) {
        // The root (<datafile> or whatever the emulator names it) is entered; its children are the
        // games, a header and the like, each read or skipped whole.
        while (xml.readNextStartElement()) {
            if (xml.name() != u"machine" && xml.name() != u"game") {
                xml.skipCurrentElement();
                continue;
            }
            const int line = int(xml.lineNumber());
            const QXmlStreamAttributes attributes = xml.attributes();
            game.name = attributes.value(QLatin1String("name")).toString();
            game.cloneOf = attributes.value(QLatin1String("cloneof")).toString();
            // The game object is reused, so a game without a <description> would otherwise keep
            // the previous game's description.
            game.description.clear();
            QString problem = tooLongProblemOf(game, line);
            while (xml.readNextStartElement()) {
                if (xml.name() != u"description") {
                    xml.skipCurrentElement();
                } else if (!readElementText(xml, LongestName, game.description) && !xml.hasError()) {
                    problem = QStringLiteral("%1: a description over %2 characters is passed over")
                                  .arg(line)
                                  .arg(LongestName);
                }
            }
            if (xml.hasError())
                break;
            if (!problem.isEmpty()) {
                m_problems.append(problem + QStringLiteral(" with its game"));
            } else if (!game.name.isEmpty()) {
                ++m_count;
                visit(game);
            }
            // Asked after each game that leaves the count a multiple of 1024, such as the 1024th
            // and 2048th; while the count is still 0, that means after every passed-over game.
            if (m_progress && m_count % 1024 == 0 && !m_progress(device.pos(), device.size())) {
                m_cancelled = true;
                m_error = QStringLiteral("cancelled");
                return false;
            }
        }
    }
    if (xml.hasError()) {
        m_error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (m_count == 0) {
        m_error = QStringLiteral("not a listing: no <machine> or <game> element found");
        return false;
    }
    return true;
}

} // namespace importer
