// tovra-import: writes a category file from an emulator's XML listing or a ROM manager's DAT,
// choosing the games by a genre file or by a list of rom names; adds move lists, plots and media
// packs; or looks through a folder of a collector's files and imports what it recognises.

#include "CollectionScan.h"
#include "ImportRequest.h"
#include "MediaImport.h"

#include "CataloguePaths.h"
#include "StoredNames.h"

#include "AppFolderChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Exit code 2 marks misuse of the command line, apart from 1 for an import that failed.
int usage(const QString &message)
{
    std::fprintf(stderr, "tovra-import: %s\n(see tovra-import --help)\n", qPrintable(message));
    return 2;
}

// Problems first, each as file:line: message, then what was written, then the figures.
int finish(const importer::ImportReport &report, bool dryRun)
{
    // Problems are printed even when the import succeeded.
    for (const QString &problem : report.problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    // A failed report prints only its error and returns 1, without the plan or the figures.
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

// The collector's files of a folder: what was recognised, then each import in turn. Every source
// is imported on its own, so one that fails leaves the others' imports standing.
int importFolder(const QString &folder, const importer::ImportOptions &options)
{
    // A folder that cannot be scanned is treated as a command-line error and returns 2.
    const importer::CollectionContents contents = importer::scanCollection(folder);
    if (!contents.error.isEmpty())
        return usage(contents.error);
    std::printf("found in %s:\n", qPrintable(QDir::fromNativeSeparators(folder)));
    for (const importer::FoundSource &source : contents.found)
        std::printf("  %s\n", qPrintable(importer::describeFound(source, folder)));
    if (contents.found.isEmpty())
        std::printf("  nothing tovra imports\n");
    for (const QString &file : contents.passedOver)
        std::fprintf(stderr, "%s: not a command list, history, genre file or media pack; passed over\n",
                     qPrintable(file));
    int failed = 0;
    for (const importer::FoundSource &source : contents.found) {
        const std::optional<importer::ImportRequest> request = importer::requestFor(source, options);
        // A genre file, or a media pack whose kind its folder name does not show, gets a hint
        // instead of an import and does not count as a failure.
        if (!request) {
            std::printf(
                "%s: %s\n", qPrintable(importer::describeFound(source, folder)),
                source.kind == importer::FoundKind::GenreFile
                    ? "chooses games: use it with --listing, --genres and --genre"
                    : "its kind is not known from its folder's name: import it with --media and --kind");
            continue;
        }
        std::printf("importing %s\n", qPrintable(importer::sourceText(*request)));
        // Each failing source adds one; the loop goes on, so later sources are still imported.
        failed += finish(importer::runImport(*request), options.dryRun) != 0;
    }
    return failed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovra-import"));
    // TOVRA_VERSION must be defined when building.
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
        QStringLiteral("app"),
        QStringLiteral("The application folder (default: the folder TOVRA_APP names, else this program's own "
                       "when it holds data/cats.txt, else ~/.local/share/tovra)."),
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
    const QCommandLineOption fromFolderOption(
        QStringLiteral("from-folder"),
        QStringLiteral("A folder of a collector's files: imports every command list, history and media pack "
                       "it recognises by their contents."),
        QStringLiteral("folder"));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                          QStringLiteral("Print what would be written, and write nothing."));
    parser.addOptions({appOption, listingOption, categoryOption, typeOption, genresOption, genreOption,
                       romsOption, forceOption, movesOption, historyOption, mediaOption, kindOption,
                       fromFolderOption, dryRunOption});
    // QCommandLineParser::process exits the program itself for --help, --version or an unknown
    // option.
    parser.process(application);

    // An unset --app gives an empty value, leaving the choice to the defaults the option's help
    // describes; a folder that is not laid out ends the run with 1.
    const catalogue::ChosenFolder chosen =
        catalogue::chooseAppFolder(parser.value(appOption), QCoreApplication::applicationDirPath());
    if (!chosen.laidOut) {
        std::fprintf(stderr, "tovra-import: %s\n", qPrintable(chosen.laidOut.message()));
        return 1;
    }
    importer::ImportOptions options;
    options.appFolder = chosen.folder;
    options.replaceExisting = parser.isSet(forceOption);
    options.dryRun = parser.isSet(dryRunOption);
    // More than one mode is refused; with none set the run falls through to the category import,
    // which then asks for --listing.
    const int modes = int(parser.isSet(movesOption)) + int(parser.isSet(historyOption)) +
                      int(parser.isSet(mediaOption)) + int(parser.isSet(listingOption)) +
                      int(parser.isSet(fromFolderOption));
    if (modes > 1)
        return usage(
            QStringLiteral("one of --listing, --moves, --history, --media and --from-folder at a time"));
    // from-folder, moves, history and media each return here; only the category import continues
    // below.
    if (parser.isSet(fromFolderOption))
        return importFolder(parser.value(fromFolderOption), options);
    if (parser.isSet(movesOption)) {
        auto moves = importer::withOptions<importer::MovesRequest>(options);
        moves.commandList = parser.value(movesOption);
        return finish(importer::runImport(moves), options.dryRun);
    }
    if (parser.isSet(historyOption)) {
        auto history = importer::withOptions<importer::HistoryRequest>(options);
        history.history = parser.value(historyOption);
        return finish(importer::runImport(history), options.dryRun);
    }
    if (parser.isSet(mediaOption)) {
        // --kind is required with --media; --kind given without --media is ignored.
        if (!parser.isSet(kindOption))
            return usage(QStringLiteral("--media needs --kind"));
        auto media = importer::withOptions<importer::MediaRequest>(options);
        media.folder = parser.value(mediaOption);
        media.kind = parser.value(kindOption);
        return finish(importer::runImport(media), options.dryRun);
    }

    // The first missing option is reported by its first name, e.g. "--category is required".
    for (const QCommandLineOption *required : {&listingOption, &categoryOption, &typeOption}) {
        if (!parser.isSet(*required))
            return usage(QStringLiteral("--%1 is required").arg(required->names().constFirst()));
    }
    const bool byGenre = parser.isSet(genresOption) || parser.isSet(genreOption);
    // Equal means both ways or neither: --genres with --roms fails here, and so does giving
    // neither.
    if (byGenre == parser.isSet(romsOption))
        return usage(QStringLiteral("choose the games either with --genres and --genre or with --roms"));
    // --genres without --genre passes the check above but fails here.
    if (byGenre && !(parser.isSet(genresOption) && parser.isSet(genreOption)))
        return usage(QStringLiteral("--genres and --genre go together"));

    auto games = importer::withOptions<importer::GamesRequest>(options);
    games.listing = parser.value(listingOption);
    games.category = parser.value(categoryOption);
    games.emuType = parser.value(typeOption);
    games.choice = byGenre
                       ? importer::GameChoice::byGenre(parser.value(genresOption), parser.value(genreOption))
                       : importer::GameChoice::byRomList(parser.value(romsOption));
    // This mode prints its own report, with problems as notes, rather than going through finish,
    // so it can add the --force hint when the category file exists.
    const importer::ImportReport report = importer::runImport(games);
    for (const QString &note : report.problems)
        std::fprintf(stderr, "note: %s\n", qPrintable(note));
    if (!report.ok) {
        std::fprintf(stderr, "tovra-import: nothing was written: %s%s\n", qPrintable(report.error),
                     report.exists ? " (--force replaces it)" : "");
        return 1;
    }
    // A dry run lists the plan and stops before the success lines.
    if (options.dryRun) {
        std::printf("would write:\n");
        for (const QString &line : report.planned)
            std::printf("  %s\n", qPrintable(line));
        return 0;
    }
    // Built every time but printed only when the category was new to the list.
    const QString addedToList = QStringLiteral(", and added the category to %1")
                                    .arg(catalogue::shownPath(catalogue::CategoryListPath));
    std::printf("wrote %d games to %s%s%s\n", report.games,
                qPrintable(catalogue::shownPath(catalogue::categoryPath(report.category))),
                report.createdRoster ? ", an empty roster file" : "",
                report.addedToList ? qPrintable(addedToList) : "");
    // The emulator type is printed as it is stored, not as it was given.
    if (report.addedEmuType) {
        std::printf(
            "added the emulator type %s to data/emutype.txt, with an emulator to set up in Emu Setup\n",
            qPrintable(catalogue::storedFieldText(games.emuType)));
    }
    return 0;
}
