/*
 * Qt Test cases that drive the main window's Import dialog through clicks and typed keys, as a
 * person would. Before each test, init writes a fresh fixture catalogue plus a small listing and
 * genre file; cleanup drops the window and then the fixture. startWindow builds the window over
 * the fixture, shownDialog or dialogFromTheOffer reach a visible dialog, fill types paths and
 * names into its fields, and runImport presses an import button and waits for the summary to
 * finish. snapshot records every file's bytes, so a failed or cancelled import can be checked to
 * have written nothing.
 */
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamesPage.h"
#include "import/ImportDialog.h"
#include "prefs/PreferencesDialog.h"
#include "setup/SetupAssistant.h"
#include "stages/PlayGuidesPage.h"
#include "stages/StagesPage.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Three machines, with galeb marked as a clone of gale, so an import sees one parent, one clone
// and one unrelated game.
const QByteArray Listing =
    "<?xml version=\"1.0\"?>\n<arcade>\n"
    "<machine name=\"gale\"><description>Gale Force</description></machine>\n"
    "<machine name=\"galeb\" cloneof=\"gale\"><description>Gale Force B</description></machine>\n"
    "<machine name=\"tiles\"><description>Tile Drop</description></machine>\n"
    "</arcade>\n";
// CRLF line endings; gale and galeb sit under the first section header and tiles under the second.
const QByteArray Genres = "[Fighter / Versus]\r\ngale\r\ngaleb\r\n[Puzzle]\r\ntiles\r\n";

// Maps each file's path, relative to root, to its bytes, including files in subfolders; two
// snapshots compare equal only when the same files exist with the same contents, so any created,
// removed or changed file makes the comparison fail.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    // QDir::Hidden makes hidden files written under the root count as well.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is left out of the map rather than failing the walk.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

} // namespace

// The Import dialog on the main window: how a new user finds it, an import adding to every box at
// once, and a Cancel that leaves the catalogue as it was.
class TestImportDialog : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so init and cleanup can make new ones for every test function instead of
    // sharing one catalogue between tests.
    std::unique_ptr<CatalogueFixture> m_app;
    std::unique_ptr<MainWindow> m_window;

    // Returns a failing outcome naming the file if the window reports one missing at start-up,
    // before trying to show it.
    user::Outcome startWindow()
    {
        // Replaces any window from earlier in the same test.
        m_window = std::make_unique<MainWindow>(m_app->root());
        if (!m_window->missingFile().isEmpty())
            return {false, QStringLiteral("start-up missed ") + m_window->missingFile()};
        return user::showWindow(m_window.get());
    }

    // A null parent gives null rather than a look-up on a null pointer.
    template<typename T>
    T *in(QWidget *parent, const char *name) const
    {
        return parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // Returns the visible Import dialog, made active, or null if none became visible within
    // qWaitFor's default wait.
    ImportDialog *shownDialog() const
    {
        ImportDialog *dialog = nullptr;
        // A dialog that never shows is told by the check below.
        (void)QTest::qWaitFor([&] {
            // Looked up again on every poll, because the dialog may be created only after the
            // click that opens it.
            dialog = m_window->findChild<ImportDialog *>();
            return dialog && dialog->isVisible();
        });
        if (!dialog || !dialog->isVisible())
            return nullptr;
        // A window manager gives a new window the keyboard; offscreen there is none, and the click
        // that opened the dialog leaves the main window active.
        return user::showWindow(dialog) ? dialog : nullptr; // set-up: stands for the window manager
    }

    // The empty Games tab's offer opens the set-up assistant, whose first page leads to the dialog.
    ImportDialog *dialogFromTheOffer() const
    {
        // A failing outcome turns into a null dialog, which the calling test's QVERIFY reports.
        if (!user::click(in<QPushButton>(&m_window->gamesPage(), "ImportHint")))
            return nullptr;
        SetupAssistant *assistant = nullptr;
        (void)QTest::qWaitFor([&] {
            assistant = m_window->findChild<SetupAssistant *>();
            return assistant && assistant->isVisible();
        });
        // Without this the assistant is not the active window offscreen, and the click below would
        // not reach it as a person's would.
        if (!assistant || !user::showWindow(assistant)) // set-up: stands for the window manager
            return nullptr;
        if (!user::click(in<QPushButton>(assistant, "SetupUseImportDialog")))
            return nullptr;
        return shownDialog();
    }

    // Types a path into a field of the dialog, as a person pastes one instead of browsing.
    user::Outcome fill(ImportDialog *dialog, const char *field, const QString &text) const
    {
        // A missing field fails with its name rather than crashing on a null edit.
        auto *edit = in<QLineEdit>(dialog, field);
        if (!edit)
            return {false, QStringLiteral("no field ") + QLatin1String(field)};
        if (user::Outcome ok = user::focusOn(edit); !ok)
            return ok;
        // Ctrl+A, then the new text over what the field held.
        if (user::Outcome ok = user::press(dialog, Qt::Key_A, Qt::ControlModifier); !ok)
            return ok;
        // Typed into the dialog after the edit has focus, so the keys replace the text that Ctrl+A
        // selected.
        return user::typeKeys(dialog, text);
    }

    // Presses an import's button and waits for its summary.
    user::Outcome runImport(ImportDialog *dialog, const char *button) const
    {
        // The summary's length is taken before the click so only text added by this run is
        // searched; otherwise a second run in the same dialog would see the first run's "Nothing
        // was written" and return at once.
        auto *summary = in<QPlainTextEdit>(dialog, "Summary");
        const qsizetype before = summary->toPlainText().size();
        if (user::Outcome ok = user::click(in<QPushButton>(dialog, button)); !ok)
            return ok;
        // Up to a minute, since an import reads whole files before its summary ends.
        const bool ended = QTest::qWaitFor(
            [&] {
                const QString added = summary->toPlainText().mid(before);
                return added.contains(QLatin1String("Done.")) ||
                       added.contains(QLatin1String("Nothing was written"));
            },
            60000);
        // Either ending counts as the import having finished; whether it succeeded is for the
        // caller to check in the summary.
        return ended ? user::Outcome{} : user::Outcome{false, QStringLiteral("the import did not end")};
    }

private Q_SLOTS:
    // Runs before every test function, so each starts from the same minimal catalogue plus the two
    // import files.
    void init()
    {
        m_app = std::make_unique<CatalogueFixture>();
        m_app->writeMinimal();
        m_app->write(QStringLiteral("listing.xml"), QString::fromUtf8(Listing));
        m_app->write(QStringLiteral("genre.ini"), QString::fromUtf8(Genres));
    }
    // The window is dropped before the fixture whose root it was built over.
    void cleanup()
    {
        m_window.reset();
        m_app.reset();
    }

    // An empty catalogue's Games tab shows the ImportHint button, and following it through the
    // set-up assistant reaches the dialog.
    void theGamesTabPointsAnEmptyCatalogueToTheDialog()
    {
        ACT(startWindow());
        ACT(user::click(in<QPushButton>(m_window.get(), "Command14"))); // "Games"
        auto *hint = in<QPushButton>(&m_window->gamesPage(), "ImportHint");
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QVERIFY(dialogFromTheOffer());
        // The assistant has gone: the dialog is the window that answers.
        QTRY_VERIFY(!m_window->findChild<SetupAssistant *>());
    }

    // Preferences, opened by Ctrl+, or from the navigation bar's menu, closes before the import
    // window opens, keeping a choice made in it; the import window then takes clicks and keys.
    void preferencesOpensADialogThatAnswers_data()
    {
        // withKeys picks the shortcut over the menu; changeAChoice ticks RestoreSession before
        // leaving Preferences.
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<bool>("changeAChoice");
        // Two rows: the shortcut with nothing changed, and the menu with one choice changed.
        QTest::newRow("Ctrl+,") << true << false;
        QTest::newRow("the navigation bar's menu, a choice changed") << false << true;
    }

    void preferencesOpensADialogThatAnswers()
    {
        QFETCH(bool, withKeys);
        QFETCH(bool, changeAChoice);
        // The cfg folder is made so the window has somewhere to store a changed preference.
        QVERIFY(QDir().mkpath(m_app->path(QStringLiteral("cfg")))); // set-up: an installed copy has cfg
        ACT(startWindow());
        if (withKeys) {
            ACT(user::press(m_window.get(), Qt::Key_Comma, Qt::ControlModifier));
        } else {
            ACT(user::rightClick(in<QWidget>(m_window.get(), "Frame5")));
            auto *menu = in<QMenu>(m_window.get(), "NavigationMenu");
            QVERIFY(menu && QTest::qWaitFor([menu] { return menu->isVisible(); }));
            ACT(user::clickMenuEntry(menu, QStringLiteral("Preferences\u2026")));
        }
        // A QPointer goes null if the dialog is deleted, so the wait below passes whether
        // Preferences is hidden or destroyed.
        QPointer<PreferencesDialog> preferences;
        QVERIFY(QTest::qWaitFor([&] {
            preferences = m_window->findChild<PreferencesDialog *>();
            return preferences && preferences->isVisible();
        }));
        // Read before any change: if it was true and the box is ticked, the comparison below
        // expects false; with no change it expects true again.
        const bool restore = m_window->display().restoreSession;
        if (changeAChoice)
            ACT(user::click(in<QCheckBox>(preferences, "RestoreSession")));

        ACT(user::click(in<QPushButton>(preferences, "OpenImport")));

        QTRY_VERIFY(!preferences || !preferences->isVisible());
        // No modal window may remain, or it would swallow the clicks meant for the import window.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_window->display().restoreSession, changeAChoice ? !restore : restore);
        // Shown only after Preferences has gone, so the import window is checked on its own.
        ImportDialog *dialog = shownDialog();
        QVERIFY(dialog);
        // The import window answers a click and typing.
        QVERIFY(!user::blockedByModal(dialog));
        auto *force = in<QCheckBox>(dialog, "Force");
        QVERIFY(!force->isChecked());
        ACT(user::click(force));
        QVERIFY(force->isChecked());
        ACT(fill(dialog, "CategoryName", QStringLiteral("Versus")));
        QCOMPARE(in<QLineEdit>(dialog, "CategoryName")->text(), QStringLiteral("Versus"));
        ACT(fill(dialog, "ListingFile", m_app->path(QStringLiteral("listing.xml"))));
        ACT(fill(dialog, "GenreFile", m_app->path(QStringLiteral("genre.ini"))));
        ACT(fill(dialog, "EmuType", QStringLiteral("Cabinet")));
        // A full import confirms the typed fields reached the dialog, not only that the keys were
        // accepted.
        ACT(runImport(dialog, "ImportListing"));
        const QString summary = in<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        QVERIFY2(summary.contains(QLatin1String("games written to the category Versus: 2")),
                 qPrintable(summary));
    }

    void aNewCategoryAndTypeAppearInEveryBoxAtOnce()
    {
        ACT(startWindow());
        ACT(user::click(in<QPushButton>(m_window.get(), "Command14")));
        ImportDialog *dialog = dialogFromTheOffer();
        QVERIFY(dialog);
        ACT(fill(dialog, "ListingFile", m_app->path(QStringLiteral("listing.xml"))));
        ACT(fill(dialog, "GenreFile", m_app->path(QStringLiteral("genre.ini"))));
        ACT(fill(dialog, "CategoryName", QStringLiteral("Versus")));
        ACT(fill(dialog, "EmuType", QStringLiteral("Cabinet")));
        ACT(runImport(dialog, "ImportListing"));
        const QString summary = in<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        QVERIFY2(summary.contains(QLatin1String("games written to the category Versus: 2")),
                 qPrintable(summary));
        // The bar ends at its maximum after a finished import.
        QCOMPARE(in<QProgressBar>(dialog, "Progress")->value(), 100);

        // Each of the four pages' category boxes must list the new category without the window
        // being restarted.
        for (ChoiceBox *box :
             {m_window->gamesPage().categoryChoice(), m_window->charactersPage().categoryChoice(),
              m_window->stagesPage().categoryChoice(), m_window->playGuidesPage().categoryChoice()})
            QVERIFY2(box->entries().contains(QStringLiteral("Versus")), qPrintable(box->objectName()));
        // An exact list, so the new type Cabinet must be added and placed before the existing
        // entry.
        QCOMPARE(m_window->emuSetupPage().typeChoice()->entries(), (QStringList{"Cabinet", "Home Systems"}));
        // Once the catalogue has games, the offer to import is hidden.
        QVERIFY(!in<QPushButton>(&m_window->gamesPage(), "ImportHint")->isVisible());

        // The new category lists its games as if it had always been there.
        ACT(user::click(in<QPushButton>(dialog, "Close")));
        // Picking the category after closing the dialog shows the two games just written.
        ACT(user::pick(m_window->gamesPage().categoryChoice(), QStringLiteral("Versus")));
        QCOMPARE(user::entryCount(m_window->gamesPage().gameList()), 2);
    }

    // A category typed with double quotes is stored with single ones in every file, said once in the
    // summary, and chosen on the Games tab by that name.
    void aQuotedCategoryNameIsStoredOneWay()
    {
        ACT(startWindow());
        ACT(user::click(in<QPushButton>(m_window.get(), "Command14")));
        ImportDialog *dialog = dialogFromTheOffer();
        QVERIFY(dialog);
        ACT(fill(dialog, "ListingFile", m_app->path(QStringLiteral("listing.xml"))));
        ACT(fill(dialog, "GenreFile", m_app->path(QStringLiteral("genre.ini"))));
        ACT(fill(dialog, "CategoryName", QStringLiteral("K\u00e4mpfer, \"Odd\"")));
        ACT(fill(dialog, "EmuType", QStringLiteral("Cabinet")));
        ACT(runImport(dialog, "ImportListing"));

        // The double quotes typed into the name come back as single quotes in every place checked
        // below.
        const QString stored = QStringLiteral("K\u00e4mpfer, 'Odd'");
        const QString summary = in<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("games written to the category %1: 2").arg(stored)),
                 qPrintable(summary));
        // Exactly once, so the notice of the changed name is not repeated per file written.
        QCOMPARE(summary.count(QStringLiteral("is stored as %1").arg(stored)), 1);
        // Both the games file and the characters file use the stored name.
        QVERIFY(m_app->exists(QStringLiteral("data/") + stored + QStringLiteral(".txt")));
        QVERIFY(m_app->exists(QStringLiteral("data/characters/") + stored + QStringLiteral(".txt")));
        ACT(user::click(in<QPushButton>(dialog, "Close")));
        ACT(user::pick(m_window->gamesPage().categoryChoice(), stored));
        QCOMPARE(user::entryCount(m_window->gamesPage().gameList()), 2);
    }

    // A file that is not what its box asks for says so, naming the file, where "Done." would stand.
    void aFileOfTheWrongKindSaysWhatWasExpected_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");

        // The length is given because the literal holds zero bytes, which the plain const char *
        // constructor would stop at.
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 33);
        // Three rows feed the command-list field and one the history field, each with the message
        // its own kind of file gives.
        QTest::newRow("a picture as a command list")
            << "MovesFile"
            << "ImportMoves" << png << "not a command list: the file holds binary data, not text";
        QTest::newRow("an empty command list")
            << "MovesFile"
            << "ImportMoves" << QByteArray() << "not a command list: the file is empty";
        QTest::newRow("notes as a command list")
            << "MovesFile"
            << "ImportMoves" << QByteArray("Some notes.\r\n") << "not a command list: no `$cmd` page found";
        QTest::newRow("a picture as a history")
            << "HistoryFile"
            << "ImportHistory" << png << "not a history: the file holds binary data, not text";
    }

    void aFileOfTheWrongKindSaysWhatWasExpected()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        // A category with one game exists, so the import has a catalogue to work on and fails only
        // on the file given.
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Versus"}});
        m_app->writeRecords(QStringLiteral("data/Versus.txt"),
                            {CatalogueFixture::game("Gale Force", "gale", "gale", "Cabinet")});
        QFile file(m_app->path(QStringLiteral("pack/gale.dat")));
        QVERIFY(QDir().mkpath(m_app->path(QStringLiteral("pack"))));
        // For the empty row, write returns 0, which equals the size, so the check still passes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // Taken before the window starts, so files written at start-up would also count as
        // changes.
        const auto before = snapshot(m_app->root());
        ACT(startWindow());
        m_window->openImport(); // set-up: the ways a person opens it are tested above
        ImportDialog *dialog = shownDialog();
        QVERIFY(dialog);
        const QString path = m_app->path(QStringLiteral("pack/gale.dat"));
        // fill and runImport take C strings, so the row's names are converted to Latin-1 first.
        ACT(fill(dialog, field.toLatin1().constData(), path));

        ACT(runImport(dialog, button.toLatin1().constData()));

        const QString summary = in<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        // The failure is the summary's last line, indented by two spaces, giving the path before
        // the expected kind.
        QVERIFY2(summary.endsWith(QStringLiteral("\n  Nothing was written: %1: %2").arg(path, said)),
                 qPrintable(summary));
        QVERIFY(!summary.contains(QLatin1String("Done.")));
        QCOMPARE(snapshot(m_app->root()), before);
    }

    // A category that is there already is kept, and the dialog names its own box, not an option of
    // the command line.
    void anExistingCategoryNamesTheReplaceBox()
    {
        // Versus already exists, so the first import is refused without Force.
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Versus"}});
        m_app->writeRecords(QStringLiteral("data/Versus.txt"),
                            {CatalogueFixture::game("Gale Force", "gale", "gale", "Cabinet")});
        ACT(startWindow());
        m_window->openImport(); // set-up: the ways a person opens it are tested above
        ImportDialog *dialog = shownDialog();
        QVERIFY(dialog);
        ACT(fill(dialog, "ListingFile", m_app->path(QStringLiteral("listing.xml"))));
        ACT(fill(dialog, "GenreFile", m_app->path(QStringLiteral("genre.ini"))));
        ACT(fill(dialog, "CategoryName", QStringLiteral("Versus")));

        ACT(runImport(dialog, "ImportListing"));

        const QString summary = in<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        // The refusal names the dialog's own checkbox by its text, checked to match the box below.
        QVERIFY2(summary.endsWith(
                     QStringLiteral(" exists; tick \u201cReplace plots, pictures and a category that are "
                                    "there already\u201d to replace it")),
                 qPrintable(summary));
        QVERIFY(!summary.contains(QLatin1String("--force")));
        // "othing" matches both "Nothing" and "nothing", so no second refusal of either case may
        // appear.
        QCOMPARE(summary.count(QLatin1String("othing was written")), 1);
        QCOMPARE(in<QCheckBox>(dialog, "Force")->text(),
                 QStringLiteral("Replace plots, pictures and a category that are there already"));

        // With Force ticked the same import now ends with "Done.".
        ACT(user::click(in<QCheckBox>(dialog, "Force")));
        ACT(runImport(dialog, "ImportListing"));
        QVERIFY(in<QPlainTextEdit>(dialog, "Summary")->toPlainText().endsWith(QLatin1String("Done.")));
    }

    // A large command list keeps the import busy long enough for Cancel to land mid-run.
    void cancelLeavesEveryFileAsItWas()
    {
        // Enough pages that the import is still reading when Cancel is pressed.
        m_app->writeRecords(QStringLiteral("data/cats.txt"), {{"Versus"}});
        m_app->writeRecords(QStringLiteral("data/Versus.txt"),
                            {CatalogueFixture::game("Gale Force", "gale", "gale", "Cabinet")});
        m_app->writeRecords(QStringLiteral("data/characters/Versus.txt"),
                            {CatalogueFixture::character("Kai", "kai", {"gale"})});
        QString list;
        // Each pass adds one $info/$cmd/$end block for gale, so the file holds 60000 blocks.
        for (int i = 0; i < 60000; ++i)
            list += QStringLiteral("$info=gale\n$cmd\n[Fighter %1]\nJab  _A\nKick  _2_+_B\n$end\n").arg(i);
        m_app->write(QStringLiteral("command.dat"), list);
        const auto before = snapshot(m_app->root());

        ACT(startWindow());
        m_window->openImport(); // set-up: the ways a person opens it are tested above
        ImportDialog *dialog = shownDialog();
        QVERIFY(dialog);
        ACT(fill(dialog, "MovesFile", m_app->path(QStringLiteral("command.dat"))));
        ACT(user::click(in<QPushButton>(dialog, "ImportMoves")));
        auto *cancel = in<QPushButton>(dialog, "CancelImport");
        // Waiting for some progress makes sure the import has started before Cancel is pressed.
        QTRY_VERIFY(in<QProgressBar>(dialog, "Progress")->value() > 0);
        // While one import runs the other import buttons are disabled.
        QVERIFY(!in<QPushButton>(dialog, "ImportHistory")->isEnabled());
        ACT(user::click(cancel));
        auto *summary = in<QPlainTextEdit>(dialog, "Summary");
        QTRY_VERIFY_WITH_TIMEOUT(
            summary->toPlainText().contains(QLatin1String("Nothing was written: cancelled")), 60000);
        // Said once, in the dialog's words.
        QVERIFY2(summary->toPlainText().endsWith(QLatin1String("\n  Nothing was written: cancelled")),
                 qPrintable(summary->toPlainText()));
        QCOMPARE(summary->toPlainText().count(QLatin1String("othing was written")), 1);
        // After the cancel the dialog is back to idle: imports enabled again and Cancel disabled.
        QVERIFY(in<QPushButton>(dialog, "ImportHistory")->isEnabled());
        QVERIFY(!cancel->isEnabled());
        // Every file under the root still holds the bytes it held before the window started.
        QCOMPARE(snapshot(m_app->root()), before);
    }
};

// Creates the application and runs each slot in turn, with init and cleanup around every test
// function.
QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
