// The memory of tovra and of every process it starts, over an ordinary session on the demo with the
// generator's 40,000 games added (40,010 in "All").
//
// tovra is started as a person's desktop starts it: the real program in its application folder, with
// a private PulseAudio server (silent output) for its sounds. The session is walked inside that
// process by a Qt input plugin (SessionDriver) that clicks and types through the window's own input
// events; only it, and Qt's test library it uses for the events, are added to the program. It says
// which stage the session is in, and at each point to be measured it waits until this benchmark has
// read the memory. This benchmark reads it from /proc, every half second and at each point:
// - the proportional set size (PSS) of tovra and of every process it started, at any depth (the web
//   engine's helpers), each shared page divided among the processes that map it, summed;
// - tovra's anonymous resident memory (heaps, stacks, decoded pictures and video frames).
//
// The session: the home page with its intro movie; "Games", "All", two rounds of picks over a set of
// games spread over the list, each with title and in-game screens, a sound and a video snap; the
// Characters page; the Flash Player page playing a movie; back to "Games" and ten seconds on; 1,000
// more picks over the same games.
//
// Usage: bench_memory [--quick] [--no-intro] [--no-videos] [--stages LIST]
//   --quick: 40 games and 200 more picks, for trying it out;
//   --no-intro: no intro movie in the application folder; --no-videos: "Video snaps: off";
//   --stages: the stages to walk after the home page, of browse,characters,flash,more (all by
//   default; "more" walks "browse" first), for measuring one part of the session on its own.
// At each point the helpers' PSS is also given by their kind (renderer, GPU, utility services).
// Targets: intro on the home page <= 250 MB; browsing once the intro is left <= 150 MB at its peak;
// a movie on the Flash Player page <= 300 MB at its peak, ten seconds after leaving it <= 170 MB;
// growth over the 1,000 picks after the first pass <= 5 MB. The growth is judged on tovra's anonymous
// memory with the helpers' PSS: the PSS of tovra's libraries moves by tens of megabytes as other
// programs on the machine map and unmap the same libraries, which says nothing about tovra.

#include "BenchMedia.h"
#include "BenchSupport.h"
#include "ProcessTree.h"
#include "PulseServer.h"
#include "SessionFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// One reading of the processes' memory, in megabytes.
struct Reading
{
    double tovraPss = 0;
    double helpersPss = 0;
    int helpers = 0;
    double tovraAnonymous = 0;
    std::map<QString, double> helpersByKind; // PSS by the helper's --type (and utility service)

    double total() const { return tovraPss + helpersPss; }
};

// What a web engine helper does, from its command line: "renderer", "gpu-process", "utility
// audio.mojom.AudioService"; other programs by their name.
QString helperKind(const QString &command)
{
    const QStringList arguments = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString kind;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--type=")) ||
            argument.startsWith(QLatin1String("--utility-sub-type=")))
            kind +=
                (kind.isEmpty() ? QString() : QStringLiteral(" ")) + argument.section(QLatin1Char('='), 1);
    }
    return kind.isEmpty() ? arguments.value(0).section(QLatin1Char('/'), -1) : kind;
}

Reading read(pid_t tovra)
{
    Reading reading;
    reading.tovraPss = double(std::max<qint64>(0, processTree::pssKilobytes(tovra))) / 1024;
    reading.tovraAnonymous = double(std::max<qint64>(0, processTree::anonymousKilobytes(tovra))) / 1024;
    for (const processTree::Process &helper : processTree::descendants(tovra)) {
        const qint64 pss = processTree::pssKilobytes(helper.pid);
        if (pss < 0)
            continue;
        reading.helpersPss += double(pss) / 1024;
        ++reading.helpers;
        reading.helpersByKind[helperKind(helper.command)] += double(pss) / 1024;
    }
    return reading;
}

struct Stage
{
    QString name;
    Reading peak; // each figure's own peak
    int readings = 0;

    void add(const Reading &r)
    {
        ++readings;
        peak.tovraPss = std::max(peak.tovraPss, r.tovraPss);
        peak.helpersPss = std::max(peak.helpersPss, r.helpersPss);
        peak.helpers = std::max(peak.helpers, r.helpers);
        peak.tovraAnonymous = std::max(peak.tovraAnonymous, r.tovraAnonymous);
        peakTotal = std::max(peakTotal, r.total());
    }
    double peakTotal = 0;
};

struct Point
{
    QString name;
    Reading reading;
};

// Runs tovra in `folder` with the session driver and gathers the readings; false when the session
// could not be walked to its end.
class Session
{
public:
    bool run(const QString &folder, const QString &gamesFile, const QString &log)
    {
        QProcess tovra;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TOVRA_DRIVER_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("tovrasession:") + gamesFile);
        tovra.setProcessEnvironment(environment);
        tovra.setWorkingDirectory(folder);
        tovra.setStandardErrorFile(log);
        QEventLoop loop;
        QObject::connect(&tovra, &QProcess::readyReadStandardOutput, &loop, [&] {
            while (tovra.canReadLine())
                answer(tovra, QString::fromUtf8(tovra.readLine()).trimmed());
        });
        QObject::connect(&tovra, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &loop, [&] {
            if (m_pid > 0 && !m_stages.empty())
                m_stages.back().add(read(m_pid));
        });
        tovra.start(QDir(folder).filePath(QStringLiteral("tovra")), {});
        if (!tovra.waitForStarted()) {
            std::fprintf(stderr, "tovra did not start: %s\n", qPrintable(tovra.errorString()));
            return false;
        }
        m_pid = pid_t(tovra.processId());
        sampler.start(500);
        // A session that hangs is ended rather than waited on for ever.
        QTimer::singleShot(20 * 60 * 1000, &loop, [&] {
            m_failure = QStringLiteral("the session took more than 20 minutes");
            tovra.kill();
        });
        loop.exec();
        if (!m_done && m_failure.isEmpty())
            m_failure = QStringLiteral("tovra ended before the session did (see %1)").arg(log);
        if (!m_failure.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(m_failure));
        return m_done && m_failure.isEmpty();
    }

    const std::vector<Stage> &stages() const { return m_stages; }
    const std::vector<Point> &points() const { return m_points; }

    const Stage *stage(const QString &name) const
    {
        const auto found = std::find_if(m_stages.cbegin(), m_stages.cend(),
                                        [&name](const Stage &s) { return s.name == name; });
        return found == m_stages.cend() ? nullptr : &*found;
    }
    const Point *point(const QString &name) const
    {
        const auto found = std::find_if(m_points.cbegin(), m_points.cend(),
                                        [&name](const Point &p) { return p.name == name; });
        return found == m_points.cend() ? nullptr : &*found;
    }

private:
    void answer(QProcess &tovra, const QString &line)
    {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("stage")) {
            m_stages.push_back({rest, {}, 0});
            std::printf("  %s ...\n", qPrintable(rest));
            std::fflush(stdout);
        } else if (word == QLatin1String("point")) {
            const Reading reading = read(m_pid);
            if (!m_stages.empty())
                m_stages.back().add(reading);
            m_points.push_back({rest, reading});
            tovra.write("ok\n");
        } else if (word == QLatin1String("fail")) {
            m_failure = QStringLiteral("the session could not go on: ") + rest;
        } else if (word == QLatin1String("done")) {
            m_done = true;
        }
    }

    pid_t m_pid = 0;
    std::vector<Stage> m_stages;
    std::vector<Point> m_points;
    QString m_failure;
    bool m_done = false;
};

const char *verdict(bool met)
{
    return met ? "met" : "missed";
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenUnlessChosen();
    PulseServer server;
    QString noServer;
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") && !server.start())
        noServer = server.why();
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const bool noIntro = arguments.contains(QStringLiteral("--no-intro"));
    const bool noVideos = arguments.contains(QStringLiteral("--no-videos"));
    const QStringList allStages{QStringLiteral("browse"), QStringLiteral("characters"),
                                QStringLiteral("flash"), QStringLiteral("more")};
    const qsizetype stagesAt = arguments.indexOf(QStringLiteral("--stages"));
    QStringList stages = stagesAt < 0 ? allStages : arguments.value(stagesAt + 1).split(QLatin1Char(','));
    if (stages.contains(QStringLiteral("more")) && !stages.contains(QStringLiteral("browse")))
        stages.append(QStringLiteral("browse"));
    for (const QString &stage : std::as_const(stages)) {
        if (!allStages.contains(stage)) {
            std::fprintf(stderr, "unknown stage \"%s\"; the stages are %s\n", qPrintable(stage),
                         qPrintable(allStages.join(QLatin1Char(','))));
            return 2;
        }
    }
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("app"));
    const QStringList titles =
        sessionFolder::layOut(QStringLiteral(TOVRA_APP_DIR), folder, scratch.path(), quick ? 40 : 100);
    if (titles.isEmpty())
        return 1;
    if (noIntro && !QFile::remove(QDir(folder).filePath(QStringLiteral("flash/intro.swf"))))
        return 1;
    if (noVideos &&
        !bench::writeFile(QDir(folder).filePath(QStringLiteral("cfg/display.txt")), "\"video\",\"off\"\r\n"))
        return 1;
    const QString gamesFile = QDir(scratch.path()).filePath(QStringLiteral("games.txt"));
    QStringList lines = titles;
    lines.prepend(quick ? QStringLiteral("200") : QStringLiteral("1000"));
    lines.prepend(stages.join(QLatin1Char(',')));
    if (!bench::writeFile(gamesFile, lines.join(QLatin1Char('\n')).toUtf8()))
        return 1;

    std::printf("session: the demo with 40,000 generated games added; %lld games with screens, a sound "
                "and a video snap%s%s\n",
                qlonglong(titles.size()), noIntro ? "; no intro movie" : "",
                noVideos ? "; video snaps off" : "");
    std::printf("sound server: %s\n", noServer.isEmpty()
                                          ? qPrintable(QString::fromLocal8Bit(qgetenv("PULSE_SERVER")))
                                          : qPrintable(QStringLiteral("none (%1)").arg(noServer)));
    std::fflush(stdout);
    Session session;
    QElapsedTimer timer;
    timer.start();
    if (!session.run(folder, gamesFile, QDir(scratch.path()).filePath(QStringLiteral("tovra.log")))) {
        scratch.setAutoRemove(false);
        return 1;
    }

    std::printf("\nper stage, peaks in MB (sampled every 0.5 s and at each point):\n"
                "  %-12s %9s %9s %8s %9s %9s\n",
                "stage", "total PSS", "tovra PSS", "helpers", "help PSS", "tovra anon");
    for (const Stage &stage : session.stages()) {
        std::printf("  %-12s %9.1f %9.1f %8d %9.1f %9.1f\n", qPrintable(stage.name), stage.peakTotal,
                    stage.peak.tovraPss, stage.peak.helpers, stage.peak.helpersPss,
                    stage.peak.tovraAnonymous);
    }
    std::printf("\nat each point, in MB:\n  %-46s %9s %9s %8s %9s %9s\n", "point", "total PSS", "tovra PSS",
                "helpers", "help PSS", "tovra anon");
    for (const Point &point : session.points()) {
        const Reading &r = point.reading;
        std::printf("  %-46s %9.1f %9.1f %8d %9.1f %9.1f\n", qPrintable(point.name), r.total(), r.tovraPss,
                    r.helpers, r.helpersPss, r.tovraAnonymous);
        for (const auto &[kind, pss] : r.helpersByKind)
            std::printf("      %-42s %9.1f\n", qPrintable(kind), pss);
    }

    const Stage *intro = session.stage(QStringLiteral("intro"));
    const Stage *browse = session.stage(QStringLiteral("browse"));
    const Stage *flash = session.stage(QStringLiteral("flash"));
    const Point *left = session.point(QStringLiteral("10 s after leaving the Flash Player page"));
    const Point *firstPass = session.point(QStringLiteral("first pass"));
    const Point *before = left ? left : firstPass;
    const Point *after = session.points().empty() ? nullptr : &session.points().back();
    const auto walked = [&stages](const char *name) { return stages.contains(QLatin1String(name)); };
    if (!intro || (walked("browse") && (!browse || !firstPass)) || (walked("flash") && (!flash || !left)))
        return 1;
    std::printf("\ntargets (PSS of tovra and every process it started):\n");
    std::printf("  %-45s %6.1f MB  target <= 250: %s\n",
                noIntro ? "home page (no intro), peak:" : "intro playing on the home page, peak:",
                intro->peakTotal, verdict(intro->peakTotal <= 250));
    if (browse)
        std::printf("  browsing once the intro is left, peak:        %6.1f MB  target <= 150: %s\n",
                    browse->peakTotal, verdict(browse->peakTotal <= 150));
    if (flash) {
        std::printf("  a movie on the Flash Player page, peak:       %6.1f MB  target <= 300: %s\n",
                    flash->peakTotal, verdict(flash->peakTotal <= 300));
        std::printf("  ten seconds after leaving it:                 %6.1f MB  target <= 170: %s\n",
                    left->reading.total(), verdict(left->reading.total() <= 170));
    }
    if (walked("more") && before && after && before != after) {
        // The helpers have ended at both ends; tovra's own growth is its anonymous memory's.
        const auto privateTotal = [](const Reading &r) { return r.tovraAnonymous + r.helpersPss; };
        const double growth = privateTotal(after->reading) - privateTotal(before->reading);
        const double pssGrowth = after->reading.total() - before->reading.total();
        std::printf(
            "  growth over the %s picks after the first pass\n"
            "    (tovra's anonymous memory and the helpers' PSS): %+5.1f MB  target <= 5: %s\n"
            "    (PSS of them all %+.1f MB; anonymous since the end of the first pass, Characters and "
            "Flash between: %+.1f MB)\n",
            quick ? "200" : "1,000", growth, verdict(growth <= 5), pssGrowth,
            after->reading.tovraAnonymous - firstPass->reading.tovraAnonymous);
    }
    std::printf("session walked in %.0f s\n", double(timer.elapsed()) / 1000);
    return 0;
}
