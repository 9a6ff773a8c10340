#include "AppFolder.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "prefs/DisplaySettings.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    const QString folder = programStart::programFolder(argv[0]);
    const DisplaySettings display = DisplaySettings::read(catalogue::AppFolder(folder));
    programStart::applyScale(display, argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovra"));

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
