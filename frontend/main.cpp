#include "AppFolder.h"
#include "MainWindow.h"
#include "prefs/DisplaySettings.h"
#include "prefs/ScreenFit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// The application folder is where the program lives, whatever folder it was started from; Qt can
// tell it only once an application object exists, and the scale must be set before the real one.
QString applicationFolder(int &argc, char **argv)
{
    const QCoreApplication probe(argc, argv);
    return QCoreApplication::applicationDirPath();
}

// The factor that fills the screen: the screen is measured by a short-lived application object,
// before the scale is set for the real one.
double fullScreenFactor(int &argc, char **argv)
{
    const QGuiApplication probe(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double ratio = screen->devicePixelRatio();
    const QSize pixels = screen->geometry().size() * ratio;
    return screenFit::fitFactor(pixels) / ratio;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString folder = applicationFolder(argc, argv);
    const DisplaySettings display = DisplaySettings::read(catalogue::AppFolder(folder));
    // Qt scales every widget, font and picture of the fixed design uniformly; a scale already asked
    // for from outside the program is left alone.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const double factor = display.fullScreen ? fullScreenFactor(argc, argv) : display.zoomPercent / 100.0;
        if (factor != 1.0)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
    }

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
    return app.exec();
}
