// Times tovra's start-up on the demo catalogue, from the moment the process is started to the main
// window's first paint. Each run is a new process, started by this benchmark as a person's desktop
// starts the program, which does what tovra's main() does (the same start-up functions and main
// window) and reports back when its first paint has been drawn.
//
// Usage: bench_startup [application folder] [--repeat N]
// Target: first paint <= 100 ms after the process starts.

#include "AppFolder.h"
#include "BenchCatalogue.h"
#include "BenchSupport.h"
#include "CataloguePaths.h"
#include "FlashView.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "prefs/DisplaySettings.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char *const ChildFlag = "--child";

// Ends the child's event loop once the window's first paint is drawn and put on the screen.
class FirstPaint : public QObject
{
public:
    FirstPaint(qint64 *drawnAt, qint64 *cpuUsed) : m_drawnAt(drawnAt), m_cpuUsed(cpuUsed) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint under way and the flush that follows it are done.
            QTimer::singleShot(0, [this] {
                *m_drawnAt = bench::monotonicNanoseconds();
                *m_cpuUsed = bench::processCpuNanoseconds();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 *m_drawnAt;
    qint64 *m_cpuUsed;
    bool m_seen = false;
};

// What tovra's main() does, on `folder`; prints the moments passed, in monotonic nanoseconds.
int runChild(int argc, char **argv, const QString &folder)
{
    const qint64 entered = bench::monotonicNanoseconds();
    // The program's own folder is looked up as tovra does, though the demo's is used.
    const QString ownFolder = programStart::programFolder(argv[0]);
    const DisplaySettings display = DisplaySettings::read(catalogue::AppFolder(folder));
    programStart::applyScale(display, argc, argv);

    QApplication app(argc, argv);
    const qint64 applicationMade = bench::monotonicNanoseconds();
    // The Flash player is the application folder's, as tovra finds it beside itself.
    FlashView::setPlayerFolder(QDir(folder).filePath(QStringLiteral("ruffle")));
    MainWindow window(folder);
    if (!window.missingFile().isEmpty())
        return 2;
    const qint64 windowMade = bench::monotonicNanoseconds();
    qint64 drawn = 0;
    qint64 cpuUsed = 0;
    FirstPaint watch(&drawn, &cpuUsed);
    window.installEventFilter(&watch);
    if (display.fullScreen)
        window.setFullScreen(true);
    else
        window.show();
    app.exec();
    std::printf("%lld %lld %lld %lld %lld %d\n", static_cast<long long>(entered),
                static_cast<long long>(applicationMade), static_cast<long long>(windowMade),
                static_cast<long long>(drawn), static_cast<long long>(cpuUsed), int(ownFolder.isEmpty()));
    return 0;
}

struct Run
{
    double toMain;
    double toApplication;
    double toWindow;
    double toPaint;
    double cpuToPaint;
};

bool runOnce(const QString &program, const QString &folder, Run &run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = bench::monotonicNanoseconds();
    child.start(program, {QString::fromLatin1(ChildFlag), folder});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    const QList<QByteArray> moments = child.readAllStandardOutput().trimmed().split(' ');
    if (moments.size() < 5)
        return false;
    const auto since = [&](int i) { return (moments.at(i).toLongLong() - started) / 1e6; };
    run = {since(0), since(1), since(2), since(3), moments.at(4).toLongLong() / 1e6};
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenUnlessChosen();
    if (argc >= 3 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const int repeat = bench::takeRepeat(args, 7);
    const QString folder = args.value(0, QStringLiteral(TOVRA_APP_DIR));
    if (!catalogue::AppFolder(folder).exists(catalogue::CategoryListPath)) {
        std::fprintf(stderr, "%s holds no catalogue (build the demo_app target)\n", qPrintable(folder));
        return 1;
    }

    // One start to fill the file cache, as a desktop that has run the program before has.
    Run run{};
    if (!runOnce(QCoreApplication::applicationFilePath(), folder, run)) {
        std::fprintf(stderr, "the start-up did not finish\n");
        return 1;
    }
    std::vector<Run> runs;
    for (int i = 0; i < repeat; ++i) {
        // The Flash intro's helper processes of the start before go on ending for a moment after it;
        // each start is timed on a machine they have left.
        QThread::msleep(400);
        if (!runOnce(QCoreApplication::applicationFilePath(), folder, run)) {
            std::fprintf(stderr, "the start-up did not finish\n");
            return 1;
        }
        runs.push_back(run);
    }
    // The figures of one moment over every start.
    const auto samples = [&runs](double Run::*moment) {
        bench::Samples taken;
        for (const Run &r : runs)
            taken.add(r.*moment);
        return taken;
    };
    std::printf("start-up on %s, %d starts (milliseconds after the process was started)\n",
                qPrintable(folder), repeat);
    const std::pair<const char *, double Run::*> moments[] = {
        {"main() entered (program loaded)", &Run::toMain},
        {"application object made", &Run::toApplication},
        {"main window built", &Run::toWindow},
        {"first paint drawn", &Run::toPaint},
        {"processor time to first paint", &Run::cpuToPaint},
    };
    for (const auto &[name, moment] : moments)
        std::printf("  %-34s best %7.1f ms, median %7.1f ms\n", name, samples(moment).best(),
                    samples(moment).median());
    std::printf("  target: first paint <= 100 ms (median): %s\n",
                samples(&Run::toPaint).median() <= 100 ? "met" : "missed");
    return 0;
}
