#include "LogCategories.h"

// Debug messages tell of expected absences and are off unless a rule turns them on.

Q_LOGGING_CATEGORY(lcGames, "tovra.games", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCharacters, "tovra.characters", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStages, "tovra.stages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEmulators, "tovra.emulators", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSkins, "tovra.skins", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrefs, "tovra.prefs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKarnoz, "karnoz", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFlash, "tovra.flash", QtInfoMsg)
Q_LOGGING_CATEGORY(lcComponents, "tovra.components", QtInfoMsg)
