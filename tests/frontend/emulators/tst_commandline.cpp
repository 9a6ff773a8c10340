/*
 * Data-driven Qt test of splitCommandLine. split_data lists an options text as typed and the
 * argument list it must become, and split runs each row through the function and compares the two.
 * The rows cover blanks and tabs, double and single quotes that group blanks or join parts of one
 * word, backslashes kept as text, empty and unclosed quotes, and shell characters left alone.
 */
#include "CommandLine.h"

#include <QtTest>

using catalogue::splitCommandLine;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");

        // A text of only a blank must give no arguments at all, unlike the empty-quotes row, where
        // "" does give one empty argument.
        QTest::newRow("empty box: the single blank") << " " << QStringList{};
        QTest::newRow("nothing at all") << "" << QStringList{};
        QTest::newRow("leading blank of the options field") << " -a -b" << QStringList{"-a", "-b"};
        QTest::newRow("runs of blanks and tabs") << "  -a \t  -b  " << QStringList{"-a", "-b"};
        QTest::newRow("quotes group blanks")
            << " -cfg \"my file.ini\" -x" << QStringList{"-cfg", "my file.ini", "-x"};
        // Trace: -rompath= then the quoted C:\My Roms then \sub are joined with the quotes
        // dropped, so the blank inside the quotes does not split, giving the single word
        // -rompath=C:\My Roms\sub.
        QTest::newRow("quotes in the middle join the word")
            << " -rompath=\"C:\\My Roms\"\\sub" << QStringList{"-rompath=C:\\My Roms\\sub"};
        QTest::newRow("backslash before a quote is a backslash")
            << " \"C:\\My Roms\\\" -x" << QStringList{"C:\\My Roms\\", "-x"};
        QTest::newRow("empty quotes are an empty argument")
            << " -name \"\" -x" << QStringList{"-name", "", "-x"};
        QTest::newRow("unclosed quote runs to the end") << " -t \"a b" << QStringList{"-t", "a b"};
        // The text is split only on blanks, so ;, |, $( ), backticks and & stay inside their words
        // and reach the emulator as plain text.
        QTest::newRow("shell characters are plain text")
            << " ;rm -rf x|$(id) `id` &" << QStringList{";rm", "-rf", "x|$(id)", "`id`", "&"};
        // A settings file stores the double quotes typed on the Emu Setup tab as single ones.
        QTest::newRow("single quotes group as double quotes do")
            << " -rompath '/home/me/my roms' -window"
            << QStringList{"-rompath", "/home/me/my roms", "-window"};
        QTest::newRow("single quotes in the middle join the word")
            << " -rompath='C:\\My Roms'\\sub" << QStringList{"-rompath=C:\\My Roms\\sub"};
        QTest::newRow("empty single quotes are an empty argument")
            << " -name '' -x" << QStringList{"-name", "", "-x"};
        QTest::newRow("unclosed single quote runs to the end") << " -t 'a b" << QStringList{"-t", "a b"};
        QTest::newRow("a single quote inside double quotes is text")
            << " -title \"Jo's roms\" -x" << QStringList{"-title", "Jo's roms", "-x"};
        QTest::newRow("a double quote inside single quotes is text")
            << " -say 'a \"b\" c'" << QStringList{"-say", "a \"b\" c"};
        // Trace: a, then 'b c' gives b c, then "d e" gives d e, then f, all with no blank between
        // them, so they make one word.
        QTest::newRow("quotes of both kinds in one word") << " a'b c'\"d e\"f" << QStringList{"ab cd ef"};
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QCOMPARE(splitCommandLine(text), arguments);
    }
};

// Appless main runs the tests without an application object, which these string-only calls do not
// need.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
