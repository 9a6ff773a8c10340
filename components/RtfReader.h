#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtf {

// Replaces the content of doc by the RTF document in data. Returns false, leaving doc untouched, when
// data does not start like RTF. Any input is safe: nesting, numbers, pictures and text are bounded.
bool read(const QByteArray &data, QTextDocument *doc);

// True when data starts like an RTF document ("{\rtf" after optional white space).
bool looksLikeRtf(const QByteArray &data);

} // namespace rtf
