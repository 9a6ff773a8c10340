#pragma once

#include "ChoiceBox.h"
#include "MainWindow.h"

#include <cstdio>

// What the benchmarks that run the real main window share.
namespace bench {

// True when the main window started on `folder`; else says which catalogue file it missed.
inline bool started(const MainWindow &window, const QString &folder)
{
    if (window.missingFile().isEmpty())
        return true;
    std::fprintf(stderr, "%s is missing in %s\n", qPrintable(window.missingFile()), qPrintable(folder));
    return false;
}

// Chooses `entry` of a drop-down as a click in its open list does: the figures are what the choice
// sets off, not the list's opening.
inline void pick(ChoiceBox *box, const QString &entry)
{
    box->setCurrentIndex(box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A drop-down acts only on a pick from its open list.
    Q_EMIT box->picked(entry);
}

} // namespace bench
