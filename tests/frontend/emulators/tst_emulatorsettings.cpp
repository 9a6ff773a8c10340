/*
 * Tests for the emulator settings helpers: the builders of relative settings paths, and reading
 * and writing a settings file of quoted, comma-separated records under an AppFolder root. names
 * checks each builder against an expected path, and an empty expected path marks a name that must
 * be refused. The other tests use a temporary folder as the application root. They write files
 * there, then check the bytes on disk and what a read returns. They also check that a refused
 * write leaves the folder exactly as it was.
 */
#include "Catalogue.h"
#include "EmulatorSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogue;

namespace {

// Makes the parent folders first, so a test can lay out a cfg tree in any letter case before the
// code under test reads it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file never equals an expected
// record.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEmulatorSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("path");

        QTest::newRow("per emulator, parts joined directly") << "emulator"
                                                             << "Arcade Board"
                                                             << "Zemu Plus"
                                                             << "cfg\\Arcade BoardZemu Plus.txt";
        QTest::newRow("type default") << "default"
                                      << "Arcade Board"
                                      << ""
                                      << "cfg\\Arcade BoardDefault.txt";
        // An emulator named Default builds the same path as the type default, so both settings
        // read and write one file.
        QTest::newRow("emulator named Default shares the default's file") << "emulator"
                                                                          << "Arcade Board"
                                                                          << "Default"
                                                                          << "cfg\\Arcade BoardDefault.txt";
        QTest::newRow("per game") << "game"
                                  << "qf2"
                                  << ""
                                  << "cfg\\qf2.txt";
        // The home system path puts Home Systems in front of the name, so the row below, saved as
        // an emulator under the type Home Systems, lands in this same file.
        QTest::newRow("home system") << "home"
                                     << "Orbit 16"
                                     << ""
                                     << "cfg\\Home SystemsOrbit 16.txt";
        QTest::newRow("home system saved from the type list") << "emulator"
                                                              << "Home Systems"
                                                              << "Orbit 16"
                                                              << "cfg\\Home SystemsOrbit 16.txt";
        // An empty result means the name is refused: it steps out of cfg, holds a slash, or would
        // land on the file of the ROM folder list or the skin choice.
        QTest::newRow("rom name leaving the folder") << "game"
                                                     << "..\\data\\cats"
                                                     << ""
                                                     << "";
        QTest::newRow("rom name with a slash") << "game"
                                               << "a/b"
                                               << ""
                                               << "";
        QTest::newRow("rom name of the ROM folder list") << "game"
                                                         << "romdirs"
                                                         << ""
                                                         << "";
        QTest::newRow("rom name of the skin choice, any case") << "game"
                                                               << "SKIN"
                                                               << ""
                                                               << "";
        // Joined, pic and dir would name the picture folder file, so the pair is refused even
        // though each part is harmless.
        QTest::newRow("type and emulator spelling the picture folder file") << "emulator"
                                                                            << "pic"
                                                                            << "dir"
                                                                            << "";
    }

    void names()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, path);
        QString built;
        // Any kind not matched above is sent to the home system builder.
        if (kind == u"emulator")
            built = perEmulatorSettingsPath(first, second);
        else if (kind == u"default")
            built = typeDefaultSettingsPath(first);
        else if (kind == u"game")
            built = perGameSettingsPath(first);
        else
            built = homeSystemSettingsPath(first);
        QCOMPARE(built, path);
    }

    void writeThenRead()
    {
        QTemporaryDir dir;
        // cfg is made first because a save does not create it, as the no-cfg row of
        // unwritableNamesWriteNothing shows.
        QDir(dir.path()).mkdir(QStringLiteral("cfg"));
        const AppFolder app(dir.path());
        // The built path uses backslashes, yet the file is checked on disk as cfg/ArcadeZemu.txt,
        // so the write maps the separator for the host.
        const QString path = perEmulatorSettingsPath(QStringLiteral("Arcade"), QStringLiteral("Zemu"));

        // A first save with old values lets the check below show that the second save replaces the
        // record rather than adding one.
        QVERIFY(writeEmulatorSettings(
            app, path, {QStringLiteral("C:\\old\\"), QStringLiteral("old.exe"), QStringLiteral(" ")}));
        // The folder holds a comma and a blank to check the quoting: each field is written in
        // double quotes, joined by commas and ended with CR LF.
        const EmulatorSettings settings{QStringLiteral("C:\\Emus\\Zemu, 0.1\\"), QStringLiteral("zemu.exe"),
                                        QStringLiteral(" -skip_gameinfo")};
        QVERIFY(writeEmulatorSettings(app, path, settings));

        // Saving twice leaves one record, the last.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("cfg/ArcadeZemu.txt"))),
                 QByteArray("\"C:\\Emus\\Zemu, 0.1\\\",\"zemu.exe\",\" -skip_gameinfo\"\r\n"));
        const auto read = readEmulatorSettings(app, path);
        QVERIFY(read);
        QCOMPARE(read->fields(), settings.fields());
        QCOMPARE(read->programPath(), QStringLiteral("C:\\Emus\\Zemu, 0.1\\zemu.exe"));
    }

    void readTakesTheFirstRecordOfAnyCase()
    {
        QTemporaryDir dir;
        // CFG and arcadezemu.TXT differ in case from the built cfg\ArcadeZemu.txt, so the read
        // must match names regardless of case, and of the two records only the first is used.
        writeFile(dir.filePath(QStringLiteral("CFG/arcadezemu.TXT")),
                  "\"/emus/\",\"first\",\" -a\"\r\n\"/other/\",\"second\",\" -b\"\r\n");
        const AppFolder app(dir.path());
        const auto read = readEmulatorSettings(
            app, perEmulatorSettingsPath(QStringLiteral("Arcade"), QStringLiteral("Zemu")));
        QVERIFY(read);
        QCOMPARE(read->programFile, QStringLiteral("first"));
    }

    void recordCutShortIsNoSettings()
    {
        QTemporaryDir dir;
        // A record with two fields instead of three must read as no settings, not as settings with
        // an empty options field.
        writeFile(dir.filePath(QStringLiteral("cfg/qf2.txt")), "\"/emus/\",\"zemu\"\r\n");
        const AppFolder app(dir.path());
        QVERIFY(!readEmulatorSettings(app, perGameSettingsPath(QStringLiteral("qf2"))));
        // A file that does not exist also reads as no settings.
        QVERIFY(!readEmulatorSettings(app, perGameSettingsPath(QStringLiteral("missing"))));
    }

    void unwritableNamesWriteNothing_data()
    {
        QTest::addColumn<bool>("makeCfg");
        QTest::addColumn<QString>("romName");

        QTest::newRow("no cfg folder") << false << "qf2";
        // A 300-character name is longer than common file systems allow for one name.
        QTest::newRow("name too long for the file system") << true << QString(300, u'x');
        QTest::newRow("name leaving the folder") << true << "../qf2";
    }

    void unwritableNamesWriteNothing()
    {
        QFETCH(bool, makeCfg);
        QFETCH(QString, romName);
        QTemporaryDir dir;
        if (makeCfg)
            QDir(dir.path()).mkdir(QStringLiteral("cfg"));
        const AppFolder app(dir.path());
        // Each row must make the save fail, whether the cause is the missing folder, the name's
        // length or the path leaving cfg.
        QVERIFY(!writeEmulatorSettings(app, perGameSettingsPath(romName),
                                       {QStringLiteral("/e/"), QStringLiteral("e"), QStringLiteral(" ")}));
        // The cfg folder is not created for a save, and nothing else appears.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 makeCfg ? QStringList{"cfg"} : QStringList{});
        if (makeCfg)
            QVERIFY(QDir(dir.filePath(QStringLiteral("cfg")))
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
};

QTEST_APPLESS_MAIN(TestEmulatorSettings)
#include "tst_emulatorsettings.moc"
