// tovra-import: writes a category file from an emulator's XML listing or a ROM manager's DAT,
// choosing the games by a genre file or by a list of rom names.

#include "Importer.h"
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
            "(--roms), and adds\nthe category to %2.")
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
    parser.addOptions({appOption, listingOption, categoryOption, typeOption, genresOption, genreOption,
                       romsOption, forceOption});
    parser.process(application);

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
    request.appFolder =
        parser.isSet(appOption) ? parser.value(appOption) : QCoreApplication::applicationDirPath();
    request.listing = parser.value(listingOption);
    request.category = parser.value(categoryOption);
    request.emuType = parser.value(typeOption);
    request.force = parser.isSet(forceOption);
    QFile selection(byGenre ? parser.value(genresOption) : parser.value(romsOption));
    if (!selection.open(QIODevice::ReadOnly))
        return usage(QStringLiteral("%1: %2").arg(selection.fileName(), selection.errorString()));
    request.chosen = byGenre ? importer::readGenreSelection(selection, parser.value(genreOption))
                             : importer::readRomList(selection);
    if (request.chosen.isEmpty()) {
        return usage(byGenre ? QStringLiteral("no game of the genre \"%1\" in %2")
                                   .arg(parser.value(genreOption), selection.fileName())
                             : QStringLiteral("no rom name in %1").arg(selection.fileName()));
    }

    const importer::ImportResult result = importer::importCategory(request);
    for (const QString &note : result.notes)
        std::fprintf(stderr, "note: %s\n", qPrintable(note));
    if (!result.ok) {
        std::fprintf(stderr, "tovra-import: %s\n", qPrintable(result.error));
        return 1;
    }
    const QString addedToList = QStringLiteral(", and added the category to %1")
                                    .arg(catalogue::shownPath(catalogue::CategoryListPath));
    std::printf("wrote %d games to %s%s%s\n", result.games,
                qPrintable(catalogue::shownPath(catalogue::categoryPath(request.category))),
                result.createdRoster ? ", an empty roster file" : "",
                result.addedToList ? qPrintable(addedToList) : "");
    return 0;
}
