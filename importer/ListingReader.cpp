#include "ListingReader.h"

#include <QXmlStreamReader>

namespace importer {

bool ListingReader::read(QIODevice &device, const Visitor &visit)
{
    m_error.clear();
    m_count = 0;
    m_cancelled = false;
    QXmlStreamReader xml(&device);
    ListedGame game;
    if (xml.readNextStartElement()) {
        // The root (<datafile> or whatever the emulator names it) is entered; its children are the
        // games, a header and the like, each read or skipped whole.
        while (xml.readNextStartElement()) {
            if (xml.name() != u"machine" && xml.name() != u"game") {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            game.name = attributes.value(QLatin1String("name")).toString();
            game.cloneOf = attributes.value(QLatin1String("cloneof")).toString();
            game.description.clear();
            while (xml.readNextStartElement()) {
                if (xml.name() == u"description")
                    game.description = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    xml.skipCurrentElement();
            }
            if (xml.hasError())
                break;
            if (!game.name.isEmpty()) {
                ++m_count;
                visit(game);
            }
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
        m_error = QStringLiteral("no <machine> or <game> element: not a listing");
        return false;
    }
    return true;
}

} // namespace importer
