// tovra-import: writes a category file from an emulator's XML listing or a ROM manager's DAT,
// choosing the games by a genre file or by a list of rom names.

#include "HistoryImport.h"
#include "Importer.h"
#include "MediaImport.h"
#include "MoveImport.h"
#include "Selection.h"

#include "CataloguePaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

int usage(const QString &message)
{
    std::fprintf(stderr, "tovra-import: %s\n(see tovra-import --help)\n", qPrintable(message));
    return 2;
}

// Problems first, each as file:line: message, then what was written, then the figures.
int finish(const importer::ImportReport &report, bool dryRun)
{
    for (const QString &problem : report.problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!report.ok) {
        std::fprintf(stderr, "tovra-import: nothing was written: %s\n", qPrintable(report.error));
        return 1;
    }
    if (dryRun) {
        std::printf("would write:\n");
        for (const QString &line : report.planned)
            std::printf("  %s\n", qPrintable(line));
    }
    for (const QString &line : report.summary)
        std::printf("%s\n", qPrintable(line));
    if (report.replaceable)
        std::printf("--force replaces what was kept\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovra-import"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVRA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Writes the category file %1<category>.txt from an arcade emulator's XML listing or a DAT "
            "file,\nchoosing the games by genre (--genres with --genre) or by a list of rom names "
            "(--roms), and adds\nthe category to %2. With --moves, --history or --media it adds move lists, "
            "plots or\npictures to the games the catalogue lists instead.")
            .arg(catalogue::shownPath(catalogue::DataFolder),
                 catalogue::shownPath(catalogue::CategoryListPath)));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appOption(
        QStringLiteral("app"), QStringLiteral("The application folder (default: this program's own)."),
        QStringLiteral("folder"));
    const QCommandLineOption listingOption(QStringLiteral("listing"),
                                           QStringLiteral("The XML listing or DAT file to read."),
                                           QStringLiteral("file"));
    const QCommandLineOption categoryOption(QStringLiteral("category"),
                                            QStringLiteral("The name of the category to write."),
                                            QStringLiteral("name"));
    const QCommandLineOption typeOption(QStringLiteral("emutype"),
                                        QStringLiteral("The emulator type of every game (from %1).")
                                            .arg(catalogue::shownPath(catalogue::EmulatorTypesPath)),
                                        QStringLiteral("type"));
    const QCommandLineOption genresOption(
        QStringLiteral("genres"),
        QStringLiteral("A genre file: [Category] section, romname=Genre / Subgenre."),
        QStringLiteral("file"));
    const QCommandLineOption genreOption(
        QStringLiteral("genre"),
        QStringLiteral("The genre to choose, with what lies below it (\"Fighter\")."),
        QStringLiteral("genre"));
    const QCommandLineOption romsOption(QStringLiteral("roms"),
                                        QStringLiteral("A file of rom names to choose, one a line."),
                                        QStringLiteral("file"));
    const QCommandLineOption forceOption(QStringLiteral("force"),
                                         QStringLiteral("Replace an existing category file."));
    const QCommandLineOption movesOption(
        QStringLiteral("moves"), QStringLiteral("A command list: adds its move lists to the characters."),
        QStringLiteral("file"));
    const QCommandLineOption historyOption(
        QStringLiteral("history"),
        QStringLiteral("A history file (text or XML): writes the plots games lack."), QStringLiteral("file"));
    const QCommandLineOption mediaOption(
        QStringLiteral("media"), QStringLiteral("A media pack folder of files named by rom, with --kind."),
        QStringLiteral("folder"));
    const QCommandLineOption kindOption(QStringLiteral("kind"),
                                        QStringLiteral("What the media pack holds: %1.")
                                            .arg(importer::mediaKinds().join(QStringLiteral("|"))),
                                        QStringLiteral("kind"));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                          QStringLiteral("Print what would be written, and write nothing."));
    parser.addOptions({appOption, listingOption, categoryOption, typeOption, genresOption, genreOption,
                       romsOption, forceOption, movesOption, historyOption, mediaOption, kindOption,
                       dryRunOption});
    parser.process(application);

    const QString appFolder =
        parser.isSet(appOption) ? parser.value(appOption) : QCoreApplication::applicationDirPath();
    const bool dryRun = parser.isSet(dryRunOption);
    const int modes = int(parser.isSet(movesOption)) + int(parser.isSet(historyOption)) +
                      int(parser.isSet(mediaOption)) + int(parser.isSet(listingOption));
    if (modes > 1)
        return usage(QStringLiteral("one of --listing, --moves, --history and --media at a time"));
    if (parser.isSet(movesOption))
        return finish(importer::importMoves({appFolder, parser.value(movesOption), dryRun, {}}), dryRun);
    if (parser.isSet(historyOption)) {
        return finish(importer::importHistory(
                          {appFolder, parser.value(historyOption), parser.isSet(forceOption), dryRun, {}}),
                      dryRun);
    }
    if (parser.isSet(mediaOption)) {
        if (!parser.isSet(kindOption))
            return usage(QStringLiteral("--media needs --kind"));
        return finish(importer::importMedia({appFolder,
                                             parser.value(mediaOption),
                                             parser.value(kindOption),
                                             parser.isSet(forceOption),
                                             dryRun,
                                             {},
                                             {}}),
                      dryRun);
    }
    if (dryRun)
        return usage(QStringLiteral("--dry-run goes with --moves, --history or --media"));

    for (const QCommandLineOption *required : {&listingOption, &categoryOption, &typeOption}) {
        if (!parser.isSet(*required))
            return usage(QStringLiteral("--%1 is required").arg(required->names().constFirst()));
    }
    const bool byGenre = parser.isSet(genresOption) || parser.isSet(genreOption);
    if (byGenre == parser.isSet(romsOption))
        return usage(QStringLiteral("choose the games either with --genres and --genre or with --roms"));
    if (byGenre && !(parser.isSet(genresOption) && parser.isSet(genreOption)))
        return usage(QStringLiteral("--genres and --genre go together"));

    importer::ImportRequest request;
    request.appFolder = appFolder;
    request.listing = parser.value(listingOption);
    request.category = parser.value(categoryOption);
    request.emuType = parser.value(typeOption);
    request.force = parser.isSet(forceOption);
    QFile selection(byGenre ? parser.value(genresOption) : parser.value(romsOption));
    if (!selection.open(QIODevice::ReadOnly))
        return usage(QStringLiteral("%1: %2").arg(selection.fileName(), selection.errorString()));
    if (byGenre) {
        const importer::GenreSelection genres = importer::readGenres(selection, parser.value(genreOption));
        for (const QString &problem : genres.problems)
            std::fprintf(stderr, "%s:%s\n", qPrintable(selection.fileName()), qPrintable(problem));
        if (genres.roms.isEmpty())
            return usage(importer::noGenreMessage(genres, parser.value(genreOption), selection.fileName()));
        request.chosen = genres.roms;
    } else {
        QStringList problems;
        request.chosen = importer::readRomList(selection, &problems);
        for (const QString &problem : problems)
            std::fprintf(stderr, "%s:%s\n", qPrintable(selection.fileName()), qPrintable(problem));
        if (request.chosen.isEmpty())
            return usage(QStringLiteral("no rom name in %1").arg(selection.fileName()));
    }

    const importer::ImportResult result = importer::importCategory(request);
    for (const QString &note : result.notes)
        std::fprintf(stderr, "note: %s\n", qPrintable(note));
    if (!result.ok) {
        std::fprintf(stderr, "tovra-import: nothing was written: %s%s\n", qPrintable(result.error),
                     result.exists ? " (--force replaces it)" : "");
        return 1;
    }
    const QString addedToList = QStringLiteral(", and added the category to %1")
                                    .arg(catalogue::shownPath(catalogue::CategoryListPath));
    std::printf("wrote %d games to %s%s%s\n", result.games,
                qPrintable(catalogue::shownPath(catalogue::categoryPath(request.category))),
                result.createdRoster ? ", an empty roster file" : "",
                result.addedToList ? qPrintable(addedToList) : "");
    if (result.addedEmuType) {
        std::printf(
            "added the emulator type %s to data/emutype.txt, with an emulator to set up in Emu Setup\n",
            qPrintable(request.emuType));
    }
    return 0;
}
