// A catalogue author's first session, as the demo's README invites: write a move and a biography
// for a demo fighter in karnoz, then find both in tovra's Characters tab.

#include "ChoiceBox.h"
#include "EditorWindow.h"
#include "MainWindow.h"
#include "PulseServer.h"
#include "RichTextView.h"
#include "UserInput.h"
#include "characters/CharactersPage.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The built application folder's programs and their libraries are not needed to run the windows
// in this process; everything else is copied as it lies.
bool copyApplicationFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists())
        return false;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString relative = source.relativeFilePath(file.filePath());
        const bool topLevel = !relative.contains(QLatin1Char('/'));
        if (topLevel && file.isExecutable())
            continue;
        const QString target = QDir(to).filePath(relative);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file.filePath(), target))
            return false;
    }
    return true;
}

QStringList entriesOf(const QAbstractItemView *list)
{
    QStringList entries;
    for (int row = 0; row < user::entryCount(list); ++row)
        entries.append(list->model()->index(row, 0).data().toString());
    return entries;
}

template<typename T>
T *control(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

} // namespace

class TestKarnozWalkthrough : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMoveAndBiographyWrittenInKarnozShowInTovra();
};

void TestKarnozWalkthrough::aMoveAndBiographyWrittenInKarnozShowInTovra()
{
    // Sounds tovra plays on the way go to a real sound server with a silent output.
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.why()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY2(copyApplicationFolder(QStringLiteral(TOVRA_APP_DIR), folder.path()),
             "the application folder could not be copied; build the demo_app target");
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("data/characters/Street Fury.txt"))));
    // Every demo fighter comes with a biography, and the editor writes one only where none exists;
    // this fighter's is taken away so the author has one to write.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data/biogs/mira.txt"))));

    const QString fighter = QStringLiteral("Mira Solace");
    const QString move = QStringLiteral("Frozen Step, Rising");
    const QString command = QStringLiteral("D, DF, F + K");
    const QString biography =
        QStringLiteral("Ice dancer from the northern docks.\nShe fights to keep the rink open.");

    {
        EditorWindow editor(folder.path());
        QStringList messages;
        // set-up: the messages a person would read in a box are kept for the test to read
        editor.setReporter([&messages](const QString &message) { messages.append(message); });
        ACT(user::showWindow(&editor));

        ACT(user::pick(control<ChoiceBox>(&editor, QStringLiteral("Combo1")), QStringLiteral("Street Fury")));
        ACT(user::clickEntry(control<QListWidget>(&editor, QStringLiteral("List1")), fighter));
        auto *saveBiography = control<QPushButton>(&editor, QStringLiteral("Command4"));
        QVERIFY(saveBiography->isEnabled());

        // Her first two slots are the two Street Fury games.
        auto *first = control<QCheckBox>(&editor, QStringLiteral("Check1"));
        auto *second = control<QCheckBox>(&editor, QStringLiteral("Check2"));
        QCOMPARE(first->text(), QStringLiteral("sfury"));
        QCOMPARE(second->text(), QStringLiteral("sfury2"));
        ACT(user::type(control<QLineEdit>(&editor, QStringLiteral("Text1")), move));
        ACT(user::type(control<QLineEdit>(&editor, QStringLiteral("Text2")), command));
        ACT(user::click(first));
        ACT(user::click(second));
        ACT(user::click(control<QPushButton>(&editor, QStringLiteral("Command2"))));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(control<QLineEdit>(&editor, QStringLiteral("Text1"))->text().isEmpty());

        ACT(user::type(control<RichTextView>(&editor, QStringLiteral("RichTextBox1")), biography));
        ACT(user::click(saveBiography));
        ACT(user::click(control<QPushButton>(&editor, QStringLiteral("Command3"))));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(!editor.isEditing());
    }
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("data/biogs/mira.txt"))));

    MainWindow tovra(folder.path());
    QVERIFY2(tovra.missingFile().isEmpty(), qPrintable(tovra.missingFile()));
    ACT(user::showWindow(&tovra));
    ACT(user::click(control<QPushButton>(&tovra, QStringLiteral("Command13")))); // "Characters"
    CharactersPage &page = tovra.charactersPage();
    ACT(user::pick(page.categoryChoice(), QStringLiteral("Street Fury")));
    ACT(user::clickEntry(page.characterList(), fighter));
    QCOMPARE(page.biographyBox()->toPlainText(), biography);
    // The move belongs to two games, not to all: it waits for one of them to be picked.
    QVERIFY(!entriesOf(page.moveList()).contains(move));

    QCOMPARE(entriesOf(page.gameList()),
             (QStringList{"Street Fury", "Street Fury 2 Hyper", "Street Fury 2: Fists, Feet and Fire",
                          "Street Fury Turbo"}));
    ACT(user::clickEntry(page.gameList(), QStringLiteral("Street Fury Turbo")));
    // Her moves of every game and the new one of the parent game, not those of Street Fury 2 alone.
    // (An application folder the author has worked in may hold more of her moves.)
    QStringList moves = entriesOf(page.moveList());
    QVERIFY2(moves.contains(move), qPrintable(moves.join(QLatin1String(" | "))));
    QVERIFY(moves.contains(QStringLiteral("Ice Lance")));
    QVERIFY(!moves.contains(QStringLiteral("Glacier Dance")));
    ACT(user::clickEntry(page.moveList(), move));
    QCOMPARE(page.commandLabel()->text(), command);
    QCOMPARE(page.biographyBox()->toPlainText(), biography);

    ACT(user::clickEntry(page.gameList(), QStringLiteral("Street Fury 2: Fists, Feet and Fire")));
    moves = entriesOf(page.moveList());
    QVERIFY2(moves.contains(move), qPrintable(moves.join(QLatin1String(" | "))));
    QVERIFY(moves.contains(QStringLiteral("Glacier Dance")));
    ACT(user::clickEntry(page.moveList(), move));
    QCOMPARE(page.commandLabel()->text(), command);
}

QTEST_MAIN(TestKarnozWalkthrough)
#include "tst_karnoz_walkthrough.moc"
