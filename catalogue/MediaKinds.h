#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace catalogue {

class AppFolder;

// The kinds of media file named after a game's rom (or parent rom), one folder each.
enum class MediaKind
{
    TitleScreens,
    InGameScreens,
    Videos,
    Cabinets,
    ControlPanels,
    Flyers,
    Marquees,
    Icons
};

// What shows a kind of media in tovra.
enum class MediaShownBy
{
    GameScreens,    // the Games tab's title or in-game screen, by rom then parent rom
    VideoSnap,      // the Games tab's video, in place of the in-game screen
    PicturesWindow, // a button of the extra pictures window ("More Pics")
    GameIcon,       // the extra pictures window's icon and mouse pointer
};

// One row of the table: where a kind's files are, which extensions are looked up in which order, and
// what shows them. The pictures window, the game details, the importer and the checker all read
// this table, so a file that one of them accepts the others find.
struct MediaKindInfo
{
    MediaKind kind;
    QStringView name;   // as tovra-import's --kind and the Import dialog name it
    QStringView folder; // a catalogue folder, or one below the picture folder (underPictureFolder)
    bool underPictureFolder;
    std::span<const QStringView> extensions; // lower case with the dot, in look-up order
    MediaShownBy shownBy;
    QStringView shownByText; // what shows it, for messages: "the pictures window's Marquee button"
};

// Every kind, in the order the importer lists them.
std::span<const MediaKindInfo> mediaKinds();
const MediaKindInfo &mediaKind(MediaKind kind);
// The kind of this name, or nothing.
const MediaKindInfo *mediaKindNamed(QStringView name);
// The extension, lower case with its dot, under which a file of this extension (with or without its
// dot, any case) is looked up: ".jpeg" is looked up as ".jpg", the same format.
QString lookedUpExtension(QStringView extension);
// Whether a file with this extension (with or without its dot, any case) is shown as the kind; a pack's
// file is asked with its lookedUpExtension().
bool showsExtension(const MediaKindInfo &kind, QStringView extension);
// The extensions of a kind as a person reads them: ".png, .jpg or .gif".
QString extensionsText(const MediaKindInfo &kind);

// The real path of a game's file of a kind below the picture folder (catalogue::pictureFolder()): the
// first of the kind's extensions that exists for the rom name; empty when there is none, or when the
// rom name could not name a file there.
QString findPictureFolderMedia(const AppFolder &app, const QString &pictureFolder, MediaKind kind,
                               const QString &romName);
// The path to open for a game's file of a kind below the picture folder: the file found, else the one
// of the kind's first extension, which a viewer shows as missing.
QString pictureFolderMediaPath(const AppFolder &app, const QString &pictureFolder, MediaKind kind,
                               const QString &romName);

} // namespace catalogue
