/*
 * Detects RTF by its opening and replaces a QTextDocument's content with it through RtfParser.
 */
#include "RtfReader.h"

#include "RtfParser.h"

#include <QTextDocument>

namespace rtf {

bool looksLikeRtf(const QByteArray &data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

bool read(const QByteArray &data, QTextDocument *doc)
{
    if (!looksLikeRtf(data))
        return false;
    const bool undo = doc->isUndoRedoEnabled();
    // Undo stays off during the clear and the parse, and the caller's setting is restored
    // afterwards.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    // looksLikeRtf has already shown a '{' exists, so parsing starts at it and leading white space
    // is dropped.
    const QByteArray body = data.sliced(data.indexOf('{'));
    RtfParser parser(body, doc);
    parser.run();
    doc->setUndoRedoEnabled(undo);
    return true;
}

} // namespace rtf
