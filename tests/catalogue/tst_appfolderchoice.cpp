/*
 * Tests catalogue::chooseAppFolder, which picks the catalogue from --app, then the
 * catalogue::AppFolderVariable environment value, then the program's own folder when it holds a
 * catalogue, and otherwise the user's catalogue, which it lays out on disk. It also tests
 * catalogue::readStartOptions, which reads those options from the command line. init() builds a
 * small tree in a temporary folder: "build app" with a catalogue, an empty "usr/bin" and an empty
 * "elsewhere". Results are compared as full paths built by path(), and each test also checks what
 * was or was not made on disk.
 */
#include "AppFolderChoice.h"
#include "Fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using catalogue::ChosenFolder;

// Which catalogue a program starts on. The user's data folder is moved into the test's own folder
// through XDG_DATA_HOME, as a desktop session would name it.
class TestAppFolderChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choice_data();
    void choice();
    void firstStartMakesTheUserCatalogue();
    void laterStartsKeepTheUserCatalogue();
    void userCatalogueThatCannotBeMade();
    void startOptions_data();
    void startOptions();

private:
    // Joins with '/' below the temporary folder; data rows name folders relative to it.
    QString path(const QString &relative) const { return m_dir->path() + u'/' + relative; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAppFolderChoice::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the user's data folder into the temporary folder before every test, so the user's
    // catalogue is made under "home data/tovra" there; the environment value a previous row set is
    // cleared.
    qputenv("XDG_DATA_HOME", path(QStringLiteral("home data")).toLocal8Bit());
    qunsetenv(catalogue::AppFolderVariable);
    // A build's application folder holds its catalogue beside the programs; a package's bin does not.
    writeFixture(m_dir->path(), QStringLiteral("build app/DATA/Cats.txt"), "\"Street Fury\"\r\n");
    QDir().mkpath(path(QStringLiteral("usr/bin")));
    QDir().mkpath(path(QStringLiteral("elsewhere")));
}

// Runs after every test so that the variables set here do not carry over into the next test in the
// same process.
void TestAppFolderChoice::cleanup()
{
    qunsetenv("XDG_DATA_HOME");
    qunsetenv(catalogue::AppFolderVariable);
}

void TestAppFolderChoice::choice_data()
{
    QTest::addColumn<QString>("given");       // --app
    QTest::addColumn<QString>("environment"); // TOVRA_APP
    QTest::addColumn<QString>("program");     // the program's folder
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("source");

    QTest::newRow("a build's folder, its catalogue spelled in another case")
        << ""
        << ""
        << "build app"
        << "build app" << int(ChosenFolder::ProgramFolder);
    // "usr/bin" holds no catalogue, so the choice falls to "tovra" below the user's data folder.
    QTest::newRow("an installed program goes to the user's catalogue")
        << ""
        << ""
        << "usr/bin"
        << "home data/tovra" << int(ChosenFolder::UserFolder);
    // The environment row here names "usr/bin", a folder with no catalogue; --app still wins, and
    // the source says Given.
    QTest::newRow("--app wins over the environment and the program's folder")
        << "elsewhere"
        << "usr/bin"
        << "build app"
        << "elsewhere" << int(ChosenFolder::Given);
    QTest::newRow("the environment wins over the program's folder")
        << ""
        << "elsewhere"
        << "build app"
        << "elsewhere" << int(ChosenFolder::Environment);
    // A folder named through the environment is taken even though it has no catalogue in it.
    QTest::newRow("the environment names an installed program's catalogue")
        << ""
        << "elsewhere"
        << "usr/bin"
        << "elsewhere" << int(ChosenFolder::Environment);
}

void TestAppFolderChoice::choice()
{
    QFETCH(QString, given);
    QFETCH(QString, environment);
    QFETCH(QString, program);
    QFETCH(QString, chosen);
    QFETCH(int, source);

    // Set only for rows that give a value; init() has already cleared it for the rest.
    if (!environment.isEmpty())
        qputenv(catalogue::AppFolderVariable, path(environment).toLocal8Bit());
    const ChosenFolder result =
        catalogue::chooseAppFolder(given.isEmpty() ? QString() : path(given), path(program));
    // laidOut tests true on success; on failure its message is printed with the failing row.
    QVERIFY2(result.laidOut, qPrintable(result.laidOut.message()));
    QCOMPARE(result.folder, path(chosen));
    QCOMPARE(int(result.source), source);
    // Only the user's own catalogue is ever made; a folder named by the user is taken as it is.
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("home data/tovra"))), source == ChosenFolder::UserFolder);
    // Folders chosen through --app or the environment, and the program's bin, get no data folder
    // made in them.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("elsewhere/data"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("usr/bin/data"))));
}

void TestAppFolderChoice::firstStartMakesTheUserCatalogue()
{
    const ChosenFolder result = catalogue::chooseAppFolder({}, path(QStringLiteral("usr/bin")));
    QVERIFY2(result.laidOut, qPrintable(result.laidOut.message()));
    QVERIFY(result.made);
    const QString user = path(QStringLiteral("home data/tovra"));
    // Each of the four lists is there as a file and starts empty.
    for (const char *list : {"data/cats.txt", "data/emutype.txt", "data/emus.txt", "data/hsemus.txt"})
        QVERIFY2(QFileInfo(user + u'/' + QLatin1String(list)).isFile() &&
                     readFixture(user + u'/' + QLatin1String(list)).isEmpty(),
                 list);
    // The skin list starts with one "(Default)" entry and the launch rules with two entries, each
    // line ended by CRLF.
    QCOMPARE(readFixture(user + QStringLiteral("/skins/skinlist.txt")), QByteArray("\"(Default)\"\r\n"));
    QCOMPARE(readFixture(user + QStringLiteral("/cfg/launchrules.txt")),
             QByteArray("\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n"));
    // The placeholder is the demo's picture, byte for byte: a real JPEG that tovra shows.
    QCOMPARE(readFixture(user + QStringLiteral("/screens/na.jpg")),
             readFixture(QStringLiteral(TOVRA_SOURCE_DIR "/demo/screens/na.jpg")));
    for (const char *folder :
         {"data/characters", "data/moves", "data/biogs", "data/plot", "data/tips", "screens/title",
          "screens/ingame", "screens/stages", "pics", "anims", "soundfx", "flash"})
        QVERIFY2(QFileInfo(user + u'/' + QLatin1String(folder)).isDir(), folder);
}

void TestAppFolderChoice::laterStartsKeepTheUserCatalogue()
{
    const QString user = path(QStringLiteral("home data/tovra"));
    // The first start makes the catalogue; the lines below then change it as a user would.
    QVERIFY(catalogue::chooseAppFolder({}, path(QStringLiteral("usr/bin"))).made);
    // The user's catalogue in use: categories imported, the launch rules emptied, a folder removed.
    writeFixture(user, QStringLiteral("data/cats.txt"), "\"Mine\"\r\n");
    writeFixture(user, QStringLiteral("cfg/launchrules.txt"));
    QVERIFY(QDir(user + QStringLiteral("/anims")).removeRecursively());

    const ChosenFolder again = catalogue::chooseAppFolder({}, path(QStringLiteral("usr/bin")));
    QVERIFY(again.laidOut);
    // Nothing is missing, so made is false, the edits survive and the removed "anims" folder is
    // not made again.
    QVERIFY(!again.made);
    QCOMPARE(readFixture(user + QStringLiteral("/data/cats.txt")), QByteArray("\"Mine\"\r\n"));
    QCOMPARE(readFixture(user + QStringLiteral("/cfg/launchrules.txt")), QByteArray());
    QVERIFY(!QFileInfo::exists(user + QStringLiteral("/anims")));

    // A list the program cannot start without, deleted by hand, comes back empty; the rest stays.
    QVERIFY(QFile::remove(user + QStringLiteral("/data/cats.txt")));
    const ChosenFolder mended = catalogue::chooseAppFolder({}, path(QStringLiteral("usr/bin")));
    QVERIFY(mended.laidOut);
    // Only the deleted cats.txt is made again, empty; the emptied launch rules are not reset to
    // the two defaults.
    QVERIFY(mended.made);
    QCOMPARE(readFixture(user + QStringLiteral("/data/cats.txt")), QByteArray());
    QCOMPARE(readFixture(user + QStringLiteral("/cfg/launchrules.txt")), QByteArray());
}

void TestAppFolderChoice::userCatalogueThatCannotBeMade()
{
    // The data folder is a file: nothing can be made below it, and the reason names the folder.
    writeFixture(m_dir->path(), QStringLiteral("a file"), "x");
    // The data folder is a plain file, so the user's catalogue cannot be made below it.
    qputenv("XDG_DATA_HOME", path(QStringLiteral("a file")).toLocal8Bit());
    const ChosenFolder result = catalogue::chooseAppFolder({}, path(QStringLiteral("usr/bin")));
    QVERIFY(!result.laidOut);
    // The failure message must name both the failure and the folder, so a user can see which path
    // is at fault.
    QVERIFY2(result.laidOut.message().contains(QLatin1String("Cannot make the folder")) &&
                 result.laidOut.message().contains(QLatin1String("a file")),
             qPrintable(result.laidOut.message()));
}

void TestAppFolderChoice::startOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("appFolder");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList{} << "" << false << false << "";
    QTest::newRow("--app folder") << QStringList{"--app", "/my games"} << "/my games" << false << false << "";
    QTest::newRow("--app=folder") << QStringList{"--app=/my games"} << "/my games" << false << false << "";
    // Qt's own options and their values are passed over without error and are not taken as the
    // folder for --app.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "--app", "x", "-style", "Fusion"} << "x" << false << false
        << "";
    QTest::newRow("--version") << QStringList{"--version"} << "" << false << true << "";
    QTest::newRow("-h") << QStringList{"-h"} << "" << true << false << "";
    // --app as the last argument, or "--app=" with nothing after it, gives this error and leaves
    // appFolder empty.
    QTest::newRow("--app without a folder")
        << QStringList{"--app"} << "" << false << false << "--app needs a folder";
    QTest::newRow("--app= without a folder")
        << QStringList{"--app="} << "" << false << false << "--app needs a folder";
}

void TestAppFolderChoice::startOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, appFolder);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, error);

    const catalogue::StartOptions options = catalogue::readStartOptions(arguments);
    QCOMPARE(options.appFolder, appFolder);
    QCOMPARE(options.help, help);
    QCOMPARE(options.version, version);
    QCOMPARE(options.error, error);
}

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestAppFolderChoice)
#include "tst_appfolderchoice.moc"
