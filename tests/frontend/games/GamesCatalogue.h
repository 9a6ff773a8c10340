#pragma once

#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "EmulatorSettings.h"
#include "MainWindow.h"
#include "UserInput.h"
#include "games/GamesPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

// The catalogue that the tests of the Games tab's details share, and their small look-ups.
namespace gamesCatalogue {

// The demo emulator, copied into the application folder as the default emulator of "Arcade" and
// the emulator of the home system "Orbit 16". False when the build has not made it.
inline bool installDemoEmulator(const CatalogueFixture &app)
{
    const QString DemoEmulator = QStringLiteral(TOVRA_APP_DIR "/emulators/demoemu/demoemu");
    if (!QFileInfo(DemoEmulator).isExecutable())
        return false;
    const QString copy = app.path(QStringLiteral("emulators/demoemu/demoemu"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!QFile::copy(DemoEmulator, copy) || !QFile::setPermissions(copy, QFile::permissions(DemoEmulator)))
        return false;
    const QString folder = QStringLiteral("emulators\\demoemu\\");
    app.write(catalogue::typeDefaultSettingsPath(QStringLiteral("Arcade")),
              QString::fromUtf8(catalogue::formatRecord(
                  {folder, QStringLiteral("demoemu"), QStringLiteral(" -board arcade")})));
    app.write(catalogue::homeSystemSettingsPath(QStringLiteral("Orbit 16")),
              QString::fromUtf8(
                  catalogue::formatRecord({folder, QStringLiteral("demoemu"), QStringLiteral(" -home")})));
    return true;
}

inline QString emulatorFolder(const CatalogueFixture &app)
{
    return app.path(QStringLiteral("emulators/demoemu"));
}

// The width of the placeholder picture, which tells it from a game's own pictures.
inline constexpr int Placeholder = 10;

// One category with a parent and its clone, the placeholder, an emulator list and a roster.
inline void writeCatalogue(const CatalogueFixture &app)
{
    app.writeMinimal();
    app.writeRecords(QStringLiteral("data/cats.txt"), {{"Fighters"}});
    app.writeRecords(QStringLiteral("data/emutype.txt"), {{"Arcade"}, {"Console"}});
    app.writeRecords(QStringLiteral("data/Fighters.txt"),
                     {CatalogueFixture::game("Storm", "storm", "storm", "Arcade", {"SKIV", "", "Selune"}),
                      CatalogueFixture::game("Storm Turbo", "stormt", "storm", "Arcade")});
    app.writeRecords(
        QStringLiteral("data/emus.txt"),
        {{"Arcade", "Zed Emu", "note"}, {"Console", "Other", "note"}, {"Arcade", "alpha Emu", "note"}});
    app.writeRecords(QStringLiteral("data/characters/Fighters.txt"),
                     {CatalogueFixture::character("Rix", "rix", {"storm"}),
                      CatalogueFixture::character("Kov", "kov", {"other"}),
                      CatalogueFixture::character("Boss", "boss", {"npc", "storm"}),
                      CatalogueFixture::character("Ann", "ann", {"storm", "-stormt"})});
    app.writePicture(QStringLiteral("screens/na.jpg"), Placeholder);
}

// Two moves for every game in Rix's move file.
inline void writeMoves(const CatalogueFixture &app)
{
    const auto move = [](const QString &name, const QString &command) {
        QStringList fields{name, command, QStringLiteral("all")};
        while (fields.size() < 22)
            fields.append(QString());
        return fields;
    };
    app.writeRecords(QStringLiteral("data/moves/rix.txt"),
                     {move("Wave Fist", "D, DF, F + P"), move("Rising Kick", "F, D, DF + K")});
}

inline QStringList selectedEntries(const QAbstractItemView *list)
{
    return user::selectedEntries(list);
}

inline QPushButton *navigation(MainWindow &w, const char *name)
{
    return w.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Goes to the Games tab with its "Games" button and shows `title` of `category`, as a person picks them.
[[nodiscard]] inline user::Outcome showGame(MainWindow &w, const QString &category, const QString &title)
{
    if (user::Outcome ok = user::click(navigation(w, "Command14")); !ok)
        return ok;
    if (user::Outcome ok = user::pick(w.gamesPage().categoryChoice(), category); !ok)
        return ok;
    return user::clickEntry(w.gamesPage().gameList(), title);
}

} // namespace gamesCatalogue
