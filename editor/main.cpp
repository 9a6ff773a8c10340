/*
 * Starts the catalogue editor. It first answers the start options that need no window. It then
 * picks the application folder, builds the editor window on that folder and runs the event loop.
 * Start-up ends with status 1 and a message box when the folder is not laid out or the window
 * reports a file it could not find.
 */
#include "AppFolderChoice.h"
#include "EditorWindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    const catalogue::StartOptions options = catalogue::readStartOptions(argc, argv);
    const int answered = catalogue::answerStartOptions(
        options, QStringLiteral("karnoz"),
        QStringLiteral("Write the move lists and biographies of a tovra catalogue."));
    // A value of zero or more is the exit status for options already answered. A negative value
    // lets start-up go on.
    if (answered >= 0)
        return answered;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karnoz"));
    // The same folder tovra would work on, so that the two meet in one catalogue.
    const catalogue::ChosenFolder chosen =
        catalogue::chooseAppFolder(options.appFolder, QCoreApplication::applicationDirPath());
    if (!chosen.laidOut) {
        QMessageBox::critical(nullptr, QStringLiteral("Form1"), chosen.laidOut.message());
        return 1;
    }
    EditorWindow window(chosen.folder);
    // A non-empty name means the window lacks a file it reads, so it is never shown.
    if (!window.missingFile().isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Form1"),
                              QStringLiteral("File not found: %1").arg(window.missingFile()));
        return 1;
    }
    window.show();
    return app.exec();
}
