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
    return joinName(u"screens\\stages\\", {romName}, u".txt");
}

QString gameSoundPath(QStringView parentRom)
{
    return joinName(u"soundfx\\", {parentRom}, u".mp3");
}

QString skinFolder(QStringView skin)
{
    return joinName(u"skins\\", {skin}, u"\\");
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
    return joinName(BiographiesFolder, {fileStem, parentRom}, u".txt");
}

} // namespace catalogue
