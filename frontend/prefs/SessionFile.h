#pragma once

#include "CataloguePaths.h"
#include "Result.h"

#include <QString>

#include <optional>

namespace catalogue {
class AppFolder;
}

// Where the program was when it was last closed, kept in cfg\session.txt as one record:
// "page","category","system","game title" — the page by its number (0 home, 1 games ...), the
// Games page's category or system as chosen (an empty field when its box showed its prompt), the
// title selected in its game list.
struct SessionFile
{
    int page = 0;
    QString category;
    QString system;
    QString game;

    bool operator==(const SessionFile &) const = default;

    static inline const QString Path = catalogue::SessionPath.toString();

    // Nothing when the file is missing or damaged.
    static std::optional<SessionFile> read(const catalogue::AppFolder &app);
    catalogue::Result write(const catalogue::AppFolder &app) const;
};
