#include "EditorHarness.h"
#include "LogCapture.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextEdit>

// The biography half of the editor: written, shown again, never written over by mistake.
class TestEditorBiography : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doneLeavesNoBiographyToOverwrite();
    void biographySavesAndLoadsUnchanged_data();
    void biographySavesAndLoadsUnchanged();
    void failedBiographySaveKeepsTheText();
    void pasteBoxReplacesBiography_data();
    void pasteBoxReplacesBiography();
};

// "Done" empties the biography box; were "Save Biog" still enabled, one press would write the empty
// box over the biography of the character just finished.
void TestEditorBiography::doneLeavesNoBiographyToOverwrite()
{
    Editor e;
    e.fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Cat\"\n"));
    e.fixture.writeRecords(
        QStringLiteral("data/characters/Cat.txt"),
        {CatalogueFixture::character("Tav", "tav"), CatalogueFixture::character("Kov", "kov")});
    ACT(e.start());
    ACT(e.pickCategory(QStringLiteral("Cat")));
    ACT(e.pickCharacter(QStringLiteral("Tav")));
    ACT(user::type(e.biography(), QStringLiteral("Hours of writing.")));
    ACT(e.click(4));
    const QByteArray written = e.fixture.read(QStringLiteral("data/biogs/tav.txt"));
    QVERIFY(written.startsWith("{\\rtf1"));

    ACT(e.click(3));
    QVERIFY(e.biography()->toPlainText().isEmpty());
    // The author reaches for "Save Biog" once more: the press must not reach the file.
    const bool pressed = bool(e.click(4));
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs/tav.txt")), written);
    QVERIFY(!pressed);
    QVERIFY(!e.command(4)->isEnabled());

    // The next character without a biography can have one, written to its own file only.
    ACT(e.pickCharacter(QStringLiteral("Kov")));
    QVERIFY(e.command(4)->isEnabled());
    ACT(user::type(e.biography(), QStringLiteral("Kov's story.")));
    ACT(e.click(4));
    RichTextView kov;
    QVERIFY(kov.loadFile(e.fixture.path(QStringLiteral("data/biogs/kov.txt"))));
    QCOMPARE(kov.toPlainText(), QStringLiteral("Kov's story."));
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs/tav.txt")), written);

    // Tav again: his biography is shown and cannot be written over.
    ACT(e.click(3));
    ACT(e.pickCharacter(QStringLiteral("Tav")));
    QCOMPARE(e.biography()->toPlainText(), QStringLiteral("Hours of writing."));
    QVERIFY(!e.command(4)->isEnabled());
    ACT(e.click(3));
    QVERIFY(!e.command(4)->isEnabled());
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs/tav.txt")), written);
    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
}

void TestEditorBiography::biographySavesAndLoadsUnchanged_data()
{
    QTest::addColumn<QList<Run>>("runs");
    QTest::newRow("plain") << QList<Run>{{"Dock worker from Port Halden.", false, false}};
    QTest::newRow("beyond ASCII and RTF's own characters")
        << QList<Run>{{"Ōvrel {braces} \\back\\ — “quoted” 日本", false, false}};
    QTest::newRow("empty paragraphs") << QList<Run>{{"\n\nlast line\n", false, false}};
    // The box takes no formatting from typing or pasting; these runs are put in by the test to keep
    // the writer's formats checked for the front end, which shows them.
    QTest::newRow("bold, italic, both") << QList<Run>{
        {"Tav", true, false},          {"\nA wandering ", false, false}, {"fighter", false, true},
        {" who seeks ", false, false}, {"the answer", true, true},       {".", false, false}};
    QTest::newRow("bold beyond ASCII") << QList<Run>{{"Ōvrel ", false, false}, {"日本", true, false}};
}

void TestEditorBiography::biographySavesAndLoadsUnchanged()
{
    QFETCH(QList<Run>, runs);

    Editor e;
    ACT(e.startWithTav());
    QVERIFY(e.command(4)->isEnabled());
    RichTextView *box = e.biography();
    const bool formatted =
        std::any_of(runs.cbegin(), runs.cend(), [](const Run &run) { return run.bold || run.italic; });
    if (!formatted) {
        ACT(user::type(box, runs.constFirst().text));
    } else {
        QTextCursor cursor(box->document());
        for (const Run &run : runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            const QStringList lines = run.text.split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    cursor.insertBlock(); // set-up: no key makes a formatted paragraph in this box
                cursor.insertText(lines.at(i), format); // set-up: no key or paste makes bold or italic here
            }
        }
    }
    const QList<Run> written = runsOf(box->document());
    if (!formatted)
        QCOMPARE(written, runs);
    ACT(e.click(4));
    QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
    QVERIFY(e.fixture.read(QStringLiteral("data/biogs/tav.txt")).startsWith("{\\rtf1"));
    QVERIFY(e.command(4)->isEnabled());

    // The front end's box shows what the editor wrote.
    RichTextView reader;
    QVERIFY(reader.loadFile(e.fixture.path(QStringLiteral("data/biogs/tav.txt"))));
    QCOMPARE(runsOf(reader.document()), written);

    // Picked again, the character shows its biography, which the editor will not replace.
    ACT(e.click(3));
    ACT(e.pickCharacter(QStringLiteral("Tav")));
    QCOMPARE(runsOf(e.biography()->document()), written);
    QVERIFY(!e.command(4)->isEnabled());
}

void TestEditorBiography::failedBiographySaveKeepsTheText()
{
    Editor e;
    // A file where the biography folder should be.
    e.fixture.write(QStringLiteral("data/biogs"), QStringLiteral("not a folder"));
    ACT(e.startWithTav());
    QVERIFY(e.command(4)->isEnabled());
    ACT(user::type(e.biography(), QStringLiteral("Hours of writing")));
    LogCapture log;
    ACT(e.click(4));

    QCOMPARE(e.messages.size(), 1);
    // The log names the real file, so the one who reads it can go and look.
    const QStringList warnings = log.messages("karnoz", QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    const QString file = QDir::toNativeSeparators(e.fixture.path(QStringLiteral("data/biogs/tav.txt")));
    QVERIFY2(warnings.constFirst().startsWith(
                 QStringLiteral("The biography could not be saved to \"%1\": ").arg(file)),
             qPrintable(warnings.constFirst()));
    QCOMPARE(e.biography()->toPlainText(), QStringLiteral("Hours of writing"));
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs")), QByteArray("not a folder"));
}

void TestEditorBiography::pasteBoxReplacesBiography_data()
{
    QTest::addColumn<QString>("paste");
    QTest::newRow("text") << "Born in Kyoto.";
    QTest::newRow("empty") << "";
}

void TestEditorBiography::pasteBoxReplacesBiography()
{
    QFETCH(QString, paste);
    Editor e;
    // A biography in bold, which the box shows formatted when the character is picked.
    const QByteArray bold("{\\rtf1\\ansi {\\b Old bold text}}");
    QDir().mkpath(e.fixture.path(QStringLiteral("data/biogs")));
    QFile file(e.fixture.path(QStringLiteral("data/biogs/tav.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bold);
    file.close();
    ACT(e.startWithTav());
    QCOMPARE(runsOf(e.biography()->document()), (QList<Run>{{"Old bold text", true, false}}));

    if (!paste.isEmpty())
        ACT(user::type(e.text(3), paste));
    ACT(e.click(5));
    QCOMPARE(e.biography()->toPlainText(), paste);
    QCOMPARE(e.text(3)->text(), paste);
    for (const Run &run : runsOf(e.biography()->document()))
        QVERIFY(!run.bold && !run.italic);
    // The biography on disk is not the editor's to replace.
    QCOMPARE(e.fixture.read(QStringLiteral("data/biogs/tav.txt")), bold);
}

QTEST_MAIN(TestEditorBiography)
#include "tst_editorbiography.moc"
