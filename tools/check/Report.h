#pragma once

#include <QByteArray>

namespace check {

class Checker;

// One line a finding, then the summary. `errorsOnly` leaves the warnings out of the listing but
// not out of the count.
QByteArray formatText(const Checker &checker, bool errorsOnly);
// The same as one JSON object: {"folder", "findings": [{severity, kind, file, line, message}],
// "summary": {...}}.
QByteArray formatJson(const Checker &checker, const QString &folder);

} // namespace check
