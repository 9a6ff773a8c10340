#pragma once

#include <QChar>

namespace rtf {

// Decodes one byte of a single-byte Windows or DOS code page (\ansicpg, \pc, \mac, or the code page
// of a font's \fcharset). Pages without a table are read as Windows-1252, the page RTF assumes.
QChar decodeByte(int codePage, unsigned char byte);
// True when there is a table for the page.
bool isKnownCodePage(int codePage);
// The code page that a font character set (\fcharsetN) stands for; 0 when it names none, so that
// the document's own code page applies.
int codePageOfCharset(int charset);
// The Windows-1252 byte for c, or 0 when that page has no such character.
unsigned char encodeWindows1252(QChar c);

} // namespace rtf
