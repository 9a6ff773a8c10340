#pragma once

#include "AppFolder.h"

#include <QHash>
#include <QString>

namespace importer {

// The files of one catalogue folder, listed once. An import looks up tens of thousands of names
// in a few folders; the application folder's look-up reads a folder again for every name it misses,
// which for new files is every one.
class FolderListing
{
public:
    // `folder` is a catalogue path ending in a separator ("data\\moves\\").
    FolderListing(const catalogue::AppFolder &app, const QString &folder);
    FolderListing() = default; // of no folder: holds nothing

    // The real path of the file of this name, whatever its case, or where a new one goes.
    QString target(const QString &name) const;
    bool contains(const QString &name) const { return m_names.contains(name.toCaseFolded()); }
    // Every name, case-folded.
    QList<QString> foldedNames() const { return m_names.keys(); }
    // A file written since the listing was made. A name there already in another case keeps the
    // spelling it has, so that every later write in any case goes to that one file.
    void add(const QString &name)
    {
        if (const QString folded = name.toCaseFolded(); !m_names.contains(folded))
            m_names.insert(folded, name);
    }

private:
    QString m_folder;                // real, '/'-separated, with a trailing '/'
    QHash<QString, QString> m_names; // case-folded -> as on disk
};

} // namespace importer
