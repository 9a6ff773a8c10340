#pragma once

#include "CatalogueLog.h"

#include <QLoggingCategory>

// One log category per area of the programs, so a user can turn on exactly the part in question
// (QT_LOGGING_RULES="tovra.emulators.debug=true"). The catalogue's own, tovra.catalogue, comes with
// the catalogue library that every program links.
Q_DECLARE_LOGGING_CATEGORY(lcGames)      // tovra.games
Q_DECLARE_LOGGING_CATEGORY(lcCharacters) // tovra.characters
Q_DECLARE_LOGGING_CATEGORY(lcStages)     // tovra.stages
Q_DECLARE_LOGGING_CATEGORY(lcEmulators)  // tovra.emulators: set-up and the launch of emulators
Q_DECLARE_LOGGING_CATEGORY(lcSkins)      // tovra.skins
Q_DECLARE_LOGGING_CATEGORY(lcPrefs)      // tovra.prefs
Q_DECLARE_LOGGING_CATEGORY(lcKarnoz)     // karnoz: the move-list editor
Q_DECLARE_LOGGING_CATEGORY(lcFlash)      // tovra.flash: the Flash page and the movie player
Q_DECLARE_LOGGING_CATEGORY(lcComponents) // tovra.components: the libraries the shared parts load (libmpv, SDL)

// An area's category as handed to a shared part (the sound channel) that reports on its behalf.
using LogArea = const QLoggingCategory &(*)();
