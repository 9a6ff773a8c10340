#pragma once

#include "AppFolder.h"
#include "FileStamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What a tab listed for a category handed over to it from the Games tab, and the files it read
// for that. Every pick of a game hands its category over; a tab that nobody has looked at since it
// listed that category, whose files are as they were, would only list the same again, and a
// category of a hundred thousand games must not be read and sorted three times for each game.
class HandedCategory
{
public:
    // The outcome of the listing of `category` when listing it again would give the same and
    // `page` has not been shown since; nothing when it must be listed.
    std::optional<bool> unchanged(const catalogue::AppFolder &app, const QString &category) const;
    // `page` starts listing `category` from the files at `paths`, which are looked at now, before
    // they are read, so that a change while they are read shows next time.
    void listing(const catalogue::AppFolder &app, const QString &category, const QStringList &paths);
    // The listing has ended with this outcome. Only a hidden page's listing is kept: on a page in
    // view the person may change what it shows at any moment.
    void listed(const QWidget *page, bool ok);
    // The page has been shown, or has listed something else.
    void forget();

private:
    bool m_kept = false;
    QString m_category;
    QStringList m_paths;
    QList<catalogue::FileStamp> m_stamps;
    bool m_ok = false;
};
