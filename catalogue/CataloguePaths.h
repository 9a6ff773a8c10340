#pragma once

#include <QString>
#include <QStringView>

// Where each catalogue file lives, relative to the application folder. Every program and tool
// names catalogue files through these, so a folder's name is written down once. A path built from
// a field value is empty when the value could reach outside its folder.
namespace catalogue {

// The lists of the whole catalogue.
inline constexpr QStringView CategoryListPath = u"data\\cats.txt";
inline constexpr QStringView EmulatorTypesPath = u"data\\emutype.txt";
inline constexpr QStringView EmulatorsPath = u"data\\emus.txt";
inline constexpr QStringView HomeSystemsPath = u"data\\hsemus.txt";
inline constexpr QStringView AvailableGamesPath = u"data\\Available.txt";
inline constexpr QStringView SkinListPath = u"skins\\skinlist.txt";
// How the importer spells a command list's codes, and the pages it skips; the author may edit it.
inline constexpr QStringView NotationPath = u"data\\notation.txt";

// The user's settings.
inline constexpr QStringView RomDirsPath = u"cfg\\romdirs.txt";
inline constexpr QStringView PicDirPath = u"cfg\\picdir.txt";
inline constexpr QStringView SkinChoicePath = u"cfg\\skin.txt";

// The folders of files named after a category, a character, a game or a skin.
inline constexpr QStringView DataFolder = u"data\\";
inline constexpr QStringView RostersFolder = u"data\\characters\\";
inline constexpr QStringView PlotsFolder = u"data\\plot\\";
inline constexpr QStringView MovesFolder = u"data\\moves\\";
inline constexpr QStringView BiographiesFolder = u"data\\biogs\\";
inline constexpr QStringView PlayGuidesFolder = u"data\\tips\\";
inline constexpr QStringView FlashFolder = u"flash\\";

QString categoryPath(QStringView category);                             // data\<category>.txt
QString rosterPath(QStringView category);                               // data\characters\<category>.txt
QString plotPath(QStringView parentRom);                                // data\plot\<parent>.txt
QString playGuidePath(QStringView parentRom);                           // data\tips\<parent>.txt
QString stageListPath(QStringView romName);                             // screens\stages\<rom>.txt
QString gameSoundPath(QStringView parentRom);                           // soundfx\<parent>.mp3
QString skinFolder(QStringView skin);                                   // skins\<skin>\ .
QString movesPath(QStringView fileStem);                                // data\moves\<stem>.txt
QString biographyPath(QStringView fileStem);                            // data\biogs\<stem>.txt
QString gameBiographyPath(QStringView fileStem, QStringView parentRom); // data\biogs\<stem><parent>.txt

} // namespace catalogue
