#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtf {

// The whole document as 7-bit RTF: text, bold, italic, underline, strike, font, size, colours,
// alignment, indents and paragraph spacing, with font and colour tables. Read back by rtf::read the
// document has the same text and the same formatting.
QByteArray write(const QTextDocument *doc);

} // namespace rtf
