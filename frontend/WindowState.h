#pragma once

#include <QString>

// The values that the main window hands to a page, besides the game shown (ShownGame): both are
// set by start-up or the flow between tabs and read by the Games tab. What a page keeps for itself
// lives in that page. Each comment names the hidden label of the window design that held the value,
// so a reader of the design finds it here.
struct WindowState
{
    QString pictureFolderOverride = QStringLiteral("None"); // GamePicsLabel1: pictures folder, or "None"
    // The emulator type (Combo5) and the emulator (List9) last picked on the Emu Setup tab: a launch
    // on "Default" of that type, which has no default settings, takes the ones saved for it.
    QString setupEmulatorType;
    QString setupEmulator;
};
