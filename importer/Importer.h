#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcImport)

namespace importer {

// Writes data\<category>.txt from the chosen games of a listing, in the listing's order: title =
// description, rom = name, parent = the clone's parent or the game itself. The file is replaced
// atomically and only with `replaceExisting`; the category is added to data\cats.txt and given an
// empty roster file when it has none, so the programs and the checker find both of its files. A new
// emulator type goes to data\emutype.txt with an emulator entry in data\emus.txt, so that Emu Setup
// can set it up at once. Nothing is written until the listing has been read; the category file
// and the category list are written last. Notes on the choice (clones without their parent, chosen
// games the listing lacks) are the report's problems.
ImportReport importGames(const GamesRequest &request);

} // namespace importer
