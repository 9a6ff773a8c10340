/*
 * Builds each catalogue path from one of the folder constants, the name parts taken from a field
 * value and an ending, all through joinName, so each folder and extension is spelled in one place.
 * shownPath is the exception: it only reshapes a path for messages.
 */
#include "CataloguePaths.h"

#include "AppFolder.h"

namespace catalogue {

QString categoryPath(QStringView category)
{
    return joinName(DataFolder, {category}, u".txt");
}

QString rosterPath(QStringView category)
{
    return joinName(RostersFolder, {category}, u".txt");
}

QString plotPath(QStringView parentRom)
{
    return joinName(PlotsFolder, {parentRom}, u".txt");
}

QString playGuidePath(QStringView parentRom)
{
    return joinName(PlayGuidesFolder, {parentRom}, u".txt");
}

QString stageListPath(QStringView romName)
{
    return joinName(StagesFolder, {romName}, u".txt");
}

QString gameSoundPath(QStringView parentRom)
{
    return joinName(SoundsFolder, {parentRom}, u".mp3");
}

QString skinFolder(QStringView skin)
{
    // The ending is a backslash rather than an extension, so the result names a folder,
    // skins\<skin>\, under which the skin's own files are joined.
    return joinName(SkinsFolder, {skin}, u"\\");
}

QString stagePicturePath(QStringView prefix, QStringView picture, QStringView extension)
{
    // Prefix and picture are joined with nothing between them; the header spells the result
    // screens\stages\<prefix><picture><extension>, the extension carrying its dot.
    return joinName(StagesFolder, {prefix, picture}, extension);
}

QString stageMusicPath(QStringView prefix, QStringView picture)
{
    return joinName(SoundsFolder, {prefix, picture}, u".mp3");
}

QString shownPath(QStringView path)
{
    QString shown = path.toString();
    // Every backslash becomes '/', and slashes already present stay; the result is only for
    // display.
    shown.replace(u'\\', u'/');
    return shown;
}

QString movesPath(QStringView fileStem)
{
    return joinName(MovesFolder, {fileStem}, u".txt");
}

QString biographyPath(QStringView fileStem)
{
    return joinName(BiographiesFolder, {fileStem}, u".txt");
}

QString gameBiographyPath(QStringView fileStem, QStringView parentRom)
{
    // Stem and parent rom are joined without a separator, giving data\biogs\<stem><parent>.txt as
    // the header spells it.
    return joinName(BiographiesFolder, {fileStem, parentRom}, u".txt");
}

} // namespace catalogue
