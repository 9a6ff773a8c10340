#pragma once

#include "FolderListing.h"
#include "ImportReport.h"

#include "AppFolder.h"
#include "Catalogue.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace importer {

// What the importers need to know of the catalogue they add to: every game of every listed
// category by rom name, which category lists a parent first, and every roster with its characters.
// Read once, before anything is written.
class KnownGames
{
public:
    struct Game
    {
        QString parent;
        int category = 0; // index in categories()
    };
    struct Roster
    {
        QString category;
        QList<catalogue::RosterRecord> characters;
        bool found = false;
        bool changed = false;
    };
    struct CharacterRef
    {
        int roster = -1;
        qsizetype index = -1;
    };

    // Nothing, with the report's problems and error set, when a list the importers rewrite is
    // damaged.
    static std::optional<KnownGames> read(const catalogue::AppFolder &app, ImportReport &report);

    const QStringList &categories() const { return m_categories; }
    const Game *game(const QString &romName) const;
    const QHash<QString, Game> &games() const { return m_games; }
    // The first category, in the category list's order, that lists a game of this parent.
    int categoryOfParent(const QString &parent) const { return m_parentCategory.value(parent, -1); }

    // Case-blind, over every roster in the category list's order.
    std::optional<CharacterRef> character(const QString &displayName) const;
    catalogue::RosterRecord &record(const CharacterRef &ref)
    {
        return m_rosters[ref.roster].characters[ref.index];
    }
    CharacterRef addCharacter(int category, const QString &displayName, const QString &stem);
    void markChanged(int roster) { m_rosters[roster].changed = true; }
    const QList<Roster> &rosters() const { return m_rosters; }
    // The move files there were when the catalogue was read.
    const FolderListing &moveFiles() const { return m_moveFiles; }
    // A file stem from a name: letters and digits, lower case, unused by any character or move file.
    QString freeStem(const QString &displayName);

private:
    static std::optional<KnownGames> readCatalogue(const catalogue::AppFolder &app, QStringList &problems);

    QStringList m_categories;
    QHash<QString, Game> m_games;
    QHash<QString, int> m_parentCategory;
    QList<Roster> m_rosters;               // one per category, in order
    QHash<QString, CharacterRef> m_byName; // case-folded display name -> first record
    QSet<QString> m_stems;                 // case-folded
    FolderListing m_moveFiles;
};

} // namespace importer
