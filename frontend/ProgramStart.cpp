#include "ProgramStart.h"

#include "prefs/ScreenFit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcStart, "tovra.start", QtInfoMsg)

namespace programStart {

namespace {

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

// Reports the first paint of any window of the program (the main window, or a dialog shown before
// it), once the paint and the flush after it are done, then goes.
class FirstPaintReport : public QObject
{
public:
    explicit FirstPaintReport(QObject *parent) : QObject(parent) { m_since.start(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            const QString window = watched->objectName().isEmpty()
                                       ? QString::fromLatin1(watched->metaObject()->className())
                                       : watched->objectName();
            QTimer::singleShot(0, this, [this, window] {
                qCDebug(lcStart, "first paint drawn (%s), %lld ms after the application object was made",
                        qPrintable(window), m_since.elapsed());
                deleteLater();
            });
        }
        return false;
    }

private:
    QElapsedTimer m_since;
};

} // namespace

QString programFolder(const char *argv0)
{
    // The kernel names the running program file, links resolved, as Qt itself would ask it.
    const QString running = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!running.isEmpty())
        return QFileInfo(running).absolutePath();
    // Without it: the path the program was started by, or the program found on the search path.
    QString program = QFile::decodeName(argv0);
    if (!program.contains(u'/')) {
        if (const QString found = QStandardPaths::findExecutable(program); !found.isEmpty())
            program = found;
    }
    const QFileInfo file(program);
    return file.canonicalPath().isEmpty() ? file.absolutePath() : file.canonicalPath();
}

void applyScale(const DisplaySettings &display, int &argc, char **argv)
{
    // Qt scales every widget, font and picture of the fixed design uniformly; a scale already asked
    // for from outside the program is left alone.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const double factor = display.fullScreen ? fullScreenFactor(argc, argv) : display.zoomPercent / 100.0;
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
}

void reportFirstPaint()
{
    if (lcStart().isDebugEnabled())
        QCoreApplication::instance()->installEventFilter(new FirstPaintReport(QCoreApplication::instance()));
}

} // namespace programStart
