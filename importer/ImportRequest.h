#pragma once

#include "ImportReport.h"
#include "WritePlan.h"

#include <QSet>
#include <QString>

#include <variant>

namespace importer {

// What every import is told besides its source. The Import dialog, the set-up assistant and
// tovra-import fill these by name, from the "Replace …" box, --force and --dry-run.
struct ImportOptions
{
    QString appFolder;
    bool replaceExisting = false; // plots, pictures and a category that are there already
    bool dryRun = false;          // plan and report, write nothing
    ProgressFunction progress;
};

// How the games of a listing are chosen: the one place every caller describes it.
struct GameChoice
{
    enum class By
    {
        Genre,      // genreFile and genre
        Everything, // every game of the listing
        Names,      // the rom names of romListFile, or `names` when no file is given
    };
    By by = By::Genre;
    QString genreFile;
    QString genre;
    QString romListFile;
    QSet<QString> names;

    static GameChoice byGenre(const QString &file, const QString &genre)
    {
        return {By::Genre, file, genre, {}, {}};
    }
    static GameChoice everything() { return {By::Everything, {}, {}, {}, {}}; }
    static GameChoice byNames(QSet<QString> names) { return {By::Names, {}, {}, {}, std::move(names)}; }
    static GameChoice byRomList(const QString &file) { return {By::Names, {}, {}, file, {}}; }
};

// A category file from an emulator's listing or a DAT.
struct GamesRequest : ImportOptions
{
    QString listing;  // the XML listing or DAT file
    QString category; // the category to write
    QString emuType;  // field 4 of every game written
    GameChoice choice;
};

// Move lists from a command list.
struct MovesRequest : ImportOptions
{
    QString commandList;
};

// Plots from a history file, text or XML.
struct HistoryRequest : ImportOptions
{
    QString history;
};

// Pictures or videos from a folder of files named by rom.
struct MediaRequest : ImportOptions
{
    QString folder;
    QString kind;                 // one of mediaKinds()
    WritePlan::LinkFunction link; // empty: hard links
};

// A request of one kind, with the options every import is given.
template<class Request>
Request withOptions(const ImportOptions &options)
{
    Request request;
    static_cast<ImportOptions &>(request) = options;
    return request;
}

using ImportRequest = std::variant<GamesRequest, MovesRequest, HistoryRequest, MediaRequest>;

// Runs the import a request asks for; every source reports the same way.
ImportReport runImport(const ImportRequest &request);
// The same with another progress function, as a worker thread gives one.
ImportReport runImport(ImportRequest request, ProgressFunction progress);
// What the import reads, for a line such as "Importing moves from command.dat …".
QString sourceText(const ImportRequest &request);

} // namespace importer
