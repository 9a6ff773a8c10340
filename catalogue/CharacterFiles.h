#pragma once

#include "AppFolder.h"
#include "Catalogue.h"

#include <QString>
#include <QStringList>

#include <array>

// The files named from a character's file stem: the move file, the biographies, the pictures,
// animations and sounds. Every name is a catalogue path (see AppFolder); a stem or move name that
// could leave its folder gives an empty path, which names no file.
namespace catalogue {

// One move of a character's move file.
struct MoveRecord
{
    static constexpr int FieldCount = 22;
    static constexpr int SlotCount = 20;

    QString name;
    QString command;
    // Copies of the character's game slots taken when the move was saved; slot 1 may be "all".
    std::array<QString, SlotCount> slots;

    // Exactly "all" in the first slot: the move belongs to every game.
    bool isForAllGames() const { return slots[0] == QLatin1String("all"); }
    QStringList fields() const;
    static MoveRecord fromFields(const QStringList &fields);
};

// The moves in file order; empty (found false) when the character has no move file. A last
// record cut short is dropped and reported in `problem`.
Records<MoveRecord> readMoves(const AppFolder &app, QStringView fileStem);
// Adds one move at the end of the move file, creating it (and its folder) when missing.
Result appendMove(const AppFolder &app, QStringView fileStem, const MoveRecord &move);

// Whether a move is shown for a game: "all" in its first slot, or a slot equal to the game's parent
// rom name or rom name. An empty slot never names a game, however empty the game's names are.
bool moveBelongsToGame(const MoveRecord &move, QStringView parentRom, QStringView romName);

// The picture roles that exist as .jpg and .gif; the outfits follow each other in number order.
enum class CharacterPicture
{
    Still,
    ComicArt,
    Outfit1,
    Outfit2,
    Outfit3,
    Outfit4,
    Outfit5,
    Outfit6,
    Outfit7,
    Outfit8,
    HeadShot
};
inline constexpr int OutfitCount = 8;
CharacterPicture outfit(int number); // 1 to 8

// pics\<stem><role suffix><extension>, the extension with its dot (".jpg", ".gif").
QString picturePath(CharacterPicture role, QStringView fileStem, QStringView extension);
QString namePicturePath(QStringView fileStem);           // pics\<stem>name.gif
QString animationPath(QStringView fileStem, int number); // anims\<stem>[<n>].gif, no number for 0
QString moveAnimationPath(QStringView moveName, QStringView fileStem); // anims\<move><stem>.gif
QString characterSoundPath(QStringView fileStem);                      // soundfx\<stem>.mp3
QString moveSoundPath(QStringView moveName, QStringView fileStem);     // soundfx\<move><stem>.mp3

// The picture to show for a role: the .gif when it exists, else the .jpg, else the placeholder
// screens\na.jpg. Returns a catalogue path.
QString characterPicture(const AppFolder &app, CharacterPicture role, QStringView fileStem);
// Either of the role's two files exists, so the role is offered.
bool hasCharacterPicture(const AppFolder &app, CharacterPicture role, QStringView fileStem);
// The catalogue path exists; false for an empty path.
bool fileExists(const AppFolder &app, QStringView path);

} // namespace catalogue

Q_DECLARE_TYPEINFO(catalogue::MoveRecord, Q_RELOCATABLE_TYPE);
