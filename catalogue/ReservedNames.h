#pragma once

#include <QStringView>

// The category names tovra offers itself in its category boxes, besides those of the category list.
// A category of the catalogue with one of these names could never be chosen, so the importer refuses
// to write one and the checker reports one.
namespace catalogue {

inline constexpr QStringView AllCategoriesName = u"All";        // every category at once
inline constexpr QStringView AvailableGamesName = u"Available"; // the games found in the rom folders
inline constexpr QStringView NonPlayersName = u"(N.P.C.)";      // the characters no player can choose

inline constexpr QStringView ReservedCategoryNames[] = {
    AllCategoriesName,
    AvailableGamesName,
    NonPlayersName,
};

inline bool isReservedCategoryName(QStringView name)
{
    for (const QStringView reserved : ReservedCategoryNames) {
        if (name == reserved)
            return true;
    }
    return false;
}

} // namespace catalogue
