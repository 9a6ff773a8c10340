#pragma once

#include <QStringView>

#include <array>

namespace catalogue {

// Entries the programs add to the category boxes themselves: a category file of such a name could
// never be chosen, or would be shown in place of the program's own list.
inline constexpr std::array<QStringView, 5> ReservedCategoryNames = {u"All", u"Available", u"Favourites",
                                                                     u"Recently Played", u"(N.P.C.)"};

inline bool isReservedCategoryName(QStringView name)
{
    for (const QStringView reserved : ReservedCategoryNames) {
        if (name.compare(reserved, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace catalogue
