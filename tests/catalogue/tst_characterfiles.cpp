#include "CharacterFiles.h"
#include "Fixture.h"

#include <QTemporaryDir>

#include <QtTest>

using catalogue::CharacterPicture;
using catalogue::MoveRecord;

namespace {

// A move with the given name, command and leading slots (the rest empty).
MoveRecord move(const QString &name, const QString &command, const QStringList &slots = {})
{
    QStringList fields{name, command};
    fields += slots;
    return MoveRecord::fromFields(fields);
}

} // namespace

class TestCharacterFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moveBelongsToGame_data()
    {
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("parentRom");
        QTest::addColumn<QString>("romName");
        QTest::addColumn<bool>("belongs");

        QTest::newRow("all marks every game") << QStringList{"all", "other"} << "sf2"
                                              << "sf2ce" << true;
        QTest::newRow("all with empty game names") << QStringList{"all"} << ""
                                                   << "" << true;
        QTest::newRow("All is not the marker") << QStringList{"All"} << "sf2"
                                               << "sf2ce" << false;
        QTest::newRow("ALL is not the marker") << QStringList{"ALL"} << "sf2"
                                               << "sf2ce" << false;
        QTest::newRow("no slots belong nowhere") << QStringList{} << "sf2"
                                                 << "sf2ce" << false;
        QTest::newRow("first slot names the parent") << QStringList{"sf2"} << "sf2"
                                                     << "sf2ce" << true;
        QTest::newRow("last slot names the parent")
            << (QStringList(19, QString()) << QStringLiteral("sf2")) << "sf2"
            << "sf2ce" << true;
        QTest::newRow("slot names the rom") << QStringList{"", "sf2ce"} << "sf2"
                                            << "sf2ce" << true;
        QTest::newRow("case counts") << QStringList{"SF2"} << "sf2"
                                     << "sf2ce" << false;
        QTest::newRow("other game") << QStringList{"kof98", "-sf2ce"} << "sf2"
                                    << "sf2ce" << false;
        // An empty slot names no game, so a game with no parent rom name gets only the "all" moves.
        QTest::newRow("empty slots do not match empty names") << QStringList{"", "x"} << ""
                                                              << "" << false;
    }

    void moveBelongsToGame()
    {
        QFETCH(QStringList, slots);
        QFETCH(QString, parentRom);
        QFETCH(QString, romName);
        QFETCH(bool, belongs);
        QCOMPARE(catalogue::moveBelongsToGame(move("Fireball", "qcf+p", slots), parentRom, romName), belongs);
    }

    void mediaNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("still jpg") << catalogue::picturePath(CharacterPicture::Still, u"ryu", u".jpg")
                                   << "pics\\ryu.jpg";
        QTest::newRow("comic gif") << catalogue::picturePath(CharacterPicture::ComicArt, u"ryu", u".gif")
                                   << "pics\\ryucomic.gif";
        QTest::newRow("outfit 1") << catalogue::picturePath(catalogue::outfit(1), u"ryu", u".jpg")
                                  << "pics\\ryu1.jpg";
        QTest::newRow("outfit 8") << catalogue::picturePath(catalogue::outfit(8), u"ryu", u".gif")
                                  << "pics\\ryu8.gif";
        QTest::newRow("head shot") << catalogue::picturePath(CharacterPicture::HeadShot, u"ryu", u".jpg")
                                   << "pics\\ryuhead.jpg";
        QTest::newRow("name picture") << catalogue::namePicturePath(u"ryu") << "pics\\ryuname.gif";
        QTest::newRow("animation 0") << catalogue::animationPath(u"ryu", 0) << "anims\\ryu.gif";
        QTest::newRow("animation 20") << catalogue::animationPath(u"ryu", 20) << "anims\\ryu20.gif";
        // Plain concatenation: animation 2 of "ryu" is animation 0 of "ryu2".
        QTest::newRow("animation 2 is stem ryu2")
            << catalogue::animationPath(u"ryu", 2) << catalogue::animationPath(u"ryu2", 0);
        QTest::newRow("move animation")
            << catalogue::moveAnimationPath(u"Hadoken", u"ryu") << "anims\\Hadokenryu.gif";
        QTest::newRow("character sound") << catalogue::characterSoundPath(u"ryu") << "soundfx\\ryu.mp3";
        QTest::newRow("move sound") << catalogue::moveSoundPath(u"Hadoken", u"ryu")
                                    << "soundfx\\Hadokenryu.mp3";
        QTest::newRow("move file") << catalogue::movesPath(u"ryu") << "data\\moves\\ryu.txt";
        QTest::newRow("biography") << catalogue::biographyPath(u"ryu") << "data\\biogs\\ryu.txt";
        QTest::newRow("game biography")
            << catalogue::gameBiographyPath(u"ryu", u"sf2") << "data\\biogs\\ryusf2.txt";
        // A name that cannot stand in a file name has no animation and no sound.
        QTest::newRow("move name with a separator") << catalogue::moveSoundPath(u"Up/Down", u"ryu") << "";
        QTest::newRow("move name dot-dot") << catalogue::moveAnimationPath(u"..", u"ryu") << "";
        QTest::newRow("stem with a backslash") << catalogue::movesPath(u"..\\cfg\\x") << "";
    }

    void mediaNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    void pictureLookup_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offered");

        QTest::newRow("jpg and gif: the gif")
            << QStringList{"pics/ken.jpg", "pics/ken.gif"} << "pics\\ken.gif" << true;
        QTest::newRow("jpg only") << QStringList{"pics/ken.jpg"} << "pics\\ken.jpg" << true;
        QTest::newRow("gif only") << QStringList{"pics/ken.gif"} << "pics\\ken.gif" << true;
        QTest::newRow("neither: placeholder") << QStringList{} << "screens\\na.jpg" << false;
        QTest::newRow("other roles do not count")
            << QStringList{"pics/kencomic.jpg", "pics/ken1.gif", "pics/kenhead.gif"} << "screens\\na.jpg"
            << false;
        QTest::newRow("case of the name ignored") << QStringList{"PICS/KEN.JPG"} << "pics\\ken.jpg" << true;
    }

    void pictureLookup()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        QFETCH(bool, offered);

        QTemporaryDir dir;
        for (const QString &file : files)
            writeFixture(dir.path(), file, "x");
        const catalogue::AppFolder app(dir.path());
        QCOMPARE(catalogue::characterPicture(app, CharacterPicture::Still, u"ken"), shown);
        QCOMPARE(catalogue::hasCharacterPicture(app, CharacterPicture::Still, u"ken"), offered);
    }

    void readsMoves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("complete");

        const QByteArray empties = QByteArray(",\"\"").repeated(19);
        QTest::newRow("two moves") << QByteArray("\"Fireball\",\"qcf+p\",\"all\"" + empties +
                                                 "\r\n\"Kick\",\"fk\",\"sf2\"" + empties + "\r\n")
                                   << QStringList{"Fireball", "Kick"} << QStringList{"qcf+p", "fk"} << true;
        QTest::newRow("commas inside quotes")
            << QByteArray("\"Punch, then kick\",\"jp, sk\",\"all\"" + empties + "\r\n")
            << QStringList{"Punch, then kick"} << QStringList{"jp, sk"} << true;
        QTest::newRow("last record cut short keeps the others")
            << QByteArray("\"A\",\"a\",\"all\"" + empties + "\r\n\"B\",\"b\",\"all\"\r\n") << QStringList{"A"}
            << QStringList{"a"} << false;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << true;
    }

    void readsMoves()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, commands);
        QFETCH(bool, complete);

        QTemporaryDir dir;
        writeFixture(dir.path(), QStringLiteral("data/Moves/ryu.txt"), bytes);
        const auto moves = catalogue::readMoves(catalogue::AppFolder(dir.path()), u"ryu");
        QStringList readNames;
        QStringList readCommands;
        for (const MoveRecord &m : moves.records) {
            readNames << m.name;
            readCommands << m.command;
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readCommands, commands);
        QCOMPARE(moves.ok(), complete);
    }

    void missingMoveFileHasNoMoves()
    {
        QTemporaryDir dir;
        const auto moves = catalogue::readMoves(catalogue::AppFolder(dir.path()), u"ryu");
        QVERIFY(!moves.found);
        QVERIFY(moves.records.isEmpty());
    }

    void appendedMovesReadBackInOrder()
    {
        QTemporaryDir dir;
        const catalogue::AppFolder app(dir.path());
        MoveRecord first = move("Dragon, Punch", "f,d,df+p", {"all", "sf2ce"});
        first.slots[19] = QStringLiteral("last");
        const MoveRecord second = move("Kick", "", {"", "sf2"});
        QVERIFY(catalogue::appendMove(app, u"ryu", first));
        QVERIFY(catalogue::appendMove(app, u"ryu", second));
        QVERIFY(catalogue::appendMove(app, u"ryu", first));

        QByteArray expected = "\"Dragon, Punch\",\"f,d,df+p\",\"all\",\"sf2ce\"" +
                              QByteArray(",\"\"").repeated(17) + ",\"last\"\r\n";
        QVERIFY(readFixture(dir.path() + QStringLiteral("/data/moves/ryu.txt")).startsWith(expected));

        const auto moves = catalogue::readMoves(app, u"ryu");
        QVERIFY(moves.ok());
        QCOMPARE(moves.records.size(), 3);
        QCOMPARE(moves.records[0].fields(), first.fields());
        QCOMPARE(moves.records[1].fields(), second.fields());
        QCOMPARE(moves.records[2].fields(), first.fields());
    }
};

QTEST_APPLESS_MAIN(TestCharacterFiles)
#include "tst_characterfiles.moc"
