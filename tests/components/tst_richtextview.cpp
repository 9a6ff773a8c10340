/*
 * Checks how RichTextView replaces, loads and saves its text. setText drops old text and
 * formatting. loadFile reads RTF, or plain text in UTF-8 or Windows-1252, and keeps the content
 * and returns false when the file cannot be read. saveFile writes RTF that loadFile reads back the
 * same. Formatting is compared through describeDocument. Every file goes into one temporary
 * folder, checked in initTestCase.
 */
#include "RichTextView.h"
#include "RtfTestHelpers.h"

#include "ScratchFile.h"
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

class TestRichTextView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives an empty array, which then fails the startsWith check.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void setTextReplacesContentAndFormatting()
    {
        RichTextView view;
        view.setHtml(QStringLiteral("<p align=center><b>old</b></p><p>second</p>"));
        // Plain text is set over centred, bold HTML. The expected description shows that neither
        // the alignment nor the bold carries over.
        view.setText(QStringLiteral("Game Background/plot"));
        QCOMPARE(view.toPlainText(), QStringLiteral("Game Background/plot"));
        QCOMPARE(describeDocument(*view.document()), (QStringList{"[]", "Game Background/plot|"}));
    }

    void loadFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The braces group the bold word, and each \par ends a line, giving two lines.
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi {\\b Tav}\\par trains.\\par}")
                             << QStringLiteral("Tav\ntrains.");
        // Valid UTF-8 is read as UTF-8, and each CR LF becomes one line break.
        QTest::newRow("utf-8 text, CR LF")
            << QByteArray("caf\xc3\xa9\r\nline 2\r\n") << QStringLiteral("café\nline 2\n");
        // These bytes are not valid UTF-8. The expected text needs them read as Windows-1252,
        // where 0xE9 is é and 0x80 is €, and a lone CR also breaks the line.
        QTest::newRow("windows-1252 text, CR")
            << QByteArray("caf\xe9 \x80\rline 2") << QStringLiteral("café €\nline 2");
        // A leading brace alone does not make a file RTF; the text is kept as written.
        QTest::newRow("text starting with a brace") << QByteArray("{not rtf}") << QStringLiteral("{not rtf}");
        // An empty file still loads: it returns true and replaces Biography with nothing.
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void loadFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        RichTextView view;
        // Biography is set first, so each row shows that the load replaced it.
        view.setText(QStringLiteral("Biography"));
        QVERIFY(view.loadFile(writeScratchFile(m_dir, QStringLiteral("load.rtf"), bytes)));
        QCOMPARE(view.toPlainText(), expected);
    }

    void loadFileFormatting()
    {
        RichTextView view;
        // \qc centres the paragraph and \fs20 counts half-points, which gives the 10pt in the
        // description. \f0 names Arial through the font table.
        QVERIFY(view.loadFile(writeScratchFile(m_dir, QStringLiteral("fmt.rtf"),
                                               "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\qc\\f0\\fs20 "
                                               "{\\b Kov}\\par}")));
        QCOMPARE(describeDocument(*view.document()), (QStringList{"[c]", "Kov|b 10pt font=Arial"}));
    }

    void unreadableFileKeepsContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.rtf"));
        QTest::newRow("folder") << m_dir.path();
    }
    void unreadableFileKeepsContent()
    {
        QFETCH(QString, path);
        RichTextView view;
        view.setText(QStringLiteral("Biography"));
        QVERIFY(!view.loadFile(path));
        QCOMPARE(view.toPlainText(), QStringLiteral("Biography"));
    }

    void savedDocumentLoadsUnchanged()
    {
        RichTextView editor;
        // Both views get the same font, so details that depend on the default font compare equal.
        editor.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        editor.setHtml(QStringLiteral("<p align=center><b>Sorn-Vi</b> — <i>Skyguard</i></p>"
                                      "<p style='margin-left:20px'><span style='color:#0000ff'>Blue</span> "
                                      "<u>text</u> ünïcödé 中文</p><p></p>"));
        const QString path = m_dir.filePath(QStringLiteral("bio.rtf"));
        // The file is first filled with longer text, so the save must cut it to the new length; a
        // leftover tail would break the reload.
        writeScratchFile(m_dir, QStringLiteral("bio.rtf"),
                         "old content that is longer than the new one will be ......");
        QString error;
        QVERIFY2(editor.saveFile(path, &error), qPrintable(error));
        QVERIFY(readFile(path).startsWith("{\\rtf1"));

        RichTextView frontEnd;
        frontEnd.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        QVERIFY(frontEnd.loadFile(path));
        QCOMPARE(frontEnd.toPlainText(), editor.toPlainText());
        QCOMPARE(describeDocument(*frontEnd.document(), Describe::Shown),
                 describeDocument(*editor.document(), Describe::Shown));
    }

    void saveFailureReportsAndKeepsNothing()
    {
        RichTextView view;
        view.setText(QStringLiteral("x"));
        QString error;
        // The folder does not exist, so the save cannot create the file.
        const QString path = m_dir.filePath(QStringLiteral("no such folder/bio.rtf"));
        QVERIFY(!view.saveFile(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!view.saveFile(path)); // no error wanted
    }

    void repaintNow()
    {
        RichTextView view;
        view.resize(200, 100);
        view.show();
        view.setText(QStringLiteral("Play Guide"));
        // Only checks that repaintNow returns with the view still shown.
        view.repaintNow();
        QVERIFY(view.isVisible());
    }
};

QTEST_MAIN(TestRichTextView)
#include "tst_richtextview.moc"
