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
inline constexpr QStringView DisplaySettingsPath = u"cfg\\display.txt";
inline constexpr QStringView SessionPath = u"cfg\\session.txt";
inline constexpr QStringView GamepadMappingPath = u"cfg\\pad.txt";
inline constexpr QStringView ControllerDatabasePath = u"cfg\\gamecontrollerdb.txt";
inline constexpr QStringView FavouritesPath = u"cfg\\favourites.txt";
inline constexpr QStringView PlayedGamesPath = u"cfg\\played.txt";
inline constexpr QStringView LaunchRulesPath = u"cfg\\launchrules.txt";

// The folders of files named after a category, a character, a game or a skin.
inline constexpr QStringView DataFolder = u"data\\";
inline constexpr QStringView RostersFolder = u"data\\characters\\";
inline constexpr QStringView PlotsFolder = u"data\\plot\\";
inline constexpr QStringView MovesFolder = u"data\\moves\\";
inline constexpr QStringView BiographiesFolder = u"data\\biogs\\";
inline constexpr QStringView PlayGuidesFolder = u"data\\tips\\";
inline constexpr QStringView FlashFolder = u"flash\\";
inline constexpr QStringView SettingsFolder = u"cfg\\"; // the emulator settings, cfg\<type><emulator>.txt
inline constexpr QStringView SkinsFolder = u"skins\\";
inline constexpr QStringView PicturesFolder = u"pics\\";
inline constexpr QStringView AnimationsFolder = u"anims\\";
inline constexpr QStringView SoundsFolder = u"soundfx\\";
inline constexpr QStringView ScreensFolder = u"screens\\";
inline constexpr QStringView TitleScreensFolder = u"screens\\title\\";
inline constexpr QStringView InGameScreensFolder = u"screens\\ingame\\";
inline constexpr QStringView StagesFolder = u"screens\\stages\\";
inline constexpr QStringView VideosFolder = u"videos\\";

// The kinds of file a game's video may be, in the order the look-up tries them.
inline constexpr QStringView VideoExtensions[] = {u".mp4", u".mkv", u".webm", u".avi", u".flv"};

// The files the programs name themselves.
inline constexpr char16_t PlaceholderPicture[] = u"screens\\na.jpg"; // shown where a picture is missing
inline constexpr QStringView IntroSoundPath = u"soundfx\\intro.mp3";
inline constexpr QStringView IntroMoviePath = u"flash\\intro.swf";

// The folders below the picture folder (catalogue::pictureFolder(): screens\ unless cfg\picdir.txt
// names another), each of files named after a game's rom.
inline constexpr QStringView CabinetsSubfolder = u"cabinets\\";
inline constexpr QStringView ControlPanelsSubfolder = u"cpanels\\";
inline constexpr QStringView FlyersSubfolder = u"flyers\\";
inline constexpr QStringView MarqueesSubfolder = u"marquees\\";
inline constexpr QStringView IconsSubfolder = u"icons\\";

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

// A stage's picture, screens\stages\<prefix><picture><extension>, and music, soundfx\<prefix><picture>.mp3.
QString stagePicturePath(QStringView prefix, QStringView picture, QStringView extension);
QString stageMusicPath(QStringView prefix, QStringView picture);

// A catalogue path as messages to catalogue authors show it: '/'-separated.
QString shownPath(QStringView path);

} // namespace catalogue
