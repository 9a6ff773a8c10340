// A new user's first sitting with the set-up assistant: tovra freshly installed with no category,
// the demo emulator somewhere, the demo's ROM folder, a genre file and a folder of the usual
// collector's files. The first-run check opens the assistant; Browse and Next lead through it, the
// emulator's list of games coming from its own -listxml; Finish lands on the Games tab with the first
// game up, and Launch starts the demo emulator with the rom name. Moves, plot and pictures are there.
// The clicks are counted from the start to the launch; no path is typed but into Browse's dialog.

#include "Catalogue.h"
#include "DemoCopy.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"
#include "games/GamesPage.h"
#include "prefs/PreferencesDialog.h"
#include "setup/SetupAssistant.h"

#include "../tools/check/CheckerErrors.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString DemoRoms = QStringLiteral(TOVRA_APP_DIR "/roms");

// The fighters' moves of the collector's command list, in its codes.
const QByteArray CommandList =
    "# An invented command list.\r\n"
    "$info=sfury,sfuryt\r\n$cmd\r\n[Axel Brandt]\r\n----------\r\n"
    "Rising Gale   _2_3_6_+_A\r\nStorm Step    _4_4\r\n$end\r\n"
    "$info=sfury2\r\n$cmd\r\n[Mira Solace]\r\nHalo Kick     _6_2_3_+_B\r\n$end\r\n";
const QByteArray History = "$info=sfury,sfuryt,\r\n$bio\r\n\r\nStreet Fury (c) 1991 Demo Works.\r\n\r\n"
                           "Four fighters cross a harbour town at night.\r\n\r\n- TRIVIA -\r\n\r\n"
                           "The harbour was drawn from a postcard.\r\n$end\r\n";
const QByteArray Genres =
    "[Category]\r\nsfury=Fighter / Versus\r\nsfuryt=Fighter / Versus\r\n"
    "sfury2=Fighter / Versus\r\nsfury2h=Fighter / Versus\r\nfurysaga=Fighter / Versus\r\n"
    "bsaga=Fighter / Weapons\r\nbsagaz=Fighter / Weapons\r\nsclash=Fighter / Versus\r\nsclashod=Fighter / "
    "Versus\r\n"
    "gemstack=Puzzle / Drop\r\nskyrally=Racing / Flying\r\n";

QColor colourOf(int rom)
{
    return QColor::fromHsv((rom * 67) % 360, 200, 220);
}

void writePicture(const QString &path, const char *format, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(image.save(path, format));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

class SetupWalkthrough : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_app;
    QString m_collection;
    QString m_genreFile;
    std::unique_ptr<MainWindow> m_window;
    int m_clicks = 0;

    QString emulatorFolder() const
    {
        return QDir(m_dir->path()).filePath(QStringLiteral("emulators/demoemu"));
    }
    QString emulator() const { return QDir(emulatorFolder()).filePath(QStringLiteral("demoemu")); }

    template<typename T>
    T *control(QWidget *parent, const char *name) const
    {
        return parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // The empty catalogue an install lays out; the demo emulator, the genre file and the collector's
    // files lie elsewhere on the user's disk.
    void installFresh()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_app = m_dir->filePath(QStringLiteral("tovra"));
        const QString laidOut = demoCopy::layOutStarter(m_app);
        QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut));
        QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(m_app)).records, QList<QString>{});
        QVERIFY(demoCopy::copyFolder(QStringLiteral(TOVRA_APP_DIR "/emulators/demoemu"), emulatorFolder()));
        QFile::setPermissions(emulator(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(QDir(emulatorFolder()).filePath(QStringLiteral("demoemu.log")));

        m_genreFile = m_dir->filePath(QStringLiteral("catver.ini"));
        STEP(writeFile(m_genreFile, Genres));
        m_collection = m_dir->filePath(QStringLiteral("collection"));
        const QDir collection(m_collection);
        STEP(writeFile(collection.filePath(QStringLiteral("dats/command.dat")), CommandList));
        STEP(writeFile(collection.filePath(QStringLiteral("dats/history.dat")), History));
        const QStringList roms{"sfury", "sfury2", "furysaga"};
        for (qsizetype i = 0; i < roms.size(); ++i) {
            STEP(writePicture(collection.filePath(QStringLiteral("titles/%1.png").arg(roms.at(i))), "PNG",
                              colourOf(int(i))));
            STEP(writePicture(collection.filePath(QStringLiteral("snap/%1.jpg").arg(roms.at(i))), "JPG",
                              colourOf(int(i) + 3)));
            STEP(writePicture(collection.filePath(QStringLiteral("marquees/%1.jpg").arg(roms.at(i))), "JPG",
                              colourOf(int(i) + 6)));
            STEP(writePicture(collection.filePath(QStringLiteral("icons/%1.png").arg(roms.at(i))), "PNG",
                              colourOf(int(i) + 9)));
        }
    }

    void click(QAbstractButton *button)
    {
        ACT(user::click(button));
        ++m_clicks;
    }

    // Browse, and the path given in the dialog it opens, as a person picks it there.
    void browse(QAbstractButton *button, const QString &path)
    {
        ModalAnswerer answerer;
        answerer.fileToChoose = QDir::toNativeSeparators(path);
        STEP(click(button));
        QVERIFY2(answerer.failures.isEmpty(), qPrintable(answerer.failures.join(u'\n')));
        ++m_clicks; // the dialog's Open
    }

    void next(SetupAssistant *assistant)
    {
        QAbstractButton *button = assistant->button(QWizard::NextButton);
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
        STEP(click(button));
    }

    // A picture box shows the picture the collector's pack has for the game.
    void showsPicture(QLabel *box, const QColor &colour)
    {
        QTRY_VERIFY2(!box->pixmap().isNull() &&
                         near(box->pixmap().toImage().pixelColor(box->pixmap().width() / 2,
                                                                 box->pixmap().height() / 2),
                              colour),
                     qPrintable(box->objectName() + QStringLiteral(" does not show the pack's picture")));
    }

private Q_SLOTS:
    void cleanup()
    {
        if (m_dir)
            demoCopy::endEmulators(emulatorFolder());
        m_window.reset();
        m_dir.reset();
    }

    void fromAnEmptyInstallToALaunch()
    {
        STEP(installFresh());
        ACT(user::startWindow(m_window, m_app));
        // set-up: what starting the program does once the window is shown
        m_window->offerSetupOnFirstRun();
        SetupAssistant *assistant = nullptr;
        QTRY_VERIFY((assistant = m_window->findChild<SetupAssistant *>()) && assistant->isVisible());
        ACT(user::showWindow(assistant)); // set-up: the window manager gives the new window the keys

        // Your emulator: its program; the type and the list option stay as offered.
        STEP(browse(control<QPushButton>(assistant, "SetupProgramBrowse"), emulator()));
        QCOMPARE(control<QLineEdit>(assistant, "SetupEmuType")->text(), QStringLiteral("Arcade"));
        STEP(next(assistant));

        // Which games: the list comes from demoemu -listxml; the genre file chooses the fighters.
        QLabel *status = assistant->currentPage()->findChild<QLabel *>(QStringLiteral("SetupStatus"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The emulator's list has 16 games."), 30000);
        STEP(browse(control<QPushButton>(assistant, "SetupGenreFileBrowse"), m_genreFile));
        QTRY_COMPARE(control<QLabel>(assistant, "SetupChosenCount")->text(),
                     QStringLiteral("9 of the 16 games of the list chosen."));
        QCOMPARE(control<QLineEdit>(assistant, "SetupCategory")->text(), QStringLiteral("Fighter"));
        // Nothing is written before Finish.
        QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(m_app)).records, QList<QString>{});
        STEP(next(assistant));

        // Your ROM folders: the demo's, searched on the worker.
        STEP(browse(control<QPushButton>(assistant, "SetupAddRomFolder"), DemoRoms));
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(assistant, "SetupRomsFound")->text(),
                                  QStringLiteral("8 of 9 games found"), 30000);
        STEP(next(assistant));

        // Your collector's files: everything is recognised by what it holds.
        STEP(browse(control<QPushButton>(assistant, "SetupCollectionBrowse"), m_collection));
        auto *found = control<QTreeWidget>(assistant, "SetupFound");
        QTRY_COMPARE_WITH_TIMEOUT(found->topLevelItemCount(), 6, 30000);
        QStringList seen;
        for (int i = 0; i < found->topLevelItemCount(); ++i)
            seen.append(found->topLevelItem(i)->text(0));
        QCOMPARE(seen, (QStringList{"command list dats/command.dat: 2 move pages",
                                    "history dats/history.dat: 1 entries", "icons icons: 3 pictures",
                                    "marquees marquees: 3 pictures", "snaps snap: 3 pictures",
                                    "titles titles: 3 pictures"}));
        STEP(next(assistant));

        // Finish writes it all and lands on the Games tab, the first available game up.
        QAbstractButton *finish = assistant->button(QWizard::FinishButton);
        STEP(click(finish));
        const QPointer<QWidget> finishPage = assistant->currentPage();
        const auto writing = [&] {
            if (!finishPage)
                return QString();
            return finishPage->findChild<QLabel *>(QStringLiteral("SetupStatus"))->text() + u'\n' +
                   finishPage->findChild<QPlainTextEdit *>(QStringLiteral("SetupSummary"))->toPlainText();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!m_window->findChild<SetupAssistant *>(), qPrintable(writing()), 60000);
        GamesPage &games = m_window->gamesPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::GamesTab);
        QCOMPARE(games.chosenCategory(), QStringLiteral("Available"));
        QCOMPARE(games.selectedTitle(), std::optional<QString>(QStringLiteral("Street Fury")));
        QCOMPARE(checkerErrors(m_app), QStringList{});

        STEP(click(games.launchButton()));
        QTRY_COMPARE_WITH_TIMEOUT(demoCopy::emulatorLog(emulatorFolder()),
                                  QStringList{demoCopy::launchedWith(emulatorFolder(), {"sfury"})}, 15000);
        qInfo("clicks from start to launch: %d (each Browse's Open counted)", m_clicks);
        QVERIFY2(m_clicks <= 15, qPrintable(QStringLiteral("%1 clicks").arg(m_clicks)));

        // What the collector's files brought: plot, pictures and moves.
        QTRY_VERIFY(
            games.plotBox()->toPlainText().contains(QLatin1String("Street Fury (c) 1991 Demo Works.")));
        STEP(showsPicture(games.titleScreen(), colourOf(0)));
        STEP(showsPicture(games.inGameScreen(), colourOf(3)));
        QVERIFY(QFile::exists(QDir(m_app).filePath(QStringLiteral("screens/marquees/sfury.jpg"))));
        QVERIFY(QFile::exists(QDir(m_app).filePath(QStringLiteral("screens/icons/sfury.png"))));
        QCOMPARE(listEntries(games.fighterList()), QStringList{"Axel Brandt"});
        ACT(user::doubleClickEntry(games.fighterList(), QStringLiteral("Axel Brandt")));
        CharactersPage &characters = m_window->charactersPage();
        QCOMPARE(m_window->currentTab(), FrontendHub::CharactersTab);
        ACT(user::clickEntry(characters.gameList(), QStringLiteral("Street Fury")));
        QTRY_COMPARE(listEntries(characters.moveList()), (QStringList{"Rising Gale", "Storm Step"}));
    }

    // A program that prints no listing says so; the listing file chosen instead gives the games.
    void aListingFileWhereTheProgramGivesNone()
    {
        STEP(installFresh());
        const QString listing = m_dir->filePath(QStringLiteral("listing.dat"));
        STEP(writeFile(listing, "<?xml version=\"1.0\"?>\n<datafile>\n"
                                "<game name=\"sfury\"><description>Street Fury</description></game>\n"
                                "<game name=\"sfuryt\" cloneof=\"sfury\"><description>Street Fury Turbo"
                                "</description></game>\n</datafile>\n"));
        ACT(user::startWindow(m_window, m_app));
        m_window->offerSetupOnFirstRun(); // set-up: what starting the program does
        SetupAssistant *assistant = nullptr;
        QTRY_VERIFY((assistant = m_window->findChild<SetupAssistant *>()) && assistant->isVisible());
        ACT(user::showWindow(assistant)); // set-up: the window manager gives the new window the keys
        const QString failing = QStandardPaths::findExecutable(QStringLiteral("false"));
        QVERIFY(!failing.isEmpty());
        STEP(browse(control<QPushButton>(assistant, "SetupProgramBrowse"), failing));
        STEP(next(assistant));
        QLabel *status = assistant->currentPage()->findChild<QLabel *>(QStringLiteral("SetupStatus"));
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QLatin1String("ended with an error")), 30000);
        QVERIFY(!assistant->button(QWizard::NextButton)->isEnabled());

        ACT(user::click(assistant->button(QWizard::BackButton)));
        ACT(user::click(control<QRadioButton>(assistant, "SetupListingFromFile")));
        STEP(browse(control<QPushButton>(assistant, "SetupListingFileBrowse"), listing));
        STEP(next(assistant));
        status = assistant->currentPage()->findChild<QLabel *>(QStringLiteral("SetupStatus"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The emulator's list has 2 games."), 30000);
        ACT(user::click(control<QRadioButton>(assistant, "SetupEverything")));
        QTRY_COMPARE(control<QLabel>(assistant, "SetupChosenCount")->text(),
                     QStringLiteral("2 of the 2 games of the list chosen."));
        // Named after the type, as a category of every game.
        QCOMPARE(control<QLineEdit>(assistant, "SetupCategory")->text(), QStringLiteral("Arcade"));
    }

    // Opened from Preferences, the assistant answers: Preferences has closed. A category named with
    // double quotes is stored with single ones, said on the page before anything is written, and
    // Finish lands on it by that name; the checker finds no error.
    void aQuotedCategoryFromPreferences()
    {
        STEP(installFresh());
        ACT(user::startWindow(m_window, m_app));
        ACT(user::press(m_window.get(), Qt::Key_Comma, Qt::ControlModifier));
        QPointer<PreferencesDialog> preferences;
        QTRY_VERIFY((preferences = m_window->findChild<PreferencesDialog *>()) && preferences->isVisible());
        ACT(user::click(control<QPushButton>(preferences, "OpenSetup")));
        QTRY_VERIFY(!preferences || !preferences->isVisible());
        SetupAssistant *assistant = nullptr;
        QTRY_VERIFY((assistant = m_window->findChild<SetupAssistant *>()) && assistant->isVisible());
        QVERIFY(!user::blockedByModal(assistant));
        ACT(user::showWindow(assistant)); // set-up: the window manager gives the new window the keys

        STEP(browse(control<QPushButton>(assistant, "SetupProgramBrowse"), emulator()));
        STEP(next(assistant));
        QLabel *status = assistant->currentPage()->findChild<QLabel *>(QStringLiteral("SetupStatus"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The emulator's list has 16 games."), 30000);
        ACT(user::click(control<QRadioButton>(assistant, "SetupEverything")));
        auto *category = control<QLineEdit>(assistant, "SetupCategory");
        ACT(user::showWindow(assistant)); // set-up: the keys come back to it once Browse's dialog has gone
        ACT(user::focusOn(category));
        ACT(user::press(assistant, Qt::Key_A, Qt::ControlModifier));
        ACT(user::typeKeys(assistant, QStringLiteral("K\u00e4mpfer, \"Odd\"")));
        const QString stored = QStringLiteral("K\u00e4mpfer, 'Odd'");
        auto *count = control<QLabel>(assistant, "SetupChosenCount");
        QTRY_VERIFY2(count->text().contains(QStringLiteral("is stored as %1").arg(stored)),
                     qPrintable(count->text()));
        QCOMPARE(catalogue::readCategoryList(catalogue::AppFolder(m_app)).records, QList<QString>{});
        STEP(next(assistant)); // past the games
        STEP(next(assistant)); // the ROM folders: none
        STEP(next(assistant)); // the collector's files: none
        STEP(click(assistant->button(QWizard::FinishButton)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<SetupAssistant *>(), 60000);

        const catalogue::AppFolder app(m_app);
        QCOMPARE(catalogue::readCategoryList(app).records, QList<QString>{stored});
        QVERIFY(app.exists(catalogue::categoryPath(stored)));
        QVERIFY(app.exists(catalogue::rosterPath(stored)));
        QCOMPARE(m_window->gamesPage().chosenCategory(), stored);
        QCOMPARE(checkerErrors(m_app), QStringList{});
    }

    void cancelWritesNothing()
    {
        STEP(installFresh());
        ACT(user::startWindow(m_window, m_app));
        const QMap<QString, QByteArray> before = [this] {
            QMap<QString, QByteArray> files;
            QDirIterator it(m_app, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            }
            return files;
        }();
        // The Games tab's offer opens the assistant too.
        ACT(user::click(control<QPushButton>(m_window.get(), "Command14"))); // "Games"
        ACT(user::click(control<QPushButton>(&m_window->gamesPage(), "ImportHint")));
        SetupAssistant *assistant = nullptr;
        QTRY_VERIFY((assistant = m_window->findChild<SetupAssistant *>()) && assistant->isVisible());
        ACT(user::showWindow(assistant)); // set-up: the window manager gives the new window the keys
        STEP(browse(control<QPushButton>(assistant, "SetupProgramBrowse"), emulator()));
        STEP(next(assistant));
        QLabel *status = assistant->currentPage()->findChild<QLabel *>(QStringLiteral("SetupStatus"));
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The emulator's list has 16 games."), 30000);
        ACT(user::click(control<QRadioButton>(assistant, "SetupEverything")));
        QTRY_COMPARE(control<QLabel>(assistant, "SetupChosenCount")->text(),
                     QStringLiteral("16 of the 16 games of the list chosen."));
        // Back and forth keeps what was chosen.
        ACT(user::click(assistant->button(QWizard::BackButton)));
        QCOMPARE(assistant->currentId(), int(SetupAssistant::EmulatorPageId));
        STEP(next(assistant));
        QTRY_VERIFY(assistant->button(QWizard::NextButton)->isEnabled());
        QCOMPARE(control<QLabel>(assistant, "SetupChosenCount")->text(),
                 QStringLiteral("16 of the 16 games of the list chosen."));
        ACT(user::click(assistant->button(QWizard::CancelButton)));
        QTRY_VERIFY(!m_window->findChild<SetupAssistant *>());

        QMap<QString, QByteArray> after;
        QDirIterator it(m_app, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            after.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        QCOMPARE(after.keys(), before.keys());
        QCOMPARE(after, before);
    }
};

QTEST_MAIN(SetupWalkthrough)
#include "tst_setup_walkthrough.moc"
