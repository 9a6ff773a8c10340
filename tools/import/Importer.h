#pragma once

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
};

struct ImportResult
{
    bool ok = false;
    QString error;
    int games = 0;
    bool addedToList = false;   // the category was new to data\cats.txt
    bool createdRoster = false; // an empty roster file was written
    QStringList notes;          // what the author may want to look at, one line each
};

// Writes data\<category>.txt from the chosen games of a listing, in the listing's order: title =
// description, rom = name, parent = the clone's parent or the game itself. The file is replaced
// atomically and only with `force`; the category is added to data\cats.txt and given an empty
// roster file when it has none, so the programs and the checker find both of its files.
ImportResult importCategory(const ImportRequest &request);

} // namespace importer
