#include "AudioPlayer.h"
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "GifView.h"
#include "ListFill.h"
#include "MainWindow.h"
#include "RichTextView.h"
#include "WindowState.h"
#include "characters/CharacterMoves.h"
#include "characters/CharacterPictures.h"
#include "characters/CharactersPage.h"
#include "characters/KeyWindow.h"
#include "games/GamesPage.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString Stem = QStringLiteral("ryu");
const QSize PlaceholderSize(10, 20);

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

QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return items.isEmpty() ? nullptr : items.constFirst();
}

} // namespace

class TestCharacterPics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CatalogueFixture> m_app;
    std::unique_ptr<MainWindow> m_window;

    MainWindow &window()
    {
        if (!m_window) {
            m_window = std::make_unique<MainWindow>(m_app->root());
            WindowState &state = m_window->state();
            state.Label8 = Stem;
            state.Label48 = Stem;
            state.Label47 = QStringLiteral("0");
        }
        return *m_window;
    }
    CharactersPage &page() { return window().charactersPage(); }

    // What the character display leaves for the viewer before it hands over.
    void showCharacter()
    {
        WindowState &state = window().state();
        state.Label47 = QStringLiteral("0");
        state.Label48 = state.Label8;
        page().pictures().characterShown();
        page().moves().characterShown();
    }

    void checkOption(int number) { page().option(number)->setChecked(true); }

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

    void writeCatalogue()
    {
        m_app->write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Capcom\"\n\"Boards\"\n"));
        m_app->writeRecords(QStringLiteral("data/Capcom.txt"),
                            {CatalogueFixture::game("Street Fury", "sfury", "sfury", "Arcade"),
                             CatalogueFixture::game("Street Fury Turbo", "sfuryt", "sfury", "Arcade")});
        m_app->writeRecords(QStringLiteral("data/Boards.txt"),
                            {CatalogueFixture::game("Street Fury", "sfuryb", "sfp", "Board")});
    }

    void writeMoves(const QList<QStringList> &moves)
    {
        m_app->writeRecords(QStringLiteral("data/moves/") + Stem + QStringLiteral(".txt"), moves);
    }

    // The Games tab's emulator choice and type, which a game picked here must override.
    void chooseOtherEmulator()
    {
        GamesPage &games = window().gamesPage();
        games.emuTypeLabel()->setText(QStringLiteral("Zed"));
        games.emulatorChoice()->showText(QStringLiteral("Mame"));
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<CatalogueFixture>();
        m_app->writeMinimal();
        writePicture(*m_app, QStringLiteral("screens/na.jpg"), PlaceholderSize);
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

        const QStringList outfits{"pics/ryu4.jpg", "pics/ryu5.gif", "pics/ryu8.jpg"};
        QTest::newRow("still from its jpg") << 3 << QStringList{"pics/ryu.jpg"} << QSize(40, 30);
        QTest::newRow("the gif wins over the jpg")
            << 3 << QStringList{"pics/ryu.jpg", "pics/ryu.gif"} << QSize(41, 31);
        QTest::newRow("comic art without files") << 2 << QStringList{"pics/ryu.jpg"} << PlaceholderSize;
        QTest::newRow("comic art") << 2 << QStringList{"pics/ryucomic.gif"} << QSize(43, 33);
        QTest::newRow("Option7 is outfit 4") << 7 << outfits << QSize(44, 34);
        QTest::newRow("Option9 is outfit 5") << 9 << outfits << QSize(45, 35);
        QTest::newRow("Option12 is outfit 8") << 12 << outfits << QSize(48, 38);
        QTest::newRow("Option4 is outfit 1, absent") << 4 << outfits << PlaceholderSize;
        QTest::newRow("head shot, names in any case")
            << 8 << QStringList{"PICS/RyuHead.JPG"} << QSize(49, 39);
    }

    // Every picture file has a size of its own, so the one shown can be told from the others.
    void pictureOptions()
    {
        QFETCH(int, option);
        QFETCH(QStringList, files);
        QFETCH(QSize, shown);
        const QHash<QString, QSize> sizes{
            {"pics/ryu.jpg", {40, 30}},     {"pics/ryu.gif", {41, 31}},  {"pics/ryucomic.gif", {43, 33}},
            {"pics/ryu4.jpg", {44, 34}},    {"pics/ryu5.gif", {45, 35}}, {"pics/ryu8.jpg", {48, 38}},
            {"PICS/RyuHead.JPG", {49, 39}},
        };
        for (const QString &file : files)
            writePicture(*m_app, file, sizes.value(file));

        // The character display runs the selected option, offered or not.
        checkOption(option);
        QVERIFY(!page().option(option)->isEnabled());
        showCharacter();
        verifyPicture(shown);

        // A click replaces an animation, with its arrows and numbers, and keeps the animation's place.
        writeAnimations({0, 5});
        WindowState &state = window().state();
        page().option(1)->setEnabled(true);
        page().option(1)->click();
        verifyAnimation(QStringLiteral("ryu.gif"), animationSize(0));
        page().nextButton()->click();
        verifyNumbers(QStringLiteral("5"));
        verifyArrows(true);

        page().option(option)->setEnabled(true);
        page().option(option)->click();
        verifyPicture(shown);
        verifyArrows(false);
        verifyNumbers(QString());
        QCOMPARE(state.Label47, QStringLiteral("5"));
        QCOMPARE(state.Label48, QStringLiteral("ryu5"));

        // "Anim" again: the animation last stepped to, without its number.
        page().option(1)->click();
        verifyAnimation(QStringLiteral("ryu5.gif"), animationSize(5));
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
        checkOption(1);
        showCharacter();

        if (shown < 0) {
            verifyPicture(PlaceholderSize);
            QVERIFY(page().animationView()->file().isEmpty());
        } else {
            verifyAnimation(animationName(shown) + QStringLiteral(".gif"), animationSize(shown));
            QCOMPARE(window().state().Label47, QString::number(shown));
            QCOMPARE(window().state().Label48, animationName(shown));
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
            << QList<int>{0, 3, 20} << 20 << ">" << QList<int>{0};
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
        checkOption(1);
        showCharacter();
        WindowState &state = window().state();
        state.Label47 = QString::number(start);
        state.Label48 = animationName(start);
        page().option(1)->setEnabled(true);
        page().option(1)->click();
        verifyAnimation(animationName(start) + QStringLiteral(".gif"), animationSize(start));

        for (qsizetype i = 0; i < presses.size(); ++i) {
            QPushButton *arrow = presses.at(i) == u'>' ? page().nextButton() : page().previousButton();
            arrow->click();
            const int number = reached.at(i);
            QCOMPARE(state.Label47, QString::number(number));
            QCOMPARE(state.Label48, animationName(number));
            verifyNumbers(QString::number(number));
            verifyArrows(true);
            verifyAnimation(animationName(number) + QStringLiteral(".gif"), animationSize(number));
        }
    }

    void stepWithEveryFileGoneEndsAfterOneTurn()
    {
        writeAnimations({0, 3});
        checkOption(1);
        showCharacter();
        verifyArrows(true);
        QVERIFY(QDir(m_app->path(QStringLiteral("anims"))).removeRecursively());

        page().nextButton()->click();
        QCOMPARE(window().state().Label47, QStringLiteral("0"));
        QCOMPARE(window().state().Label48, Stem);
        page().previousButton()->click();
        QCOMPARE(window().state().Label47, QStringLiteral("0"));
    }

    void pickingAMoveOffersShowMe()
    {
        writeMoves({move("Hadoken", "qcf+p", {"all"}), move("Tatsu", "qcb+k", {"all"}),
                    move("Bad\\Name", "x", {"all"})});
        writeBytes(*m_app, QStringLiteral("anims/Hadokenryu.gif"), gif({33, 22}));
        m_app->touch(QStringLiteral("soundfx/Hadokenryu.mp3"));
        // A move name that would reach into another folder names no file.
        writeBytes(*m_app, QStringLiteral("anims/Bad/Nameryu.gif"), gif({33, 22}));
        m_app->touch(QStringLiteral("soundfx/Bad/Nameryu.mp3"));
        writeAnimations({0, 4});
        checkOption(1);
        showCharacter();
        page().nextButton()->click();
        setSortedEntries(page().moveList(), {"Hadoken", "Tatsu", "Bad\\Name"});

        QListWidget *moves = page().moveList();
        moves->setCurrentItem(entry(moves, QStringLiteral("Hadoken")));
        QCOMPARE(page().commandLabel()->text(), QStringLiteral("qcf+p"));
        QVERIFY(window().audio().lastFile().endsWith(QLatin1String("soundfx/Hadokenryu.mp3")));
        QVERIFY(!page().showMeButton()->isHidden());

        page().showMeButton()->click();
        verifyAnimation(QStringLiteral("Hadokenryu.gif"), QSize(33, 22));
        // The option, the arrows and the numbers stay as they were.
        QVERIFY(page().option(1)->isChecked());
        verifyArrows(true);
        verifyNumbers(QStringLiteral("4"));
        QCOMPARE(window().state().Label48, QStringLiteral("ryu4"));

        for (const QString &other : {QStringLiteral("Tatsu"), QStringLiteral("Bad\\Name")}) {
            moves->setCurrentItem(entry(moves, other));
            QCOMPARE(page().commandLabel()->text(),
                     other == QLatin1String("Tatsu") ? QStringLiteral("qcb+k") : QStringLiteral("x"));
            QVERIFY(page().showMeButton()->isHidden());
            QVERIFY(window().audio().lastFile().endsWith(QLatin1String("soundfx/Hadokenryu.mp3")));
        }
    }

    void moveCommand_data()
    {
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label51");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("command");

        const QList<QStringList> allThenOther{move("Jab", "a", {"all"}), move("Jab", "b", {"", "", "mk"})};
        QTest::newRow("no game picked: the last record")
            << allThenOther << QString() << QString() << false << QStringLiteral("b");
        QTest::newRow("another game's record is passed over")
            << allThenOther << QStringLiteral("sf2") << QStringLiteral("sf2ce") << false
            << QStringLiteral("a");
        QTest::newRow("show all takes every record")
            << allThenOther << QStringLiteral("sf2") << QString() << true << QStringLiteral("b");
        QTest::newRow("the picked game's later record wins")
            << QList<QStringList>{move("Jab", "a", {"all"}), move("Jab", "b", {"", "", "", "sf2"}),
                                  move("Kick", "c", {"all"})}
            << QStringLiteral("sf2") << QString() << false << QStringLiteral("b");
        QTest::newRow("the picked game's rom name counts")
            << QList<QStringList>{move("Jab", "a", {"sf2"}), move("Jab", "b", {"", "sf2ce"})}
            << QStringLiteral("sf2") << QStringLiteral("sf2ce") << false << QStringLiteral("b");
        QTest::newRow("an empty rom name matches no empty slot")
            << QList<QStringList>{move("Jab", "a", {"sf2"}), move("Jab", "b", {"mk"})}
            << QStringLiteral("sf2") << QString() << false << QStringLiteral("a");
        QTest::newRow("All in capitals is no marker: nothing found")
            << QList<QStringList>{move("Jab", "a", {"All"})} << QStringLiteral("sf2") << QString() << false
            << QString();
        QTest::newRow("move file gone")
            << QList<QStringList>{} << QString() << QString() << false << QString();
    }

    void moveCommand()
    {
        QFETCH(QList<QStringList>, records);
        QFETCH(QString, label1);
        QFETCH(QString, label51);
        QFETCH(bool, showAll);
        QFETCH(QString, command);
        if (!records.isEmpty())
            writeMoves(records);
        showCharacter();
        WindowState &state = window().state();
        state.Label1 = label1;
        state.Label51 = label51;
        {
            const QSignalBlocker blocker(page().showAllBox());
            page().showAllBox()->setChecked(showAll);
        }
        page().commandLabel()->setText(QStringLiteral("old"));
        setSortedEntries(page().moveList(), {"Jab"});

        page().moveList()->setCurrentRow(0);
        QCOMPARE(page().commandLabel()->text(), command);
        QVERIFY(page().showMeButton()->isHidden());
    }

    void gamePick_data()
    {
        QTest::addColumn<QString>("categories");
        QTest::addColumn<bool>("hasMoves");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels"); // Label51, Label38, Label1
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("biography");

        const QString both = QStringLiteral("\"Capcom\"\n\"Boards\"\n");
        QTest::newRow("a title in two files: the last decides")
            << both << true << "Street Fury" << QStringList{"sfuryb", "Board", "sfp"}
            << QStringList{"Dragon", "Fireball"} << "Biography";
        QTest::newRow("a clone: its parent and its own rom")
            << both << true << "Street Fury Turbo" << QStringList{"sfuryt", "Arcade", "sfury"}
            << QStringList{"Fireball", "Parent", "Spin"} << "The turbo story";
        QTest::newRow("no move file: no moves, no game biography")
            << both << false << "Street Fury Turbo" << QStringList{"sfuryt", "Arcade", "sfury"}
            << QStringList{} << "Biography";
        QTest::newRow("a category file missing after the match ends the pick")
            << QStringLiteral("\"Capcom\"\n\"Gone\"\n\"Boards\"\n") << true << "Street Fury"
            << QStringList{"sfury", "Arcade", "sfury"} << QStringList{} << "Biography";
    }

    void gamePick()
    {
        QFETCH(QString, categories);
        QFETCH(bool, hasMoves);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, moves);
        QFETCH(QString, biography);
        writeCatalogue();
        m_app->write(QStringLiteral("data/cats.txt"), categories);
        if (hasMoves) {
            writeMoves({move("Fireball", "qcf+p", {"all"}), move("Dragon", "f,d,df+p", {"", "", "sfp"}),
                        move("Spin", "qcb+k", {"", "sfuryt"}), move("Other", "x", {"mk"}),
                        move("Nothing", "y"),
                        move("Parent", "z", {"", "", "", "", "", "", "", "", "", "",
                                             "", "", "", "", "", "", "", "", "", "sfury"})});
        }
        m_app->write(QStringLiteral("data/biogs/ryusfury.txt"), QStringLiteral("{\\rtf1 The turbo story}"));

        showCharacter();
        chooseOtherEmulator();
        {
            const QSignalBlocker blocker(page().showAllBox());
            page().showAllBox()->setChecked(true);
        }
        page().commandLabel()->setText(QStringLiteral("old"));
        setSortedEntries(page().moveList(), {"Other"});
        page().biographyBox()->setText(QStringLiteral("Biography"));
        setSortedEntries(page().gameList(), {"Street Fury", "Street Fury Turbo"});
        QSignalSpy showAllChanges(page().showAllBox(), &QCheckBox::toggled);

        page().gameList()->setCurrentItem(entry(page().gameList(), title));

        WindowState &state = window().state();
        QCOMPARE((QStringList{state.Label51, window().gamesPage().emuTypeLabel()->text(), state.Label1}),
                 labels);
        QCOMPARE(window().gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
        QCOMPARE(listEntries(page().moveList()), moves);
        QCOMPARE(page().biographyBox()->toPlainText().trimmed(), biography);
        QVERIFY(page().commandLabel()->text().isEmpty());
        // "Show All" goes off without showing the character again.
        QVERIFY(!page().showAllBox()->isChecked());
        QCOMPARE(showAllChanges.count(), 0);
    }

    void doubleClickLaunchesThePickedGame()
    {
        writeCatalogue();
        // A stand-in emulator that records its arguments, one a line.
        const QString record = m_app->path(QStringLiteral("launched.txt"));
        const QString folder = QStringLiteral("emus/fake emu/");
        writeBytes(*m_app, folder + QStringLiteral("fakeemu"),
                   QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '%1.tmp'\n"
                                  "mv '%1.tmp' '%1'\n")
                       .arg(record)
                       .toUtf8());
        QFile::setPermissions(m_app->path(folder + QStringLiteral("fakeemu")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString settings = QString::fromUtf8(
            catalogue::formatRecord({QDir::toNativeSeparators(m_app->path(folder)), QStringLiteral("fakeemu"),
                                     QStringLiteral(" -board")}));
        m_app->write(QStringLiteral("cfg/ArcadeDefault.txt"), settings);
        m_app->write(QStringLiteral("cfg/ZedMame.txt"), settings);

        showCharacter();
        chooseOtherEmulator();
        setSortedEntries(page().gameList(), {"Street Fury", "Street Fury Turbo"});
        // Picked once already: the double-click picks it again before the launch.
        page().gameList()->setCurrentItem(entry(page().gameList(), QStringLiteral("Street Fury Turbo")));
        window().state().Label51 = QStringLiteral("elsewhere");
        window().gamesPage().emulatorChoice()->showText(QStringLiteral("Mame"));

        QListWidgetItem *item = entry(page().gameList(), QStringLiteral("Street Fury Turbo"));
        const QPoint at = page().gameList()->visualItemRect(item).center();
        QTest::mouseClick(page().gameList()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(page().gameList()->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[sfuryt]\n[-board]\n"));
        QCOMPARE(window().gamesPage().emulatorChoice()->currentText(), QStringLiteral("Default"));
    }

    void legendWindow()
    {
        MainWindow &w = window();
        // Nothing in the front end opens the legend.
        QVERIFY(!page().moves().keyIfCreated());

        KeyWindow &key = page().moves().key();
        QCOMPARE(key.windowTitle(), QStringLiteral("Key"));
        QVERIFY(key.isHidden());
        QCOMPARE(key.punchesLabel()->text(),
                 QStringLiteral("jp: Jab Punch     sp: Strong Punch    fp: Fierce Punch"));
        QCOMPARE(key.kicksLabel()->text(),
                 QStringLiteral("sk: Short Kick     fk: Forward Kick    rk: Roundhouse Kick"));
        QVERIFY(key.punchesLabel()->font().bold());
        QCOMPARE(key.closeButton()->text(), QStringLiteral("Close"));

        // "Close" frees the window and leaves the program running.
        key.show();
        key.closeButton()->click();
        QTRY_VERIFY(!page().moves().keyIfCreated());

        // The main window's close takes the legend with it.
        page().moves().key().show();
        w.close();
        QVERIFY(!page().moves().keyIfCreated());
    }
};

QTEST_MAIN(TestCharacterPics)
#include "tst_characterpics.moc"
