#include "EditorHarness.h"
#include "ListFill.h"

#include <QDir>
#include <QTextCursor>

class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsInChoosingState();
    void missingCategoryListStopsStartUp();
    void categoryPickListsCharacters();
    void characterPickShowsRosterRecord_data();
    void characterPickShowsRosterRecord();
    void typedCategoryIsReadByCharacterPick();
    void saveMoveAppendsOneRecord_data();
    void saveMoveAppendsOneRecord();
    void doubleQuoteIsRefused_data();
    void doubleQuoteIsRefused();
    void keyboardPicksCharacter();
    void allToggle();
    void doneEndsEditingAndKeepsTheBoxes();
    void biographySavesAndLoadsUnchanged_data();
    void biographySavesAndLoadsUnchanged();
    void unsafeFileStemNamesNoFile_data();
    void unsafeFileStemNamesNoFile();
    void failedMoveWriteKeepsTheText();
    void failedBiographySaveKeepsTheText();
    void pasteBoxReplacesBiography_data();
    void pasteBoxReplacesBiography();
    void screenshot();
};

void TestEditor::startsInChoosingState()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"),
                    QStringLiteral("\"Street Fury\"\n\"blade Saga\"\n\"Arena\"\n"));
    e.start();
    QCOMPARE(e.window->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(e.window->objectName(), QStringLiteral("MovelistCreator"));
    QVERIFY(e.window->missingFile().isEmpty());
    QCOMPARE(e.combo1()->entries(), (QStringList{"Arena", "blade Saga", "Street Fury"}));
    QCOMPARE(e.combo1()->currentText(), QStringLiteral("Select"));
    QCOMPARE(e.label5()->text(), QStringLiteral("Label5"));
    QCOMPARE(e.list1()->count(), 0);
    QCOMPARE(e.biography()->toPlainText(), QStringLiteral("RichTextBox1"));
    QCOMPARE(e.text(3)->text(), QStringLiteral("Text3"));
    QCOMPARE(e.command(1)->text(), QStringLiteral("All"));
    QVERIFY(!e.command(4)->isEnabled());
    const QStringList initial{"Check1", "Check2", "Check3", "Check1", "Check2",  "Check3", "Check1",
                              "Check2", "Check3", "Check1", "Check2", "Check3",  "Check1", "Check2",
                              "Check3", "Check1", "Check2", "Check3", "Check19", "Check20"};
    for (int k = 1; k <= 20; ++k) {
        QCOMPARE(e.box(k)->text(), initial.at(k - 1));
        QVERIFY(e.box(k)->isEnabled());
    }
    // Row 10 of the column holds box 14, then boxes 10 to 13 follow.
    QVERIFY(e.box(9)->y() < e.box(14)->y());
    QVERIFY(e.box(14)->y() < e.box(10)->y());
    QVERIFY(e.box(13)->y() < e.box(15)->y());
    QVERIFY(!e.window->isEditing());
}

void TestEditor::missingCategoryListStopsStartUp()
{
    Editor e;
    e.start();
    QCOMPARE(e.window->missingFile(), QStringLiteral("data\\cats.txt"));
}

void TestEditor::categoryPickListsCharacters()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Fury\"\n\"Gone\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/Characters/fury.txt"),
                           {CatalogueFixture::character("zed", "z"), CatalogueFixture::character("Axel", "a"),
                            CatalogueFixture::character("mira", "m"),
                            CatalogueFixture::character("Axel", "a2")});
    e.start();

    // Typing a category is not a pick.
    e.combo1()->setEditText(QStringLiteral("Fury"));
    QCOMPARE(e.list1()->count(), 0);

    e.pickCategory(QStringLiteral("Fury"));
    QCOMPARE(listEntries(e.list1()), (QStringList{"Axel", "Axel", "mira", "zed"}));
    QVERIFY(e.messages.isEmpty());
    QVERIFY(!e.window->isEditing());

    // A listed category without a roster file empties the list and says so; the editor keeps running.
    e.pickCategory(QStringLiteral("Gone"));
    QCOMPARE(e.list1()->count(), 0);
    QCOMPARE(e.messages.size(), 1);
    QVERIFY(e.messages.first().contains(QStringLiteral("Gone")));
}

void TestEditor::characterPickShowsRosterRecord_data()
{
    QTest::addColumn<QList<QStringList>>("roster");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("stem");

    const QStringList twenty = ryuSlots();
    QTest::newRow("slots become captions")
        << QList<QStringList>{CatalogueFixture::character("Ryu", "ryu", twenty)} << "Ryu" << twenty << "ryu";
    QStringList allEmpty;
    for (int k = 0; k < 20; ++k)
        allEmpty.append(QString());
    QTest::newRow("empty slots give empty captions")
        << QList<QStringList>{CatalogueFixture::character("Ken", "ken")} << "Ken" << allEmpty << "ken";
    QTest::newRow("last of two records decides")
        << QList<QStringList>{CatalogueFixture::character("Ken", "ken1", {"sf1"}),
                              CatalogueFixture::character("Ken", "ken2", {"sf2", "sf3"})}
        << "Ken" << (QStringList{"sf2", "sf3"} + allEmpty.mid(2)) << "ken2";
    QTest::newRow("names compare with case")
        << QList<QStringList>{CatalogueFixture::character("Ken", "ken", {"sf1"}),
                              CatalogueFixture::character("KEN", "shouting", {"x"})}
        << "Ken" << (QStringList{"sf1"} + allEmpty.mid(1)) << "ken";
    QTest::newRow("ampersand shown as it stands")
        << QList<QStringList>{CatalogueFixture::character("Ken", "ken", {"r&d"})} << "Ken"
        << (QStringList{"r&&d"} + allEmpty.mid(1)) << "ken";
}

void TestEditor::characterPickShowsRosterRecord()
{
    QFETCH(QList<QStringList>, roster);
    QFETCH(QString, pick);
    QFETCH(QStringList, captions);
    QFETCH(QString, stem);

    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(QStringLiteral("data/characters/Cat.txt"), roster);
    e.start();
    e.box(3)->setChecked(true);
    e.pickCategory(QStringLiteral("Cat"));
    e.pickCharacter(pick);

    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(e.box(k)->text(), captions.at(k - 1));
    QCOMPARE(e.label5()->text(), stem);
    // Ticks belong to the boxes, not to the character.
    QVERIFY(e.box(3)->isChecked());
    QVERIFY(!e.combo1()->isEnabled());
    QVERIFY(!e.list1()->isEnabled());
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
                           {CatalogueFixture::character("Ken", "ken1")});
    e.fixture.writeRecords(QStringLiteral("data/characters/Two.txt"),
                           {CatalogueFixture::character("Ken", "ken2")});
    e.start();
    e.pickCategory(QStringLiteral("One"));
    e.combo1()->setEditText(QStringLiteral("Two"));
    e.pickCharacter(QStringLiteral("Ken"));
    QCOMPARE(e.label5()->text(), QStringLiteral("ken2"));

    // A typed name that is no category: the pick is refused with a message and the list stays usable.
    Editor f;
    f.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"One\"\n"));
    f.fixture.writeRecords(QStringLiteral("data/characters/One.txt"),
                           {CatalogueFixture::character("Ken", "ken1")});
    f.start();
    f.pickCategory(QStringLiteral("One"));
    f.combo1()->setEditText(QStringLiteral("Nowhere"));
    f.pickCharacter(QStringLiteral("Ken"));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.list1()->isEnabled());
    QVERIFY(!f.window->isEditing());
}

void TestEditor::saveMoveAppendsOneRecord_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("allGames");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("record");

    const QByteArray nineteenEmpty = QByteArray(",\"\"").repeated(19);
    QTest::newRow("only box 1, an npc slot")
        << QList<int>{1} << false << "Fireball"
        << "d,df,f+P" << QByteArray("\"Fireball\",\"d,df,f+P\",\"npc\"" + nineteenEmpty + "\r\n");
    QTest::newRow("nothing ticked, empty texts")
        << QList<int>{} << false << ""
        << "" << QByteArray("\"\",\"\",\"\"" + nineteenEmpty + "\r\n");
    QTest::newRow("some boxes, empty caption ticked") << QList<int>{2, 3, 4, 20} << false << "Hadōken, EX"
                                                      << " qcf+PP "
                                                      << quoted({"Hadōken, EX",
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
    e.fixture.write(QStringLiteral("data/moves/ryu.txt"), QString::fromUtf8(earlier).remove('\r'));
    e.startWithRyu();
    for (int k : ticked)
        e.box(k)->setChecked(true);
    if (allGames)
        e.click(1);
    e.text(1)->setText(name);
    e.text(2)->setText(command);
    e.click(2);

    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/ryu.txt")), earlier + record);
    QVERIFY(e.text(1)->text().isEmpty());
    QVERIFY(e.text(2)->text().isEmpty());
    // The boxes stay as they were, so the next move of the same games needs only its texts.
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(e.box(k)->isChecked(), allGames || ticked.contains(k));

    e.click(2);
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/ryu.txt")).count('\n'), 3);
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
    e.startWithRyu();
    e.text(1)->setText(name);
    e.text(2)->setText(command);
    e.click(2);
    // A quote would end the field early and shift every later move of the file.
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/ryu.txt")), QByteArray());
    QCOMPARE(e.text(1)->text(), name);
    QCOMPARE(e.text(2)->text(), command);
}

void TestEditor::keyboardPicksCharacter()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(
        QStringLiteral("data/characters/Cat.txt"),
        {CatalogueFixture::character("Ken", "ken"), CatalogueFixture::character("Akuma", "akuma")});
    e.start();
    e.pickCategory(QStringLiteral("Cat"));
    e.list1()->setFocus();
    QTest::keyClick(e.list1(), Qt::Key_Down);
    QCOMPARE(e.label5()->text(), QStringLiteral("akuma"));
    QVERIFY(e.window->isEditing());
    QVERIFY(e.messages.isEmpty());
}

void TestEditor::allToggle()
{
    Editor e;
    e.startWithRyu();
    e.box(2)->setChecked(true);
    e.click(1);
    QCOMPARE(e.command(1)->text(), QStringLiteral("Clear"));
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(e.box(k)->isChecked());
        QVERIFY(!e.box(k)->isEnabled());
    }
    e.click(1);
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
    e.startWithRyu();
    e.box(5)->setChecked(true);
    e.text(1)->setText(QStringLiteral("half typed"));
    e.text(3)->setText(QStringLiteral("paste"));
    e.biography()->setText(QStringLiteral("draft"));
    e.click(3);

    QVERIFY(!e.window->isEditing());
    QVERIFY(e.combo1()->isEnabled());
    QVERIFY(e.list1()->isEnabled());
    QVERIFY(e.text(1)->text().isEmpty());
    QVERIFY(e.biography()->toPlainText().isEmpty());
    QVERIFY(e.box(5)->isChecked());
    QCOMPARE(e.box(5)->text(), QStringLiteral("g5"));
    QCOMPARE(e.label5()->text(), QStringLiteral("ryu"));
    QCOMPARE(e.text(3)->text(), QStringLiteral("paste"));
    QVERIFY(e.command(4)->isEnabled());

    // With no move file open a save is refused and what was typed stays.
    e.text(1)->setText(QStringLiteral("Tatsu"));
    e.click(2);
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.text(1)->text(), QStringLiteral("Tatsu"));
    QCOMPARE(e.fixture.read(QStringLiteral("data/moves/ryu.txt")), QByteArray());

    // The same character can be picked again at once.
    e.pickCharacter(QStringLiteral("Ryu"));
    QVERIFY(e.window->isEditing());
}

void TestEditor::biographySavesAndLoadsUnchanged_data()
{
    QTest::addColumn<QList<Run>>("runs");
    QTest::newRow("plain") << QList<Run>{{"Dock worker from Port Halden.", false, false}};
    QTest::newRow("bold, italic, both") << QList<Run>{
        {"Ryu", true, false},          {"\nA wandering ", false, false}, {"fighter", false, true},
        {" who seeks ", false, false}, {"the answer", true, true},       {".", false, false}};
    QTest::newRow("beyond ASCII and RTF's own characters")
        << QList<Run>{{"Ōkami {braces} \\back\\ — “quoted” ", false, false}, {"日本", true, false}};
    QTest::newRow("empty paragraphs") << QList<Run>{{"\n\nlast line\n", false, false}};
}

void TestEditor::biographySavesAndLoadsUnchanged()
{
    QFETCH(QList<Run>, runs);

    Editor e;
    e.startWithRyu();
    QVERIFY(e.command(4)->isEnabled());
    RichTextView *box = e.biography();
    box->clear();
    QTextCursor cursor(box->document());
    for (const Run &run : runs) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        const QStringList lines = run.text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(lines.at(i), format);
        }
    }
    const QList<Run> written = runsOf(box->document());
    e.click(4);
    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    QVERIFY(e.fixture.read(QStringLiteral("data/biogs/ryu.txt")).startsWith("{\\rtf1"));
    QVERIFY(e.command(4)->isEnabled());

    // The front end's box shows what the editor wrote.
    RichTextView reader;
    QVERIFY(reader.loadFile(e.fixture.path(QStringLiteral("data/biogs/ryu.txt"))));
    QCOMPARE(runsOf(reader.document()), written);

    // Picked again, the character shows its biography, which the editor will not replace.
    e.click(3);
    e.pickCharacter(QStringLiteral("Ryu"));
    QCOMPARE(runsOf(e.biography()->document()), written);
    QVERIFY(!e.command(4)->isEnabled());
}

void TestEditor::unsafeFileStemNamesNoFile_data()
{
    QTest::addColumn<QString>("stem");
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
    e.start();
    e.pickCategory(QStringLiteral("Cat"));
    // A character with a usable stem first, so "Save Biog" is enabled when the bad one is picked.
    e.pickCharacter(QStringLiteral("Safe"));
    e.click(3);
    QVERIFY(e.command(4)->isEnabled());

    e.pickCharacter(QStringLiteral("Evil"));
    QCOMPARE(e.messages.size(), 1);
    QVERIFY(e.messages.first().contains(stem));
    QVERIFY(!e.window->isEditing());
    QVERIFY(e.list1()->isEnabled());
    QVERIFY(!e.command(4)->isEnabled());

    e.text(1)->setText(QStringLiteral("Move"));
    e.click(2);
    QCOMPARE(e.text(1)->text(), QStringLiteral("Move"));
    const QStringList written =
        QDir(e.fixture.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QCOMPARE(written, QStringList{"data"});
    QCOMPARE(QDir(e.fixture.path("data/moves")).entryList(QDir::Files), QStringList{"safe.txt"});
    QVERIFY(!e.fixture.exists(QStringLiteral("evil.txt")));
}

void TestEditor::failedMoveWriteKeepsTheText()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs a device that refuses every write");
    Editor e;
    QDir().mkpath(e.fixture.path(QStringLiteral("data/moves")));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), e.fixture.path(QStringLiteral("data/moves/ryu.txt"))));
    e.startWithRyu();
    QVERIFY(e.window->isEditing());
    e.text(1)->setText(QStringLiteral("Shoryuken"));
    e.text(2)->setText(QStringLiteral("f,d,df+P"));
    e.click(2);

    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.text(1)->text(), QStringLiteral("Shoryuken"));
    QCOMPARE(e.text(2)->text(), QStringLiteral("f,d,df+P"));
    QVERIFY(e.window->isEditing());
}

void TestEditor::failedBiographySaveKeepsTheText()
{
    Editor e;
    // A file where the biography folder should be.
    e.fixture.write(QStringLiteral("data/biogs"), QStringLiteral("not a folder"));
    e.startWithRyu();
    QVERIFY(e.command(4)->isEnabled());
    e.biography()->setText(QStringLiteral("Hours of writing"));
    e.click(4);

    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.biography()->toPlainText(), QStringLiteral("Hours of writing"));
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs")), QByteArray("not a folder"));
}

void TestEditor::pasteBoxReplacesBiography_data()
{
    QTest::addColumn<QString>("paste");
    QTest::newRow("text") << "Born in Kyoto.";
    QTest::newRow("empty") << "";
}

void TestEditor::pasteBoxReplacesBiography()
{
    QFETCH(QString, paste);
    Editor e;
    e.startWithRyu();
    QTextCursor cursor(e.biography()->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Old bold text"), bold);
    e.text(3)->setText(paste);
    e.click(5);
    QCOMPARE(e.biography()->toPlainText(), paste);
    QCOMPARE(e.text(3)->text(), paste);
    for (const Run &run : runsOf(e.biography()->document()))
        QVERIFY(!run.bold && !run.italic);
}

// Not a check: with TOVRA_EDITOR_SCREENSHOT set to a file name, draws the editor on the demo folder
// the way a catalogue author sees it in the middle of work.
void TestEditor::screenshot()
{
    const QString out = qEnvironmentVariable("TOVRA_EDITOR_SCREENSHOT");
    if (out.isEmpty())
        QSKIP("set TOVRA_EDITOR_SCREENSHOT to a file name to draw the editor");
    EditorWindow window(QStringLiteral(TOVRA_APP_DIR));
    window.show();
    auto *combo = window.findChild<ChoiceBox *>(QStringLiteral("Combo1"));
    const int index = combo->findText(QStringLiteral("Street Fury"));
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    list->setCurrentItem(list->findItems(QStringLiteral("Axel Brandt"), Qt::MatchExactly).value(0));
    window.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
    window.findChild<QCheckBox *>(QStringLiteral("Check2"))->setChecked(true);
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Dock Breaker"));
    window.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("d,df,f+HP"));
    QVERIFY(window.grab().save(out));
    // Leave the demo folder's move file as it was: "Done" closes it without writing.
    QMetaObject::invokeMethod(window.findChild<QPushButton *>(QStringLiteral("Command3")), "click");
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
