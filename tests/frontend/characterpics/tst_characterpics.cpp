#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "GifView.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharacterMoves.h"
#include "characters/CharacterPictures.h"
#include "characters/CharactersPage.h"
#include "characters/KeyWindow.h"
#include "games/GamesPage.h"
#include "stages/StagesPage.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A GIF of a few one-coloured frames, written without compression: a clear code before every two
// pixels keeps each LZW code three bits wide, so no encoder is needed.
QByteArray gif(QSize size, int frames = 2)
{
    QByteArray out("GIF89a");
    const auto word = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char((value >> 8) & 0xff));
    };
    word(size.width());
    word(size.height());
    out.append(char(0x81)).append('\0').append('\0'); // four-colour global table
    const unsigned char palette[] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    out.append(reinterpret_cast<const char *>(palette), sizeof palette);
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int frame = 0; frame < frames; ++frame) {
        out.append("\x21\xf9\x04\x00", 4);
        word(10);
        out.append('\0').append('\0');
        out.append(char(0x2c));
        word(0);
        word(0);
        word(size.width());
        word(size.height());
        out.append('\0').append(char(2));
        QByteArray data;
        quint32 bitsHeld = 0;
        int bitCount = 0;
        const auto code = [&](int value) {
            bitsHeld |= quint32(value) << bitCount;
            for (bitCount += 3; bitCount >= 8; bitCount -= 8) {
                data.append(char(bitsHeld & 0xff));
                bitsHeld >>= 8;
            }
        };
        for (int i = 0; i < size.width() * size.height(); ++i) {
            if (i % 2 == 0)
                code(4);
            code(1 + frame % 3);
        }
        code(5);
        if (bitCount > 0)
            data.append(char(bitsHeld & 0xff));
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const qsizetype n = qMin<qsizetype>(255, data.size() - at);
            out.append(char(n)).append(data.mid(at, n));
        }
        out.append('\0');
    }
    out.append(char(0x3b));
    return out;
}

void writeBytes(const CatalogueFixture &app, const QString &relative, const QByteArray &bytes)
{
    const QString path = app.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A picture of this size, as a real JPEG or GIF according to the name.
void writePicture(const CatalogueFixture &app, const QString &relative, QSize size)
{
    if (relative.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        writeBytes(app, relative, gif(size));
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QDir().mkpath(QFileInfo(app.path(relative)).absolutePath());
    QVERIFY(image.save(app.path(relative), "JPG"));
}

const QString Category = QStringLiteral("Arcadia");
const QString Name = QStringLiteral("Vela");
const QString Stem = QStringLiteral("vela");
// A character who offers every picture option and "Anim", so that any option can be chosen
// before Vela is shown.
const QString ModelName = QStringLiteral("Model");
const QString CharactersButton = QStringLiteral("Command13");
const QString StagesButton = QStringLiteral("Command9");
const QSize PlaceholderSize(10, 20);

QString animationName(int number)
{
    return number == 0 ? Stem : Stem + QString::number(number);
}

// Every numbered animation has a size of its own, so the one shown can be told from the others.
QSize animationSize(int number)
{
    return {20 + number, 10 + 2 * number};
}

QStringList move(const QString &name, const QString &command, const QStringList &slots = {})
{
    QStringList fields{name, command};
    for (int i = 0; i < 20; ++i)
        fields.append(i < slots.size() ? slots.at(i) : QString());
    return fields;
}

// The main window with its launches recorded instead of started: the rom name, and the emulator
// type and choice that the launch reads at that moment.
class CharactersHub : public MainWindow
{
public:
    using MainWindow::MainWindow;

    void launchGame(const QString &romName) override
    {
        launches.append(romName + QLatin1Char('/') + gamesPage().emuTypeLabel()->text() + QLatin1Char('/') +
                        gamesPage().emulatorChoice()->currentText());
    }

    QStringList launches;
};

} // namespace

class TestCharacterPics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CatalogueFixture> m_app;
    std::unique_ptr<CharactersHub> m_window;

    CharactersHub &window()
    {
        if (!m_window)
            m_window = std::make_unique<CharactersHub>(m_app->root());
        return *m_window;
    }
    CharactersPage &page() { return window().charactersPage(); }

    // Opens the Characters tab, lists the category and clicks Vela; with an option, Model is shown
    // first and the option clicked, so that Vela is shown with that option chosen.
    user::Outcome showCharacter(int option = 0)
    {
        CharactersHub &w = window();
        user::Outcome done;
        if (!w.isVisible() && !(done = user::showWindow(&w)))
            return done;
        if (!(done = user::click(w.findChild<QPushButton *>(CharactersButton))))
            return done;
        if (!(done = user::pick(page().categoryChoice(), Category)))
            return done;
        if (option != 0) {
            if (!(done = user::clickEntry(page().characterList(), ModelName)))
                return done;
            if (!(done = user::click(page().option(option))))
                return done;
        }
        return user::clickEntry(page().characterList(), Name);
    }

    void writeAnimations(const QList<int> &numbers)
    {
        for (int number : numbers)
            writeBytes(*m_app, QStringLiteral("anims/") + animationName(number) + QStringLiteral(".gif"),
                       gif(animationSize(number)));
    }

    // The picture box shows a still of this size, on the baseline and centre line.
    void verifyPicture(QSize size)
    {
        QLabel *picture = page().pictureBox();
        QVERIFY(!picture->isHidden());
        QVERIFY(page().animationView()->isHidden());
        QCOMPARE(picture->pixmap().size(), size);
        QCOMPARE(picture->geometry(), QRect(CharacterPictures::placement(size), size));
    }

    void verifyAnimation(const QString &fileName, QSize size)
    {
        GifView *view = page().animationView();
        QVERIFY(!view->isHidden());
        QVERIFY(page().pictureBox()->isHidden());
        QCOMPARE(QFileInfo(view->file()).fileName(), fileName);
        QVERIFY(view->isPlaying());
        QCOMPARE(view->geometry(), QRect(CharacterPictures::placement(size), size));
    }

    void verifyNumbers(const QString &text)
    {
        QCOMPARE(page().previousNumberLabel()->text(), text);
        QCOMPARE(page().nextNumberLabel()->text(), text);
    }

    void verifyArrows(bool shown)
    {
        QCOMPARE(!page().nextButton()->isHidden(), shown);
        QCOMPARE(!page().previousButton()->isHidden(), shown);
    }

    void writeCategories(const QString &text) { m_app->write(QStringLiteral("data/cats.txt"), text); }

    void writeMoves(const QList<QStringList> &moves)
    {
        m_app->writeRecords(QStringLiteral("data/moves/") + Stem + QStringLiteral(".txt"), moves);
    }

private Q_SLOTS:
    // Two categories that both hold "Street Fury"; Vela appears in it and in the games of "fury2",
    // which a test adds when it needs them.
    void init()
    {
        m_app = std::make_unique<CatalogueFixture>();
        m_app->writeMinimal();
        writePicture(*m_app, QStringLiteral("screens/na.jpg"), PlaceholderSize);
        writeCategories(QStringLiteral("\"Arcadia\"\n\"Boards\"\n"));
        m_app->writeRecords(QStringLiteral("data/Arcadia.txt"),
                            {CatalogueFixture::game("Street Fury", "sfury", "sfury", "Arcade"),
                             CatalogueFixture::game("Street Fury Turbo", "sfuryt", "sfury", "Arcade")});
        m_app->writeRecords(QStringLiteral("data/Boards.txt"),
                            {CatalogueFixture::game("Street Fury", "sfuryb", "sfp", "Board")});
        m_app->writeRecords(QStringLiteral("data/characters/Arcadia.txt"),
                            {CatalogueFixture::character(ModelName, "model"),
                             CatalogueFixture::character(Name, Stem, {"sfury", "sfp", "fury2"})});
        for (const char *file : {"pics/model.jpg", "pics/modelcomic.gif", "pics/modelhead.jpg",
                                 "pics/model1.jpg", "pics/model2.jpg", "pics/model3.jpg", "pics/model4.jpg",
                                 "pics/model5.jpg", "pics/model6.jpg", "pics/model7.jpg", "pics/model8.jpg"})
            m_app->touch(QLatin1String(file));
        writeBytes(*m_app, QStringLiteral("anims/model.gif"), gif({5, 5}));
    }

    void cleanup()
    {
        m_window.reset();
        m_app.reset();
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QPoint>("topLeft");
        // 3000 by 1500 twips: bottom at 3975, centre at 6127.
        QTest::newRow("even width") << QSize(200, 100) << QPoint(308, 165);
        // 615 twips wide: half is 307, the remainder dropped.
        QTest::newRow("odd width") << QSize(41, 10) << QPoint(388, 255);
        QTest::newRow("larger than the page") << QSize(1000, 400) << QPoint(-92, -135);
    }

    void placement()
    {
        QFETCH(QSize, natural);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CharacterPictures::placement(natural), topLeft);
    }

    void pictureOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QSize>("shown");

        const QStringList outfits{"pics/vela4.jpg", "pics/vela5.gif", "pics/vela8.jpg"};
        QTest::newRow("still from its jpg") << 3 << QStringList{"pics/vela.jpg"} << QSize(40, 30);
        QTest::newRow("the gif wins over the jpg")
            << 3 << QStringList{"pics/vela.jpg", "pics/vela.gif"} << QSize(41, 31);
        QTest::newRow("comic art without files") << 2 << QStringList{"pics/vela.jpg"} << PlaceholderSize;
        QTest::newRow("comic art") << 2 << QStringList{"pics/velacomic.gif"} << QSize(43, 33);
        QTest::newRow("Option7 is outfit 4") << 7 << outfits << QSize(44, 34);
        QTest::newRow("Option9 is outfit 5") << 9 << outfits << QSize(45, 35);
        QTest::newRow("Option12 is outfit 8") << 12 << outfits << QSize(48, 38);
        QTest::newRow("Option4 is outfit 1, absent") << 4 << outfits << PlaceholderSize;
        QTest::newRow("head shot, names in any case")
            << 8 << QStringList{"PICS/VelaHead.JPG"} << QSize(49, 39);
    }

    // Every picture file has a size of its own, so the one shown can be told from the others.
    void pictureOptions()
    {
        QFETCH(int, option);
        QFETCH(QStringList, files);
        QFETCH(QSize, shown);
        const QHash<QString, QSize> sizes{
            {"pics/vela.jpg", {40, 30}},     {"pics/vela.gif", {41, 31}},  {"pics/velacomic.gif", {43, 33}},
            {"pics/vela4.jpg", {44, 34}},    {"pics/vela5.gif", {45, 35}}, {"pics/vela8.jpg", {48, 38}},
            {"PICS/VelaHead.JPG", {49, 39}},
        };
        // One folder of pictures, spelled as the case has it: Model's pictures move into it.
        const QString folder = QFileInfo(files.constFirst()).path();
        if (folder != QLatin1String("pics"))
            QVERIFY(QDir(m_app->root()).rename(QStringLiteral("pics"), folder));
        for (const QString &file : files)
            writePicture(*m_app, file, sizes.value(file));
        writeAnimations({0, 5});

        // The character display runs the selected option, offered or not.
        ACT(showCharacter(option));
        const bool offered = shown != PlaceholderSize;
        QVERIFY(page().option(option)->isChecked());
        QCOMPARE(page().option(option)->isEnabled(), offered);
        verifyPicture(shown);

        // A click replaces an animation, with its arrows and numbers, and keeps the animation's place.
        ACT(user::click(page().option(1)));
        verifyAnimation(QStringLiteral("vela.gif"), animationSize(0));
        ACT(user::click(page().nextButton()));
        verifyNumbers(QStringLiteral("5"));
        verifyArrows(true);

        if (!offered) {
            // What the character does not offer cannot be clicked.
            QVERIFY(!user::click(page().option(option)));
            return;
        }
        ACT(user::click(page().option(option)));
        verifyPicture(shown);
        verifyArrows(false);
        verifyNumbers(QString());

        // "Anim" again: the animation last stepped to, without its number.
        ACT(user::click(page().option(1)));
        verifyAnimation(QStringLiteral("vela5.gif"), animationSize(5));
        verifyArrows(true);
        verifyNumbers(QString());
    }

    void animationDisplay_data()
    {
        QTest::addColumn<QList<int>>("animations");
        QTest::addColumn<int>("shown"); // -1: the placeholder
        QTest::addColumn<bool>("arrows");
        QTest::addColumn<QString>("numbers");

        QTest::newRow("animation 0 alone") << QList<int>{0} << 0 << false << QString();
        QTest::newRow("0 and 3") << QList<int>{0, 3} << 0 << true << QString();
        QTest::newRow("without 0 moves on to the next")
            << QList<int>{2, 5} << 2 << true << QStringLiteral("2");
        QTest::newRow("arrows only for 1 to 9") << QList<int>{0, 15} << 0 << false << QString();
        QTest::newRow("only 10 to 20: placeholder") << QList<int>{10, 20} << -1 << false << QString();
        QTest::newRow("no animation at all") << QList<int>{} << -1 << false << QString();
    }

    void animationDisplay()
    {
        QFETCH(QList<int>, animations);
        QFETCH(int, shown);
        QFETCH(bool, arrows);
        QFETCH(QString, numbers);
        writeAnimations(animations);

        ACT(showCharacter(1));

        // Only animations 0 to 9 offer "Anim"; chosen before, it runs all the same.
        const bool offered =
            std::any_of(animations.cbegin(), animations.cend(), [](int n) { return n <= 9; });
        QCOMPARE(page().option(1)->isEnabled(), offered);
        QVERIFY(page().option(1)->isChecked());
        if (shown < 0) {
            verifyPicture(PlaceholderSize);
            QVERIFY(page().animationView()->file().isEmpty());
        } else {
            verifyAnimation(animationName(shown) + QStringLiteral(".gif"), animationSize(shown));
        }
        verifyArrows(arrows);
        verifyNumbers(numbers);
    }

    void stepping_data()
    {
        QTest::addColumn<QList<int>>("animations");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QList<int>>("reached");

        QTest::newRow("forward passes over gaps") << QList<int>{0, 3, 7} << 0 << ">>>" << QList<int>{3, 7, 0};
        QTest::newRow("back from 0 to the last") << QList<int>{0, 3, 7} << 0 << "<" << QList<int>{7};
        QTest::newRow("forward from 20 to the stem's own")
            << QList<int>{0, 3, 20} << 0 << "<>" << QList<int>{20, 0};
        QTest::newRow("back from 0 to 20") << QList<int>{0, 3, 20} << 0 << "<<" << QList<int>{20, 3};
        QTest::newRow("to and fro without 0") << QList<int>{1, 2, 9} << 1 << "><<<" << QList<int>{2, 1, 9, 2};
    }

    void stepping()
    {
        QFETCH(QList<int>, animations);
        QFETCH(int, start);
        QFETCH(QString, presses);
        QFETCH(QList<int>, reached);
        writeAnimations(animations);
        ACT(showCharacter());
        ACT(user::click(page().option(1)));
        verifyAnimation(animationName(start) + QStringLiteral(".gif"), animationSize(start));

        for (qsizetype i = 0; i < presses.size(); ++i) {
            QPushButton *arrow = presses.at(i) == u'>' ? page().nextButton() : page().previousButton();
            ACT(user::click(arrow));
            const int number = reached.at(i);
            verifyNumbers(QString::number(number));
            verifyArrows(true);
            verifyAnimation(animationName(number) + QStringLiteral(".gif"), animationSize(number));
        }

        // Showing the character again starts from its own animation again.
        ACT(user::clickEntry(page().characterList(), Name));
        verifyAnimation(animationName(start) + QStringLiteral(".gif"), animationSize(start));
    }

    void stepWithEveryFileGoneEndsAfterOneTurn()
    {
        writeAnimations({0, 3});
        writePicture(*m_app, QStringLiteral("pics/vela.jpg"), {40, 30}); // "Still", to leave "Anim"
        ACT(showCharacter(1));
        verifyArrows(true);
        QVERIFY(QDir(m_app->path(QStringLiteral("anims"))).removeRecursively());

        // Each step looks once round the numbers, finds nothing and changes nothing.
        ACT(user::click(page().nextButton()));
        verifyNumbers(QString());
        ACT(user::click(page().previousButton()));
        verifyNumbers(QString());
        // With the files back, "Anim" shows the character's own animation, and the next step is 3.
        writeAnimations({0, 3});
        ACT(user::click(page().option(3)));
        ACT(user::click(page().option(1)));
        verifyAnimation(animationName(0) + QStringLiteral(".gif"), animationSize(0));
        ACT(user::click(page().nextButton()));
        verifyAnimation(animationName(3) + QStringLiteral(".gif"), animationSize(3));
        verifyNumbers(QStringLiteral("3"));
    }

    void pickingAMoveOffersShowMe()
    {
        writeMoves({move("Flare", "qcf+p", {"all"}), move("Whirl", "qcb+k", {"all"}),
                    move("Bad\\Name", "x", {"all"})});
        writeBytes(*m_app, QStringLiteral("anims/Flarevela.gif"), gif({33, 22}));
        m_app->writeSound(QStringLiteral("soundfx/Flarevela.mp3"));
        // A move name that would reach into another folder names no file.
        writeBytes(*m_app, QStringLiteral("anims/Bad/Namevela.gif"), gif({33, 22}));
        m_app->writeSound(QStringLiteral("soundfx/Bad/Namevela.mp3"));
        writeAnimations({0, 4});
        writePicture(*m_app, QStringLiteral("pics/vela.jpg"), {40, 30});
        ACT(showCharacter(1));
        ACT(user::click(page().nextButton()));
        QListWidget *moves = page().moveList();
        QCOMPARE(listEntries(moves), (QStringList{"Bad\\Name", "Flare", "Whirl"}));
        QVERIFY(page().showMeButton()->isHidden());

        ACT(user::clickEntry(moves, QStringLiteral("Flare")));
        QCOMPARE(page().commandLabel()->text(), QStringLiteral("qcf+p"));
        QVERIFY(window().audio().lastFile().endsWith(QLatin1String("soundfx/Flarevela.mp3")));
        QVERIFY(!page().showMeButton()->isHidden());

        ACT(user::click(page().showMeButton()));
        verifyAnimation(QStringLiteral("Flarevela.gif"), QSize(33, 22));
        // The option, the arrows and the numbers stay as they were.
        QVERIFY(page().option(1)->isChecked());
        verifyArrows(true);
        verifyNumbers(QStringLiteral("4"));

        for (const QString &other : {QStringLiteral("Whirl"), QStringLiteral("Bad\\Name")}) {
            ACT(user::clickEntry(moves, other));
            QCOMPARE(page().commandLabel()->text(),
                     other == QLatin1String("Whirl") ? QStringLiteral("qcb+k") : QStringLiteral("x"));
            QVERIFY(page().showMeButton()->isHidden());
            QVERIFY(window().audio().lastFile().endsWith(QLatin1String("soundfx/Flarevela.mp3")));
        }

        // The move's animation did not take the character's place: "Still" and then "Anim" bring
        // back the animation stepped to.
        ACT(user::click(page().option(3)));
        ACT(user::click(page().option(1)));
        verifyAnimation(QStringLiteral("vela4.gif"), animationSize(4));
    }

    void moveCommand_data()
    {
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QString>("game");   // picked in the games list first
        QTest::addColumn<bool>("again");     // the character clicked again after that
        QTest::addColumn<bool>("showAll");   // "Show All" clicked after that
        QTest::addColumn<QString>("change"); // what happens to the move file before the click
        QTest::addColumn<QList<QStringList>>("changedTo");
        QTest::addColumn<QString>("command");

        // "Fury Two CE" is the clone fury2ce of fury2; "Fury Nameless" has no rom name of its own.
        const QList<QStringList> allThenOther{move("Jab", "a", {"all"}), move("Jab", "b", {"", "", "other"})};
        QTest::newRow("no game picked: the last record")
            << allThenOther << "" << false << false << "" << QList<QStringList>{} << "b";
        QTest::newRow("another game's record is passed over")
            << allThenOther << "Fury Two CE" << false << false << "" << QList<QStringList>{} << "a";
        QTest::newRow("show all takes every record")
            << allThenOther << "Fury Two" << false << true << "" << QList<QStringList>{} << "b";
        // Showing the character again forgets the rom name but keeps the parent of the game picked.
        QTest::newRow("the picked game's later record wins")
            << QList<QStringList>{move("Jab", "a", {"all"}), move("Jab", "b", {"", "", "", "fury2"}),
                                  move("Kick", "c", {"all"})}
            << "Fury Two CE" << true << false << "" << QList<QStringList>{} << "b";
        QTest::newRow("the picked game's rom name counts")
            << QList<QStringList>{move("Jab", "a", {"fury2"}), move("Jab", "b", {"", "fury2ce"})}
            << "Fury Two CE" << false << false << "" << QList<QStringList>{} << "b";
        QTest::newRow("an empty rom name matches no empty slot")
            << QList<QStringList>{move("Jab", "a", {"fury2"}), move("Jab", "b", {"other"})} << "Fury Nameless"
            << false << false << "" << QList<QStringList>{} << "a";
        // The list was filled before the file changed.
        QTest::newRow("All in capitals is no marker: nothing found")
            << QList<QStringList>{move("Jab", "a", {"all"})} << "Fury Nameless" << false << false << "rewrite"
            << QList<QStringList>{move("Jab", "a", {"All"})} << "";
        QTest::newRow("move file gone") << QList<QStringList>{move("Jab", "a", {"all"})} << "" << false
                                        << false << "remove" << QList<QStringList>{} << "";
    }

    void moveCommand()
    {
        QFETCH(QList<QStringList>, records);
        QFETCH(QString, game);
        QFETCH(bool, again);
        QFETCH(bool, showAll);
        QFETCH(QString, change);
        QFETCH(QList<QStringList>, changedTo);
        QFETCH(QString, command);
        writeCategories(QStringLiteral("\"Arcadia\"\n\"Boards\"\n\"Classics\"\n"));
        m_app->writeRecords(QStringLiteral("data/Classics.txt"),
                            {CatalogueFixture::game("Fury Two", "fury2", "fury2", "Arcade"),
                             CatalogueFixture::game("Fury Two CE", "fury2ce", "fury2", "Arcade"),
                             CatalogueFixture::game("Fury Nameless", "", "fury2", "Arcade")});
        // Poke's command stands in the label when Jab is clicked.
        writeMoves(records + QList<QStringList>{move("Poke", "old", {"all"})});

        ACT(showCharacter());
        if (!game.isEmpty())
            ACT(user::clickEntry(page().gameList(), game));
        if (again)
            ACT(user::clickEntry(page().characterList(), Name));
        if (showAll)
            ACT(user::click(page().showAllBox()));
        QCOMPARE(page().showAllBox()->isChecked(), showAll);
        ACT(user::clickEntry(page().moveList(), QStringLiteral("Poke")));
        QCOMPARE(page().commandLabel()->text(), QStringLiteral("old"));
        if (change == QLatin1String("rewrite"))
            writeMoves(changedTo);
        else if (change == QLatin1String("remove"))
            QVERIFY(QFile::remove(m_app->path(QStringLiteral("data/moves/vela.txt"))));

        ACT(user::clickEntry(page().moveList(), QStringLiteral("Jab")));
        QCOMPARE(page().commandLabel()->text(), command);
        QVERIFY(page().showMeButton()->isHidden());
    }

    void gamePick_data()
    {
        QTest::addColumn<QString>("categories");
        QTest::addColumn<bool>("hasMoves");
        QTest::addColumn<QString>("before"); // a game picked first
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels"); // rom name and emulator type of the game chosen
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("biography");

        const QString both = QStringLiteral("\"Arcadia\"\n\"Boards\"\n");
        QTest::newRow("a title in two files: the last decides")
            << both << true << ""
            << "Street Fury" << QStringList{"sfuryb", "Board"} << QStringList{"Dragon", "Fireball"}
            << "Biography";
        QTest::newRow("a clone: its parent and its own rom")
            << both << true << "Street Fury"
            << "Street Fury Turbo" << QStringList{"sfuryt", "Arcade"}
            << QStringList{"Fireball", "Parent", "Spin"} << "The turbo story";
        QTest::newRow("no move file: no moves, no game biography")
            << both << false << ""
            << "Street Fury Turbo" << QStringList{"sfuryt", "Arcade"} << QStringList{} << "Biography";
        QTest::newRow("a category file missing after the match ends the pick")
            << QStringLiteral("\"Arcadia\"\n\"Gone\"\n\"Boards\"\n") << true << ""
            << "Street Fury" << QStringList{"sfury", "Arcade"} << QStringList{} << "Biography";
    }

    void gamePick()
    {
        QFETCH(QString, categories);
        QFETCH(bool, hasMoves);
        QFETCH(QString, before);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, moves);
        QFETCH(QString, biography);
        writeCategories(categories);
        if (hasMoves) {
            writeMoves({move("Fireball", "qcf+p", {"all"}), move("Dragon", "f,d,df+p", {"", "", "sfp"}),
                        move("Spin", "qcb+k", {"", "sfuryt"}), move("Other", "x", {"other"}),
                        move("Nothing", "y"),
                        move("Parent", "z", {"", "", "", "", "", "", "", "", "", "",
                                             "", "", "", "", "", "", "", "", "", "sfury"})});
        }
        m_app->write(QStringLiteral("data/biogs/velasfury.txt"), QStringLiteral("{\\rtf1 The turbo story}"));

        ACT(showCharacter());
        if (!before.isEmpty())
            ACT(user::clickEntry(page().gameList(), before));
        else
            QVERIFY(window().gamesPage().emulatorChoice()->currentText() != QLatin1String("Default"));
        // "Show All" lists every move; a game picked next switches it off.
        ACT(user::click(page().showAllBox()));
        QVERIFY(page().showAllBox()->isChecked());
        QCOMPARE(page().moveList()->count(), hasMoves ? 6 : 0);
        if (hasMoves) {
            ACT(user::clickEntry(page().moveList(), QStringLiteral("Nothing")));
            QCOMPARE(page().commandLabel()->text(), QStringLiteral("y"));
        }
        QCOMPARE(page().biographyBox()->toPlainText().trimmed(), QStringLiteral("Biography"));
        const QString typeBefore = window().gamesPage().emuTypeLabel()->text();
        QVERIFY(typeBefore != labels.at(1));
        QSignalSpy showAllChanges(page().showAllBox(), &QCheckBox::toggled);

        ACT(user::clickEntry(page().gameList(), title));

        // The parent rom of the game picked shows in the moves and the game's biography.
        QCOMPARE((QStringList{window().shownGame().romName, window().gamesPage().emuTypeLabel()->text()}),
                 labels);
        QCOMPARE(window().gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
        QCOMPARE(listEntries(page().moveList()), moves);
        QCOMPARE(page().biographyBox()->toPlainText().trimmed(), biography);
        QVERIFY(page().commandLabel()->text().isEmpty());
        // "Show All" goes off without showing the character again.
        QVERIFY(!page().showAllBox()->isChecked());
        QCOMPARE(showAllChanges.count(), 0);
    }

    // The double-click's first click picks the game again, so the launch starts the game clicked
    // with its own type and the default emulator, even when another tab picked a game since.
    void doubleClickLaunchesThePickedGame()
    {
        ACT(showCharacter());
        ACT(user::clickEntry(page().gameList(), QStringLiteral("Street Fury Turbo")));
        QCOMPARE(window().shownGame().romName, QStringLiteral("sfuryt"));
        // The Stages tab picks another game.
        CharactersHub &w = window();
        ACT(user::click(w.findChild<QPushButton *>(StagesButton)));
        ACT(user::pick(w.stagesPage().categoryChoice(), QStringLiteral("Boards")));
        ACT(user::clickEntry(w.stagesPage().gameList(), QStringLiteral("Street Fury")));
        QCOMPARE(w.shownGame().romName, QStringLiteral("sfuryb"));
        QCOMPARE(w.gamesPage().emuTypeLabel()->text(), QStringLiteral("Board"));
        ACT(user::click(w.findChild<QPushButton *>(CharactersButton)));
        QVERIFY(w.gamesPage().emulatorChoice()->currentText() != QLatin1String("Default"));
        QVERIFY(w.launches.isEmpty());

        ACT(user::doubleClickEntry(page().gameList(), QStringLiteral("Street Fury Turbo")));

        QCOMPARE(w.launches, QStringList{"sfuryt/Arcade/Default"});
        QCOMPARE(w.gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
    }

    // A double-click on another game than the one picked launches the game double-clicked; Return
    // launches the game picked.
    void doubleClickLaunchesThatGame()
    {
        ACT(showCharacter());
        ACT(user::clickEntry(page().gameList(), QStringLiteral("Street Fury Turbo")));

        ACT(user::doubleClickEntry(page().gameList(), QStringLiteral("Street Fury")));

        // Of the two records of the title, the last one's rom.
        QCOMPARE(window().launches, QStringList{"sfuryb/Board/Default"});
        QCOMPARE(window().shownGame().romName, QStringLiteral("sfuryb"));

        ACT(user::clickEntry(page().gameList(), QStringLiteral("Street Fury Turbo")));
        QCOMPARE(window().launches.size(), 1);
        ACT(user::press(&window(), Qt::Key_Return));
        QCOMPARE(window().launches, (QStringList{"sfuryb/Board/Default", "sfuryt/Arcade/Default"}));
    }

    // Runs last: the main window's "Exit" ends the program's event loop.
    void legendWindow()
    {
        ACT(showCharacter());
        CharactersHub &w = window();
        QVERIFY(!page().moves().keyIfCreated());

        // The button beside the moves list opens the legend.
        ACT(user::click(page().keyButton()));
        QVERIFY(page().moves().keyIfCreated());
        KeyWindow &key = *page().moves().keyIfCreated();
        QVERIFY(key.isVisible());
        QCOMPARE(key.windowTitle(), QStringLiteral("Key"));
        QCOMPARE(key.punchesLabel()->text(),
                 QStringLiteral("jp: Jab Punch     sp: Strong Punch    fp: Fierce Punch"));
        QCOMPARE(key.kicksLabel()->text(),
                 QStringLiteral("sk: Short Kick     fk: Forward Kick    rk: Roundhouse Kick"));
        QVERIFY(key.punchesLabel()->font().bold());
        QCOMPARE(key.closeButton()->text(), QStringLiteral("Close"));

        // "Close" frees the window and leaves the program running.
        ACT(user::click(key.closeButton()));
        QTRY_VERIFY(!page().moves().keyIfCreated());
        QVERIFY(w.isVisible());

        // Ctrl+K on the page opens it again, and Escape closes it as it closes small windows.
        QApplication::setActiveWindow(&w); // set-up: the window manager activates the main window again
        ACT(user::clickEntry(page().characterList(), QStringLiteral("Vela")));
        ACT(user::press(&w, Qt::Key_K, Qt::ControlModifier));
        QVERIFY(page().moves().keyIfCreated() && page().moves().keyIfCreated()->isVisible());
        ACT(user::press(page().moves().keyIfCreated(), Qt::Key_Escape));
        QTRY_VERIFY(!page().moves().keyIfCreated());

        // The main window's "Exit" takes the legend with it.
        ACT(user::click(page().keyButton()));
        ACT(user::click(w.findChild<QPushButton *>(QStringLiteral("Command1"), Qt::FindDirectChildrenOnly)));
        QVERIFY(!w.isVisible());
        QVERIFY(!page().moves().keyIfCreated());
    }
};

QTEST_MAIN(TestCharacterPics)
#include "tst_characterpics.moc"
