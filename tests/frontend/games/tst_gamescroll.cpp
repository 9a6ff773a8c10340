#include "AudioPlayer.h"
#include "CatalogueFixture.h"
#include "GamesHub.h"
#include "ListFill.h"
#include "UserInput.h"
#include "games/GamePicsWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

int shownSize(const QLabel *label)
{
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

const int Placeholder = 10;
const QStringList Titles{"Arc Alpha", "Arc Beta", "Arc Gamma", "Arc Delta", "Arc Omega"};

QString romOf(int game)
{
    return QStringLiteral("arc%1").arg(game);
}

} // namespace

// Holding Down in a game list runs through the games faster than anyone looks at them: each one
// picked on the way is at once the game a launch starts, and the one the key stops on gets its
// sound and pictures.
class TestGameScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdingDownEndsOnTheLastGamesMedia()
    {
        CatalogueFixture app;
        app.writeMinimal();
        app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
        app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}});
        app.writeRecords(QStringLiteral("data/emus.txt"), {{"Arcade", "Zed Emu", "note"}});
        QList<QStringList> games;
        QList<QStringList> fighters;
        for (int i = 0; i < Titles.size(); ++i) {
            games.append(CatalogueFixture::game(Titles.at(i), romOf(i), romOf(i), "Arcade"));
            fighters.append(CatalogueFixture::character(QStringLiteral("Fighter %1").arg(i),
                                                        QStringLiteral("f%1").arg(i), {romOf(i)}));
            app.writeSound(QStringLiteral("soundfx/%1.mp3").arg(romOf(i)));
            app.writePicture(QStringLiteral("screens/ingame/%1.jpg").arg(romOf(i)), 20 + i);
            app.writePicture(QStringLiteral("screens/flyers/%1.png").arg(romOf(i)), 8);
        }
        app.writeRecords(QStringLiteral("data/Fighters.txt"), games);
        app.writeRecords(QStringLiteral("data/characters/Fighters.txt"), fighters);
        app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);

        GamesHub hub(app);
        ACT(hub.openGamesTab());
        ACT(user::pick(hub.page().categoryChoice(), QStringLiteral("Fighters")));
        QAbstractItemView *list = hub.page().gameList();
        // The list is sorted: the games in list order.
        const QStringList listed = listEntries(list);
        ACT(user::clickEntry(list, listed.constFirst()));
        QTRY_VERIFY(!hub.audio().lastFile().isEmpty());

        for (int row = 1; row < listed.size(); ++row) {
            ACT(user::press(&hub, Qt::Key_Down));
            const int game = Titles.indexOf(listed.at(row));
            // What a launch reads is set by every pick, however fast the next one follows.
            QCOMPARE(hub.page().romNameBox()->text(), romOf(game));
            QCOMPARE(hub.shownGame().romName, romOf(game));
            QCOMPARE(hub.page().fighterList()->count(), 1);
            QCOMPARE(hub.page().fighterList()->item(0)->text(), QStringLiteral("Fighter %1").arg(game));
        }
        const int last = Titles.indexOf(listed.constLast());
        ACT(user::press(&hub, Qt::Key_Return));
        QCOMPARE(hub.launches, QStringList{romOf(last)});

        QTRY_VERIFY(hub.audio().lastFile().endsWith(romOf(last) + QStringLiteral(".mp3")));
        QTRY_COMPARE(shownSize(hub.page().inGameScreen()), 20 + last);
        QVERIFY(!hub.page().morePicsButton()->isHidden());
    }
};

QTEST_MAIN(TestGameScroll)
#include "tst_gamescroll.moc"
