#pragma once

#include <QString>

// The game the front end is about: the one last chosen in any list of games (the Games, Stages and
// Characters tabs). "Launch", "Save For This Game", the pictures window and the other tabs read it
// from the hub; only a choice of game changes it.
struct ShownGame
{
    QString title;
    QString romName;
    QString parentRom;
    QString emuType;  // the emulator type that decides which emulators can run it
    QString category; // the category file the record was found in
};
