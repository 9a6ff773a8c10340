/*
 * Tests the move-list editor window by driving it the way a catalogue author would. Each test
 * writes the files it needs into an Editor's fixture folder (cats.txt and roster files under
 * data/characters), then starts the window, picks a category and then a character, ticks boxes,
 * types, and presses buttons through the Editor helpers. Afterwards it checks the widgets, the
 * messages gathered by the reporter, and the bytes written under data/moves and data/biogs. An
 * edit opens with a character pick and closes with Done (Command3). Save Move (Command2), the
 * biography button (Command4) and the boxes' meaning all depend on that state.
 */
#include "EditorHarness.h"
#include "ListFill.h"
#include "LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>

// QTest runs each private slot as a test, in the order they are declared. A slot ending in _data
// fills the row table for the slot of the same name, which then runs once per row and reads its
// columns through QFETCH. Each test builds its own Editor, so no window or fixture folder carries
// over from one test to the next.
class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsInChoosingState();
    void captionNamesTheProgram();
    void noControlShowsItsOwnName();
    void emptyStartLeavesNothingToSaveByMistake();
    void missingCategoryListStopsStartUp();
    void categoryPickListsCharacters();
    void characterPickShowsRosterRecord_data();
    void characterPickShowsRosterRecord();
    void typedCategoryIsReadByCharacterPick();
    void saveMoveAppendsOneRecord_data();
    void saveMoveAppendsOneRecord();
    void doubleQuoteIsRefused_data();
    void doubleQuoteIsRefused();
    void moveWithoutNameIsRefused_data();
    void moveWithoutNameIsRefused();
    void keyboardPicksCharacter();
    void allToggle();
    void doneEndsEditingAndKeepsTheBoxes();
    void pickingACharacterClearsTheTicks_data();
    void pickingACharacterClearsTheTicks();
    void unsafeFileStemNamesNoFile_data();
    void unsafeFileStemNamesNoFile();
    void failedMoveWriteKeepsTheText();
    void screenshot();
};

void TestEditor::startsInChoosingState()
{
    Editor e;
    // The categories are written out of order and in mixed case so the check below shows the sort.
    // The expected Arena, blade Saga, Street Fury ignores case; a plain code-point sort would put
    // "Street Fury" before "blade Saga", because 'S' comes before 'b'.
    e.fixture.write(QStringLiteral("data/cats.txt"),
                    QStringLiteral("\"Street Fury\"\n\"blade Saga\"\n\"Arena\"\n"));
    ACT(e.start());
    QCOMPARE(e.window->windowTitle(), QStringLiteral("karnoz"));
    QCOMPARE(e.window->objectName(), QStringLiteral("MovelistCreator"));
    QVERIFY(e.window->missingFile().isEmpty());
    QCOMPARE(e.categoryChoice()->entries(), (QStringList{"Arena", "blade Saga", "Street Fury"}));
    // Before any pick the drop-down shows the prompt "Select" rather than one of the three
    // categories, and nothing else holds text yet.
    QCOMPARE(e.categoryChoice()->currentText(), QStringLiteral("Select"));
    QVERIFY(e.stemLabel()->text().isEmpty());
    QCOMPARE(e.characterList()->count(), 0);
    QVERIFY(e.biography()->toPlainText().isEmpty());
    QVERIFY(e.text(3)->text().isEmpty());
    // The all-games button starts in its "All" state. Command4, which writes the biography file,
    // stays disabled until a character is picked.
    QCOMPARE(e.command(1)->text(), QStringLiteral("All"));
    QVERIFY(!e.command(4)->isEnabled());
    // All 20 boxes start without captions and can be ticked; captions only come from a picked
    // character's roster record.
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(e.box(k)->text().isEmpty());
        QVERIFY(e.box(k)->isEnabled());
    }
    // Row 10 of the column holds box 14, then boxes 10 to 13 follow.
    QVERIFY(e.box(9)->y() < e.box(14)->y());
    QVERIFY(e.box(14)->y() < e.box(10)->y());
    QVERIFY(e.box(13)->y() < e.box(15)->y());
    // Starting the window opens no edit; isEditing turns true only with a character pick.
    QVERIFY(!e.window->isEditing());
}

// The title bar (and every message box, which takes the window's title) names the program, from
// start to the end of an edit.
void TestEditor::captionNamesTheProgram()
{
    Editor e;
    // startWithTav has already picked Shotokan and Tav, so the title is checked during an edit and
    // again after Save Move and Done.
    ACT(e.startWithTav());
    QCOMPARE(e.window->windowTitle(), QStringLiteral("karnoz"));
    ACT(user::type(e.text(1), QStringLiteral("Jab")));
    ACT(e.click(2));
    ACT(e.click(3));
    QCOMPARE(e.window->windowTitle(), QStringLiteral("karnoz"));
    // A named move with nothing ticked saves without a message, and Done reports nothing either.
    QVERIFY(e.messages.isEmpty());
}

// A control's design name means nothing to a catalogue author; no box, button or label may show it,
// neither at start nor once a character without games or a biography is picked, nor after "Done".
void TestEditor::noControlShowsItsOwnName()
{
    // Lists each named child whose visible text equals its object name, plus "Form1" if the window
    // still carries that title. Only labels, line edits, buttons and text edits are read; any
    // other child keeps an empty text, which can never equal its non-empty name.
    const auto namesShown = [](const EditorWindow *window) {
        QStringList shown;
        if (window->windowTitle() == QLatin1String("Form1"))
            shown.append(QStringLiteral("Form1"));
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            const QString name = child->objectName();
            if (name.isEmpty())
                continue;
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(child))
                text = label->text();
            else if (const auto *line = qobject_cast<const QLineEdit *>(child))
                text = line->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
                text = button->text();
            else if (const auto *box = qobject_cast<const QTextEdit *>(child))
                text = box->toPlainText();
            // The class name is added to each entry so a failure shows which kind of control
            // showed its design name.
            if (text == name)
                shown.append(name + QLatin1Char(' ') + QString::fromLatin1(child->metaObject()->className()));
        }
        return shown;
    };

    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/Cat.txt"),
                           {CatalogueFixture::character("Nobody", "nobody")});
    ACT(e.start());
    QCOMPARE(namesShown(e.window.get()), QStringList());
    // The narrow paste button says what it does, read sideways along its height, which holds it.
    QPushButton *paste = e.command(5);
    QCOMPARE(paste->text(), QStringLiteral("Paste Biog"));
    QVERIFY(paste->fontMetrics().horizontalAdvance(paste->text()) <= paste->height());
    ACT(e.pickCategory(QStringLiteral("Cat")));
    ACT(e.pickCharacter(QStringLiteral("Nobody")));
    QCOMPARE(namesShown(e.window.get()), QStringList());
    // Done empties the name and biography boxes, and they must stay empty rather than fall back to
    // their design names.
    ACT(e.click(3));
    QCOMPARE(namesShown(e.window.get()), QStringList());
}

// Boxes that started with their own names once put those names into files: the paste text into
// the biography, the biography into its file, the box captions into a move.
void TestEditor::emptyStartLeavesNothingToSaveByMistake()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/Cat.txt"),
                           {CatalogueFixture::character("Nobody", "nobody")});
    ACT(e.start());
    // Ticked before any character names its games.
    ACT(e.tick(1));
    ACT(e.pickCategory(QStringLiteral("Cat")));
    // The pick clears the tick from box 1, so the move saved below names no game.
    ACT(e.pickCharacter(QStringLiteral("Nobody")));
    // Paste Biog with an empty paste box must leave the biography empty.
    ACT(e.click(5));
    QVERIFY(e.biography()->toPlainText().isEmpty());
    // Command4 writes the biography to data/biogs/<stem>.txt, here nobody.txt. A fresh
    // RichTextView reading that file back must find no text.
    ACT(e.click(4));
    RichTextView saved;
    QVERIFY(saved.loadFile(e.fixture.path(QStringLiteral("data/biogs/nobody.txt"))));
    QVERIFY(saved.toPlainText().isEmpty());

    ACT(user::type(e.text(1), QStringLiteral("Jab")));
    ACT(e.click(2));
    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    // Expected: 22 quoted fields, namely "Jab", the empty command, and 20 empty box fields, ended
    // by CRLF.
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/nobody.txt")),
             QByteArray("\"Jab\",\"\"" + QByteArray(",\"\"").repeated(20) + "\r\n"));
}

void TestEditor::missingCategoryListStopsStartUp()
{
    Editor e;
    ACT(e.start());
    // With no cats.txt the window names the missing file relative to the folder, with a backslash
    // on every platform the test runs on, and offers no categories.
    QCOMPARE(e.window->missingFile(), QStringLiteral("data\\cats.txt"));
    QVERIFY(e.categoryChoice()->entries().isEmpty());
}

void TestEditor::categoryPickListsCharacters()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Fury\"\n\"Gone\"\n"));
    // The roster is written as data/Characters/fury.txt, while the category reads "Fury" and other
    // tests write data/characters. Since it is the only roster, the pick below must find it
    // despite those case differences.
    e.fixture.writeRecords(QStringLiteral("data/Characters/fury.txt"),
                           {CatalogueFixture::character("zed", "z"), CatalogueFixture::character("Axel", "a"),
                            CatalogueFixture::character("mira", "m"),
                            CatalogueFixture::character("Axel", "a2")});
    ACT(e.start());

    // Typing a category, even with Return, is not a pick.
    ACT(e.typeCategory(QStringLiteral("Fury")));
    ACT(user::press(e.window.get(), Qt::Key_Return));
    QCOMPARE(e.categoryChoice()->currentText(), QStringLiteral("Fury"));
    QCOMPARE(e.characterList()->count(), 0);

    ACT(e.pickCategory(QStringLiteral("Fury")));
    // The records arrive as zed, Axel, mira, Axel; the list shows them sorted and keeps both Axel
    // entries.
    QCOMPARE(listEntries(e.characterList()), (QStringList{"Axel", "Axel", "mira", "zed"}));
    QVERIFY(e.messages.isEmpty());
    QVERIFY(!e.window->isEditing());

    // A listed category without a roster file empties the list and says so; the editor keeps running.
    ACT(e.pickCategory(QStringLiteral("Gone")));
    QCOMPARE(e.characterList()->count(), 0);
    QCOMPARE(e.messages.size(), 1);
    // The message names the failing category. Picking Fury again brings back all four entries, so
    // the failed pick left nothing behind.
    QVERIFY(e.messages.first().contains(QStringLiteral("Gone")));
    ACT(e.pickCategory(QStringLiteral("Fury")));
    QCOMPARE(e.characterList()->count(), 4);
}

void TestEditor::characterPickShowsRosterRecord_data()
{
    QTest::addColumn<QList<QStringList>>("roster");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("stem");

    // tavSlots gives 4 + 15 + 1 = 20 strings, one per box, including two empty ones.
    const QStringList twenty = tavSlots();
    QTest::newRow("slots become captions")
        << QList<QStringList>{CatalogueFixture::character("Tav", "tav", twenty)} << "Tav" << 0 << twenty
        << "tav";
    // allEmpty is what a record without slots yields; mid(n) supplies the empty tail after the
    // first n given captions.
    QStringList allEmpty;
    for (int k = 0; k < 20; ++k)
        allEmpty.append(QString());
    QTest::newRow("empty slots give empty captions")
        << QList<QStringList>{CatalogueFixture::character("Kov", "kov")} << "Kov" << 0 << allEmpty << "kov";
    // Both records are named Kov, so the list holds two Kov entries. The later record wins: stem
    // kov2 and captions qf2, qf3 followed by 18 empty ones.
    QTest::newRow("last of two records decides")
        << QList<QStringList>{CatalogueFixture::character("Kov", "kov1", {"qf1"}),
                              CatalogueFixture::character("Kov", "kov2", {"qf2", "qf3"})}
        << "Kov" << 0 << (QStringList{"qf2", "qf3"} + allEmpty.mid(2)) << "kov2";
    // Clicking the second Kov entry (occurrence 1) gives the same result, so a list entry is not
    // tied to the record it came from.
    QTest::newRow("last of two records decides, whichever entry is clicked")
        << QList<QStringList>{CatalogueFixture::character("Kov", "kov1", {"qf1"}),
                              CatalogueFixture::character("Kov", "kov2", {"qf2", "qf3"})}
        << "Kov" << 1 << (QStringList{"qf2", "qf3"} + allEmpty.mid(2)) << "kov2";
    // KOV comes later but differs in case, so it does not replace Kov; the captions stay qf1 plus
    // 19 empty ones, with stem kov.
    QTest::newRow("names compare with case")
        << QList<QStringList>{CatalogueFixture::character("Kov", "kov", {"qf1"}),
                              CatalogueFixture::character("KOV", "shouting", {"x"})}
        << "Kov" << 0 << (QStringList{"qf1"} + allEmpty.mid(1)) << "kov";
    // A check box treats a single & as a mnemonic marker, so its text must hold "r&&d" to show the
    // slot "r&d" as written.
    QTest::newRow("ampersand shown as it stands")
        << QList<QStringList>{CatalogueFixture::character("Kov", "kov", {"r&d"})} << "Kov" << 0
        << (QStringList{"r&&d"} + allEmpty.mid(1)) << "kov";
}

void TestEditor::characterPickShowsRosterRecord()
{
    QFETCH(QList<QStringList>, roster);
    QFETCH(QString, pick);
    QFETCH(int, occurrence);
    QFETCH(QStringList, captions);
    QFETCH(QString, stem);

    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/Cat.txt"), roster);
    ACT(e.start());
    ACT(e.tick(3));
    ACT(e.pickCategory(QStringLiteral("Cat")));
    ACT(e.pickCharacter(pick, occurrence));

    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(e.box(k)->text(), captions.at(k - 1));
    QCOMPARE(e.stemLabel()->text(), stem);
    // A pick clears the ticks: a box ticked before named no game of this character.
    QVERIFY(!e.box(3)->isChecked());
    // During an edit the drop-down and the character list are disabled, so no other pick can start
    // before Done.
    QVERIFY(!e.categoryChoice()->isEnabled());
    QVERIFY(!e.characterList()->isEnabled());
    QVERIFY(e.window->isEditing());
    // The move file exists from the pick on; nothing has been written to it.
    QVERIFY(e.fixture.exists("data/moves/" + stem + ".txt"));
    QCOMPARE(e.fixture.read("data/moves/" + stem + ".txt"), QByteArray());
    QVERIFY(e.biography()->toPlainText().isEmpty());
    QVERIFY(e.command(4)->isEnabled());
}

void TestEditor::typedCategoryIsReadByCharacterPick()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"One\"\n\"Two\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/One.txt"),
                           {CatalogueFixture::character("Kov", "kov1")});
    e.fixture.writeRecords(QStringLiteral("data/characters/Two.txt"),
                           {CatalogueFixture::character("Kov", "kov2")});
    ACT(e.start());
    ACT(e.pickCategory(QStringLiteral("One")));
    // One was picked, but the drop-down now shows the typed "Two". The character pick reads the
    // shown text, so Kov is looked up in Two's roster and gives kov2, not kov1.
    ACT(e.typeCategory(QStringLiteral("Two")));
    ACT(e.pickCharacter(QStringLiteral("Kov")));
    QCOMPARE(e.stemLabel()->text(), QStringLiteral("kov2"));

    // A typed name that is no category: the pick is refused with a message and the list stays usable.
    Editor f;
    f.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"One\"\n"));
    f.fixture.writeRecords(QStringLiteral("data/characters/One.txt"),
                           {CatalogueFixture::character("Kov", "kov1")});
    ACT(f.start());
    ACT(f.pickCategory(QStringLiteral("One")));
    ACT(f.typeCategory(QStringLiteral("Nowhere")));
    ACT(f.pickCharacter(QStringLiteral("Kov")));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.characterList()->isEnabled());
    QVERIFY(!f.window->isEditing());
}

void TestEditor::saveMoveAppendsOneRecord_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("allGames");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("record");

    // Each record has 22 quoted fields joined by commas and ended by CRLF: name, command, then one
    // field per box in box order. A ticked box contributes its caption and an unticked one an
    // empty string, except that in the all-games state the first box field reads "all".
    const QByteArray nineteenEmpty = QByteArray(",\"\"").repeated(19);
    QTest::newRow("only box 1, an npc slot")
        << QList<int>{1} << false << "Fireball"
        << "d,df,f+P" << QByteArray("\"Fireball\",\"d,df,f+P\",\"npc\"" + nineteenEmpty + "\r\n");
    QTest::newRow("nothing ticked, empty command")
        << QList<int>{} << false << "Jab"
        << "" << QByteArray("\"Jab\",\"\",\"\"" + nineteenEmpty + "\r\n");
    // The comma in the name stays inside its quotes, and the command keeps its outer spaces. Box 3
    // is ticked but has an empty caption, so its field is empty, as is box 20's.
    QTest::newRow("some boxes, empty caption ticked") << QList<int>{2, 3, 4, 20} << false << "Vortōsh, EX"
                                                      << " qcf+PP "
                                                      << quoted({"Vortōsh, EX",
                                                                 " qcf+PP ",
                                                                 "",
                                                                 "ki",
                                                                 "",
                                                                 "-ki2b",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 ""});
    // With All pressed the first box field holds "all" instead of the caption npc. The other
    // fields take their captions, and the two empty captions stay empty.
    QTest::newRow("all games") << QList<int>{} << true << "Super"
                               << "qcf qcf+P"
                               << quoted({"Super", "qcf qcf+P", "all", "ki",  "",    "-ki2b", "g5",  "g6",
                                          "g7",    "g8",        "g9",  "g10", "g11", "g12",   "g13", "g14",
                                          "g15",   "g16",       "g17", "g18", "g19", ""});
}

void TestEditor::saveMoveAppendsOneRecord()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, allGames);
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QByteArray, record);

    Editor e;
    const QByteArray earlier = quoted(
        {"Old", "f", "all", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    // The move file starts with one earlier line that has no carriage return. The comparison below
    // expects that line in its CRLF form, still first, with the new record after it.
    e.fixture.write(QStringLiteral("data/moves/tav.txt"), QString::fromUtf8(earlier).remove('\r'));
    ACT(e.startWithTav());
    for (int k : ticked)
        ACT(e.tick(k));
    if (allGames)
        ACT(e.click(1));
    ACT(user::type(e.text(1), name));
    if (!command.isEmpty())
        ACT(user::type(e.text(2), command));
    ACT(e.click(2));

    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")), earlier + record);
    // A successful save empties both texts, ready for the next move.
    QVERIFY(e.text(1)->text().isEmpty());
    QVERIFY(e.text(2)->text().isEmpty());
    // The boxes stay as they were, so the next move of the same games needs only its texts.
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(e.box(k)->isChecked(), allGames || ticked.contains(k));

    // Pressed again with the boxes now empty, there is no move to save.
    ACT(e.click(2));
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")), earlier + record);

    // The next move goes after it.
    ACT(user::type(e.text(1), QStringLiteral("Next")));
    ACT(e.click(2));
    // Three line feeds: the earlier move, this row's record, and Next.
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")).count('\n'), 3);
}

void TestEditor::doubleQuoteIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::newRow("in the name") << "The \"Big\" One"
                                 << "qcf";
    QTest::newRow("in the command") << "Big"
                                    << "hold \"P\"";
}

void TestEditor::doubleQuoteIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    Editor e;
    ACT(e.startWithTav());
    ACT(user::type(e.text(1), name));
    ACT(user::type(e.text(2), command));
    ACT(e.click(2));
    // A quote would end the field early and shift every later move of the file.
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")), QByteArray());
    // Both texts stay as typed so the author can remove the quote and press again.
    QCOMPARE(e.text(1)->text(), name);
    QCOMPARE(e.text(2)->text(), command);
}

void TestEditor::moveWithoutNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allGames");
    QTest::newRow("nothing typed") << "" << false;
    // A name made only of spaces counts as no name.
    QTest::newRow("only spaces") << "   " << false;
    QTest::newRow("nothing typed, all games") << "" << true;
}

// A move without a name would stand as a blank entry in the front end's moves list.
void TestEditor::moveWithoutNameIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, allGames);
    Editor e;
    ACT(e.startWithTav());
    ACT(e.tick(2));
    if (allGames)
        ACT(e.click(1));
    if (!name.isEmpty())
        ACT(user::type(e.text(1), name));
    ACT(user::type(e.text(2), QStringLiteral("qcf+P")));
    ACT(e.click(2));

    QCOMPARE(e.messages.size(), 1);
    // The single message mentions the name field; nothing reaches the file and the edit stays
    // open.
    QVERIFY(e.messages.first().contains(QStringLiteral("name")));
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")), QByteArray());
    QCOMPARE(e.text(1)->text(), name);
    QCOMPARE(e.text(2)->text(), QStringLiteral("qcf+P"));
    QVERIFY(e.window->isEditing());

    // Named, the same move is saved with what was already typed and ticked.
    ACT(e.typeOver(e.text(1), QStringLiteral("Vortash")));
    ACT(e.click(2));
    // Still one message: the successful save adds none.
    QCOMPARE(e.messages.size(), 1);
    // Box 2 (caption ki) was ticked in every row. With All pressed the first box field reads
    // "all"; otherwise it is empty.
    QVERIFY(e.fixture.read(QStringLiteral("data/moves/tav.txt"))
                .startsWith(allGames ? "\"Vortash\",\"qcf+P\",\"all\",\"ki\""
                                     : "\"Vortash\",\"qcf+P\",\"\",\"ki\""));
}

void TestEditor::keyboardPicksCharacter()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/Cat.txt"),
                           {CatalogueFixture::character("Kov", "kov"),
                            CatalogueFixture::character("Brask", "brask"),
                            CatalogueFixture::character("Yorvath", "yorvath")});
    ACT(e.start());
    ACT(e.pickCategory(QStringLiteral("Cat")));
    // From the drop-down, Tab reaches the character list; the arrow keys walk it.
    ACT(user::press(e.window.get(), Qt::Key_Tab));
    QVERIFY(e.characterList()->hasFocus());
    // Moving focus to the list starts no edit.
    QVERIFY(!e.window->isEditing());
    // End makes the last entry current. The list is sorted Brask, Kov, Yorvath, so the keyboard
    // alone picks Yorvath and opens the edit with stem yorvath.
    ACT(user::press(e.window.get(), Qt::Key_End));
    QCOMPARE(e.stemLabel()->text(), QStringLiteral("yorvath"));
    QVERIFY(e.window->isEditing());
    QVERIFY(e.messages.isEmpty());
}

void TestEditor::allToggle()
{
    Editor e;
    ACT(e.startWithTav());
    ACT(e.tick(2));
    ACT(e.click(1));
    // In the all-games state the button offers "Clear", and every box is ticked and disabled.
    QCOMPARE(e.command(1)->text(), QStringLiteral("Clear"));
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(e.box(k)->isChecked());
        QVERIFY(!e.box(k)->isEnabled());
    }
    // A box of the all-games state cannot be unticked by itself.
    QVERIFY(!user::click(e.box(5)));
    ACT(e.click(1));
    QCOMPARE(e.command(1)->text(), QStringLiteral("All"));
    // Leaving the all-games state unticks every box, also those ticked before.
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(!e.box(k)->isChecked());
        QVERIFY(e.box(k)->isEnabled());
    }
}

void TestEditor::doneEndsEditingAndKeepsTheBoxes()
{
    Editor e;
    ACT(e.startWithTav());
    ACT(e.tick(5));
    ACT(user::type(e.text(1), QStringLiteral("half typed")));
    ACT(user::type(e.text(3), QStringLiteral("paste")));
    ACT(user::type(e.biography(), QStringLiteral("draft")));
    // A tick, a half-typed name, paste text and biography text are all left unsaved when Done is
    // pressed.
    ACT(e.click(3));

    QVERIFY(!e.window->isEditing());
    QVERIFY(e.categoryChoice()->isEnabled());
    QVERIFY(e.characterList()->isEnabled());
    // Done empties the name and biography without writing them, so no biography file appears. The
    // tick, captions, stem and paste text stay as they were.
    QVERIFY(e.text(1)->text().isEmpty());
    QVERIFY(e.biography()->toPlainText().isEmpty());
    QVERIFY(e.box(5)->isChecked());
    QCOMPARE(e.box(5)->text(), QStringLiteral("g5"));
    QCOMPARE(e.stemLabel()->text(), QStringLiteral("tav"));
    QCOMPARE(e.text(3)->text(), QStringLiteral("paste"));
    // Command4 is disabled again, so no biography can be written without an open edit.
    QVERIFY(!e.command(4)->isEnabled());
    QVERIFY(!e.fixture.exists(QStringLiteral("data/biogs/tav.txt")));

    // With no move file open a save is refused and what was typed stays.
    ACT(user::type(e.text(1), QStringLiteral("Zorva")));
    ACT(e.click(2));
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.text(1)->text(), QStringLiteral("Zorva"));
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/tav.txt")), QByteArray());

    // The same character can be picked again at once.
    ACT(e.pickCharacter(QStringLiteral("Tav")));
    QVERIFY(e.window->isEditing());
    QVERIFY(e.command(4)->isEnabled());
}

// The boxes name the games of the character picked; ticks left from the one before would send the
// next move to games the author never chose for this character.
void TestEditor::pickingACharacterClearsTheTicks_data()
{
    QTest::addColumn<bool>("allGames"); // "All" pressed instead of one box ticked
    QTest::newRow("one game ticked") << false;
    QTest::newRow("all games") << true;
}

void TestEditor::pickingACharacterClearsTheTicks()
{
    QFETCH(bool, allGames);
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Shotokan\"\n"));
    e.fixture.writeRecords(
        QStringLiteral("data/characters/Shotokan.txt"),
        {CatalogueFixture::character(QStringLiteral("Tav"), QStringLiteral("tav"), tavSlots()),
         CatalogueFixture::character(QStringLiteral("Oda"), QStringLiteral("oda"),
                                     {QStringLiteral("ki"), QStringLiteral("rk")})});
    ACT(e.start());
    ACT(e.pickCategory(QStringLiteral("Shotokan")));
    ACT(e.pickCharacter(QStringLiteral("Tav")));
    // Box 2 is ticked or All is pressed, and a move is saved, so the ticks were used before Done.
    ACT(allGames ? e.click(1) : e.tick(2));
    ACT(user::type(e.text(1), QStringLiteral("Palm")));
    ACT(e.click(2)); // "Save Move"
    ACT(e.click(3)); // "Done"

    ACT(e.pickCharacter(QStringLiteral("Oda")));

    // Oda's record has two slots, ki and rk, so box 2 now reads rk and boxes 3 to 20 are empty.
    QCOMPARE(e.box(2)->text(), QStringLiteral("rk"));
    for (int k = 1; k <= 20; ++k) {
        QVERIFY2(!e.box(k)->isChecked(), qPrintable(QString::number(k)));
        QVERIFY(e.box(k)->isEnabled());
    }
    QCOMPARE(e.command(1)->text(), QStringLiteral("All"));
    // The next move goes to no game until the author ticks one.
    ACT(user::type(e.text(1), QStringLiteral("Sweep")));
    ACT(e.click(2));
    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    // With every tick cleared, Sweep is written to oda.txt as 22 fields: name, empty command and
    // 20 empty box fields.
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/oda.txt")),
             QByteArray("\"Sweep\",\"\"" + QByteArray(",\"\"").repeated(20) + "\r\n"));
}

void TestEditor::unsafeFileStemNamesNoFile_data()
{
    QTest::addColumn<QString>("stem");
    // Joined to the moves folder, each stem would point outside it or name a folder rather than a
    // file.
    QTest::newRow("parent folder") << "../evil";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
}

void TestEditor::unsafeFileStemNamesNoFile()
{
    QFETCH(QString, stem);

    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(
        QStringLiteral("data/characters/Cat.txt"),
        {CatalogueFixture::character("Safe", "safe"), CatalogueFixture::character("Evil", stem)});
    ACT(e.start());
    ACT(e.pickCategory(QStringLiteral("Cat")));
    // Safe is picked and closed first, so a move file from an earlier edit exists. After the
    // refused pick, Save must write neither to it nor anywhere else.
    ACT(e.pickCharacter(QStringLiteral("Safe")));
    ACT(e.click(3));

    ACT(e.pickCharacter(QStringLiteral("Evil")));
    // The refusal reports once and quotes the stem. No edit opens, the list stays usable and the
    // biography button stays disabled.
    QCOMPARE(e.messages.size(), 1);
    QVERIFY(e.messages.first().contains(stem));
    QVERIFY(!e.window->isEditing());
    QVERIFY(e.characterList()->isEnabled());
    QVERIFY(!e.command(4)->isEnabled());

    ACT(user::type(e.text(1), QStringLiteral("Move")));
    ACT(e.click(2));
    // The name stays in its box, showing that the Save was refused.
    QCOMPARE(e.text(1)->text(), QStringLiteral("Move"));
    // The root must hold only data (Hidden is included so a dot-named entry would also count),
    // data/moves only safe.txt, and there must be no biogs folder.
    const QStringList written =
        QDir(e.fixture.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QCOMPARE(written, QStringList{"data"});
    QCOMPARE(QDir(e.fixture.path("data/moves")).entryList(QDir::Files), QStringList{"safe.txt"});
    QVERIFY(!e.fixture.exists(QStringLiteral("evil.txt")));
    QVERIFY(!e.fixture.exists(QStringLiteral("data/biogs")));
}

void TestEditor::failedMoveWriteKeepsTheText()
{
    // /dev/full is a device whose every write fails for lack of space, so a move file linked to it
    // makes the save fail. Systems without it skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs a device that refuses every write");
    Editor e;
    QDir().mkpath(e.fixture.path(QStringLiteral("data/moves")));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), e.fixture.path(QStringLiteral("data/moves/tav.txt"))));
    ACT(e.startWithTav());
    QVERIFY(e.window->isEditing());
    ACT(user::type(e.text(1), QStringLiteral("Vortalisk")));
    ACT(user::type(e.text(2), QStringLiteral("f,d,df+P")));
    // The capture starts just before the save, so only warnings from that click are counted.
    LogCapture log;
    ACT(e.click(2));

    QCOMPARE(e.messages.size(), 1);
    // Besides the one message shown, the failure is logged once as a warning in the karnoz
    // category. The warning names the move and the file's native path before the system's reason.
    const QStringList warnings = log.messages("karnoz", QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().startsWith(
                 QStringLiteral("The move \"Vortalisk\" could not be saved to \"%1\": ")
                     .arg(QDir::toNativeSeparators(e.fixture.path(QStringLiteral("data/moves/tav.txt"))))),
             qPrintable(warnings.constFirst()));
    // A failed write keeps both texts and the edit open, so the author can try again.
    QCOMPARE(e.text(1)->text(), QStringLiteral("Vortalisk"));
    QCOMPARE(e.text(2)->text(), QStringLiteral("f,d,df+P"));
    QVERIFY(e.window->isEditing());
}

// Not a check: with TOVRA_EDITOR_SCREENSHOT set to a file name, draws the editor on the demo folder
// the way a catalogue author sees it in the middle of work.
void TestEditor::screenshot()
{
    const QString out = qEnvironmentVariable("TOVRA_EDITOR_SCREENSHOT");
    if (out.isEmpty())
        QSKIP("set TOVRA_EDITOR_SCREENSHOT to a file name to draw the editor");
    // The window opens on the demo folder instead of a fixture, and unlike Editor it has no
    // reporter set.
    EditorWindow window(QStringLiteral(TOVRA_APP_DIR));
    ACT(user::showWindow(&window));
    // The widgets are found by the same object names that Editor's accessors use. The demo folder
    // must list Street Fury and Axel Brandt for these picks to succeed.
    ACT(user::pick(window.findChild<ChoiceBox *>(QStringLiteral("Combo1")), QStringLiteral("Street Fury")));
    ACT(user::clickEntry(window.findChild<QListWidget *>(QStringLiteral("List1")),
                         QStringLiteral("Axel Brandt")));
    ACT(user::click(window.findChild<QCheckBox *>(QStringLiteral("Check1"))));
    ACT(user::click(window.findChild<QCheckBox *>(QStringLiteral("Check2"))));
    ACT(user::type(window.findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("Dock Breaker")));
    ACT(user::type(window.findChild<QLineEdit *>(QStringLiteral("Text2")), QStringLiteral("d,df,f+HP")));
    // grab renders the window in mid-edit, with two boxes ticked and a move half entered, and save
    // writes the image to the given file.
    QVERIFY(window.grab().save(out));
    // Leave the demo folder's move file as it was: "Done" closes it without writing.
    ACT(user::click(window.findChild<QPushButton *>(QStringLiteral("Command3"))));
}

// QTEST_MAIN creates the application object the widgets need and runs every test slot of
// TestEditor.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
