/*
 * Holds the one table of media kinds and the helpers that read it. They look a kind up by enum
 * value or by name, bring extensions to one form, and build paths below the picture folder.
 * findPictureFolderMedia tries each of a kind's extensions in table order through AppFolder::find.
 * pictureFolderMediaPath falls back to the first extension's target path when nothing is found.
 */
#include "MediaKinds.h"

#include "AppFolder.h"
#include "CataloguePaths.h"

namespace catalogue {

namespace {

// The screens keep the look-up the catalogue always had (screenPictureNames() tries the rom's .jpg
// and .gif, the parent's, then PNG from the media packs); the extra pictures are PNG first, then the
// other formats the pictures window's viewer shows; an icon is an .ico, or a PNG of an icon pack.
constexpr QStringView ScreenExtensions[] = {u".jpg", u".gif", u".png"};
constexpr QStringView ExtraPictureExtensions[] = {u".png", u".jpg", u".gif"};
constexpr QStringView IconExtensions[] = {u".ico", u".png"};

// Rows are in the order mediaKinds() hands them out, not the enum's order: marquees come before
// cabinets here though after them in MediaKind.
const MediaKindInfo Kinds[] = {
    {MediaKind::TitleScreens, u"titles", TitleScreensFolder, false, ScreenExtensions,
     MediaShownBy::GameScreens, u"the Games tab's title screen"},
    {MediaKind::InGameScreens, u"snaps", InGameScreensFolder, false, ScreenExtensions,
     MediaShownBy::GameScreens, u"the Games tab's in-game screen"},
    {MediaKind::Videos, u"videos", VideosFolder, false, VideoExtensions, MediaShownBy::VideoSnap,
     u"the Games tab's video snap"},
    {MediaKind::Marquees, u"marquees", MarqueesSubfolder, true, ExtraPictureExtensions,
     MediaShownBy::PicturesWindow, u"the pictures window's Marquee button"},
    {MediaKind::Flyers, u"flyers", FlyersSubfolder, true, ExtraPictureExtensions,
     MediaShownBy::PicturesWindow, u"the pictures window's Flyer button"},
    {MediaKind::Cabinets, u"cabinets", CabinetsSubfolder, true, ExtraPictureExtensions,
     MediaShownBy::PicturesWindow, u"the pictures window's Cabinet button"},
    {MediaKind::ControlPanels, u"cpanels", ControlPanelsSubfolder, true, ExtraPictureExtensions,
     MediaShownBy::PicturesWindow, u"the pictures window's Control Pnl button"},
    {MediaKind::Icons, u"icons", IconsSubfolder, true, IconExtensions, MediaShownBy::GameIcon,
     u"the game's icon on the pictures window"},
};

} // namespace

std::span<const MediaKindInfo> mediaKinds()
{
    return Kinds;
}

// Each MediaKind value has a row in Kinds, so the loop returns before Q_UNREACHABLE; a kind added
// to the enum needs a row too.
const MediaKindInfo &mediaKind(MediaKind kind)
{
    for (const MediaKindInfo &info : Kinds) {
        if (info.kind == kind)
            return info;
    }
    Q_UNREACHABLE();
}

// Compared exactly, case and all, so "Titles" finds nothing and gives null.
const MediaKindInfo *mediaKindNamed(QStringView name)
{
    for (const MediaKindInfo &info : Kinds) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

namespace {

// Lower-cases the extension and adds the dot when it is missing: "PNG" and ".Png" both give
// ".png".
QString dotted(QStringView extension)
{
    return extension.startsWith(u'.') ? extension.toString().toLower()
                                      : u'.' + extension.toString().toLower();
}

} // namespace

QString lookedUpExtension(QStringView extension)
{
    QString out = dotted(extension);
    // Only .jpeg is mapped: "JPEG" becomes ".jpeg" in dotted(), then ".jpg" here.
    if (out == u".jpeg")
        out = QStringLiteral(".jpg");
    return out;
}

// No mapping happens here, and no kind lists ".jpeg", so a ".jpeg" file matches only after being
// passed through lookedUpExtension().
bool showsExtension(const MediaKindInfo &kind, QStringView extension)
{
    const QString wanted = dotted(extension);
    for (const QStringView shown : kind.extensions) {
        if (shown == wanted)
            return true;
    }
    return false;
}

QString extensionsText(const MediaKindInfo &kind)
{
    QStringList names;
    for (const QStringView extension : kind.extensions)
        names.append(extension.toString());
    // With one extension the join gives it alone; with three, ".png, .jpg" is joined and then " or
    // .gif" is added.
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString findPictureFolderMedia(const AppFolder &app, const QString &pictureFolder, MediaKind kind,
                               const QString &romName)
{
    const MediaKindInfo &info = mediaKind(kind);
    for (const QStringView extension : info.extensions) {
        const QString name = joinName(QString(pictureFolder + info.folder.toString()), {romName}, extension);
        // An empty name means the rom name cannot name a file there, and no other extension would
        // change that, so the search stops.
        if (name.isEmpty())
            return {};
        if (QString found = app.find(name); !found.isEmpty())
            return found;
    }
    return {};
}

QString pictureFolderMediaPath(const AppFolder &app, const QString &pictureFolder, MediaKind kind,
                               const QString &romName)
{
    if (QString found = findPictureFolderMedia(app, pictureFolder, kind, romName); !found.isEmpty())
        return found;
    const MediaKindInfo &info = mediaKind(kind);
    const QString name =
        joinName(QString(pictureFolder + info.folder.toString()), {romName}, info.extensions.front());
    // With no file found, the path built with the first extension is given: ".png" for marquees,
    // ".ico" for icons.
    return name.isEmpty() ? QString() : app.target(name);
}

} // namespace catalogue
