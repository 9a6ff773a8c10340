#pragma once

#include <QStringView>

#include <array>

// The entries tovra adds to its category choices itself. A category of the catalogue that used one
// of these names could never be chosen (the entry tovra adds stands for something else), so
// tovra-check flags such a category and tovra-import refuses to write one.
namespace catalogue {

inline constexpr QStringView AllGamesEntry = u"All";                   // every game of every category
inline constexpr QStringView AvailableGamesEntry = u"Available";       // the games the ROM search found
inline constexpr QStringView FavouritesEntry = u"Favourites";          // the games marked as favourites
inline constexpr QStringView RecentlyPlayedEntry = u"Recently Played"; // the games launched, newest first
inline constexpr QStringView NonPlayersEntry = u"(N.P.C.)";            // the non-player characters

inline constexpr std::array<QStringView, 5> ReservedCategoryNames{
    AllGamesEntry, AvailableGamesEntry, FavouritesEntry, RecentlyPlayedEntry, NonPlayersEntry};

// Compared without regard to case: a category's file is found whatever its case, so "available"
// would be the availability list's own file.
inline bool isReservedCategoryName(QStringView name)
{
    for (const QStringView reserved : ReservedCategoryNames) {
        if (name.compare(reserved, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace catalogue
