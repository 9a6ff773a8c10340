#pragma once

#include <QString>

#include <array>

// What the Characters tab keeps about the character shown, shared by its parts (the list, the
// details, the pictures and the moves) and by no other page. Each comment names the hidden label of
// the window design that held the value.
struct CharacterState
{
    static constexpr int GameSlotCount = 20;

    QString characterStem;   // Label8: file stem of the character shown
    QString animationShown;  // Label48: the file stem, then the number unless it is 0
    int animationNumber = 0; // Label47: number of the animation shown, 0 to 20
    // Label9-16, Label30-33, Label39-46: the games of the character shown, in slot order.
    std::array<QString, GameSlotCount> gameSlots;
    QString characterGameParentRom; // Label1: parent rom of the game chosen in the character's games
    QString filterParentRom;        // Label52: parent rom of the game chosen in the character filter
};
