/*
 * Drives the mini-game tab through a real main window and checks what a player would see. The
 * MiniGame helper writes a minimal application folder and builds the window on it. It brings the
 * mini-game tab forward and finds the six attack buttons, the Start and Finish Him buttons and the
 * two clocks by object name. Its play method turns a script of letters into clicks and direct
 * clock ticks, so each test states a game as a short string and then reads the labels, clock
 * states and button colours. Target draws are checked by handing the page a random source that
 * replays chosen fractions.
 */
#include "CatalogueFixture.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "minigame/MiniGamePage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>

namespace {

// The two colours a lit or hit target takes; they are compared with palette colours converted by
// toRgb, so both sides of each comparison are in the same colour spec.
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// The mini-game tab of a front end started on an application folder with only the files that
// start-up needs.
class MiniGame
{
public:
    // Order matters here: the fixture files exist before the window is built on their folder, and
    // every lookup comes after the tab is selected. findChild returns null for a name that no
    // child carries.
    MiniGame()
    {
        m_app.writeMinimal();
        m_window = std::make_unique<MainWindow>(m_app.root());
        m_window->selectTab(FrontendHub::MiniGameTab); // set-up: no navigation button brings tab 7 forward
        page = m_window->findChild<MiniGamePage *>();
        // This order fixes each target's index: startsIdle expects the captions HP, MP, LP, HK,
        // MK, LK in it, and redTarget reports index plus one, which rounds compares with Label62.
        const char *names[] = {"Command7", "Command23", "Command22", "Command24", "Command25", "Command28"};
        for (std::size_t i = 0; i < targets.size(); ++i)
            targets[i] = child<QPushButton>(names[i]);
        start = child<QPushButton>("Command29");
        finishHim = child<QPushButton>("Command30");
        targetClock = child<QTimer>("Timer1");
        finishingClock = child<QTimer>("Timer2");
    }

    // Shows the window with tab 7 in front; clicks only reach a window on the screen.
    user::Outcome open() { return user::showWindow(m_window.get()); }

    template<typename T>
    T *child(const char *name) const
    {
        // findChild searches all descendants recursively and returns the first child of type T
        // with that object name.
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    // toInt gives 0 for empty or non-numeric text, so an empty label reads as 0 here.
    int number(const char *label) const { return text(label).toInt(); }

    // The colour this button's own palette holds for its face, which is where the page's
    // recolouring of a target shows up.
    static QColor colour(const QPushButton *button)
    {
        return button->palette().color(QPalette::Button).toRgb();
    }
    // The face the application gives a button of this class, i.e. what an unlit target shows; all
    // six targets share one class, so face(targets[0]) stands for any of them.
    static QColor face(const QPushButton *button)
    {
        return QApplication::palette(button).color(QPalette::Button).toRgb();
    }

    // Counts the targets whose own face equals wanted; rounds uses it for the red, green and grey
    // totals.
    int count(const QColor &wanted) const
    {
        return int(std::count_if(targets.begin(), targets.end(),
                                 [&](const QPushButton *b) { return colour(b) == wanted; }));
    }
    // 1 to 6, or 0 when no button is red.
    int redTarget() const
    {
        // Scans in index order; with a single red target the result is its 1-based position, e.g.
        // targets[3] gives 4 (HK).
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (colour(targets[i]) == Red)
                return int(i) + 1;
        }
        return 0;
    }

    // Runs a script of events and returns what went wrong, or nothing. S click Start, T target tick,
    // F finishing tick, X click "Finish Him", h click the red button, g click a green one, m click a
    // grey one. A tick is only sent to a running clock; a click that the player could not make fails.
    QString play(const QString &script)
    {
        // Events run in script order and the first failure ends the script, so no later event runs
        // on a broken state. For T, F and any letter outside the alphabet no click is made, and
        // the check after the switch sees the default-constructed Outcome.
        for (const QChar event : script) {
            user::Outcome clicked;
            switch (event.toLatin1()) {
            case 'S':
                clicked = user::click(start);
                break;
            case 'T':
                if (!targetClock->isActive())
                    return QStringLiteral("target clock is off");
                // set-up: the clock's tick, without its second
                QMetaObject::invokeMethod(targetClock, "timeout");
                break;
            case 'F':
                if (!finishingClock->isActive())
                    return QStringLiteral("finishing clock is off");
                // set-up: the clock's tick, without its second
                QMetaObject::invokeMethod(finishingClock, "timeout");
                break;
            case 'X':
                clicked = user::click(finishHim);
                break;
            case 'h':
            case 'g':
            case 'm': {
                // 'm' looks for a button still showing the default face. The first matching target
                // in index order is clicked, so a script cannot choose which grey or green button
                // it hits.
                const QColor wanted = event == QLatin1Char('h')   ? Red
                                      : event == QLatin1Char('g') ? Green
                                                                  : face(targets[0]);
                const auto it = std::find_if(targets.begin(), targets.end(),
                                             [&](const QPushButton *b) { return colour(b) == wanted; });
                // For example, 'h' before any T finds no red button and fails here instead of
                // clicking nothing.
                if (it == targets.end())
                    return QStringLiteral("no button for '%1'").arg(event);
                clicked = user::click(*it);
                break;
            }
            default:
                break;
            }
            if (!clicked)
                return QStringLiteral("'%1': ").arg(event) + clicked.why;
        }
        return {};
    }

    // Public so tests read them directly; each points at a child of the window and is only used
    // while the window lives.
    MiniGamePage *page = nullptr;
    std::array<QPushButton *, 6> targets{};
    QPushButton *start = nullptr;
    QPushButton *finishHim = nullptr;
    QTimer *targetClock = nullptr;
    QTimer *finishingClock = nullptr;

private:
    // Declared before m_window, so the window is destroyed first and the fixture outlives it.
    CatalogueFixture m_app;
    std::unique_ptr<MainWindow> m_window;
};

// Seven hits in seven seconds, then the tick that finds the score at seven.
QString win()
{
    // Yields "ThThThThThThThT": each T lights a target and the following h hits it, so seven hits
    // give 7 before the eighth T.
    return QStringLiteral("Th").repeated(7) + QLatin1Char('T');
}

} // namespace

class TestMiniGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The state a freshly opened tab must show before any click, including the one-second interval
    // both clocks are set to.
    void startsIdle()
    {
        MiniGame tab;
        ACT(tab.open());
        QVERIFY(tab.page);
        QVERIFY(tab.page->isVisible());
        for (const char *label : {"Label59", "Label60", "Label62"})
            QCOMPARE(tab.text(label), QStringLiteral("0"));
        QCOMPARE(tab.text("Label61"), QString());
        const QStringList captions{"HP", "MP", "LP", "HK", "MK", "LK"};
        for (std::size_t i = 0; i < tab.targets.size(); ++i) {
            QCOMPARE(tab.targets[i]->text(), captions.at(int(i)));
            QVERIFY(tab.targets[i]->isEnabled());
            QCOMPARE(MiniGame::colour(tab.targets[i]), MiniGame::face(tab.targets[i]));
        }
        QCOMPARE(tab.start->text(), QStringLiteral("Start"));
        QCOMPARE(tab.finishHim->text(), QStringLiteral("Finish Him"));
        QVERIFY(tab.finishHim->isHidden());
        for (QTimer *timer : {tab.targetClock, tab.finishingClock}) {
            QVERIFY(!timer->isActive());
            QCOMPARE(timer->interval(), 1000);
        }
    }

    // Each row gives a script and the state after it: the Label59 score, the Label60 finish
    // counter, whether each clock runs, whether Finish Him shows, and how many targets are red and
    // green. The rest must be grey.
    void rounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("finishCounter");
        QTest::addColumn<bool>("targetClock");
        QTest::addColumn<bool>("finishingClock");
        QTest::addColumn<bool>("finishShown");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");

        // For example, in the first row three grey clicks at -1 each give -3, since the score is
        // not held at zero before the first Start.
        const QString w = win();
        // clang-format off
        QTest::newRow("misses before the first Start go below zero") << "mmm" << -3 << 0 << false << false << false << 0 << 0;
        QTest::newRow("Start sets the score back to zero") << "mmmS" << 0 << 0 << true << false << false << 0 << 0;
        QTest::newRow("a tick lights one button") << "ST" << 0 << 0 << true << false << false << 1 << 0;
        QTest::newRow("a hit turns it green") << "STh" << 1 << 0 << true << false << false << 0 << 1;
        QTest::newRow("a grey button is a miss") << "STm" << -1 << 0 << true << false << false << 1 << 0;
        QTest::newRow("the hit button again is a miss") << "SThg" << 0 << 0 << true << false << false << 0 << 1;
        QTest::newRow("the next tick greys the hit") << "SThT" << 1 << 0 << true << false << false << 1 << 0;
        QTest::newRow("a target missed in time costs nothing") << "STTT" << 0 << 0 << true << false << false << 1 << 0;
        QTest::newRow("Start while playing greys the target") << "SThTS" << 0 << 0 << true << false << false << 0 << 0;
        QTest::newRow("play goes on after that Start") << "SThTST" << 0 << 0 << true << false << false << 1 << 0;
        QTest::newRow("seven points end play, colours stay") << "S" + w << 7 << 0 << false << true << false << 0 << 1;
        // Seven hits reach 7 and the miss drops the score to 6, so the eighth tick finds less than
        // seven and lights a new target instead of ending play.
        QTest::newRow("six after a late miss plays on") << "S" + QStringLiteral("Th").repeated(7) + "mT"
                                                        << 6 << 0 << true << false << false << 1 << 0;
        // The first finishing tick clears every target's colour, shows Finish Him and sets the
        // counter to 1.
        QTest::newRow("first finishing tick shows Finish Him") << "S" + w + "F" << 7 << 1 << false << true << true << 0 << 0;
        QTest::newRow("Finish Him clicked in time") << "S" + w + "FX" << 7 << 1 << false << false << false << 0 << 0;
        QTest::newRow("Finish Him not clicked") << "S" + w + "FF" << 7 << 2 << false << false << false << 0 << 0;
        QTest::newRow("misses count while finishing") << "S" + w + "m" << 6 << 0 << false << true << false << 0 << 1;
        QTest::newRow("misses count after a game") << "S" + w + "FFmm" << 5 << 2 << false << false << false << 0 << 0;
        QTest::newRow("Start after a game") << "S" + w + "FFS" << 0 << 0 << true << false << false << 0 << 0;
        // Start while finishing restarts the target clock and leaves the finishing clock running,
        // so both run at once; the next two rows trace that old clock's ticks.
        QTest::newRow("Start while finishing keeps both clocks") << "S" + w + "FS" << 0 << 0 << true << true << true << 0 << 0;
        QTest::newRow("the old finishing tick greys the new target") << "S" + w + "FSTF" << 0 << 1 << true << true << true << 0 << 0;
        QTest::newRow("and the tick after ends it") << "S" + w + "FSTFF" << 0 << 2 << true << false << false << 0 << 0;
        // Once the old finishing clock has stopped at its second tick, a fresh win starts
        // finishing again from counter 1.
        QTest::newRow("next win after that finishes afresh") << "S" + w + "FSFF" + w + "F" << 7 << 1 << false << true << true << 0 << 0;
        QTest::newRow("and ends at its second tick") << "S" + w + "FSFF" + w + "FF" << 7 << 2 << false << false << false << 0 << 0;
        // clang-format on
    }

    void rounds()
    {
        QFETCH(QString, script);
        MiniGame tab;
        ACT(tab.open());
        const QString failure = tab.play(script);
        // The script must run through; otherwise the message names the event that failed and why.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QTEST(tab.number("Label59"), "score");
        QTEST(tab.number("Label60"), "finishCounter");
        QTEST(tab.targetClock->isActive(), "targetClock");
        QTEST(tab.finishingClock->isActive(), "finishingClock");
        QTEST(!tab.finishHim->isHidden(), "finishShown");
        QTEST(tab.count(Red), "red");
        QTEST(tab.count(Green), "green");
        // Every other attack button shows the button face, and the shown target is the one recorded.
        QFETCH(int, red);
        // Fetched as well, because QTEST compares the columns but does not hand their values to
        // the test.
        QFETCH(int, green);
        // For example, red 1 and green 0 leave 5 targets that must show the plain face.
        QCOMPARE(tab.count(MiniGame::face(tab.targets[0])), 6 - red - green);
        // Label62 only has to match when exactly one target is lit.
        if (red == 1)
            QCOMPARE(tab.number("Label62"), tab.redTarget());
        if (!tab.finishHim->isHidden())
            QCOMPARE(MiniGame::colour(tab.finishHim), Red);
    }

    void targetDraws_data()
    {
        QTest::addColumn<double>("previous"); // fraction that drew the last game's target; negative for none
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("used");

        // The rows imply that a fraction f picks target floor(f * 6) + 1: 0.34 * 6 = 2.04 gives 3,
        // 0.1666 * 6 = 0.9996 gives 1, and 0.1667 * 6 = 1.0002 gives 2.
        const double lp = 0.34; // draws 3
        QTest::newRow("zero draws HP") << -1.0 << QList<double>{0.0} << 1 << 1;
        QTest::newRow("just below one draws LK") << -1.0 << QList<double>{0.9999999} << 6 << 1;
        QTest::newRow("a half draws HK") << -1.0 << QList<double>{0.5} << 4 << 1;
        QTest::newRow("below a sixth") << -1.0 << QList<double>{0.1666} << 1 << 1;
        QTest::newRow("above a sixth") << -1.0 << QList<double>{0.1667} << 2 << 1;
        QTest::newRow("different from the last target") << lp << QList<double>{0.9} << 6 << 1;
        QTest::newRow("a repeat is drawn again") << lp << QList<double>{lp, 0.9} << 6 << 2;
        // A draw equal to the previous target is thrown away and drawn again, and used counts the
        // calls. After five repeats, 0.0 still gives HP; the sixth draw is kept even when it
        // repeats, so the trailing 0.0 in the last row is never read.
        QTest::newRow("redraws stop at a different one")
            << lp << QList<double>{lp, lp, lp, 0.0, lp} << 1 << 4;
        QTest::newRow("sixth draw may differ") << lp << QList<double>{lp, lp, lp, lp, lp, 0.0} << 1 << 6;
        QTest::newRow("six draws on it repeat it")
            << lp << QList<double>{lp, lp, lp, lp, lp, lp, 0.0} << 3 << 6;
    }

    void targetDraws()
    {
        QFETCH(double, previous);
        QFETCH(QList<double>, draws);
        MiniGame tab;
        ACT(tab.open());
        QList<double> queue;
        int used = 0;
        // The lambda captures queue and used by reference and returns 0.0 once the queue is empty.
        tab.page->setRandomSource([&] { // set-up: the draws come from the test
            ++used;
            return queue.isEmpty() ? 0.0 : queue.takeFirst();
        });

        QVERIFY(tab.play(QStringLiteral("S")).isEmpty());
        // To give the game a previous target, one tick draws it, then Start begins a new game.
        if (previous >= 0) {
            queue = {previous};
            QVERIFY(tab.play(QStringLiteral("T")).isEmpty());
            // A new game: Start leaves the last target on record.
            const QString last = tab.text("Label62");
            QVERIFY(tab.play(QStringLiteral("S")).isEmpty());
            QCOMPARE(tab.text("Label62"), last);
        }
        queue = draws;
        // Reset so that used counts only the draws of the measured tick.
        used = 0;
        QVERIFY(tab.play(QStringLiteral("T")).isEmpty());

        QTEST(tab.number("Label62"), "target");
        QTEST(tab.redTarget(), "target");
        QCOMPARE(tab.count(Red), 1);
        QTEST(used, "used");
    }

    void sameTargetsInEveryRun()
    {
        // Each call builds a fresh tab that keeps the page's own random source and records the lit
        // target after each of 60 ticks, without any hit. An empty list means open or Start
        // failed, which the size check then reports.
        const auto targets = [] {
            MiniGame tab;
            QList<int> seen;
            if (!tab.open() || !tab.play(QStringLiteral("S")).isEmpty())
                return seen;
            for (int i = 0; i < 60; ++i) {
                tab.play(QStringLiteral("T"));
                seen.append(tab.redTarget());
            }
            return seen;
        };
        const QList<int> first = targets();
        QCOMPARE(first.size(), 60);
        // The second run must repeat the first exactly, so the default source yields the same
        // sequence in every run.
        QCOMPARE(targets(), first);
        for (int target = 1; target <= 6; ++target)
            QVERIFY2(first.contains(target), qPrintable(QString::number(target)));
        // Every tick leaves exactly one target lit, so 0 never appears.
        QVERIFY(!first.contains(0));
    }
};

// QTEST_MAIN supplies main with an application object; the moc include is needed because this
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMiniGame)
#include "tst_minigame.moc"
