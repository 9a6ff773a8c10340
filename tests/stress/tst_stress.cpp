// A person scrolling and clicking through games and fighters as fast as keys repeat, on a machine
// whose processor is busy, with every pick starting a real sound on a real sound server. The window
// must answer all the time, and the last pick must show its own details and play its own sound.

#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "PulseServer.h"
#include "UserInput.h"
#include "VideoFixtures.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

// Both category names are also file names (data/<name>.txt and data/characters/<name>.txt), and
// ensureCategory flips between them with 1 - indexOf, which needs exactly two entries.
const QStringList Categories{QStringLiteral("Iron League"), QStringLiteral("Neon League")};
const int GamesPerCategory = 120;
const int FightersPerCategory = 60;
// The main loop runs whole rounds until the row-change counter m_picks reaches this, so the final
// count can pass it by the picks of the last round.
const int RequiredPicks = 2000;
// Sounds are copies of these few encoded tones, chosen with n % ToneCount, so only ToneCount
// ffmpeg runs are needed for hundreds of files.
const int ToneCount = 4;

QString romOf(int category, int game)
{
    // The game number is zero-padded to three digits, so romOf(0, 42) gives "c0g042" and romOf(1,
    // 7) gives "c1g007".
    return QStringLiteral("c%1g%2").arg(category).arg(game, 3, 10, QLatin1Char('0'));
}

QString titleOf(int category, int game)
{
    // Any nonzero category is "Neon": titleOf(1, 7) gives "Neon Clash 007".
    return QStringLiteral("%1 Clash %2").arg(category ? u"Neon" : u"Iron").arg(game, 3, 10, QLatin1Char('0'));
}

QString stemOf(int category, int fighter)
{
    // The fighter number is padded to two digits, so stemOf(1, 5) gives "c1f05".
    return QStringLiteral("c%1f%2").arg(category).arg(fighter, 2, 10, QLatin1Char('0'));
}

QString nameOf(int category, int fighter)
{
    return QStringLiteral("%1 Fighter %2")
        .arg(category ? u"Neon" : u"Iron")
        .arg(fighter, 2, 10, QLatin1Char('0'));
}

std::int64_t nowMs()
{
    using namespace std::chrono;
    // A steady clock keeps gaps from jumping when the wall clock is set.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Two threads spinning for as long as it lives: the processor is as busy as on a loaded machine.
class ProcessorLoad
{
public:
    ProcessorLoad()
    {
        for (std::thread &thread : m_threads)
            thread = std::thread([this] {
                std::uint64_t spin = 0;
                // Relaxed ordering suffices: the flag only has to be seen eventually, and no other
                // data is handed over.
                while (!m_stop.load(std::memory_order_relaxed))
                    m_sink.store(++spin * 2654435761u, std::memory_order_relaxed);
            });
    }
    ~ProcessorLoad()
    {
        // The flag must be set before joining, or join would wait on threads that never leave
        // their loop.
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<std::uint64_t> m_sink{0};
    std::thread m_threads[2];
};

// A 50 ms timer on the GUI thread beats; a thread of its own keeps the longest time between two
// beats. A window frozen for good would hang the test until its time-out, so after 30 s without a
// beat the watchdog ends the process at once, saying why.
class Watchdog
{
public:
    Watchdog()
    {
        // Starting from the current time matters: with the default 0, the first check would see a
        // gap as large as the clock value and abort at once.
        m_lastBeat = nowMs();
        // The beat only runs while the GUI thread processes events, which the QTest waits and QTRY
        // macros do; a blocked event loop therefore shows up as a growing gap.
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this] { m_lastBeat = nowMs(); });
        m_heartbeat.start(50);
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Checking every 10 ms measures gaps to about 10 ms; the longest gap is taken from
                // these checks.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const std::int64_t gap = nowMs() - m_lastBeat;
                if (gap > m_longestGap)
                    m_longestGap = gap;
                // The process aborts rather than failing the test, since a frozen GUI thread could
                // never reach a QVERIFY.
                if (gap > 30000) {
                    std::fprintf(stderr, "FAIL: the GUI thread has not answered for 30 s\n");
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

    std::int64_t longestGap() const { return m_longestGap; }

private:
    QTimer m_heartbeat;
    std::atomic<std::int64_t> m_lastBeat{0};
    std::atomic<std::int64_t> m_longestGap{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Asks the sound server twice a second, from a thread of its own, whether tovra plays into it.
class StreamSampler
{
public:
    // m_thread is declared after the atomics, so they are initialised before the thread starts
    // using them; `pulse` must outlive the sampler.
    explicit StreamSampler(const PulseServer &pulse)
        : m_thread([this, &pulse] {
              while (!m_stop) {
                  ++m_samples;
                  if (pulse.streams().contains(QLatin1String("tovra")))
                      ++m_playing;
                  // The half-second pause is slept in 10 ms slices so that the destructor's join
                  // waits at most about 10 ms, not 500.
                  for (int i = 0; i < 50 && !m_stop; ++i)
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~StreamSampler()
    {
        m_stop = true;
        m_thread.join();
    }
    int samples() const { return m_samples; }
    int playing() const { return m_playing; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_samples{0};
    std::atomic<int> m_playing{0};
    std::thread m_thread;
};

} // namespace

class TestStress : public QObject
{
    Q_OBJECT

private:
    PulseServer m_pulse;
    CatalogueFixture m_app;
    // A fixed seed makes every run click the same rows and hold keys for the same lengths, so a
    // failing round can be run again.
    std::mt19937 m_random{20261213};
    // Counts every current-row change in either list, whether from clicks or from held keys.
    int m_picks = 0;

    // Both bounds are inclusive: randomBetween(5, 15) can return 5 or 15.
    int randomBetween(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    void writeCatalogue();
    void writeMedia();
    void goTo(MainWindow &window, bool games, int round);
    void ensureCategory(ChoiceBox *choice, QAbstractItemView *list, int round);
    void clickAround(QAbstractItemView *list);
    void holdKeys(MainWindow &window, QAbstractItemView *list);
    void pickLastGame(MainWindow &window);

private Q_SLOTS:
    void initTestCase();
    void picksAsFastAsAPersonCanStayAnswered();
};

void TestStress::initTestCase()
{
    // Without a running sound server the test cannot check streams, so it stops here with the
    // server's own reason.
    QVERIFY2(m_pulse.start(), qPrintable(m_pulse.why()));
    writeCatalogue();
    STEP(writeMedia());
}

void TestStress::writeCatalogue()
{
    m_app.writeMinimal();
    QList<QStringList> categories;
    for (const QString &category : Categories)
        categories.append({category});
    m_app.writeRecords(QStringLiteral("data/cats.txt"), categories);
    m_app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}});
    // Each category gets its own games file and its own characters file, named after it.
    for (int c = 0; c < Categories.size(); ++c) {
        QList<QStringList> games;
        for (int g = 0; g < GamesPerCategory; ++g)
            games.append(CatalogueFixture::game(titleOf(c, g), romOf(c, g), romOf(c, g), "Arcade"));
        m_app.writeRecords(QStringLiteral("data/%1.txt").arg(Categories.at(c)), games);
        QList<QStringList> fighters;
        for (int f = 0; f < FightersPerCategory; ++f) {
            QStringList slots;
            for (int k = 0; k < 3; ++k)
                slots.append(romOf(c, (f * 5 + k * 7) % GamesPerCategory));
            fighters.append(CatalogueFixture::character(nameOf(c, f), stemOf(c, f), slots));
        }
        m_app.writeRecords(QStringLiteral("data/characters/%1.txt").arg(Categories.at(c)), fighters);
    }
    m_app.writePicture(QStringLiteral("screens/na.jpg"), 10);
}

// Every game and fighter has a real MP3 (copies of a few tones the ffmpeg program encodes), every
// game an in-game picture, and every third game a real video.
void TestStress::writeMedia()
{
    const QString folder = m_app.path(QStringLiteral("made"));
    QVERIFY(QDir().mkpath(folder));
    // Tone t lasts 1.5 + t seconds at 300 + 120·t Hz: tone 0 is 300 Hz for 1.5 s, tone 3 is 660 Hz
    // for 4.5 s.
    for (int t = 0; t < ToneCount; ++t) {
        const QString error = videoFixtures::runFfmpeg(
            QDir(folder).filePath(QStringLiteral("tone%1.mp3").arg(t)),
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=%1:duration=%2").arg(300 + 120 * t).arg(1.5 + t),
             QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
             QStringLiteral("32k")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // One 2-second 160x120 test-pattern video at 15 frames a second, copied for the games that get
    // a video.
    const QString error = videoFixtures::runFfmpeg(
        QDir(folder).filePath(QStringLiteral("snap.mp4")),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=160x120:rate=15"), QStringLiteral("-t"), QStringLiteral("2"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QDir().mkpath(m_app.path(QStringLiteral("soundfx"))));
    QVERIFY(QDir().mkpath(m_app.path(QStringLiteral("videos"))));
    const auto tone = [&](int n) {
        return QDir(folder).filePath(QStringLiteral("tone%1.mp3").arg(n % ToneCount));
    };
    for (int c = 0; c < Categories.size(); ++c) {
        for (int g = 0; g < GamesPerCategory; ++g) {
            const QString rom = romOf(c, g);
            // QFile::copy fails when the destination already exists, so the fixture root must not
            // already hold these files.
            QVERIFY(QFile::copy(tone(g), m_app.path(QStringLiteral("soundfx/%1.mp3").arg(rom))));
            // Games 0, 3, …, 117 get a video, 40 per category; pickLastGame relies on game 42
            // being one of them.
            if (g % 3 == 0)
                QVERIFY(QFile::copy(QDir(folder).filePath(QStringLiteral("snap.mp4")),
                                    m_app.path(QStringLiteral("videos/%1.mp4").arg(rom))));
            m_app.writePicture(QStringLiteral("screens/ingame/%1.png").arg(rom), 40 + g % 20);
        }
        for (int f = 0; f < FightersPerCategory; ++f)
            QVERIFY(QFile::copy(tone(f + 1), m_app.path(QStringLiteral("soundfx/%1.mp3").arg(stemOf(c, f)))));
    }
}

// Ctrl+2 and Ctrl+3, or the navigation buttons, by turns; now and then by way of the home page.
void TestStress::goTo(MainWindow &window, bool games, int round)
{
    // Rounds 3, 10, 17 and so on go through the home tab first.
    if (round % 7 == 3) {
        ACT(user::press(&window, Qt::Key_1, Qt::ControlModifier));
        QTRY_COMPARE(window.currentTab(), FrontendHub::HomeTab);
    }
    const FrontendHub::Tab tab = games ? FrontendHub::GamesTab : FrontendHub::CharactersTab;
    // Rounds 0, 1, 4, 5, … use the shortcut keys; rounds 2, 3, 6, 7, … click the buttons.
    const bool withKeys = round % 4 < 2;
    if (withKeys)
        ACT(user::press(&window, games ? Qt::Key_2 : Qt::Key_3, Qt::ControlModifier));
    else
        ACT(user::click(window.findChild<QPushButton *>(games ? QStringLiteral("Command14")
                                                              : QStringLiteral("Command13"))));
    // The failure text names the focused widget, because where a key ends up depends on focus.
    QTRY_VERIFY2(
        window.currentTab() == tab,
        qPrintable(QStringLiteral("round %1: %2 did not open tab %3; tab %4 is shown, the focus on %5")
                       .arg(round)
                       .arg(withKeys ? u"the key" : u"the button")
                       .arg(int(tab))
                       .arg(int(window.currentTab()))
                       .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("nothing"))));
}

// The list shows a category's entries; every fifth round it changes to the other category.
void TestStress::ensureCategory(ChoiceBox *choice, QAbstractItemView *list, int round)
{
    const QString current = choice->currentText();
    // The current category is kept if it is a real one; otherwise round parity picks it, so round
    // 0 starts on "Iron League".
    QString wanted = Categories.contains(current) ? current : Categories.at(round % 2);
    // Every fifth round (4, 9, 14, …) swaps the category: index 0 becomes 1 and 1 becomes 0.
    if (round % 5 == 4)
        wanted = Categories.at(1 - Categories.indexOf(wanted));
    if (wanted != current)
        ACT(user::pick(choice, wanted));
    // The later row picks draw from 0 to entryCount - 1, so the list must have entries first.
    QTRY_VERIFY(user::entryCount(list) > 0);
}

// Clicks entries at random, 20 to 150 ms apart.
void TestStress::clickAround(QAbstractItemView *list)
{
    const int clicks = randomBetween(5, 15);
    for (int i = 0; i < clicks; ++i) {
        // ensureCategory has already waited for a non-empty list, so this range is never empty.
        const int row = randomBetween(0, user::entryCount(list) - 1);
        ACT(user::clickIndex(list, list->model()->index(row, 0)));
        QTest::qWait(randomBetween(20, 150));
    }
}

// Clicks an entry, then holds Down or Up, whichever way the list goes on further.
void TestStress::holdKeys(MainWindow &window, QAbstractItemView *list)
{
    const int count = user::entryCount(list);
    const int start = randomBetween(0, count - 1);
    ACT(user::clickIndex(list, list->model()->index(start, 0)));
    // The key goes toward the longer side: in 120 entries, start 100 goes up with room 100, and
    // start 20 goes down with room 99.
    const bool down = start < count / 2;
    const int room = down ? count - 1 - start : start;
    // The key's first press moves as its repeats do.
    const int moves = std::min(room, randomBetween(30, 80));
    // With room 0, which happens only when the list has a single entry, there is nothing to hold.
    if (moves == 0)
        return;
    ACT(user::holdKey(&window, down ? Qt::Key_Down : Qt::Key_Up, moves - 1, 12));
    // Each step must have moved one row: start 20 going down 50 must end on row 70, so dropped or
    // doubled key events fail here.
    QCOMPARE(list->currentIndex().row(), down ? start + moves : start - moves);
}

void TestStress::picksAsFastAsAPersonCanStayAnswered()
{
    // Capture covers the whole test, pickLastGame included, for the sound-warning check at the
    // end.
    LogCapture log;
    MainWindow window(m_app.root());
    ACT(user::showWindow(&window));
    GamesPage &games = window.gamesPage();
    CharactersPage &characters = window.charactersPage();
    // Only counted: every change of the entry picked in either list.
    for (QAbstractItemView *list : {static_cast<QAbstractItemView *>(games.gameList()),
                                    static_cast<QAbstractItemView *>(characters.characterList())})
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ++m_picks; });

    QElapsedTimer timer;
    timer.start();
    {
        // Load, sampler and watchdog live only in this block, so their threads are joined before
        // the final pick runs.
        ProcessorLoad load;
        StreamSampler sampler(m_pulse);
        Watchdog watchdog;
        // Even rounds use the games list and odd rounds the characters list.
        for (int round = 0; m_picks < RequiredPicks; ++round) {
            const bool onGames = round % 2 == 0;
            STEP(goTo(window, onGames, round));
            QAbstractItemView *list =
                onGames ? static_cast<QAbstractItemView *>(games.gameList()) : characters.characterList();
            STEP(ensureCategory(onGames ? games.categoryChoice() : characters.categoryChoice(), list, round));
            if (round % 3 == 1)
                STEP(clickAround(list));
            else
                STEP(holdKeys(window, list));
        }
        // A single gap above one second fails the test, even though only 30 s aborts the process.
        QVERIFY2(
            watchdog.longestGap() <= 1000,
            qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(watchdog.longestGap())));
        // At least one half-second sample must have found a stream from tovra on the server.
        QVERIFY2(
            sampler.playing() > 0,
            qPrintable(QStringLiteral("no sound reached the server in %1 looks").arg(sampler.samples())));
        qInfo("%d picks in %lld ms; the longest wait for the window %lld ms; sound playing at %d of %d looks",
              m_picks, qint64(timer.elapsed()), qint64(watchdog.longestGap()), sampler.playing(),
              sampler.samples());
    }

    STEP(pickLastGame(window));

    // Every file was a real sound: none was reported as unplayable.
    for (const char *area : {"tovra.games", "tovra.characters"})
        QCOMPARE(log.messages(area, QtWarningMsg).filter(QStringLiteral("sound")), QStringList());
}

// The last pick, a game with a video, shows its own details and plays its own sound.
void TestStress::pickLastGame(MainWindow &window)
{
    GamesPage &games = window.gamesPage();
    ACT(user::press(&window, Qt::Key_2, Qt::ControlModifier));
    QTRY_COMPARE(window.currentTab(), FrontendHub::GamesTab);
    // The category is only picked when needed, because the stress rounds may have left either one
    // shown.
    if (games.categoryChoice()->currentText() != Categories.at(0))
        ACT(user::pick(games.categoryChoice(), Categories.at(0)));
    // Game 42 is divisible by 3, so it has a video; its rom is c0g042.
    const int last = 42;
    QVERIFY(m_app.exists(QStringLiteral("videos/%1.mp4").arg(romOf(0, last))));
    ACT(user::clickEntry(games.gameList(), titleOf(0, last)));
    QCOMPARE(user::currentEntry(games.gameList()), titleOf(0, last));
    QCOMPARE(window.shownGame().title, titleOf(0, last));
    QCOMPARE(games.romNameBox()->text(), romOf(0, last));
    // The same rom is expected here because writeCatalogue passes romOf(c, g) for both rom
    // arguments of each game.
    QCOMPARE(games.parentRomLabel()->text(), romOf(0, last));
    // At least fighter 7 of category 0 lists c0g042, in its second slot.
    QVERIFY(games.fighterList()->count() > 0);
    const QString sound = m_app.path(QStringLiteral("soundfx/%1.mp3").arg(romOf(0, last)));
    // Canonical paths make relative and absolute forms of the same file compare equal; the macro
    // retries until they match.
    QTRY_COMPARE(QFileInfo(window.audio().lastFile()).canonicalFilePath(),
                 QFileInfo(sound).canonicalFilePath());
    QVERIFY(window.audio().isPlaying());
    // The player reporting playback is not enough; the stream must also appear on the server
    // within 15 s.
    QVERIFY2(QTest::qWaitFor([&] { return m_pulse.streams().contains(QLatin1String("tovra")); }, 15000),
             "the last game's sound does not reach the server");
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
