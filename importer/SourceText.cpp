/*
 * Helpers the source readers share: reading and decoding a whole file, telling text from binary
 * data, reading an XML element's text within a bound, refusing declared entities, wording problems
 * and paths, and splitting a text into lines and rom names. LineCursor holds a QStringView, so the
 * text it walks must outlive it.
 */
#include "SourceText.h"

#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>

namespace importer {

bool readSourceText(const QString &path, QString &text, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(shownPath(path), file.errorString());
        return false;
    }
    // The whole file is read at once and decoded as catalogue files are.
    text = catalogue::decodeText(file.readAll());
    return true;
}

QString tooLongProblem(int line, QStringView what, qsizetype length)
{
    // "20,000,000": the figures of every message are written the same way, whatever the system's
    // language.
    QLocale figures = QLocale::c();
    // QLocale::c() leaves out group separators by default; resetting its options to the defaults
    // puts them in, giving "20,000,000".
    figures.setNumberOptions(QLocale::DefaultNumberOptions);
    return QStringLiteral("%1: a %2 of %3 characters (over %4) is passed over")
        .arg(line)
        .arg(what, figures.toString(qlonglong(length)))
        .arg(LongestName);
}

QString notTextReason(QStringView text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("the file is empty");
    // No text format uses a NUL character; pictures, sounds and archives hold many near their start.
    if (text.first(std::min<qsizetype>(text.size(), 4096)).contains(QChar(u'\0')))
        return QStringLiteral("the file holds binary data, not text");
    return {};
}

bool readElementText(QXmlStreamReader &xml, qsizetype most, QString &text)
{
    text.clear();
    bool fits = true;
    // Depth 1 stands for the element the reader is on; each child's start and end balance, and the
    // loop stops at that element's own end.
    int depth = 1;
    while (depth > 0) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            // Checked as it grows, so that expanded entities never build a huge text first; the rest
            // is read past, to leave the reader at the element's end.
            if (fits && text.size() + xml.text().size() > most) {
                // Once over the bound the text is cleared and stays empty, but reading goes on to
                // the element's end.
                fits = false;
                text.clear();
            }
            if (fits)
                text += xml.text();
            break;
        case QXmlStreamReader::Invalid:
            // A markup error returns at once, with the reader's error set.
            return false;
        default:
            break;
        }
    }
    return fits;
}

bool refuseDeclaredEntities(QXmlStreamReader &xml)
{
    // Looks only for the literal "<!ENTITY" in the DTD text the reader holds.
    if (!xml.text().contains(u"<!ENTITY"))
        return false;
    xml.raiseError(
        QStringLiteral("the file declares entities of its own (<!ENTITY>), which are not expanded"));
    return true;
}

QString shownPath(const QString &path)
{
    return QDir::fromNativeSeparators(path);
}

bool LineCursor::next(QStringView &line)
{
    // Greater than, not equal: "a\n" gives "a", then an empty line with m_start at 2, then false
    // at 3; an empty text gives one empty line.
    if (m_start > m_text.size())
        return false;
    qsizetype end = m_start;
    while (end < m_text.size() && m_text.at(end) != u'\n' && m_text.at(end) != u'\r')
        ++end;
    line = m_text.sliced(m_start, end - m_start);
    ++m_number;
    // CR LF ends one line; a lone CR or LF each end one, so "a\r\rb" gives "a", "" and "b".
    const bool crLf = end + 1 < m_text.size() && m_text.at(end) == u'\r' && m_text.at(end + 1) == u'\n';
    m_start = end + (crLf ? 2 : 1);
    return true;
}

QStringList infoRoms(QStringView line, int lineNumber, QStringList &problems)
{
    QStringList roms;
    // sliced(6) drops the six characters of "$info="; empty parts between commas are skipped.
    for (const QStringView part : line.sliced(6).tokenize(u',', Qt::SkipEmptyParts)) {
        const QStringView rom = part.trimmed();
        if (rom.size() > LongestName)
            problems.append(tooLongProblem(lineNumber, u"rom name", rom.size()));
        else if (!rom.isEmpty())
            roms.append(rom.toString());
    }
    return roms;
}

} // namespace importer
