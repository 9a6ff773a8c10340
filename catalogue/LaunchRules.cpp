/*
 * Turns the records of cfg\launchrules.txt into launch rules, falling back to the built-in ones
 * when the file is absent. It finds a rom's arguments by scanning the rules from the end.
 */
#include "LaunchRules.h"

#include "Catalogue.h"
#include "CommandLine.h"

namespace catalogue {

QList<LaunchRule> builtInLaunchRules()
{
    return {{QStringLiteral("ki"), QStringLiteral("-auto")},
            {QStringLiteral("ki2"), QStringLiteral("-auto")}};
}

QList<LaunchRule> readLaunchRules(const AppFolder &app)
{
    const Records<QStringList> read = readRecords(app, LaunchRulesPath, LaunchRule::FieldCount);
    if (!read.found)
        return builtInLaunchRules();
    QList<LaunchRule> rules;
    rules.reserve(read.records.size());
    for (const QStringList &fields : read.records)
        rules.append({fields.at(0), fields.at(1)});
    return rules;
}

std::optional<QStringList> launchRuleArguments(const QList<LaunchRule> &rules, const QString &romName)
{
    // Walking backwards makes the last rule of a name win: with two rules for "ki", the second
    // one's command line is split.
    for (auto rule = rules.crbegin(); rule != rules.crend(); ++rule) {
        if (rule->romName == romName)
            return splitCommandLine(rule->commandLine);
    }
    return std::nullopt;
}

} // namespace catalogue
