/*
 * Picks the application folder a start works on and lays out a starter catalogue there when one is
 * needed. chooseAppFolder tries, in turn, a folder given to it, the folder the environment
 * variable names, the program's own folder when it holds the category list, and last the user's
 * data folder, which it fills through layOutStarter. layOutStarter makes each starter folder and
 * writes each starter file only when it is absent, so the files of an existing catalogue are left
 * as they are. readStartOptions turns the arguments into StartOptions, and answerStartOptions acts
 * on them before any folder is chosen.
 */
#include "AppFolderChoice.h"

#include "AppFolder.h"
#include "CatalogueLog.h"
#include "CataloguePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace catalogue {

namespace {

// The starter's files and their contents, the same as an install lays out (packaging/LayOutStarter.cmake).
struct StarterFile
{
    // A catalogue path, with '\' separators, that AppFolder resolves.
    QStringView path;
    QByteArrayView content;
};

// Each folder is first looked up without regard to case, so an existing folder spelled differently
// is reused rather than made a second time.
constexpr QStringView starterFolders[] = {
    u"cfg",        u"data\\characters", u"data\\moves",     u"data\\biogs",     u"data\\plot",
    u"data\\tips", u"screens\\title",   u"screens\\ingame", u"screens\\stages", u"pics",
    u"anims",      u"soundfx",          u"flash",           u"skins",
};

// The launch rules that hold when the file is missing are written out, so that a user sees and can
// change them.
const StarterFile starterFiles[] = {
    {CategoryListPath, ""},
    {EmulatorTypesPath, ""},
    {EmulatorsPath, ""},
    {HomeSystemsPath, ""},
    {SkinListPath, "\"(Default)\"\r\n"},
    {LaunchRulesPath, "\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n"},
};

// The placeholder picture travels inside the library, so a program that makes a catalogue needs no
// file of its own beside it.
constexpr char placeholderResource[] = ":/tovra/starter/na.jpg";

// QSaveFile leaves the target untouched unless the whole write commits. Parent folders are not
// made here, so layOutStarter makes the starter folders before any file is written.
Result writeNew(const AppFolder &app, QStringView path, QByteArrayView content)
{
    const QString target = app.target(path);
    QSaveFile file(target);
    // Comparing the count written with the content's size catches a short write before commit
    // would keep it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != content.size() ||
        !file.commit()) {
        return Result::failure(
            QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), file.errorString()));
    }
    return {};
}

QString absoluteFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

QString userAppFolder()
{
    // Empty when the platform names no data location; chooseAppFolder reports that as a failure.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("tovra"));
}

Result layOutStarter(const QString &folder)
{
    // mkpath also succeeds when the folder already exists, so laying out over an existing
    // catalogue is allowed.
    if (!QDir().mkpath(folder))
        return Result::failure(
            QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(folder)));
    const AppFolder app(folder);
    for (const QStringView sub : starterFolders) {
        // target() gives the spelling to make: any existing part as found on disk, the rest as
        // written above.
        if (!app.exists(sub) && !QDir().mkpath(app.target(sub))) {
            return Result::failure(
                QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(app.target(sub))));
        }
    }
    for (const StarterFile &file : starterFiles) {
        if (app.exists(file.path))
            continue;
        // The first failure stops the layout, and files written before it stay on disk.
        if (Result written = writeNew(app, file.path, file.content); !written)
            return written;
    }
    const QStringView placeholder(PlaceholderPicture);
    if (!app.exists(placeholder)) {
        // The picture is read from the resource built into the library, not from a file beside the
        // program.
        QFile picture(QString::fromLatin1(placeholderResource));
        if (!picture.open(QIODevice::ReadOnly))
            return Result::failure(QStringLiteral("The placeholder picture is missing from the program"));
        if (Result written = writeNew(app, placeholder, picture.readAll()); !written)
            return written;
    }
    return {};
}

ChosenFolder chooseAppFolder(const QString &given, const QString &programFolder)
{
    ChosenFolder chosen;
    // A given folder wins and is not checked for a catalogue; it is only made absolute.
    if (!given.isEmpty()) {
        chosen.folder = absoluteFolder(given);
        return chosen;
    }
    if (const QString named = qEnvironmentVariable(AppFolderVariable); !named.isEmpty()) {
        chosen.folder = absoluteFolder(named);
        chosen.source = ChosenFolder::Environment;
        return chosen;
    }
    // A program beside a catalogue works on that one: a build's folder and a portable install hold
    // their catalogue there, a package's /usr/bin never does.
    if (AppFolder(programFolder).exists(CategoryListPath)) {
        chosen.folder = absoluteFolder(programFolder);
        chosen.source = ChosenFolder::ProgramFolder;
        return chosen;
    }
    chosen.source = ChosenFolder::UserFolder;
    const QString user = userAppFolder();
    if (user.isEmpty()) {
        chosen.laidOut = Result::failure(QStringLiteral("The system names no data folder for this user"));
        return chosen;
    }
    chosen.folder = absoluteFolder(user);
    // A first start makes the folder; a list deleted by hand since is written again, empty.
    const AppFolder app(chosen.folder);
    // Either list missing starts a layout. If a user deleted only cats.txt, just that file is
    // written again, empty, because layOutStarter skips everything that still exists.
    chosen.made = !app.exists(CategoryListPath) || !app.exists(SkinListPath);
    if (chosen.made) {
        chosen.laidOut = layOutStarter(chosen.folder);
        if (chosen.laidOut) {
            qCInfo(lcCatalogue).noquote() << QStringLiteral("Made the catalogue folder %1")
                                                 .arg(QDir::toNativeSeparators(chosen.folder));
        }
    }
    return chosen;
}

StartOptions readStartOptions(const QStringList &arguments)
{
    StartOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Both "--app DIR" and "--app=DIR" are accepted, and a later one replaces an earlier one.
        // Any other argument, such as Qt's own options, is passed over without an error.
        if (argument == u"--app") {
            // The error returns at once, so the arguments after it are not read.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                options.error = QStringLiteral("--app needs a folder");
                return options;
            }
            options.appFolder = arguments.at(++i);
        } else if (argument.startsWith(u"--app=")) {
            // sliced(6) drops the six characters of "--app=".
            options.appFolder = argument.sliced(6);
            if (options.appFolder.isEmpty()) {
                options.error = QStringLiteral("--app needs a folder");
                return options;
            }
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"--version" || argument == u"-v") {
            options.version = true;
        }
    }
    return options;
}

StartOptions readStartOptions(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to skip argv[0], the program's name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return readStartOptions(arguments);
}

QString startHelp(const QString &program, const QString &description)
{
    return QStringLiteral("Usage: %1 [--app FOLDER] [Qt options]\n"
                          "%2\n\n"
                          "Options:\n"
                          "  --app FOLDER   The application folder: the catalogue to work on. Without it,\n"
                          "                 the folder %3 names; else this program's own folder when it\n"
                          "                 holds data/cats.txt; else $XDG_DATA_HOME/tovra\n"
                          "                 (~/.local/share/tovra), made on the first start.\n"
                          "  -h, --help     Show this help.\n"
                          "  -v, --version  Show the version.\n"
                          "\nSee the manual page: man %1\n")
        .arg(program, description, QString::fromLatin1(AppFolderVariable));
}

int answerStartOptions(const StartOptions &options, const QString &program, const QString &description)
{
    // The error is checked first, so it wins over --help, and help in turn wins over --version.
    // Exit code 2 marks a usage error.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n(see %s --help)\n", qPrintable(program), qPrintable(options.error),
                     qPrintable(program));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(startHelp(program, description)), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", qPrintable(program), TOVRA_VERSION);
        return 0;
    }
    // -1 tells the caller that no answer was printed and the start goes on.
    return -1;
}

} // namespace catalogue
