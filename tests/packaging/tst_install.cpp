#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run out;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        out.exitCode = process.exitCode();
    out.output = QString::fromUtf8(process.readAll());
    return out;
}

Run install(const QString &prefix, const QStringList &extra = {})
{
    return run(QStringLiteral(TOVRA_CMAKE),
               QStringList{QStringLiteral("--install"), QStringLiteral(TOVRA_BUILD_DIR),
                           QStringLiteral("--prefix"), prefix} +
                   extra);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void portableFolderWithoutDemo();
    void demoOnlyWhenAsked();
    void reinstallKeepsTheCatalogue();
    void desktopMenuEntryComesAndGoes();

private:
    QTemporaryDir m_scratch;
    QString m_app; // a folder name with a blank and a dollar, which desktop entries must quote
};

void TestInstall::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_app = m_scratch.filePath(QStringLiteral("my games/to$vra"));
    const Run result = install(m_app);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void TestInstall::portableFolderWithoutDemo()
{
    for (const char *program :
         {"tovra", "karnoz", "tovra-check", "tovra-import", "desktop/tovra-desktop.sh"}) {
        const QFileInfo info(m_app + u'/' + QLatin1String(program));
        QVERIFY2(info.isFile() && info.isExecutable(), program);
    }
    QVERIFY(QFileInfo::exists(m_app + QStringLiteral("/ruffle/player.html")));
    for (const char *metainfo :
         {"desktop/org.tovra.Tovra.metainfo.xml", "desktop/org.tovra.Karnoz.metainfo.xml"})
        QVERIFY2(QFileInfo(m_app + u'/' + QLatin1String(metainfo)).isFile(), metainfo);
    QVERIFY(QFileInfo::exists(m_app + QStringLiteral("/screens/na.jpg")));
    for (const char *folder : {"data/characters", "data/moves", "screens/title", "pics", "soundfx", "cfg"})
        QVERIFY2(QFileInfo(m_app + u'/' + QLatin1String(folder)).isDir(), folder);
    QCOMPARE(contents(m_app + QStringLiteral("/data/cats.txt")), QByteArray());
    QCOMPARE(contents(m_app + QStringLiteral("/skins/skinlist.txt")), QByteArray("\"(Default)\"\r\n"));
    // The launch rules that hold without the file, written out for the user to see and change.
    QCOMPARE(contents(m_app + QStringLiteral("/cfg/launchrules.txt")),
             QByteArray("\"ki\",\"-auto\"\r\n\"ki2\",\"-auto\"\r\n"));
    QVERIFY(!QFileInfo::exists(m_app + QStringLiteral("/emulators")));
    // An empty catalogue is a sound one.
    const Run check = run(m_app + QStringLiteral("/tovra-check"), {});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void TestInstall::demoOnlyWhenAsked()
{
    const QString app = m_scratch.filePath(QStringLiteral("with demo"));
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
    list.write("\"Mine\"\r\n");
    list.close();
    QCOMPARE(install(app).exitCode, 0);
    QCOMPARE(install(app, {QStringLiteral("--component"), QStringLiteral("demo")}).exitCode, 0);
    QCOMPARE(contents(app + QStringLiteral("/data/cats.txt")), QByteArray("\"Mine\"\r\n"));
}

void TestInstall::desktopMenuEntryComesAndGoes()
{
    const QString data = m_scratch.filePath(QStringLiteral("user data"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    const QString script = m_app + QStringLiteral("/desktop/tovra-desktop.sh");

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
    QVERIFY2(entry.contains("Exec=\"" + m_scratch.path().toUtf8() + "/my games/to\\\\$vra/tovra\"\n"),
             entry.constData());

    const QString desktopValidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!desktopValidator.isEmpty()) {
        for (const char *id : {"org.tovra.Tovra", "org.tovra.Karnoz"}) {
            const Run valid = run(desktopValidator,
                                  {data + QStringLiteral("/applications/%1.desktop").arg(QLatin1String(id))});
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
            QVERIFY2(contents(metainfo).contains("<project_license>GPL-3.0-or-later</project_license>"), id);
        }
    } else {
        qInfo("appstreamcli is not installed: the metadata is not validated");
    }

    const Run removed = run(script, {QStringLiteral("remove")}, environment);
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
    for (const QString &file : files)
        QVERIFY2(!QFileInfo::exists(data + u'/' + file), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
