#pragma once

#include "Checker.h"

#include <QStringList>

// The checker's errors for the folder: none once an import has written it.
inline QStringList checkerErrors(const QString &root)
{
    check::Checker checker(root);
    if (!checker.run())
        return {checker.failure()};
    QStringList errors;
    for (const check::Finding &finding : checker.findings()) {
        if (finding.severity == check::Severity::Error)
            errors.append(finding.toText());
    }
    return errors;
}
