// A new user's first hour: tovra freshly installed with its empty catalogue, filled from a collector's
// files (the invented samples of the author's guide) through the Import dialog or tovra-import, then
// the games browsed with their screens and plots, the fighters' moves read, an emulator set up and a
// game launched in the demo emulator.

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "DemoCopy.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "emulators/EmuSetupPage.h"
#include "games/GamesPage.h"
#include "import/ImportDialog.h"
#include "setup/SetupAssistant.h"

#include "../tools/check/CheckerErrors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Samples = QStringLiteral(TOVRA_SOURCE_DIR "/docs/samples/");
const QString Category = QStringLiteral("Arcade Fighters");

QString sample(const char *name)
{
    return Samples + QLatin1String(name);
}

} // namespace

class ImportWalkthrough : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
    std::unique_ptr<MainWindow> m_window;

    QString emulatorFolder() const { return QDir(m_app).filePath(QStringLiteral("emulators/demoemu")); }

    template<typename T>
    T *control(QWidget *parent, const char *name) const
    {
        return parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // The empty catalogue an install lays out, and the demo emulator the user has somewhere.
    void installFresh()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_app = m_dir->filePath(QStringLiteral("tovra"));
        const QString laidOut = demoCopy::layOutStarter(m_app);
        QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
        QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(m_app)).records, QList<QString>{});
        QVERIFY(demoCopy::copyFolder(QStringLiteral(TOVRA_APP_DIR "/emulators/demoemu"), emulatorFolder()));
        QFile::setPermissions(QDir(emulatorFolder()).filePath(QStringLiteral("demoemu")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(QDir(emulatorFolder()).filePath(QStringLiteral("demoemu.log")));
    }

    void startTovra()
    {
        m_window = std::make_unique<MainWindow>(m_app);
        QVERIFY2(m_window->missingFile().isEmpty(), qPrintable(m_window->missingFile()));
        ACT(user::showWindow(m_window.get()));
    }

    void openPage(const char *button) { ACT(user::click(control<QPushButton>(m_window.get(), button))); }

    // Types a path into a field of the Import dialog, as a person pastes one.
    void fill(ImportDialog *dialog, const char *field, const QString &text)
    {
        auto *edit = control<QLineEdit>(dialog, field);
        QVERIFY(edit);
        ACT(user::focusOn(edit));
        // Ctrl+A, then the new text over what the field held.
        ACT(user::press(dialog, Qt::Key_A, Qt::ControlModifier));
        ACT(user::typeKeys(dialog, text));
        QCOMPARE(edit->text(), text);
    }

    void runImport(ImportDialog *dialog, const char *button)
    {
        auto *summary = control<QPlainTextEdit>(dialog, "Summary");
        const qsizetype before = summary->toPlainText().size();
        ACT(user::click(control<QPushButton>(dialog, button)));
        QTRY_VERIFY_WITH_TIMEOUT(
            summary->toPlainText().mid(before).contains(QLatin1String("Done.")) ||
                summary->toPlainText().mid(before).contains(QLatin1String("Nothing was written")),
            60000);
        QVERIFY2(summary->toPlainText().mid(before).contains(QLatin1String("Done.")),
                 qPrintable(summary->toPlainText().mid(before)));
        QCOMPARE(checkerErrors(m_app), QStringList{});
    }

    void runTovraImport(const QStringList &arguments, const QString &expected)
    {
        QProcess import;
        import.setProcessChannelMode(QProcess::MergedChannels);
        import.start(QStringLiteral(TOVRA_APP_DIR "/tovra-import"),
                     QStringList{QStringLiteral("--app"), m_app} + arguments);
        QVERIFY(import.waitForFinished(60000));
        const QString output = QString::fromUtf8(import.readAll());
        QVERIFY2(import.exitCode() == 0 && output.contains(expected), qPrintable(output));
        QCOMPARE(checkerErrors(m_app), QStringList{});
    }

    // The picture box shows the pack's picture: its corner has the picture's background colour.
    void showsPackPicture(QLabel *box, const QString &picture)
    {
        const QColor expected = QImage(picture).pixelColor(2, 2);
        QTRY_VERIFY2(!box->pixmap().isNull() && box->pixmap().toImage().pixelColor(2, 2) == expected,
                     qPrintable(box->objectName() + QStringLiteral(" does not show ") + picture));
    }

    // What the user does once the catalogue is filled, however it was filled, in the window that is
    // open.
    void browseAndLaunch()
    {
        STEP(openPage("Command14")); // "Games"
        GamesPage &games = m_window->gamesPage();
        QVERIFY(!control<QPushButton>(&games, "ImportHint")->isVisible());
        ACT(user::pick(games.categoryChoice(), Category));
        QCOMPARE(listEntries(games.gameList()),
                 (QStringList{"Iron Fang", "Iron Fang Turbo", "Tide Brawlers"}));

        // The clone shows its parent's screens from the packs and its parent's plot.
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Fang Turbo")));
        STEP(showsPackPicture(games.titleScreen(), sample("titles/ironfang.png")));
        STEP(showsPackPicture(games.inGameScreen(), sample("snaps/ironfang.png")));
        QTRY_VERIFY(
            games.plotBox()->toPlainText().contains(QLatin1String("Iron Fang (c) 1993 Invented Works.")));
        QVERIFY(games.plotBox()->toPlainText().contains(QLatin1String("TRIVIA")));
        QCOMPARE(listEntries(games.fighterList()), (QStringList{"Rook", "Vessa"}));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Tide Brawlers")));
        QTRY_VERIFY(games.plotBox()->toPlainText().contains(QLatin1String("A brawler set on a pier")));

        // A fighter's moves, in tovra's notation, with the clone's page among them.
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Iron Fang")));
        ACT(user::doubleClickEntry(games.fighterList(), QStringLiteral("Rook")));
        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        // No move is for every game: choosing one of the fighter's games lists its moves.
        QCOMPARE(listEntries(characters.moveList()), QStringList{});
        ACT(user::clickEntry(characters.gameList(), QStringLiteral("Iron Fang Turbo")));
        QTRY_COMPARE(listEntries(characters.moveList()),
                     (QStringList{"Anchor Punch", "Chain Sweep", "Iron Wall", "Turbo Ram"}));
        ACT(user::clickEntry(characters.moveList(), QStringLiteral("Anchor Punch")));
        QTRY_COMPARE(characters.commandLabel()->text(), QStringLiteral("D, DF, F + A"));

        // The emulator type the listing brought has an emulator to set up.
        STEP(openPage("Command12")); // "Emu Setup"
        ACT(user::pick(m_window->emuSetupPage().typeChoice(), QStringLiteral("Arcade")));
        ACT(user::clickEntry(control<QListWidget>(&m_window->emuSetupPage(), "List9"),
                             QStringLiteral("Emulator")));
        ModalAnswerer answerer;
        answerer.fileToChoose = QDir(emulatorFolder()).filePath(QStringLiteral("demoemu"));
        ACT(user::click(control<QPushButton>(&m_window->emuSetupPage(), "Command31"))); // "Browse"
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        ACT(user::showWindow(m_window.get())); // set-up: stands for the window manager
        ACT(user::click(control<QPushButton>(&m_window->emuSetupPage(), "Command6"))); // "Save As Default"
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));

        STEP(openPage("Command14"));
        ACT(user::clickEntry(games.gameList(), QStringLiteral("Tide Brawlers")));
        ACT(user::click(games.launchButton()));
        QTRY_VERIFY_WITH_TIMEOUT(
            demoCopy::emulatorLog(emulatorFolder()).join(u'\n').contains(QLatin1String("\"tidebrwl\"")),
            15000);
        QVERIFY(demoCopy::endEmulators(emulatorFolder()));
    }

private Q_SLOTS:
    void cleanup()
    {
        if (!m_app.isEmpty())
            demoCopy::endEmulators(emulatorFolder());
        m_window.reset();
        m_dir.reset();
    }

    void throughTheImportDialog()
    {
        STEP(installFresh());
        STEP(startTovra());
        STEP(openPage("Command14"));
        auto *hint = control<QPushButton>(&m_window->gamesPage(), "ImportHint");
        QVERIFY(hint->isVisible());
        ACT(user::click(hint));
        // The offer opens the set-up assistant, whose first page leads to the dialog.
        SetupAssistant *assistant = nullptr;
        QTRY_VERIFY((assistant = m_window->findChild<SetupAssistant *>()) && assistant->isVisible());
        ACT(user::showWindow(assistant)); // set-up: stands for the window manager
        ACT(user::click(control<QPushButton>(assistant, "SetupUseImportDialog")));
        ImportDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = m_window->findChild<ImportDialog *>()) && dialog->isVisible());
        ACT(user::showWindow(
            dialog)); // set-up: stands for the window manager, which gives a new window the keys

        STEP(fill(dialog, "ListingFile", sample("listing.xml")));
        STEP(fill(dialog, "GenreFile", sample("catver.ini")));
        STEP(fill(dialog, "CategoryName", Category));
        STEP(runImport(dialog, "ImportListing"));
        // There without a restart.
        QVERIFY(m_window->charactersPage().categoryChoice()->entries().contains(Category));
        STEP(fill(dialog, "MovesFile", sample("command.dat")));
        STEP(runImport(dialog, "ImportMoves"));
        STEP(fill(dialog, "HistoryFile", sample("history.dat")));
        STEP(runImport(dialog, "ImportHistory"));
        STEP(fill(dialog, "HistoryFile", sample("history.xml")));
        STEP(runImport(dialog, "ImportHistory"));
        STEP(fill(dialog, "MediaFolder", sample("titles")));
        STEP(runImport(dialog, "ImportMedia"));
        STEP(fill(dialog, "MediaFolder", sample("snaps")));
        ACT(user::pick(control<QComboBox>(dialog, "MediaKind"), QStringLiteral("snaps")));
        STEP(runImport(dialog, "ImportMedia"));
        const QString summary = control<QPlainTextEdit>(dialog, "Summary")->toPlainText();
        QVERIFY2(summary.contains(QLatin1String("moves written: 9")), qPrintable(summary));
        QVERIFY2(summary.contains(QLatin1String("unknown code _Y")), qPrintable(summary));
        ACT(user::click(control<QPushButton>(dialog, "Close")));
        // Everything is there in the window that was open all along.
        STEP(browseAndLaunch());
    }

    void throughTheCommandLine()
    {
        STEP(installFresh());
        STEP(runTovraImport({"--listing", sample("listing.xml"), "--genres", sample("genre.ini"), "--genre",
                             "Fighter", "--category", Category, "--emutype", "Arcade"},
                            QStringLiteral("added the emulator type Arcade")));
        STEP(runTovraImport({"--moves", sample("command.dat")}, QStringLiteral("moves written: 9")));
        STEP(runTovraImport({"--history", sample("history.dat")}, QStringLiteral("plots written: 1")));
        STEP(runTovraImport({"--history", sample("history.xml")}, QStringLiteral("plots written: 1")));
        STEP(runTovraImport({"--media", sample("titles"), "--kind", "titles"},
                            QStringLiteral("files placed: 2")));
        STEP(runTovraImport({"--media", sample("snaps"), "--kind", "snaps"},
                            QStringLiteral("files placed: 2")));
        STEP(startTovra());
        STEP(browseAndLaunch());
    }
};

QTEST_MAIN(ImportWalkthrough)
#include "tst_import_walkthrough.moc"
