/*
 * Tests the main window's Flash page against a catalogue folder written afresh for each test. Each
 * test fills the folder through CatalogueFixture, shows the window and opens the page with its
 * navigation button. It then drives the file list and the Play and Stop buttons with the user
 * helpers, and checks the list's texts and the movie area. The files hold plain text, so the
 * checks cover which file is shown, not playback.
 */
#include "CatalogueFixture.h"
#include "FileViewer.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "flash/FlashPage.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Reads the rows top to bottom, so a comparison also checks the order the list shows.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

class TestFlashPage : public QObject
{
    Q_OBJECT

private:
    QPushButton *button(MainWindow &w, const char *name)
    {
        // Searches only under the Flash page, so a same-named button on another page is never
        // returned.
        return w.flashPage().findChild<QPushButton *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // The page lists every file of the flash folder in a stable order; a movie plays only once
    // one is picked, by Play, a double-click or Return, and Stop takes it away.
    void listsPicksPlaysAndStops()
    {
        CatalogueFixture app;
        app.writeMinimal();
        // notes.txt is expected in the list too, so the page lists every file, not only movies.
        for (const char *name : {"b.swf", "A.swf", "notes.txt"})
            app.write(QStringLiteral("flash/") + QLatin1String(name), QStringLiteral("not a movie"));
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command11")))); // "Flash Player"

        FlashPage &page = w.flashPage();
        QCOMPARE(entries(page.fileList()), (QStringList{"A.swf", "b.swf", "notes.txt"}));
        // Play starts disabled because no entry is picked yet.
        QVERIFY(!button(w, "Command17")->isEnabled());
        QVERIFY(!page.movieArea()->isVisible());

        ACT(user::clickEntry(page.fileList(), QStringLiteral("b.swf")));
        ACT(user::click(button(w, "Command17")));
        QVERIFY(page.movieArea()->isVisible());
        QVERIFY(page.movieArea()->currentFile().endsWith(QLatin1String("/flash/b.swf")));

        ACT(user::click(button(w, "Command18")));
        QVERIFY(!page.movieArea()->isVisible());

        ACT(user::doubleClickEntry(page.fileList(), QStringLiteral("A.swf")));
        QVERIFY(page.movieArea()->isVisible());
        QVERIFY(page.movieArea()->currentFile().endsWith(QLatin1String("/flash/A.swf")));

        // Down moves the selection from A.swf to b.swf, and Return plays that entry.
        ACT(user::press(&w, Qt::Key_Down));
        ACT(user::press(&w, Qt::Key_Return));
        QVERIFY(page.movieArea()->currentFile().endsWith(QLatin1String("/flash/b.swf")));
    }

    // Without a flash folder the list is empty and Play stays off.
    void noFolderNoMovies()
    {
        CatalogueFixture app;
        app.writeMinimal();
        MainWindow w(app.root());
        ACT(user::showWindow(&w));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command11"))));
        QCOMPARE(w.flashPage().fileList()->count(), 0);
        QVERIFY(!button(w, "Command17")->isEnabled());
    }
};

QTEST_MAIN(TestFlashPage)
#include "tst_flashpage.moc"
