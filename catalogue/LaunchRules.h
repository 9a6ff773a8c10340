#pragma once

#include "AppFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace catalogue {

// A game that its emulator starts with a command line of its own instead of the rom name and the
// options: one record of cfg\launchrules.txt, the rom name and that command line.
struct LaunchRule
{
    static constexpr int FieldCount = 2;

    QString romName;     // compared exactly, case and all
    QString commandLine; // split as the options are
};

// The two rules that hold when cfg\launchrules.txt is missing, so that a catalogue made before the
// file existed launches as it always did: "ki" and "ki2" start with "-auto" alone.
QList<LaunchRule> builtInLaunchRules();

// The rules of cfg\launchrules.txt in file order; the built-in rules when there is no such file, and
// none when the file is empty. A damaged file gives the rules before the damage, which is logged.
QList<LaunchRule> readLaunchRules(const AppFolder &app);

// The arguments the rule for `romName` starts its emulator with (the last rule of that name wins);
// nothing when no rule names the rom.
std::optional<QStringList> launchRuleArguments(const QList<LaunchRule> &rules, const QString &romName);

} // namespace catalogue
