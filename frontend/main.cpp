/*
 * Starts the program: answers command-line options that need no window, picks the app folder,
 * applies the saved display scale, then opens the main window and the first-run offer.
 */
#include "AppFolder.h"
#include "AppFolderChoice.h"
#include "HeapTrim.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "prefs/DisplaySettings.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    heapTrim::limitArenas();
    const catalogue::StartOptions options = catalogue::readStartOptions(argc, argv);
    const int answered = catalogue::answerStartOptions(
        options, QStringLiteral("tovra"),
        QStringLiteral("Browse fighting games, their fighters and moves, and launch them in an emulator."));
    // A non-negative answer means the options were fully handled, and that value is the exit code.
    if (answered >= 0)
        return answered;
    const catalogue::ChosenFolder chosen =
        catalogue::chooseAppFolder(options.appFolder, programStart::programFolder(argv[0]));
    const QString &folder = chosen.folder;
    // The display settings are read before QApplication exists, because the scale is applied to
    // the arguments before the application is built.
    const DisplaySettings display = DisplaySettings::read(catalogue::AppFolder(folder));
    programStart::applyScale(display, argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovra"));
    programStart::reportFirstPaint();
    // A folder that could not be laid out is reported only now, since a message box needs the
    // application.
    if (!chosen.laidOut) {
        QMessageBox::critical(nullptr, QStringLiteral("TOVRA"), chosen.laidOut.message());
        return 1;
    }

    MainWindow window(folder);
    if (!window.missingFile().isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("TOVRA"),
                              QStringLiteral("File not found: %1").arg(window.missingFile()));
        return 1;
    }
    if (display.fullScreen)
        window.setFullScreen(true);
    else
        window.show();
    window.offerSetupOnFirstRun();
    return app.exec();
}
