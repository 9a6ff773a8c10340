#pragma once

#include "AvailabilitySearch.h"
#include "ImportReport.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The availability search over games that are not in the catalogue yet: the chosen games and the
// folders are laid out as a small catalogue of their own in a scratch folder, and the catalogue's
// own search runs there, so the assistant counts exactly what the search after Finish will find,
// and nothing of the real catalogue is touched. Run on a worker; `found` is the number of games found.
//
// Kept apart so that it can follow the search when the search gains a worker and a cancel of its
// own; today a cancel is seen when the search has ended.
importer::ImportReport searchChosenGames(const QStringList &games, const QHash<QString, QString> &parentOf,
                                         const QStringList &folders, catalogue::RomLayout layout,
                                         const importer::ProgressFunction &progress, int &found);
