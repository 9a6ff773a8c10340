// Times the game lists as a person meets them: input events (clicks on entries, on drop-down
// entries and on the navigation bar, and a held key) go to the real main window, and each figure
// runs from the event until the window has drawn the frame that shows its outcome. Two synthetic
// catalogues: 40,010 games in 200 categories, and one category of 100,000 games.
//
// Usage: bench_lists [--repeat N]
// Targets (medians): 40,010 games: "All" <= 20 ms, showing a game <= 12 ms, a change of tab
// <= 16 ms, resident memory with "All" shown, before any sound, <= 60 MB; 100,000 games in one
// category: a pick drawn <= 16 ms, Down held for 3 s moves >= 60 rows. Choosing that category
// costs what the Games list itself needs: the other tabs list it only when they are shown.
//
// The memory is read once the window has been idle for longer than the program waits before it
// trims its heap after a list is read (heapTrim::whenQuiet), so the figure counts what the
// allocator gives back only later; the allocator is limited to the arenas tovra's own main() allows.
// Besides the resident total it prints the anonymous memory (the heap and what the program mapped),
// the part that grows with the catalogue, and the rest, the pages of the libraries and fonts.

#include "BenchCatalogue.h"
#include "BenchSupport.h"
#include "BenchWindow.h"
#include "CataloguePaths.h"
#include "HeapTrim.h"
#include "MainWindow.h"
#include "games/GamesPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Sees the window's frames: the window draws every widget it must repaint while it handles one
// update request.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window) : m_window(window) { window->installEventFilter(this); }
    void reset() { m_frames = 0; }
    int frames() const { return m_frames; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest)
            ++m_frames;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    int m_frames = 0;
};

// Runs the event loop until nothing is left to draw, so that the next figure starts from a window
// at rest: no frame pending, the quiet time after a pick over.
void rest(int milliseconds = 250)
{
    bench::settle(milliseconds);
}

// Milliseconds from `input` until the window has drawn the frame after it.
double toFrame(FrameWatch &watch, const std::function<void()> &input)
{
    QElapsedTimer timer;
    watch.reset();
    timer.start();
    input();
    while (watch.frames() == 0 && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The frame's request has been handled when processEvents() returns after it.
    return double(timer.nsecsElapsed()) / 1e6;
}

QModelIndex entryOf(QAbstractItemView *view, const QString &text)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == text)
            return index;
    }
    return {};
}

// Opens the drop-down (not timed: the person's click on its arrow) and times the click on `entry`
// in its open list.
double pickFromBox(FrameWatch &watch, QComboBox *box, const QString &entry)
{
    box->showPopup();
    QAbstractItemView *popup = box->view();
    if (!QTest::qWaitForWindowExposed(popup->window()))
        return -1;
    const QModelIndex index = entryOf(popup, entry);
    if (!index.isValid()) {
        std::fprintf(stderr, "the box %s offers no \"%s\"\n", qPrintable(box->objectName()),
                     qPrintable(entry));
        return -1;
    }
    popup->scrollTo(index);
    QCoreApplication::processEvents();
    const QPoint at = popup->visualRect(index).center();
    return toFrame(watch, [&] { QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, at); });
}

// A figure of this process's /proc status, "VmRSS" or "RssAnon", in megabytes.
double statusMegabytes(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void report(const char *name, const bench::Samples &samples, double target)
{
    std::printf("%-58s median %7.2f ms, best %7.2f, worst %7.2f  (target <= %.0f ms: %s)\n", name,
                samples.median(), samples.best(), samples.worst(), target,
                samples.median() <= target ? "met" : "missed");
}

QPushButton *navigation(MainWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

bool openWindow(MainWindow &window, const QString &folder)
{
    if (!bench::started(window, folder))
        return false;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    rest(500);
    QTest::mouseClick(navigation(window, "Command14"), Qt::LeftButton); // "Games"
    rest(500);
    return true;
}

int fortyThousand(int repeat)
{
    const bench::CatalogueRun run(repeat, {QStringLiteral("--games"), QStringLiteral("40010")});
    if (run.folder().isEmpty())
        return 1;
    MainWindow window(run.folder());
    if (!openWindow(window, run.folder()))
        return 1;
    GamesPage &page = window.gamesPage();
    FrameWatch watch(&window);
    QListView *list = page.gameList();

    bench::Samples all;
    all.add(pickFromBox(watch, page.categoryChoice(), QStringLiteral("All")));
    // Longer than the two seconds after which the program trims its heap.
    rest(3000);
    const double resident = statusMegabytes("VmRSS");
    const double anonymous = statusMegabytes("RssAnon");
    const int games = list->model()->rowCount();
    const QString someCategory = page.categoryChoice()->itemText(page.categoryChoice()->count() - 1);
    for (int i = 0; i < run.repeat(); ++i) {
        pickFromBox(watch, page.categoryChoice(), someCategory);
        rest();
        all.add(pickFromBox(watch, page.categoryChoice(), QStringLiteral("All")));
        rest();
    }

    bench::Samples show;
    for (int i = 0; i < run.repeat() * 2; ++i) {
        const QModelIndex index = list->model()->index((i * 7919 + games / 3) % games, 0);
        list->scrollTo(index);
        rest();
        show.add(toFrame(watch, [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(index).center());
        }));
        rest();
    }

    bench::Samples tabs;
    for (int i = 0; i < run.repeat(); ++i) {
        tabs.add(toFrame(watch, [&] { QTest::mouseClick(navigation(window, "Command13"), Qt::LeftButton); }));
        rest();
        tabs.add(toFrame(watch, [&] { QTest::mouseClick(navigation(window, "Command14"), Qt::LeftButton); }));
        rest();
    }

    std::printf("40,010 games in 200 categories: \"All\" lists %d games\n", games);
    report("choosing \"All\" (click in the open list to frame)", all, 20);
    report("showing a game of \"All\" (click on it to frame)", show, 12);
    report("change of tab, Games to Characters and back (click to frame)", tabs, 16);
    std::printf("%-58s %7.1f MB  (target <= 60 MB: %s)\n",
                "resident memory with \"All\" shown, before any sound", resident,
                resident <= 60 ? "met" : "missed");
    std::printf("%-58s %7.1f MB, the rest %.1f MB\n", "  of it anonymous (heap and mappings)", anonymous,
                resident - anonymous);
    return 0;
}

int hundredThousand(int repeat)
{
    const bench::CatalogueRun run(repeat, {QStringLiteral("--categories"), QStringLiteral("1"),
                                           QStringLiteral("--games"), QStringLiteral("100000"),
                                           QStringLiteral("--characters"), QStringLiteral("400")});
    if (run.folder().isEmpty())
        return 1;
    MainWindow window(run.folder());
    if (!openWindow(window, run.folder()))
        return 1;
    GamesPage &page = window.gamesPage();
    FrameWatch watch(&window);
    QListView *list = page.gameList();

    const QString category = page.categoryChoice()->itemText(page.categoryChoice()->count() - 1);
    const double chosen = pickFromBox(watch, page.categoryChoice(), category);
    rest();
    const int games = list->model()->rowCount();

    // Chosen again after its file was written anew, as an import writes it: every list that shows
    // the category must read it again, the Games tab's and whatever the other tabs do with it.
    const catalogue::AppFolder app(run.folder());
    const QString categoryFile = app.find(catalogue::categoryPath(category));
    bench::Samples choices;
    for (int i = 0; i < run.repeat(); ++i) {
        pickFromBox(watch, page.categoryChoice(), QStringLiteral("Available"));
        rest();
        QFile file(categoryFile);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(QDateTime::currentDateTime().addSecs(i + 1),
                                                                  QFileDevice::FileModificationTime)) {
            std::fprintf(stderr, "the category file %s cannot be touched\n", qPrintable(categoryFile));
            return 1;
        }
        file.close();
        choices.add(pickFromBox(watch, page.categoryChoice(), category));
        rest();
    }

    // The tabs the category was handed to list it when they are first shown after the choice.
    const double charactersShown =
        toFrame(watch, [&] { QTest::mouseClick(navigation(window, "Command13"), Qt::LeftButton); });
    rest();
    const double stagesShown =
        toFrame(watch, [&] { QTest::mouseClick(navigation(window, "Command9"), Qt::LeftButton); });
    rest();
    QTest::mouseClick(navigation(window, "Command14"), Qt::LeftButton);
    rest();

    // The first pick hands the category to the other tabs, which list it once; the picks after it
    // are what walking through the list costs.
    bench::Samples picks;
    for (int i = 0; i <= run.repeat() * 2; ++i) {
        const QModelIndex index = list->model()->index((i * 7919 + games / 2) % games, 0);
        list->scrollTo(index);
        rest();
        const double ms = toFrame(watch, [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(index).center());
        });
        if (i > 0)
            picks.add(ms);
        rest();
    }

    // Down held: the window system repeats the key every 30 ms whatever the program does with it,
    // queueing the repeats; the figure is how far the list has moved when the key has been held
    // for three seconds.
    const int start = list->currentIndex().row();
    std::thread keyboard([&] {
        using namespace std::chrono;
        const auto begin = steady_clock::now();
        for (int n = 0; steady_clock::now() - begin < seconds(3); ++n) {
            QCoreApplication::postEvent(
                list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), n > 0));
            std::this_thread::sleep_until(begin + milliseconds(30 * (n + 1)));
        }
        QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
    });
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int moved = list->currentIndex().row() - start;
    keyboard.join();
    rest(1000);
    const int movedInAll = list->currentIndex().row() - start;

    std::printf("100,000 games in one category: %d listed; choosing the category first took %.1f ms\n", games,
                chosen);
    std::printf("%-58s median %7.2f ms, best %7.2f, worst %7.2f\n",
                "choose the 100,000-game category (its file written anew)", choices.median(), choices.best(),
                choices.worst());
    std::printf("%-58s %7.1f ms\n", "the Characters tab first shown after the choice", charactersShown);
    std::printf("%-58s %7.1f ms\n", "the Stages tab first shown after the choice", stagesShown);
    report("a pick in the category (click on a game to frame)", picks, 16);
    std::printf("%-58s %7d rows (%d once the queued repeats ran)  (target >= 60: %s)\n", "Down held for 3 s",
                moved, movedInAll, moved >= 60 ? "met" : "missed");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    heapTrim::limitArenas();
    bench::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const int repeat = bench::takeRepeat(args, 5);
    if (const int failed = fortyThousand(repeat))
        return failed;
    return hundredThousand(repeat);
}
