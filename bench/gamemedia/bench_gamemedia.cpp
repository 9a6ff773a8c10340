// Picks games one at a time in "All" on the large catalogue, through the real main window, each with
// a title screen, an in-game screen and a sound, and prints:
// - the GUI thread's time from the pick until the game's details are drawn, pictures included and
//   its sound started;
// - the time from the pick until the audio player reports the sound playing;
// - the process's peak memory (VmHWM) at the end, with "All" shown and the sounds played.
// The sound needs a sound server: unless PULSE_SERVER names one, a private PulseAudio server with a
// silent output is started in a scratch folder, and ended afterwards.
//
// Usage: bench_gamemedia [catalogue folder] [--repeat N]
// A catalogue folder given is only read: its games are picked with whatever media it has.
// Targets: pick to drawn <= 16 ms; pick to playing <= 60 ms; peak memory <= 100 MB.

#include "AudioPlayer.h"
#include "BenchCatalogue.h"
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Samples
{
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double best() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double worst() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// A private PulseAudio server with a silent output, as a desktop's sound server stands for.
class SoundServer
{
public:
    ~SoundServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
        }
    }

    // Empty when it started, else why not.
    QString start()
    {
        if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            return {};
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return QStringLiteral("no pulseaudio program");
        if (!m_dir.isValid())
            return QStringLiteral("no scratch folder");
        const QString socket = m_dir.filePath(QStringLiteral("s"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setWorkingDirectory(m_dir.path());
        m_server.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-L"),
                                 QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                                 QStringLiteral("module-native-protocol-unix socket=") + socket});
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start");
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && waited.elapsed() < 10000 && m_server.state() == QProcess::Running)
            QThread::msleep(20);
        if (!QFile::exists(socket))
            return QStringLiteral("pulseaudio did not open its socket: ") +
                   QString::fromLocal8Bit(m_server.readAll()).trimmed();
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
        return {};
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// A screen picture of a usual size, in the JPEG form catalogues hold them in.
QByteArray screenPicture(int seed)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 160, 60));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv((seed + i) * 53 % 360, 180, 200));
        painter.drawEllipse(QPoint((i * 97 + seed * 13) % 640, (i * 61 + seed * 7) % 480), 20 + i, 12 + i);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lets the quiet time after a pick run out, so the next pick counts as one on its own.
void settle(int milliseconds = 250)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void pick(ChoiceBox *box, const QString &entry)
{
    box->setCurrentIndex(box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A drop-down acts only on a pick from its open list.
    Q_EMIT box->picked(entry);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SoundServer server;
    const QString noServer = server.start();

    QApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const int repeat = bench::takeRepeat(args, 12);

    QTemporaryDir scratch;
    const QString folder = bench::catalogueFolder(args, scratch);
    if (folder.isEmpty())
        return 1;

    auto window = std::make_unique<MainWindow>(folder);
    if (!window->missingFile().isEmpty()) {
        std::fprintf(stderr, "%s is missing in %s\n", qPrintable(window->missingFile()), qPrintable(folder));
        return 1;
    }
    window->show();
    settle();
    const double peakShown = peakMegabytes();
    GamesPage &page = window->gamesPage();
    QListWidget *list = page.gameList();
    pick(page.categoryChoice(), QStringLiteral("All"));
    const double peakAll = peakMegabytes();
    const int games = list->count();
    if (games < repeat) {
        std::fprintf(stderr, "\"All\" listed %d games\n", games);
        return 1;
    }

    // The games to pick, spread over the list, each given two screens and a sound of its own.
    std::vector<int> rows;
    for (int i = 0; i < repeat; ++i)
        rows.push_back(int((i + 0.5) * games / repeat));
    const QByteArray sound = [] {
        QFile file(QStringLiteral(TOVRA_SOURCE_DIR "/demo/soundfx/sfury2.mp3"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    if (sound.isEmpty()) {
        std::fprintf(stderr, "the demo's sound is missing\n");
        return 1;
    }
    // A catalogue named on the command line is someone's own and is only read, with its own media.
    const bool givesMedia = args.value(0).isEmpty();
    for (const int row : rows) {
        if (!givesMedia)
            break;
        list->setCurrentRow(row);
        const QString rom = page.romNameBox()->text();
        const QString parent = page.parentRomLabel()->text();
        if (rom.isEmpty() || parent.isEmpty() ||
            !writeFile(QDir(folder).filePath(QStringLiteral("screens/title/%1.jpg").arg(rom)),
                       screenPicture(row)) ||
            !writeFile(QDir(folder).filePath(QStringLiteral("screens/ingame/%1.jpg").arg(rom)),
                       screenPicture(row + 1)) ||
            !writeFile(QDir(folder).filePath(QStringLiteral("soundfx/%1.mp3").arg(parent)), sound)) {
            std::fprintf(stderr, "could not give the game in row %d its pictures and sound\n", row);
            return 1;
        }
    }
    // Away from the games, so that each pick below is a change.
    list->setCurrentRow(0);
    settle();

    AudioPlayer &audio = window->audio();
    Samples drawnWall;
    Samples drawnCpu;
    Samples playing;
    int silent = 0;
    for (const int row : rows) {
        audio.stop();
        settle();
        QElapsedTimer timer;
        const qint64 cpuStart = threadCpuNanoseconds();
        timer.start();
        list->setCurrentRow(row);
        // What the event loop does next: lays out and paints what the pick changed.
        QCoreApplication::sendPostedEvents();
        window->repaint();
        drawnWall.add(timer.nsecsElapsed() / 1e6);
        drawnCpu.add((threadCpuNanoseconds() - cpuStart) / 1e6);
        while (!audio.isPlaying() && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (audio.isPlaying())
            playing.add(timer.nsecsElapsed() / 1e6);
        else
            ++silent;
    }
    settle(500);
    const double peak = peakMegabytes();

    std::printf("catalogue: %d games listed by \"All\", %d picks, each with a 640x480 title and in-game "
                "screen and an MP3\n",
                games, repeat);
    std::printf("sound server: %s\n", noServer.isEmpty()
                                          ? qPrintable(QString::fromLocal8Bit(qgetenv("PULSE_SERVER")))
                                          : qPrintable(QStringLiteral("none (%1)").arg(noServer)));
    std::printf("pick to details drawn, pictures and sound started (GUI thread)\n"
                "  wall: best %6.2f ms, median %6.2f ms, worst %6.2f ms; thread cpu: median %6.2f ms\n"
                "  target <= 16 ms: %s\n",
                drawnWall.best(), drawnWall.median(), drawnWall.worst(), drawnCpu.median(),
                drawnWall.median() <= 16 ? "met" : "missed");
    if (playing.values.empty()) {
        std::printf("pick to sound playing: never reported playing\n");
    } else {
        std::printf("pick to sound playing (audio player reports it)\n"
                    "  best %6.2f ms, median %6.2f ms, worst %6.2f ms; %d of %d never played\n"
                    "  target <= 60 ms: %s\n",
                    playing.best(), playing.median(), playing.worst(), silent, repeat,
                    playing.median() <= 60 && silent == 0 ? "met" : "missed");
    }
    std::printf("peak memory (VmHWM) with \"All\" shown and the sounds played: %.1f MB\n"
                "  (window shown: %.1f MB; \"All\" chosen: %.1f MB)\n"
                "  target <= 100 MB: %s\n",
                peak, peakShown, peakAll, peak <= 100 ? "met" : "missed");
    window.reset();
    return 0;
}
