#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

namespace catalogue {

// Which application folder a program works on. A build's folder and a portable install hold the
// catalogue beside the programs; an installed package keeps its programs where no user writes, so
// the user's catalogue lives in the user's own data folder. All four programs choose by this rule.

// The environment variable that names the application folder when no --app is given.
inline constexpr char AppFolderVariable[] = "TOVRA_APP";

struct ChosenFolder
{
    enum Source
    {
        Given,
        Environment,
        ProgramFolder,
        UserFolder
    };

    QString folder; // absolute, '/'-separated
    Source source = Given;
    bool made = false; // the user's folder was made or filled in by this start
    Result laidOut;    // why the user's folder could not be made; done otherwise
};

// `given` (from --app) when not empty; else the folder TOVRA_APP names; else the program's own folder
// when it holds a category list, as a build's and a portable install's do; else the user's own folder
// (userAppFolder()), made and filled with the starter files it lacks.
ChosenFolder chooseAppFolder(const QString &given, const QString &programFolder);

// "tovra" in the user's data folder ($XDG_DATA_HOME, by default ~/.local/share); empty when the
// system names no data folder for the user.
QString userAppFolder();

// The empty catalogue a program starts on: the lists tovra cannot start without, the launch rules,
// the placeholder picture and the folders an author fills. Only what is missing is written, so a
// catalogue in use is never touched.
Result layOutStarter(const QString &folder);

// The options tovra and karnoz take themselves. Anything else is left for Qt (-platform, -style …).
struct StartOptions
{
    QString appFolder; // --app FOLDER
    bool help = false;
    bool version = false;
    QString error; // a mistake on the command line, for the user
};

// `arguments` without the program's own name.
StartOptions readStartOptions(const QStringList &arguments);
// The same, from main()'s arguments, before any application object exists.
StartOptions readStartOptions(int argc, char **argv);

// The text --help prints for a program that takes StartOptions.
QString startHelp(const QString &program, const QString &description);

// Prints what --help, --version or a mistake ask for and gives the program's exit status, or -1 when
// the program is to start. Needs no application object, so it answers without a display.
int answerStartOptions(const StartOptions &options, const QString &program, const QString &description);

} // namespace catalogue
