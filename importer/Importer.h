#pragma once

#include "ImportReport.h"

#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcImport)

namespace importer {

struct ImportRequest
{
    QString appFolder;
    QString listing;  // the XML listing or DAT file
    QString category; // the category to write
    QString emuType;  // field 4 of every game written
    QSet<QString> chosen;
    bool force = false; // replace an existing category file
    ProgressFunction progress;
};

struct ImportResult
{
    bool ok = false;
    QString error;
    int games = 0;
    bool addedToList = false; // the category was new to data\cats.txt
    bool cancelled = false;
    bool exists = false;        // the category file is there already, and was kept
    bool createdRoster = false; // an empty roster file was written
    bool addedEmuType = false;  // the emulator type was new: added to data\emutype.txt and data\emus.txt
    QStringList notes;          // what the author may want to look at, one line each
};

// Writes data\<category>.txt from the chosen games of a listing, in the listing's order: title =
// description, rom = name, parent = the clone's parent or the game itself. The file is replaced
// atomically and only with `force`; the category is added to data\cats.txt and given an empty
// roster file when it has none, so the programs and the checker find both of its files. A new
// emulator type goes to data\emutype.txt with an emulator entry in data\emus.txt, so that Emu Setup
// can set it up at once. Nothing is written until the listing has been read; the category file
// and the category list are written last.
ImportResult importCategory(const ImportRequest &request);

} // namespace importer
