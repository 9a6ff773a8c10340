#pragma once

#include <QList>
#include <QString>

namespace check {

enum class Severity
{
    Error,  // the programs read the catalogue differently from what its author meant
    Warning // something is missing or will break elsewhere, but the catalogue reads as meant
};

// One problem of the catalogue, where an author can find it. `file` is relative to the application
// folder and '/'-separated; `line` is 0 for a problem of the whole file.
struct Finding
{
    Severity severity = Severity::Error;
    QString kind; // a short stable name, for tools that sort or filter
    QString file;
    int line = 0;
    QString message;

    // "file:line: error: message", or without the line for a whole file.
    QString toText() const;
    bool operator==(const Finding &) const = default;
};

using Findings = QList<Finding>;

} // namespace check
