#pragma once

#include <QByteArray>
#include <QString>

namespace catalogue {

// Catalogue files come from many hands: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray &bytes);
// Everything we write is UTF-8.
QByteArray encodeText(QStringView text);

} // namespace catalogue
