#pragma once

#include <QString>

#include <array>

// The values that the front end's handlers hand to each other. Each member keeps the name of the
// hidden label that held it in the window design, so every area names the same state the same way.
// Shown controls that also carry state (Text4, Label7, Label38, Combo6, Text3 ...) stay widgets.
struct WindowState
{
    QString Label17;                       // application folder, native separators, ending in a separator
    QString Label65 = QStringLiteral("0"); // sound switch: "0" plays the game's sound, "1" keeps it silent
    QString Label51;                       // rom name of the game last chosen in any game list
    QString Label66; // rom name of the game shown on the Games tab, for per-game settings
    QString Label54; // fighter double-clicked on the Games tab
    QString Label24; // parent rom of the game chosen on the Stages tab
    QString Label25; // rom name of the game chosen on the Stages tab
    QString Label26; // parent rom of the game chosen on the Play Guides tab
    QString Label53; // rom name of the game chosen on the Play Guides tab
    QString Label8;  // file stem of the character selected on the Characters tab
    QString Label48; // animation shown: the file stem, then its number unless that is 0
    QString Label47 = QStringLiteral("0"); // number of the animation shown, 0 to 20
    QString Label9;                        // game slot 1 of the selected character
    QString Label10;                       // game slot 2
    QString Label11;                       // game slot 3
    QString Label12;                       // game slot 4
    QString Label13;                       // game slot 5
    QString Label14;                       // game slot 6
    QString Label15;                       // game slot 7
    QString Label16;                       // game slot 8
    QString Label30;                       // game slot 9
    QString Label31;                       // game slot 10
    QString Label32;                       // game slot 11
    QString Label33;                       // game slot 12
    QString Label39;                       // game slot 13
    QString Label40;                       // game slot 14
    QString Label41;                       // game slot 15
    QString Label42;                       // game slot 16
    QString Label43;                       // game slot 17
    QString Label44;                       // game slot 18
    QString Label45;                       // game slot 19
    QString Label46;                       // game slot 20
    QString Label1;                        // parent rom of the game chosen in the character's list of games
    QString Label52;                       // parent rom of the game chosen in the character filter
    QString Label63;                       // program file name chosen by the last Browse
    QString Label64;                       // folder of that program, ending in a separator
    QString GamePicsLabel1 =
        QStringLiteral("None"); // picture folder override of the pictures window, or "None"

    // The twenty game slots of the selected character, in slot order.
    std::array<QString *, 20> gameSlots()
    {
        return {&Label9,  &Label10, &Label11, &Label12, &Label13, &Label14, &Label15,
                &Label16, &Label30, &Label31, &Label32, &Label33, &Label39, &Label40,
                &Label41, &Label42, &Label43, &Label44, &Label45, &Label46};
    }
};
