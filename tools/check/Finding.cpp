/*
 * Renders a finding as one compiler-style line, leaving out the line number when it is 0, which
 * means the whole file.
 */
#include "Finding.h"

namespace check {

QString Finding::toText() const
{
    const QString level = severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
    if (line > 0)
        return QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(level, message);
    return QStringLiteral("%1: %2: %3").arg(file, level, message);
}

} // namespace check
