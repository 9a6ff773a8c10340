/*
 * Checks, without a window, the full-screen scale arithmetic in screenFit and how DisplaySettings
 * and SessionFile travel to and from their files under an AppFolder. The folder is rooted in a
 * fresh CatalogueFixture for each run. Each _data function feeds rows to the test of the same
 * name, which takes them with QFETCH. The save tests write a file, compare its exact bytes and
 * then read it back for equality. The damage tests expect a missing or bad file to give the
 * defaults, or no session at all.
 */
#include "AppFolder.h"
#include "CatalogueFixture.h"
#include "prefs/DisplaySettings.h"
#include "prefs/ScreenFit.h"
#include "prefs/SessionFile.h"

#include <QtTest>

// Registers the enum as a metatype so it can be a QTest column type: addColumn<Video> and QFETCH
// both need this.
Q_DECLARE_METATYPE(DisplaySettings::VideoSnaps)

// The files behind the Preferences dialog and the arithmetic of full screen, without a window.
class TestDisplaySettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a screen, the factor expected from fitFactor and the window rectangle
    // expected from placement. The rows use a design size of 583 x 495, with fractions dropped.
    // For example, 583 x 2.16 = 1259.28 gives 1259, and (1920 - 1259) / 2 = 330.5 gives a left
    // edge of 330.
    void theWindowIsScaledToTheLargestFactorThatFits_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("window");
        // 1080 / 495 = 2.1818...: the height decides. At 2.18 and 2.17 a full-screen window would be
        // 1921 x 1079 or 1920 x 1081 pixels; 2.16 maps the screen back to itself exactly.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2.16 << QRect(330, 5, 1259, 1069);
        // 2160 / 495 = 4.3636...; 4.36 to 4.33 would make the window 3841 pixels wide.
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 4.32 << QRect(661, 11, 2518, 2138);
        // A tall screen: the width decides and the bars are above and below.
        QTest::newRow("1080 x 1920") << QSize(1080, 1920) << 1.85 << QRect(1, 502, 1078, 915);
        // At factor 1.0 on a screen of exactly 583 x 495 there are no bars, so this is the size
        // that every factor multiplies.
        QTest::newRow("the design's own size") << QSize(583, 495) << 1.0 << QRect(0, 0, 583, 495);
        // Smaller than the design: never scaled down, the window overhangs equally.
        QTest::newRow("smaller than the design") << QSize(480, 480) << 1.0 << QRect(-51, -7, 583, 495);
    }

    void theWindowIsScaledToTheLargestFactorThatFits()
    {
        QFETCH(QSize, screen);
        QFETCH(double, factor);
        QFETCH(QRect, window);

        // The factor is chosen first, and the placement is then computed from that same factor, so
        // a wrong factor fails here before any geometry is checked.
        const double chosen = screenFit::fitFactor(screen);
        QCOMPARE(chosen, factor);
        const QRect placed = screenFit::placement(screen, chosen);
        QCOMPARE(placed, window);
        const int leftBar = placed.left();
        // QRect::right() is left + width - 1, hence the extra - 1. For 1920 x 1080 the window runs
        // from 330 to 1588, giving a left bar of 330 and a right bar of 331, so the odd pixel goes
        // to the right.
        const int rightBar = screen.width() - placed.right() - 1;
        QVERIFY(std::abs(leftBar - rightBar) <= 1);
        // Only checked above 1.0, because at 1.0 a screen smaller than the design gets a window
        // that overhangs it on purpose.
        if (chosen > 1.0) {
            QVERIFY(QRect(QPoint(), screen).contains(placed));
            // The full-screen window is exactly the screen.
            QVERIFY(screenFit::mapsBack(screen, chosen));
            // One hundredth more would not fit, or not map back.
            const double more = chosen + 0.01;
            QVERIFY(!QRect(QPoint(), screen).contains(screenFit::placement(screen, more)) ||
                    !screenFit::mapsBack(screen, more));
        }
    }

    // Each row pairs settings with the exact bytes they must produce: quoted key and value pairs,
    // CRLF line ends, in the fixed order zoom, fullscreen, restore, video. Switches are written as
    // 0 or 1.
    void settingsComeBackAsSaved_data()
    {
        using Video = DisplaySettings::VideoSnaps;
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<Video>("video");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("defaults") << 100 << false << false << Video::Muted
                                  << QByteArray(
                                         "\"zoom\",\"100\"\r\n\"fullscreen\",\"0\"\r\n\"restore\",\"0\"\r\n"
                                         "\"video\",\"muted\"\r\n");
        QTest::newRow("all changed") << 250 << true << true << Video::WithSound
                                     << QByteArray("\"zoom\",\"250\"\r\n\"fullscreen\",\"1\"\r\n\"restore\","
                                                   "\"1\"\r\n\"video\",\"sound\"\r\n");
        QTest::newRow("videos off")
            << 125 << false << true << Video::Off
            << QByteArray(
                   "\"zoom\",\"125\"\r\n\"fullscreen\",\"0\"\r\n\"restore\",\"1\"\r\n\"video\",\"off\"\r\n");
    }

    void settingsComeBackAsSaved()
    {
        QFETCH(int, zoom);
        QFETCH(bool, fullScreen);
        QFETCH(bool, restore);
        QFETCH(DisplaySettings::VideoSnaps, video);
        QFETCH(QByteArray, bytes);
        // A new fixture for each row, so a file left by one row can't be read by the next.
        CatalogueFixture folder;
        const catalogue::AppFolder app(folder.root());
        DisplaySettings settings;
        settings.zoomPercent = zoom;
        settings.fullScreen = fullScreen;
        settings.restoreSession = restore;
        settings.videoSnaps = video;

        // write reports success as a bool; the bytes are only worth checking once it has said yes.
        QVERIFY(settings.write(app));

        // Comparing exact bytes pins the record order and the CRLF line ends, which a round trip
        // alone would not notice.
        QCOMPARE(folder.read(QStringLiteral("cfg/display.txt")), bytes);
        // Needs DisplaySettings to be comparable with ==; all four fields must survive the round
        // trip.
        QCOMPARE(DisplaySettings::read(app), settings);
    }

    // A file written before videos came has no "video" record: videos play muted.
    void aFileWithoutVideoRecordGivesMutedVideos()
    {
        CatalogueFixture folder;
        // Only LF line ends and just two of the four records: the reader must accept both, and
        // fill in the missing records with their defaults.
        folder.write(QStringLiteral("cfg/display.txt"),
                     QStringLiteral("\"zoom\",\"150\"\n\"restore\",\"1\"\n"));
        const DisplaySettings read = DisplaySettings::read(catalogue::AppFolder(folder.root()));
        QCOMPARE(read.zoomPercent, 150);
        QVERIFY(read.restoreSession);
        QCOMPARE(read.videoSnaps, DisplaySettings::VideoSnaps::Muted);
    }

    void aMissingOrDamagedSettingsFileGivesTheDefaults_data()
    {
        // An empty string stands for no file, so an empty but existing file is not among these
        // rows.
        QTest::addColumn<QString>("text"); // empty: no file at all
        QTest::newRow("missing") << QString();
        // The last value is left unclosed.
        QTest::newRow("cut short") << QStringLiteral("\"zoom\",\"150\"\n\"restore\",\"1");
        // 175 is a number but not among the zooms offered, so the reader rejects it as it would
        // text.
        QTest::newRow("a zoom not offered") << QStringLiteral("\"zoom\",\"175\"\n\"restore\",\"1\"\n");
        QTest::newRow("a zoom not a number") << QStringLiteral("\"zoom\",\"big\"\n\"restore\",\"1\"\n");
        // Only 0 and 1 are switches. Here the valid zoom of 150 is still dropped: one bad record
        // gives the defaults for the whole file.
        QTest::newRow("a switch neither on nor off")
            << QStringLiteral("\"zoom\",\"150\"\n\"restore\",\"yes\"\n");
        QTest::newRow("a video setting not offered")
            << QStringLiteral("\"zoom\",\"150\"\n\"video\",\"loud\"\n");
        // Matching of the video values is case-sensitive: "Off" is not "off".
        QTest::newRow("a video setting in another case") << QStringLiteral("\"video\",\"Off\"\n");
    }

    void aMissingOrDamagedSettingsFileGivesTheDefaults()
    {
        QFETCH(QString, text);
        CatalogueFixture folder;
        if (!text.isEmpty())
            folder.write(QStringLiteral("cfg/display.txt"), text);

        // Compared with a default-constructed DisplaySettings, so every field must be back at its
        // default, not only the bad one.
        QCOMPARE(DisplaySettings::read(catalogue::AppFolder(folder.root())), DisplaySettings());
    }

    void theSessionComesBackAsSaved()
    {
        CatalogueFixture folder;
        const catalogue::AppFolder app(folder.root());
        // Page 2, a category, an empty system, and a game. A session names a category or a system,
        // never both (see "both lists" below).
        const SessionFile session{2, QStringLiteral("Fighters, the first"), QString(),
                                  QStringLiteral("Storm Turbo")};

        QVERIFY(session.write(app));

        // Only the CRLF ending is checked here; the content is checked by the round trip that
        // follows.
        QVERIFY(folder.read(QStringLiteral("cfg/session.txt")).endsWith("\r\n"));
        // read returns std::optional, so a good file must give a value equal to what was written.
        QCOMPARE(SessionFile::read(app), std::optional<SessionFile>(session));
    }

    // Each row must make read give no value. A negative page, a category together with a system,
    // and more than one record are all rejected, as is text that ends mid-record.
    void aMissingOrDamagedSessionFileIsNoSession_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << QString();
        QTest::newRow("cut short") << QStringLiteral("\"1\",\"Fighters\",\"\",\"Sto");
        QTest::newRow("a page not a number") << QStringLiteral("\"games\",\"Fighters\",\"\",\"Storm\"\n");
        QTest::newRow("a negative page") << QStringLiteral("\"-1\",\"Fighters\",\"\",\"Storm\"\n");
        QTest::newRow("both lists") << QStringLiteral("\"1\",\"Fighters\",\"Arcade\",\"Storm\"\n");
        QTest::newRow("two places") << QStringLiteral(
            "\"1\",\"Fighters\",\"\",\"Storm\"\n\"2\",\"\",\"\",\"\"\n");
    }

    void aMissingOrDamagedSessionFileIsNoSession()
    {
        QFETCH(QString, text);
        CatalogueFixture folder;
        if (!text.isEmpty())
            folder.write(QStringLiteral("cfg/session.txt"), text);

        // An empty std::optional tests false.
        QVERIFY(!SessionFile::read(catalogue::AppFolder(folder.root())));
    }
};

// Runs under QTEST_GUILESS_MAIN, so no GUI application is created; these checks need no window.
QTEST_GUILESS_MAIN(TestDisplaySettings)
#include "tst_displaysettings.moc"
