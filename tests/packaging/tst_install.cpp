/*
 * Installs the built project with cmake --install into temporary prefixes and checks the result,
 * both by looking at the files and by running the installed programs as child processes.
 * initTestCase makes two installs that later tests share: a portable folder in m_app, whose path
 * holds a blank and a dollar, and the package component below m_usr. The other tests make their
 * own installs in fresh folders of m_scratch. run collects a process's exit code and merged
 * output. userEnvironment points XDG_DATA_HOME at a scratch folder, so a program that makes a
 * per-user catalogue makes it there.
 */
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one child process; exitCode keeps its -1 when the process did not finish in time or
// did not exit normally, so any check for 0 fails in those cases.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Standard error is merged into the output, so a failed check can print everything the program
// said. An empty environment means the child inherits the test's own environment.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run out;
    // Waits up to 120000 ms, two minutes. A crash gives CrashExit, which leaves exitCode at -1
    // instead of reading a meaningless code.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        out.exitCode = process.exitCode();
    // Read after the wait, so this holds all output on success and whatever arrived before a
    // timeout.
    out.output = QString::fromUtf8(process.readAll());
    return out;
}

// TOVRA_CMAKE and TOVRA_BUILD_DIR must expand to string literals. extra is appended after the
// prefix, for example --component package to install only that component.
Run install(const QString &prefix, const QStringList &extra = {})
{
    return run(QStringLiteral(TOVRA_CMAKE),
               QStringList{QStringLiteral("--install"), QStringLiteral(TOVRA_BUILD_DIR),
                           QStringLiteral("--prefix"), prefix} +
                   extra);
}

// A missing or unreadable file gives an empty array, the same result as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below `root`, '/'-separated and sorted, skipping the top-level entries `skip`.
QStringList tree(const QString &root, const QStringList &skip = {})
{
    // Hidden entries are included, so dot-files in a catalogue take part in the comparison too.
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        // Only the first path component is matched against skip. "ruffle/player.html" has the
        // section "ruffle", so skipping "ruffle" drops the folder and everything below it.
        if (!skip.contains(relative.section(u'/', 0, 0)))
            out.append(relative);
    }
    // Sorting makes the lists independent of the iterator's order, so two trees can be compared
    // with QCOMPARE.
    out.sort();
    return out;
}

// The environment of a user whose data folder is `data`, with no application folder named.
QProcessEnvironment userEnvironment(const QString &data)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    // Removing the variable makes sure a value set in the test's own environment cannot choose a
    // catalogue for the child.
    environment.remove(QStringLiteral("TOVRA_APP"));
    return environment;
}

} // namespace

// initTestCase runs once before the other slots, and its two installs must succeed for the rest to
// mean anything.
class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void portableFolderWithoutDemo();
    void demoOnlyWhenAsked();
    void reinstallKeepsTheCatalogue();
    void desktopMenuEntryComesAndGoes();
    void packageLayout();
    void packagedProgramsUseTheUserCatalogue();
    void packagedTovraStartsOnANewCatalogue();
    void packagedDemoExample();

private:
    // The temporary folder and every install made in it are deleted when the test object is
    // destroyed.
    QTemporaryDir m_scratch;
    QString m_app; // a folder name with a blank and a dollar, which desktop entries must quote
    QString m_usr; // the package's layout, as `--component package` installs it below a prefix
};

void TestInstall::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // The blank and the dollar in this path test the quoting in the desktop entry check below.
    m_app = m_scratch.filePath(QStringLiteral("my games/to$vra"));
    const Run result = install(m_app);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    m_usr = m_scratch.filePath(QStringLiteral("root/usr"));
    // Only the package component goes below m_usr; its layout is checked in packageLayout.
    const Run package = install(m_usr, {QStringLiteral("--component"), QStringLiteral("package")});
    QVERIFY2(package.exitCode == 0, qPrintable(package.output));
}

void TestInstall::portableFolderWithoutDemo()
{
    for (const char *program :
         {"tovra", "karnoz", "tovra-check", "tovra-import", "desktop/tovra-desktop.sh"}) {
        const QFileInfo info(m_app + u'/' + QLatin1String(program));
        // The program name doubles as the failure message, so a failure shows which file was
        // wrong.
        QVERIFY2(info.isFile() && info.isExecutable(), program);
    }
    QVERIFY(QFileInfo::exists(m_app + QStringLiteral("/ruffle/player.html")));
    for (const char *metainfo :
         {"desktop/org.tovra.Tovra.metainfo.xml", "desktop/org.tovra.Karnoz.metainfo.xml"})
        QVERIFY2(QFileInfo(m_app + u'/' + QLatin1String(metainfo)).isFile(), metainfo);
    QVERIFY(QFileInfo::exists(m_app + QStringLiteral("/screens/na.jpg")));
    for (const char *folder : {"data/characters", "data/moves", "screens/title", "pics", "soundfx", "cfg"})
        QVERIFY2(QFileInfo(m_app + u'/' + QLatin1String(folder)).isDir(), folder);
    // A fresh portable install has an empty category list, while its skin list already holds the
    // default skin.
    QCOMPARE(contents(m_app + QStringLiteral("/data/cats.txt")), QByteArray());
    // Lists are written with CRLF line ends.
    QCOMPARE(contents(m_app + QStringLiteral("/skins/skinlist.txt")), QByteArray("\"(Default)\"\r\n"));
    // The launch rules that hold without the file, written out for the user to see and change.
    QCOMPARE(contents(m_app + QStringLiteral("/cfg/launchrules.txt")),
             QByteArray("\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n"));
    // The emulators folder only comes with the demo component.
    QVERIFY(!QFileInfo::exists(m_app + QStringLiteral("/emulators")));
    // An empty catalogue is a sound one. The program's own folder holds it, so that is the one
    // checked, and no catalogue is made for the user.
    const QString data = m_scratch.filePath(QStringLiteral("portable user data"));
    // userEnvironment removes TOVRA_APP, so the program finds the catalogue next to itself; the
    // check at 432 confirms no user catalogue was made.
    const Run check = run(m_app + QStringLiteral("/tovra-check"), {}, userEnvironment(data));
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    QVERIFY(!QFileInfo::exists(data));
}

void TestInstall::demoOnlyWhenAsked()
{
    const QString app = m_scratch.filePath(QStringLiteral("with demo"));
    // The demo is a component installed on top of a plain install into the same prefix.
    QCOMPARE(install(app).exitCode, 0);
    const Run demo = install(app, {QStringLiteral("--component"), QStringLiteral("demo")});
    QVERIFY2(demo.exitCode == 0, qPrintable(demo.output));
    QVERIFY(contents(app + QStringLiteral("/data/cats.txt")).startsWith("\"Street Fury\""));
    QVERIFY(QFileInfo(app + QStringLiteral("/emulators/demoemu/demoemu")).isExecutable());
    // The demo's emulator settings name the demo emulator relative to the folder, so this folder's
    // own emulator starts, also once the folder is moved.
    QVERIFY(contents(app + QStringLiteral("/cfg/Arcade BoardDefault.txt"))
                .startsWith("\"emulators\\demoemu\\\""));
    QCOMPARE(contents(app + QStringLiteral("/cfg/launchrules.txt")),
             QByteArray("\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n"));
    // The one warning is the demo's crossover, which it lists in two categories on purpose.
    const Run check = run(app + QStringLiteral("/tovra-check"), {});
    // Warnings do not make the exit code non-zero, so the count in the output is checked as well.
    QVERIFY2(check.exitCode == 0 && check.output.contains(QLatin1String("0 errors, 1 warnings")) &&
                 check.output.contains(QLatin1String("\"Fury vs Saga: Crossover\" is also listed in")),
             qPrintable(check.output));
}

void TestInstall::reinstallKeepsTheCatalogue()
{
    const QString app = m_scratch.filePath(QStringLiteral("in use"));
    QCOMPARE(install(app).exitCode, 0);
    QFile list(app + QStringLiteral("/data/cats.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Stands in for a user's own categories written after the first install.
    list.write("\"Mine\"\r\n");
    list.close();
    // Neither a second plain install nor the demo component may overwrite a category list that
    // already exists.
    QCOMPARE(install(app).exitCode, 0);
    QCOMPARE(install(app, {QStringLiteral("--component"), QStringLiteral("demo")}).exitCode, 0);
    QCOMPARE(contents(app + QStringLiteral("/data/cats.txt")), QByteArray("\"Mine\"\r\n"));
}

void TestInstall::desktopMenuEntryComesAndGoes()
{
    const QString data = m_scratch.filePath(QStringLiteral("user data"));
    // XDG_DATA_HOME sends the script's files into the scratch folder instead of the real user data
    // folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    const QString script = m_app + QStringLiteral("/desktop/tovra-desktop.sh");

    // The script installed in the portable folder adds the menu entries, metadata and icons below
    // XDG_DATA_HOME.
    const Run added = run(script, {QStringLiteral("install")}, environment);
    QVERIFY2(added.exitCode == 0, qPrintable(added.output));
    const QStringList files{
        QStringLiteral("applications/org.tovra.Tovra.desktop"),
        QStringLiteral("applications/org.tovra.Karnoz.desktop"),
        QStringLiteral("metainfo/org.tovra.Tovra.metainfo.xml"),
        QStringLiteral("metainfo/org.tovra.Karnoz.metainfo.xml"),
        QStringLiteral("icons/hicolor/48x48/apps/org.tovra.Tovra.png"),
        QStringLiteral("icons/hicolor/128x128/apps/org.tovra.Tovra.png"),
        QStringLiteral("icons/hicolor/256x256/apps/org.tovra.Karnoz.png"),
        QStringLiteral("icons/hicolor/scalable/apps/org.tovra.Tovra.svg"),
    };
    for (const QString &file : files)
        QVERIFY2(QFileInfo::exists(data + u'/' + file), qPrintable(file));

    // The entry starts the program of this very folder, quoted as desktop entries quote.
    const QByteArray entry = contents(data + QStringLiteral("/applications/org.tovra.Tovra.desktop"));
    // Inside a quoted Exec argument, the desktop entry rules escape "$" with a backslash and then
    // escape that backslash again, so the file holds to\\$vra. In a C++ literal that is written
    // "to\\\\$vra".
    QVERIFY2(entry.contains("Exec=\"" + m_scratch.path().toUtf8() + "/my games/to\\\\$vra/tovra\"\n"),
             entry.constData());

    const QString desktopValidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validators are optional tools. Without one, only a note is logged, so the rest of this
    // test, including the removal checks, still runs.
    if (!desktopValidator.isEmpty()) {
        for (const char *id : {"org.tovra.Tovra", "org.tovra.Karnoz"}) {
            const Run valid = run(desktopValidator,
                                  {data + QStringLiteral("/applications/%1.desktop").arg(QLatin1String(id))});
            // The validator must also print nothing, since hints and warnings fail the check as
            // well as errors.
            QVERIFY2(valid.exitCode == 0 && valid.output.trimmed().isEmpty(), qPrintable(valid.output));
        }
    } else {
        qInfo("desktop-file-validate is not installed: the entries are not validated");
    }
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (!appstream.isEmpty()) {
        for (const char *id : {"org.tovra.Tovra", "org.tovra.Karnoz"}) {
            const QString metainfo =
                data + QStringLiteral("/metainfo/%1.metainfo.xml").arg(QLatin1String(id));
            const Run valid =
                run(appstream, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
            QVERIFY2(valid.exitCode == 0, qPrintable(valid.output));
            // Besides validation, each metadata file must declare the project licence.
            QVERIFY2(contents(metainfo).contains("<project_license>GPL-3.0-or-later</project_license>"), id);
        }
    } else {
        qInfo("appstreamcli is not installed: the metadata is not validated");
    }

    // After removal, every file that install added must be gone again.
    const Run removed = run(script, {QStringLiteral("remove")}, environment);
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
    for (const QString &file : files)
        QVERIFY2(!QFileInfo::exists(data + u'/' + file), qPrintable(file));
}

void TestInstall::packageLayout()
{
    for (const char *program : {"bin/tovra", "bin/karnoz", "bin/tovra-check", "bin/tovra-import"}) {
        const QFileInfo info(m_usr + u'/' + QLatin1String(program));
        QVERIFY2(info.isFile() && info.isExecutable(), program);
    }
    const QStringList files{
        QStringLiteral("lib/tovra/ruffle/player.html"),
        QStringLiteral("lib/tovra/ruffle/flashpage.so"),
        QStringLiteral("lib/tovra/demoemu/demoemu"),
        QStringLiteral("share/applications/org.tovra.Tovra.desktop"),
        QStringLiteral("share/applications/org.tovra.Karnoz.desktop"),
        QStringLiteral("share/metainfo/org.tovra.Tovra.metainfo.xml"),
        QStringLiteral("share/metainfo/org.tovra.Karnoz.metainfo.xml"),
        QStringLiteral("share/icons/hicolor/48x48/apps/org.tovra.Tovra.png"),
        QStringLiteral("share/icons/hicolor/256x256/apps/org.tovra.Karnoz.png"),
        QStringLiteral("share/icons/hicolor/scalable/apps/org.tovra.Tovra.svg"),
        QStringLiteral("share/doc/tovra/copyright"),
        QStringLiteral("share/doc/tovra/changelog.gz"),
        QStringLiteral("share/tovra/demo/data/cats.txt"),
    };
    for (const QString &file : files)
        QVERIFY2(QFileInfo(m_usr + u'/' + file).isFile(), qPrintable(file));
    // Nothing beside the programs: the folder a program looks in for a catalogue stays empty.
    QCOMPARE(tree(m_usr + QStringLiteral("/bin")),
             QStringList({"karnoz", "tovra", "tovra-check", "tovra-import"}));
    // The manual pages, compressed as Debian keeps them: no name or time stored, so the same page gives
    // the same bytes.
    for (const char *page : {"tovra", "karnoz", "tovra-check", "tovra-import"}) {
        const QByteArray gz =
            contents(m_usr + QStringLiteral("/share/man/man1/%1.1.gz").arg(QLatin1String(page)));
        // Beyond the gzip header, the size check keeps an almost empty page from passing.
        QVERIFY2(gz.size() > 200 && gz.startsWith("\x1f\x8b\x08"), page);
        QCOMPARE(int(quint8(gz.at(3))) & 0x08, 0);   // no file name
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0')); // no time
    }
    const QString desktopValidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // QSKIP ends the test here. It comes after all file checks, so a missing validator only loses
    // the validation step.
    if (desktopValidator.isEmpty())
        QSKIP("desktop-file-validate is not installed: the entries are not validated");
    for (const char *id : {"org.tovra.Tovra", "org.tovra.Karnoz"}) {
        const Run valid =
            run(desktopValidator,
                {m_usr + QStringLiteral("/share/applications/%1.desktop").arg(QLatin1String(id))});
        QVERIFY2(valid.exitCode == 0 && valid.output.trimmed().isEmpty(), qPrintable(valid.output));
    }
}

void TestInstall::packagedProgramsUseTheUserCatalogue()
{
    const QString data = m_scratch.filePath(QStringLiteral("package user data"));
    const QString user = data + QStringLiteral("/tovra");
    // Asked for their version or help, the programs answer without a display and make nothing.
    for (const char *program : {"tovra", "karnoz", "tovra-check", "tovra-import"}) {
        const Run version = run(m_usr + QStringLiteral("/bin/") + QLatin1String(program),
                                {QStringLiteral("--version")}, userEnvironment(data));
        QVERIFY2(version.exitCode == 0 &&
                     version.output.trimmed() == QLatin1String(program) + QLatin1String(" 0.1"),
                 qPrintable(version.output));
    }
    const Run help =
        run(m_usr + QStringLiteral("/bin/karnoz"), {QStringLiteral("--help")}, userEnvironment(data));
    QVERIFY2(help.exitCode == 0 && help.output.contains(QLatin1String("--app FOLDER")),
             qPrintable(help.output));
    // Neither --version nor --help may make the user's data folder.
    QVERIFY(!QFileInfo::exists(data));

    // The first program started makes the user's catalogue: the same as a portable install's.
    const Run check = run(m_usr + QStringLiteral("/bin/tovra-check"), {}, userEnvironment(data));
    QVERIFY2(check.exitCode == 0 && check.output.contains(QLatin1String("0 errors")),
             qPrintable(check.output));
    const QStringList programFiles{"tovra", "karnoz", "tovra-check", "tovra-import", "ruffle", "desktop"};
    // The new catalogue must have the same files and folders as the portable install, once the
    // program files, Ruffle files and desktop files are left out.
    QCOMPARE(tree(user), tree(m_app, programFiles));
    for (const QString &file : tree(m_app, programFiles)) {
        // Folders are already covered by the tree comparison, so only files are compared byte for
        // byte.
        if (QFileInfo(m_app + u'/' + file).isFile())
            QVERIFY2(contents(user + u'/' + file) == contents(m_app + u'/' + file), qPrintable(file));
    }

    // The importer writes to the same catalogue.
    const QString listing = m_scratch.filePath(QStringLiteral("listing.xml"));
    const QString roms = m_scratch.filePath(QStringLiteral("roms.txt"));
    {
        QFile file(listing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\"?><arcade><machine name=\"zapfist\"><description>Zap Fist</description>"
            "<year>1994</year></machine></arcade>\n");
        QFile list(roms);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("zapfist\n");
    }
    const Run imported = run(m_usr + QStringLiteral("/bin/tovra-import"),
                             {QStringLiteral("--listing"), listing, QStringLiteral("--roms"), roms,
                              QStringLiteral("--category"), QStringLiteral("Mine"),
                              QStringLiteral("--emutype"), QStringLiteral("Arcade")},
                             userEnvironment(data));
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.output));
    // The import made "Mine" the only category in the per-user catalogue; the portable one is
    // untouched.
    QCOMPARE(contents(user + QStringLiteral("/data/cats.txt")), QByteArray("\"Mine\"\r\n"));

    // TOVRA_APP names another catalogue, and --app wins over it.
    QProcessEnvironment named = userEnvironment(data);
    named.insert(QStringLiteral("TOVRA_APP"), m_app);
    const Run checkNamed = run(m_usr + QStringLiteral("/bin/tovra-check"), {QStringLiteral("--json")}, named);
    // With TOVRA_APP set, the JSON report names the portable folder's absolute path rather than
    // the user's catalogue.
    QVERIFY2(checkNamed.exitCode == 0 && checkNamed.output.contains(QDir(m_app).absolutePath()),
             qPrintable(checkNamed.output));
    const Run checkGiven = run(m_usr + QStringLiteral("/bin/tovra-check"),
                               {QStringLiteral("--json"), QStringLiteral("--app"), user}, named);
    // --app given on the command line is used even though TOVRA_APP is still set.
    QVERIFY2(checkGiven.exitCode == 0 && checkGiven.output.contains(user), qPrintable(checkGiven.output));
}

void TestInstall::packagedTovraStartsOnANewCatalogue()
{
    const QString data = m_scratch.filePath(QStringLiteral("first start data"));
    QProcessEnvironment environment = userEnvironment(data);
    // Turns on the debug messages of the tovra.start logging category, which are what the loop
    // below waits for.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tovra.start.debug=true"));
    QProcess tovra;
    tovra.setProcessEnvironment(environment);
    tovra.setProcessChannelMode(QProcess::MergedChannels);
    tovra.start(m_usr + QStringLiteral("/bin/tovra"), {});
    QVERIFY(tovra.waitForStarted());
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    // Polls in 200 ms steps until the paint message appears, the program exits or 60000 ms, one
    // minute, have passed.
    while (!output.contains("first paint drawn") && tovra.state() == QProcess::Running &&
           waited.elapsed() < 60000) {
        tovra.waitForReadyRead(200);
        output += tovra.readAll();
    }
    // The window program does not exit by itself, so it is killed once the output has been read.
    tovra.kill();
    tovra.waitForFinished();
    QVERIFY2(output.contains("first paint drawn"), output.constData());
    QVERIFY2(output.contains("Made the catalogue folder"), output.constData());
    // The catalogue made on first start has an empty category list, like a fresh portable install.
    QCOMPARE(contents(data + QStringLiteral("/tovra/data/cats.txt")), QByteArray());
}

void TestInstall::packagedDemoExample()
{
    const QString demo = m_usr + QStringLiteral("/share/tovra/demo");
    // The example's emulator stays where the package put it, so every copy names it by its full path.
    QCOMPARE(contents(demo + QStringLiteral("/cfg/Arcade BoardDefault.txt")),
             "\"" + m_usr.toUtf8() + "/lib/tovra/demoemu/\",\"demoemu\",\" -board arcade\"\r\n");
    // The packaged example has no emulators folder of its own; its emulator lives under lib.
    QVERIFY(!QFileInfo::exists(demo + QStringLiteral("/emulators")));
    // --app points the check straight at the example folder, with no user catalogue involved.
    const Run check = run(m_usr + QStringLiteral("/bin/tovra-check"), {QStringLiteral("--app"), demo});
    QVERIFY2(check.exitCode == 0 && check.output.contains(QLatin1String("0 errors, 1 warnings")),
             qPrintable(check.output));
}

// Runs the tests without a GUI application, since this file only starts processes and reads files.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
