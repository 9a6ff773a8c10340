/*
 * Reads and appends a character's move file through the generic record reader and writer, decides
 * which moves a game shows, and names the pictures, animations and sounds built from a character's
 * file stem. Paths come from joinName; an empty path is treated as naming no file, so readMoves
 * reports nothing found, appendMove fails and fileExists answers false. characterPicture and
 * hasCharacterPicture check a role's .gif before its .jpg.
 */
#include "CharacterFiles.h"

#include "CataloguePaths.h"

namespace catalogue {

namespace {

QString fieldAt(const QStringList &fields, qsizetype index)
{
    // An index past the end reads as an empty string, so a short field list still gives a whole
    // record.
    return index < fields.size() ? fields.at(index) : QString();
}

QString pictureSuffix(CharacterPicture role)
{
    switch (role) {
    case CharacterPicture::Still:
        return {};
    case CharacterPicture::ComicArt:
        return QStringLiteral("comic");
    case CharacterPicture::HeadShot:
        return QStringLiteral("head");
    default:
        // Only the outfits reach here, numbered from 1: Outfit3 is 4 in the enum and Outfit1 is 2,
        // so 4 - 2 + 1 gives "3".
        return QString::number(int(role) - int(CharacterPicture::Outfit1) + 1);
    }
}

} // namespace

QStringList MoveRecord::fields() const
{
    QStringList out;
    out.reserve(FieldCount);
    // Writes name, command, then all 20 slots, 22 fields in all, matching FieldCount and the order
    // fromFields reads.
    out << name << command;
    for (const QString &slot : slots)
        out << slot;
    return out;
}

MoveRecord MoveRecord::fromFields(const QStringList &fields)
{
    MoveRecord move;
    move.name = fieldAt(fields, 0);
    move.command = fieldAt(fields, 1);
    for (int i = 0; i < SlotCount; ++i)
        move.slots[i] = fieldAt(fields, 2 + i);
    return move;
}

Records<MoveRecord> readMoves(const AppFolder &app, QStringView fileStem)
{
    Records<MoveRecord> out;
    const QString path = movesPath(fileStem);
    if (path.isEmpty()) {
        out.found = false;
        return out;
    }
    // The views die when the visitor returns, so each field is copied into a QString here; fields
    // 2 to 21 fill the 20 slots.
    const ScanResult end = scanRecords(app, path, MoveRecord::FieldCount, [&out](const QStringView *fields) {
        MoveRecord move;
        move.name = fields[0].toString();
        move.command = fields[1].toString();
        for (int i = 0; i < MoveRecord::SlotCount; ++i)
            move.slots[i] = fields[2 + i].toString();
        out.records.append(std::move(move));
    });
    // Records met before any damage stay in the list, and the scan's problem and found flag are
    // passed on unchanged.
    out.found = end.found;
    out.problem = end.problem;
    return out;
}

Result appendMove(const AppFolder &app, QStringView fileStem, const MoveRecord &move)
{
    const QString path = movesPath(fileStem);
    if (path.isEmpty())
        return Result::failure(QStringLiteral("no file name"));
    return appendRecord(app, path, move.fields());
}

bool moveBelongsToGame(const MoveRecord &move, QStringView parentRom, QStringView romName)
{
    if (move.isForAllGames())
        return true;
    for (const QString &slot : move.slots) {
        // Empty slots are skipped, so a game whose rom names are empty never matches an unused
        // slot.
        if (!slot.isEmpty() && (slot == parentRom || slot == romName))
            return true;
    }
    return false;
}

CharacterPicture outfit(int number)
{
    Q_ASSERT(number >= 1 && number <= OutfitCount);
    // outfit(3) gives Outfit1 plus 2, that is Outfit3; the range is checked by Q_ASSERT, which is
    // active only in debug builds.
    return CharacterPicture(int(CharacterPicture::Outfit1) + number - 1);
}

QString picturePath(CharacterPicture role, QStringView fileStem, QStringView extension)
{
    const QString suffix = pictureSuffix(role);
    return joinName(PicturesFolder, {fileStem, suffix}, extension);
}

QString namePicturePath(QStringView fileStem)
{
    return joinName(PicturesFolder, {fileStem}, u"name.gif");
}

QString animationPath(QStringView fileStem, int number)
{
    // Number 0 gives anims\<stem>.gif, and 2 gives anims\<stem>2.gif.
    const QString digits = number == 0 ? QString() : QString::number(number);
    return joinName(AnimationsFolder, {fileStem, digits}, u".gif");
}

QString moveAnimationPath(QStringView moveName, QStringView fileStem)
{
    // The move name comes before the stem, the reverse of the picture and animation paths.
    return joinName(AnimationsFolder, {moveName, fileStem}, u".gif");
}

QString characterSoundPath(QStringView fileStem)
{
    return joinName(SoundsFolder, {fileStem}, u".mp3");
}

QString moveSoundPath(QStringView moveName, QStringView fileStem)
{
    return joinName(SoundsFolder, {moveName, fileStem}, u".mp3");
}

bool fileExists(const AppFolder &app, QStringView path)
{
    // An empty path returns false before the application folder is asked.
    return !path.isEmpty() && app.exists(path);
}

QString characterPicture(const AppFolder &app, CharacterPicture role, QStringView fileStem)
{
    const QString gif = picturePath(role, fileStem, u".gif");
    if (fileExists(app, gif))
        return gif;
    const QString jpg = picturePath(role, fileStem, u".jpg");
    if (fileExists(app, jpg))
        return jpg;
    // The returned path stays relative to the application folder; the placeholder is returned
    // without checking that it exists.
    return QString::fromUtf16(PlaceholderPicture);
}

bool hasCharacterPicture(const AppFolder &app, CharacterPicture role, QStringView fileStem)
{
    return fileExists(app, picturePath(role, fileStem, u".gif")) ||
           fileExists(app, picturePath(role, fileStem, u".jpg"));
}

} // namespace catalogue
