#include "SessionDriver.h"

#include "ProcessTree.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

// A person reading a list clicks an entry about every few tenths of a second; this is quicker, yet
// leaves each game's sound and video the time to start.
constexpr int PickPause = 120;
// Long enough for a movie to be drawn and its sound to play for a while.
constexpr int MovieTime = 12000;
constexpr int AfterLeavingFlash = 10000;
constexpr int SettleTime = 3000;

// Runs the event loop until `done` or `milliseconds` have passed.
template<typename Condition>
bool waitFor(Condition done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool hasWebView(const QWidget *viewer)
{
    const QList<QWidget *> children = viewer->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QWidget *child) { return child->inherits("QWebEngineView"); });
}

bool engineHelpersRun()
{
    return !processTree::descendantsRunning(getpid(), QStringLiteral("QtWebEngineProcess")).isEmpty();
}

} // namespace

SessionDriver::SessionDriver(const QString &gamesFile) : m_gamesFile(gamesFile)
{
    QTimer::singleShot(0, this, &SessionDriver::waitForWindow);
}

void SessionDriver::waitForWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("tovra") && top->isVisible())
            m_window = top;
    }
    if (!m_window) {
        QTimer::singleShot(20, this, &SessionDriver::waitForWindow);
        return;
    }
    run();
}

void SessionDriver::run()
{
    QFile games(m_gamesFile);
    if (!games.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(m_gamesFile));
        return;
    }
    // The stages to walk, the number of picks after the first pass, then the titles to pick.
    m_titles = QString::fromUtf8(games.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_stages = m_titles.isEmpty() ? QStringList() : m_titles.takeFirst().split(QLatin1Char(','));
    m_morePicks = m_titles.isEmpty() ? 0 : m_titles.takeFirst().toInt();
    if (m_titles.isEmpty() || m_morePicks <= 0) {
        fail(QStringLiteral("%1 names no games to pick").arg(m_gamesFile));
        return;
    }
    const auto walked = [this](const char *name, bool (SessionDriver::*step)()) {
        return !m_stages.contains(QLatin1String(name)) || (this->*step)();
    };
    if (introPlays() && walked("browse", &SessionDriver::firstPass) &&
        walked("characters", &SessionDriver::characters) && walked("flash", &SessionDriver::flashMovie) &&
        walked("more", &SessionDriver::morePicks)) {
        std::printf("done\n");
        std::fflush(stdout);
    }
    // Ctrl+Q, as a person quits.
    (void)user::press(m_window, Qt::Key_Q, Qt::ControlModifier);
}

bool SessionDriver::introPlays()
{
    stage("intro");
    QWidget *intro = control("WebBrowser1");
    if (!intro)
        return fail(QStringLiteral("the home page has no intro viewer"));
    // An application folder without an intro movie starts on the bare home page.
    if (!intro->isVisible()) {
        QTest::qWait(MovieTime);
        point(QStringLiteral("home page, no intro"));
        return leaveIntro();
    }
    if (!waitFor([intro] { return hasWebView(intro) && engineHelpersRun(); }, 60000))
        return fail(QStringLiteral("the intro's web engine never started"));
    QTest::qWait(MovieTime);
    point(QStringLiteral("intro playing on the home page"));
    return leaveIntro();
}

bool SessionDriver::leaveIntro()
{
    // The helpers of the intro take a moment to end once it is left.
    stage("leaving intro");
    if (!openPage("Command14")) // "Games"
        return false;
    if (!waitFor([] { return !engineHelpersRun(); }, 30000))
        return fail(QStringLiteral("the intro's web engine went on after the intro was left"));
    return true;
}

bool SessionDriver::firstPass()
{
    stage("browse");
    auto *categories = qobject_cast<QComboBox *>(control("Combo1"));
    m_gameList = qobject_cast<QAbstractItemView *>(control("List1"));
    if (!categories || !m_gameList)
        return fail(QStringLiteral("the Games page has no category box or game list"));
    if (const user::Outcome picked = user::pick(categories, QStringLiteral("All")); !picked)
        return fail(picked.why);
    QTest::qWait(1000);
    point(QStringLiteral("\"All\" shown, no game picked"));
    // Two rounds over the games, so that the second finds what the first left to reuse.
    if (!pickGames(int(m_titles.size()) * 2, 0, nullptr) || !settle())
        return false;
    point(QStringLiteral("first pass"));
    return true;
}

bool SessionDriver::characters()
{
    stage("characters");
    if (!openPage("Command13")) // "Characters"
        return false;
    QTest::qWait(3000);
    point(QStringLiteral("Characters page"));
    return true;
}

bool SessionDriver::flashMovie()
{
    stage("flash");
    if (!openPage("Command11")) // "Flash Player"
        return false;
    auto *movies = qobject_cast<QAbstractItemView *>(control("File2"));
    auto *play = qobject_cast<QAbstractButton *>(control("Command17"));
    QWidget *movieArea = control("ShockwaveFlash1");
    if (!movies || !play || !movieArea)
        return fail(QStringLiteral("the Flash Player page has no movie list, Play button or movie area"));
    if (const user::Outcome picked = user::clickEntry(movies, QStringLiteral("bounce.swf")); !picked)
        return fail(picked.why);
    if (const user::Outcome clicked = user::click(play); !clicked)
        return fail(clicked.why);
    if (!waitFor([movieArea] { return hasWebView(movieArea) && engineHelpersRun(); }, 60000))
        return fail(QStringLiteral("the movie's web engine never started"));
    QTest::qWait(MovieTime);
    point(QStringLiteral("movie on the Flash Player page"));

    stage("flash left");
    if (!openPage("Command14")) // "Games"
        return false;
    QTest::qWait(AfterLeavingFlash);
    point(QStringLiteral("10 s after leaving the Flash Player page"));
    return true;
}

bool SessionDriver::morePicks()
{
    stage("more picks");
    return pickGames(m_morePicks, m_morePicks / 4, "more picks");
}

bool SessionDriver::pickGames(int picks, int pointEvery, const char *pointName)
{
    // The titles in the order of the list, clicked round and round.
    for (int i = 1; i <= picks; ++i) {
        const QString &title = m_titles.at(m_picked++ % m_titles.size());
        if (const user::Outcome clicked = user::clickEntry(m_gameList, title); !clicked)
            return fail(clicked.why);
        QTest::qWait(PickPause);
        if (pointEvery > 0 && i % pointEvery == 0 && settle())
            point(QStringLiteral("%1 %2").arg(i).arg(QLatin1String(pointName)));
    }
    return true;
}

bool SessionDriver::settle()
{
    // Memory freed by the last picks is handed back a couple of seconds later; a reading at rest
    // does not depend on where in that rhythm it falls.
    QTest::qWait(SettleTime);
    return true;
}

bool SessionDriver::openPage(const char *navigationButton)
{
    auto *button = qobject_cast<QAbstractButton *>(control(navigationButton));
    if (!button)
        return fail(QStringLiteral("no navigation button %1").arg(QLatin1String(navigationButton)));
    if (const user::Outcome clicked = user::click(button); !clicked)
        return fail(clicked.why);
    return true;
}

void SessionDriver::stage(const char *name)
{
    std::printf("stage %s\n", name);
    std::fflush(stdout);
}

void SessionDriver::point(const QString &name)
{
    std::printf("point %s\n", qPrintable(name));
    std::fflush(stdout);
    // Everything stands still on this thread while the benchmark reads the memory.
    char answer[16];
    if (!std::fgets(answer, sizeof answer, stdin))
        return;
}

bool SessionDriver::fail(const QString &why)
{
    std::printf("fail %s\n", qPrintable(why));
    std::fflush(stdout);
    return false;
}

QWidget *SessionDriver::control(const char *objectName) const
{
    return m_window->findChild<QWidget *>(QString::fromLatin1(objectName));
}

QObject *SessionDriverPlugin::create(const QString &key, const QString &specification)
{
    // Only tovra's own process walks the session; the processes it starts must not load this again.
    qunsetenv("QT_QPA_GENERIC_PLUGINS");
    qunsetenv("QT_PLUGIN_PATH");
    if (key.compare(QLatin1String("tovrasession"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new SessionDriver(specification);
}
