#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QString>

namespace importer {

// Adds the move lists of a command list to the catalogue's characters: each page of a game the
// catalogue lists (a clone's page goes to its parent) becomes the moves of the character of the
// page's name, found case-blind in any roster or added to the roster of the first category that
// lists the game. A move already there for that game is not written again.
ImportReport importMoves(const MovesRequest &request);

} // namespace importer
