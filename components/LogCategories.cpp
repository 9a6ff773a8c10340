#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcGames, "tovra.games")
Q_LOGGING_CATEGORY(lcCharacters, "tovra.characters")
Q_LOGGING_CATEGORY(lcStages, "tovra.stages")
Q_LOGGING_CATEGORY(lcEmulators, "tovra.emulators")
Q_LOGGING_CATEGORY(lcSkins, "tovra.skins")
Q_LOGGING_CATEGORY(lcPrefs, "tovra.prefs")
Q_LOGGING_CATEGORY(lcKarnoz, "karnoz")
