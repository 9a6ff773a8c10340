// tovra-check: reads a whole application folder and reports its faults as file:line: message.
// Exit status 0 without errors, 1 with errors, 2 when the folder could not be read.

#include "Checker.h"
#include "Report.h"

#include "AppFolderChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Created first, because the parser below and applicationDirPath() need the application
    // object.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovra-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVRA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a catalogue: records cut short or shifted, names that lead nowhere, missing "
                       "and unnamed media files, rich-text files that do not read."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appOption(
        QStringLiteral("app"),
        QStringLiteral("The application folder (default: the folder TOVRA_APP names, else this program's own "
                       "when it holds data/cats.txt, else ~/.local/share/tovra)."),
        QStringLiteral("folder"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Write the report as JSON."));
    const QCommandLineOption errorsOption(QStringLiteral("errors-only"),
                                          QStringLiteral("List errors only (warnings are still counted)."));
    parser.addOptions({appOption, jsonOption, errorsOption});
    // Handles --help and --version itself, and stops on an unknown option before anything below
    // runs.
    parser.process(application);
    // The folder is taken only from --app, so any positional argument ends the run with status 2.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tovra-check: unexpected argument %s (the folder goes after --app)\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }

    // parser.value() is empty when --app is not given, which leaves the choice to
    // chooseAppFolder(); it also receives this program's own folder.
    const catalogue::ChosenFolder chosen =
        catalogue::chooseAppFolder(parser.value(appOption), QCoreApplication::applicationDirPath());
    if (!chosen.laidOut) {
        std::fprintf(stderr, "tovra-check: %s\n", qPrintable(chosen.laidOut.message()));
        return 2;
    }
    const QString &folder = chosen.folder;
    check::Checker checker(folder);
    // A failed run() means no check took place, and that gets status 2 rather than a report.
    if (!checker.run()) {
        std::fprintf(stderr, "tovra-check: %s\n", qPrintable(checker.failure()));
        return 2;
    }
    // --errors-only shapes only the text report; the JSON report always lists every finding.
    const QByteArray report =
        parser.isSet(jsonOption)
            ? check::formatJson(checker, QDir::toNativeSeparators(QDir(folder).absolutePath()))
            : check::formatText(checker, parser.isSet(errorsOption));
    // Written with fwrite as raw bytes, so the report reaches stdout unchanged.
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    // Warnings alone leave the exit status at 0.
    return checker.errorCount() > 0 ? 1 : 0;
}
