// Renders the pages of tovra on an application folder to PNG files, for the README and for looking
// at the program as a user does without a display: tovra_screenshot <app folder> <output folder>
// [category] [game]. The Import dialog is rendered last, as it opens.
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "games/GamesPage.h"
#include "import/ImportDialog.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QTimer>

// Runs a local event loop for `ms` milliseconds so that pending layouts, paints and queued slots
// are handled before the next grab; a plain sleep would block exactly the events the picture
// depends on.
static void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Both the application folder and the output folder are needed; status 2 marks a usage error,
    // kept apart from status 1 for a catalogue the window could not open.
    if (args.size() < 3) {
        qWarning("usage: tovra_screenshot <app folder> <output folder> [category] [game]");
        return 2;
    }
    const QString out = args.at(2);
    QDir().mkpath(out);
    MainWindow window(args.at(1));
    // A non-empty missingFile() ends the run before any picture is saved.
    if (!window.missingFile().isEmpty()) {
        qWarning("missing %s", qPrintable(window.missingFile()));
        return 1;
    }
    window.show();
    settle(500);
    window.grab().save(out + QStringLiteral("/home.png"));

    GamesPage &games = window.gamesPage();
    window.selectTab(FrontendHub::GamesTab);
    // The category is found by its shown text; findText gives -1 when nothing matches, and that -1
    // is passed on as it is. activated is emitted by hand because setCurrentIndex alone does not
    // emit it, and the page reacts to a user's pick through it.
    if (args.size() > 3) {
        ChoiceBox *combo1 = games.categoryChoice();
        const int index = combo1->findText(args.at(3));
        combo1->setCurrentIndex(index);
        Q_EMIT combo1->activated(index);
    }
    if (args.size() > 4) {
        QAbstractItemView *list = games.gameList();
        // Searches from row 0 for the first item whose shown text equals the argument; with no hit
        // the list keeps its current selection.
        const QModelIndexList hits = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                          args.at(4), 1, Qt::MatchExactly);
        if (!hits.isEmpty())
            list->setCurrentIndex(hits.first());
    }
    settle(300);
    window.grab().save(out + QStringLiteral("/games.png"));

    const struct
    {
        FrontendHub::Tab tab;
        const char *name;
    } pages[] = {{FrontendHub::CharactersTab, "characters"}, {FrontendHub::StagesTab, "stages"},
                 {FrontendHub::PlayGuidesTab, "playguides"}, {FrontendHub::FlashTab, "flash"},
                 {FrontendHub::EmuSetupTab, "emusetup"},     {FrontendHub::MiniGameTab, "minigame"}};
    // Each tab in `pages` is selected, given 200 ms, and saved as "<name>.png".
    for (const auto &page : pages) {
        window.selectTab(page.tab);
        settle(200);
        window.grab().save(out + QLatin1Char('/') + QString::fromLatin1(page.name) + QStringLiteral(".png"));
    }

    window.openImport();
    settle(300);
    // The dialog is looked up among the window's children; when none is found, import.png is
    // simply not written and the status is still 0.
    if (auto *dialog = window.findChild<ImportDialog *>())
        dialog->grab().save(out + QStringLiteral("/import.png"));
    return 0;
}
