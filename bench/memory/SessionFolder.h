#pragma once

#include <QString>
#include <QStringList>

// The application folder the memory benchmark runs tovra in: a copy of the built one (the program,
// its Flash player and the demo), with the generator's 40,000 games added to the demo's categories,
// and a set of games spread over them given title and in-game screens, a sound and a video snap.
namespace sessionFolder {

// Lays the folder out at `folder`; the titles of the games given media, in the order "All" lists
// them, or an empty list, having said why on the standard error.
QStringList layOut(const QString &builtApp, const QString &folder, const QString &scratch, int mediaGames);

} // namespace sessionFolder
