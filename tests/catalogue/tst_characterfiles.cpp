/*
 * Checks the character file helpers: which games a move belongs to, how picture, animation, sound
 * and data paths are built from a stem, which still picture is shown, and how move files are read
 * and appended. Most checks are data-driven, with each _data slot listing named rows that its
 * partner fetches for one comparison. File cases give each row its own temporary folder through
 * writeFixture and an AppFolder, so rows never see each other's files.
 */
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
    // Name and command take the first two fields, so slots[0] is the third field of a line;
    // fromFields fills the slots not given.
    QStringList fields{name, command};
    fields += slots;
    return MoveRecord::fromFields(fields);
}

} // namespace

class TestCharacterFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Together the rows give the rule: the exact lower-case word "all" as first slot marks every
    // game, even one with empty names; otherwise some slot, from the first to the twentieth, must
    // equal the parent rom or rom name exactly, case included.
    void moveBelongsToGame_data()
    {
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("parentRom");
        QTest::addColumn<QString>("romName");
        QTest::addColumn<bool>("belongs");

        QTest::newRow("all marks every game") << QStringList{"all", "other"} << "qf2"
                                              << "qf2ce" << true;
        QTest::newRow("all with empty game names") << QStringList{"all"} << ""
                                                   << "" << true;
        QTest::newRow("All is not the marker") << QStringList{"All"} << "qf2"
                                               << "qf2ce" << false;
        QTest::newRow("ALL is not the marker") << QStringList{"ALL"} << "qf2"
                                               << "qf2ce" << false;
        QTest::newRow("no slots belong nowhere") << QStringList{} << "qf2"
                                                 << "qf2ce" << false;
        QTest::newRow("first slot names the parent") << QStringList{"qf2"} << "qf2"
                                                     << "qf2ce" << true;
        // Nineteen empty slots and then the parent name, so the only match sits in the twentieth
        // slot and the whole row must be searched.
        QTest::newRow("last slot names the parent")
            << (QStringList(19, QString()) << QStringLiteral("qf2")) << "qf2"
            << "qf2ce" << true;
        QTest::newRow("slot names the rom") << QStringList{"", "qf2ce"} << "qf2"
                                            << "qf2ce" << true;
        QTest::newRow("case counts") << QStringList{"QF2"} << "qf2"
                                     << "qf2ce" << false;
        // A slot is compared whole: a leading minus sign does not turn -qf2ce into a match for the
        // rom name.
        QTest::newRow("other game") << QStringList{"vrn98", "-qf2ce"} << "qf2"
                                    << "qf2ce" << false;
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

    // Each row calls a naming helper while the table is built. The pattern is folder, backslash,
    // stem, a role suffix such as comic, head, name or an outfit number, then the extension; an
    // unusable name or stem gives an empty string.
    void mediaNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("still jpg") << catalogue::picturePath(CharacterPicture::Still, u"tav", u".jpg")
                                   << "pics\\tav.jpg";
        QTest::newRow("comic gif") << catalogue::picturePath(CharacterPicture::ComicArt, u"tav", u".gif")
                                   << "pics\\tavcomic.gif";
        QTest::newRow("outfit 1") << catalogue::picturePath(catalogue::outfit(1), u"tav", u".jpg")
                                  << "pics\\tav1.jpg";
        QTest::newRow("outfit 8") << catalogue::picturePath(catalogue::outfit(8), u"tav", u".gif")
                                  << "pics\\tav8.gif";
        QTest::newRow("head shot") << catalogue::picturePath(CharacterPicture::HeadShot, u"tav", u".jpg")
                                   << "pics\\tavhead.jpg";
        QTest::newRow("name picture") << catalogue::namePicturePath(u"tav") << "pics\\tavname.gif";
        // Animation 0 adds no number; any other number is appended as digits right after the stem.
        QTest::newRow("animation 0") << catalogue::animationPath(u"tav", 0) << "anims\\tav.gif";
        QTest::newRow("animation 20") << catalogue::animationPath(u"tav", 20) << "anims\\tav20.gif";
        // Plain concatenation: animation 2 of "tav" is animation 0 of "tav2".
        QTest::newRow("animation 2 is stem tav2")
            << catalogue::animationPath(u"tav", 2) << catalogue::animationPath(u"tav2", 0);
        QTest::newRow("move animation")
            << catalogue::moveAnimationPath(u"Vortash", u"tav") << "anims\\Vortashtav.gif";
        QTest::newRow("character sound") << catalogue::characterSoundPath(u"tav") << "soundfx\\tav.mp3";
        QTest::newRow("move sound") << catalogue::moveSoundPath(u"Vortash", u"tav")
                                    << "soundfx\\Vortashtav.mp3";
        // The helper builds data\moves in lower case, yet readsMoves writes its fixture under
        // data/Moves and still finds it.
        QTest::newRow("move file") << catalogue::movesPath(u"tav") << "data\\moves\\tav.txt";
        QTest::newRow("biography") << catalogue::biographyPath(u"tav") << "data\\biogs\\tav.txt";
        QTest::newRow("game biography")
            << catalogue::gameBiographyPath(u"tav", u"qf2") << "data\\biogs\\tavqf2.txt";
        // A name that cannot stand in a file name has no animation and no sound.
        QTest::newRow("move name with a separator") << catalogue::moveSoundPath(u"Up/Down", u"tav") << "";
        // Two dots alone as a move name give an empty path, like a name with a separator.
        QTest::newRow("move name dot-dot") << catalogue::moveAnimationPath(u"..", u"tav") << "";
        QTest::newRow("stem with a backslash") << catalogue::movesPath(u"..\\cfg\\x") << "";
    }

    void mediaNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    // Each row lists files to create, the path characterPicture returns for kov's still picture,
    // and whether hasCharacterPicture offers one. A gif beats a jpg; with neither, the placeholder
    // screens\na.jpg is shown but not offered.
    void pictureLookup_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offered");

        QTest::newRow("jpg and gif: the gif")
            << QStringList{"pics/kov.jpg", "pics/kov.gif"} << "pics\\kov.gif" << true;
        QTest::newRow("jpg only") << QStringList{"pics/kov.jpg"} << "pics\\kov.jpg" << true;
        QTest::newRow("gif only") << QStringList{"pics/kov.gif"} << "pics\\kov.gif" << true;
        QTest::newRow("neither: placeholder") << QStringList{} << "screens\\na.jpg" << false;
        // These files share the stem but belong to the comic, outfit 1 and head roles, so none
        // stands in for the still picture.
        QTest::newRow("other roles do not count")
            << QStringList{"pics/kovcomic.jpg", "pics/kov1.gif", "pics/kovhead.gif"} << "screens\\na.jpg"
            << false;
        // The file exists only in upper case, yet the lower-case built path comes back: the lookup
        // ignores case and answers with the name it built.
        QTest::newRow("case of the name ignored") << QStringList{"PICS/KOV.JPG"} << "pics\\kov.jpg" << true;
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
        QCOMPARE(catalogue::characterPicture(app, CharacterPicture::Still, u"kov"), shown);
        QCOMPARE(catalogue::hasCharacterPicture(app, CharacterPicture::Still, u"kov"), offered);
    }

    // A move record has 22 fields, name, command and twenty slots, so each record here is padded
    // with nineteen empty quoted fields after its first slot.
    void readsMoves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("complete");

        const QByteArray empties = QByteArray(",\"\"").repeated(19);
        QTest::newRow("two moves") << QByteArray("\"Fireball\",\"qcf+p\",\"all\"" + empties +
                                                 "\r\n\"Kick\",\"fk\",\"qf2\"" + empties + "\r\n")
                                   << QStringList{"Fireball", "Kick"} << QStringList{"qcf+p", "fk"} << true;
        QTest::newRow("commas inside quotes")
            << QByteArray("\"Punch, then kick\",\"jp, sk\",\"all\"" + empties + "\r\n")
            << QStringList{"Punch, then kick"} << QStringList{"jp, sk"} << true;
        // The second record stops after its first slot, so it is dropped and the read is
        // incomplete, but the whole first record is still returned.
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
        // The folder is written as Moves with a capital, so the read also shows that finding the
        // file ignores case.
        writeFixture(dir.path(), QStringLiteral("data/Moves/tav.txt"), bytes);
        const auto moves = catalogue::readMoves(catalogue::AppFolder(dir.path()), u"tav");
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
        const auto moves = catalogue::readMoves(catalogue::AppFolder(dir.path()), u"tav");
        QVERIFY(!moves.found);
        QVERIFY(moves.records.isEmpty());
    }

    // The same record is appended before and after another, so each append adds a line at the end,
    // keeping order and duplicates.
    void appendedMovesReadBackInOrder()
    {
        QTemporaryDir dir;
        const catalogue::AppFolder app(dir.path());
        MoveRecord first = move("Dragon, Punch", "f,d,df+p", {"all", "qf2ce"});
        // A value in the twentieth slot makes the written line carry all 22 fields in place.
        first.slots[19] = QStringLiteral("last");
        const MoveRecord second = move("Kick", "", {"", "qf2"});
        QVERIFY(catalogue::appendMove(app, u"tav", first));
        QVERIFY(catalogue::appendMove(app, u"tav", second));
        QVERIFY(catalogue::appendMove(app, u"tav", first));

        // Every field is quoted, commas stay inside their value's quotes, the line ends with CR
        // LF, and seventeen empty slots sit between qf2ce and last.
        QByteArray expected = "\"Dragon, Punch\",\"f,d,df+p\",\"all\",\"qf2ce\"" +
                              QByteArray(",\"\"").repeated(17) + ",\"last\"\r\n";
        // Only the start is compared, as the file holds three records; reading it at data/moves
        // shows where appendMove put it.
        QVERIFY(readFixture(dir.path() + QStringLiteral("/data/moves/tav.txt")).startsWith(expected));

        const auto moves = catalogue::readMoves(app, u"tav");
        QVERIFY(moves.ok());
        QCOMPARE(moves.records.size(), 3);
        QCOMPARE(moves.records[0].fields(), first.fields());
        QCOMPARE(moves.records[1].fields(), second.fields());
        QCOMPARE(moves.records[2].fields(), first.fields());
    }
};

QTEST_APPLESS_MAIN(TestCharacterFiles)
#include "tst_characterfiles.moc"
