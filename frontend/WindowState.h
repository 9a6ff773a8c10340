#pragma once

#include <QString>

#include <array>

// The values that the front end's areas hand to each other, besides the game shown (ShownGame).
// Each comment names the hidden label of the window design that held the value, so a reader of the
// design finds it here.
struct WindowState
{
    static constexpr int GameSlotCount = 20;

    QString appFolder;                   // Label17: native separators, ending in a separator
    bool keepNextShowSilent = false;     // Label65: the next showing of the game plays no sound
    QString fighterToOpen;               // Label54: fighter double-clicked on the Games tab
    QString stageGameParentRom;          // Label24: parent rom of the game chosen on the Stages tab
    QString stageGameRom;                // Label25: rom name of that game
    QString guideGameParentRom;          // Label26: parent rom of the game chosen on the Play Guides tab
    QString guideGameRom;                // Label53: rom name of that game
    QString characterStem;               // Label8: file stem of the character selected
    QString animationShown;              // Label48: the file stem, then the number unless it is 0
    int animationNumber = 0;             // Label47: number of the animation shown, 0 to 20
    // Label9-16, Label30-33, Label39-46: the games of the selected character, in slot order.
    std::array<QString, GameSlotCount> gameSlots;
    QString characterGameParentRom;      // Label1: parent rom of the game chosen in the character's games
    QString filterParentRom;             // Label52: parent rom of the game chosen in the character filter
    QString browsedProgram;              // Label63: program file name chosen by the last Browse
    QString browsedProgramFolder;        // Label64: folder of that program, ending in a separator
    QString pictureFolderOverride = QStringLiteral("None"); // GamePicsLabel1: pictures folder, or "None"
};
