#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace importer {

// What a file or folder of a collector's files turned out to be, judged by its contents: names lie
// (a command list is "command.dat", "moves.txt" or "cmd-0.261.dat"), contents do not.
enum class FoundKind
{
    CommandList, // $info= lines followed by $cmd pages
    History,     // $info= / $bio entries, or an XML <history> of <entry> elements
    GenreFile,   // an INI of a [Category] section of rom=Genre lines, or of one section per genre
    MediaPack,   // a folder of pictures or videos named by rom
};

struct FoundSource
{
    FoundKind kind = FoundKind::CommandList;
    QString path;        // the file, or the folder of a media pack
    int count = 0;       // move pages, history entries, games of the genre file, files of the pack
    QString mediaKind;   // of a media pack: the kind its folder's name suggests (mediaKinds()), or empty
    bool videos = false; // a media pack of videos rather than pictures
};

struct CollectionContents
{
    QList<FoundSource> found; // in the order of their paths
    QStringList passedOver;   // files that are none of the above, as paths below the folder
    bool cancelled = false;
    QString error; // the folder could not be read
};

// Looks through a folder and the folders below it (three levels down) for the sources tovra imports.
// `progress` is asked with the files looked at so far; false cancels.
CollectionContents scanCollection(const QString &folder, const ProgressFunction &progress = {});

// What one file is by its contents, with the number of its pages, entries or games; nothing for any
// other file.
std::optional<FoundSource> recogniseFile(const QString &path);

// The kind of media pack a folder's name suggests ("Snap", "marquees", "Titles 2"); empty when the
// name says nothing.
QString guessMediaKind(const QString &folderName);

// One line for a person: "command list command.dat: 12 move pages".
QString describeFound(const FoundSource &source, const QString &below = {});

// The import of a found source with `options`; nothing for a genre file (it chooses games, and
// brings none) or a media pack whose kind is not known.
std::optional<ImportRequest> requestFor(const FoundSource &source, const ImportOptions &options);

} // namespace importer
