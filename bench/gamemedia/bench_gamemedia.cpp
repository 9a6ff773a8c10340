// Picks games one at a time in "All" on the large catalogue, through the real main window, each with
// a title screen, an in-game screen and a sound, and prints:
// - the GUI thread's time from the pick until the game's details are drawn, pictures included and
//   its sound started;
// - the time from the pick until the audio player reports the sound playing;
// - the process's peak memory (VmHWM) at the end, with "All" shown and the sounds played;
// - then, with 40,000 other files in each screen folder, the GUI thread's time from the pick of a
//   game that has no screens until its details are drawn.
// The sound needs a sound server: unless PULSE_SERVER names one, the tests' private PulseAudio
// server with a silent output is started in a scratch folder, and ended afterwards.
//
// Usage: bench_gamemedia [catalogue folder] [--repeat N]
// A catalogue folder given is only read: its games are picked with whatever media it has.
// Targets: pick to drawn <= 16 ms; pick to playing <= 60 ms; peak memory <= 100 MB.

#include "AudioPlayer.h"
#include "BenchCatalogue.h"
#include "BenchMedia.h"
#include "BenchSupport.h"
#include "BenchWindow.h"
#include "MainWindow.h"
#include "PulseServer.h"
#include "games/GamesPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    bench::offscreenUnlessChosen();
    PulseServer server;
    QString noServer;
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") && !server.start())
        noServer = server.why();

    QApplication application(argc, argv);
    const bench::CatalogueRun run(12);
    const int repeat = run.repeat();
    const QString &folder = run.folder();
    if (folder.isEmpty())
        return 1;

    auto window = std::make_unique<MainWindow>(folder);
    if (!bench::started(*window, folder))
        return 1;
    window->show();
    bench::settle(250);
    const double peakShown = bench::peakMegabytes();
    GamesPage &page = window->gamesPage();
    QListView *list = page.gameList();
    bench::pick(page.categoryChoice(), QStringLiteral("All"));
    const double peakAll = bench::peakMegabytes();
    const int games = list->model()->rowCount();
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
    const bool givesMedia = !run.given();
    for (const int row : rows) {
        if (!givesMedia)
            break;
        list->setCurrentIndex(list->model()->index(row, 0));
        const QString rom = page.romNameBox()->text();
        const QString parent = page.parentRomLabel()->text();
        if (rom.isEmpty() || parent.isEmpty() ||
            !bench::writeFile(QDir(folder).filePath(QStringLiteral("screens/title/%1.jpg").arg(rom)),
                              bench::screenPicture(row)) ||
            !bench::writeFile(QDir(folder).filePath(QStringLiteral("screens/ingame/%1.jpg").arg(rom)),
                              bench::screenPicture(row + 1)) ||
            !bench::writeFile(QDir(folder).filePath(QStringLiteral("soundfx/%1.mp3").arg(parent)), sound)) {
            std::fprintf(stderr, "could not give the game in row %d its pictures and sound\n", row);
            return 1;
        }
    }
    // Away from the games, so that each pick below is a change.
    list->setCurrentIndex(list->model()->index(0, 0));
    bench::settle(250);

    AudioPlayer &audio = window->audio();
    bench::Samples drawnWall;
    bench::Samples drawnCpu;
    bench::Samples playing;
    int silent = 0;
    bool started = false;
    QObject::connect(&audio, &AudioPlayer::soundStarted, [&started] { started = true; });
    for (const int row : rows) {
        audio.stop();
        bench::settle(250);
        started = false;
        QElapsedTimer timer;
        const qint64 cpuStart = bench::threadCpuNanoseconds();
        timer.start();
        list->setCurrentIndex(list->model()->index(row, 0));
        // What the event loop does next: lays out and paints what the pick changed.
        QCoreApplication::sendPostedEvents();
        window->repaint();
        drawnWall.add(timer.nsecsElapsed() / 1e6);
        drawnCpu.add((bench::threadCpuNanoseconds() - cpuStart) / 1e6);
        // Until mpv says the sound's playback has started, not merely that it was asked for.
        while (!started && timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (started)
            playing.add(timer.nsecsElapsed() / 1e6);
        else
            ++silent;
    }
    bench::settle(500);
    const double peak = bench::peakMegabytes();

    // Games without screens beside folders of many: each pick asks for names no spelling of which
    // is there. The files belong to no game, so none of them is shown.
    bench::Samples missingWall;
    const int fillers = 40000;
    bool filled = givesMedia;
    for (const char *kind : {"title", "ingame"}) {
        for (int i = 0; filled && i < fillers; ++i) {
            // Names as long as a game's, so that their lengths alone do not set them apart.
            const QString name = QString::number(i, 36).rightJustified(4 + i % 9, u'_');
            QFile filler(QDir(folder).filePath(QStringLiteral("screens/%1/%2.jpg").arg(kind, name)));
            filled = filler.open(QIODevice::WriteOnly);
        }
    }
    if (filled) {
        list->setCurrentIndex(list->model()->index(0, 0));
        bench::settle(250);
        for (const int row : rows) {
            audio.stop();
            bench::settle(250);
            QElapsedTimer timer;
            timer.start();
            list->setCurrentIndex(list->model()->index(row + 1, 0));
            QCoreApplication::sendPostedEvents();
            window->repaint();
            missingWall.add(timer.nsecsElapsed() / 1e6);
        }
    }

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
    if (playing.isEmpty()) {
        std::printf("pick to sound playing: never reported playing\n");
    } else {
        std::printf("pick to sound playing (mpv reports its playback started)\n"
                    "  best %6.2f ms, median %6.2f ms, worst %6.2f ms; %d of %d never played\n"
                    "  target <= 60 ms: %s\n",
                    playing.best(), playing.median(), playing.worst(), silent, repeat,
                    playing.median() <= 60 && silent == 0 ? "met" : "missed");
    }
    std::printf("peak memory (VmHWM) with \"All\" shown and the sounds played: %.1f MB\n"
                "  (window shown: %.1f MB; \"All\" chosen: %.1f MB)\n"
                "  target <= 100 MB: %s\n",
                peak, peakShown, peakAll, peak <= 100 ? "met" : "missed");
    if (!missingWall.isEmpty()) {
        std::printf("pick of a game without screens, %d other files in each screen folder, to details drawn\n"
                    "  wall: best %6.2f ms, median %6.2f ms, worst %6.2f ms\n",
                    fillers, missingWall.best(), missingWall.median(), missingWall.worst());
    }
    window.reset();
    return 0;
}
