#pragma once

#include "Result.h"

#include <QString>
#include <QStringView>

// How a name that records hold and files are named after (a category, a character) is stored. A field
// cannot hold a double quote, so every record written puts a single quote in its place; a name must
// take that form before anything is written, or the category list would name one file and the
// category file would be called another. Every writer of names (the importer, the set-up assistant,
// tovra-import) asks these functions, and the record writer uses the same replacement.
namespace catalogue {

// What a field that holds a double quote becomes: each one a single quote.
inline constexpr char16_t StoredQuote = u'\'';
QString storedFieldText(QString text);

// A name checked and in the form every file stores it.
struct StoredName
{
    Result checked;       // failed, with the reason a person can act on, when the name cannot be stored
    QString name;         // the name as stored; empty when it cannot be
    bool changed = false; // a double quote was replaced
    // "<what> is stored as <name>: ..." for a changed name; empty otherwise.
    QString note(QStringView what) const;
};

// A category: its name becomes data\<name>.txt and data\characters\<name>.txt and a line of
// data\cats.txt, so it must name a file and may not be a choice tovra adds itself.
StoredName storedCategoryName(const QString &name);
// A character's display name, which roster records hold (its files are named by its file stem).
StoredName storedCharacterName(const QString &name);

} // namespace catalogue
