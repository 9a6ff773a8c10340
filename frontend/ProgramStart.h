#pragma once

#include "prefs/DisplaySettings.h"

#include <QString>

// What start-up does before the application object exists. Qt takes its scale only when the first
// application object is created, so the program's folder, whose cfg\display.txt holds the scale, is
// found without one.
namespace programStart {

// The folder the running program file lives in, whatever folder it was started from.
QString programFolder(const char *argv0);

// Sets the scale `display` asks for, unless the environment already sets one. Only full screen
// needs the screen measured, which takes a short-lived application object; a zoom needs none.
void applyScale(const DisplaySettings &display, int &argc, char **argv);

// Logs, in the category tovra.start at debug level, when the first window (the main window, or a
// dialog shown before it) has been drawn and put on the screen: how a check of an installed copy,
// which sees only the program's output, knows it drew. Called once the application object exists.
void reportFirstPaint();

} // namespace programStart
