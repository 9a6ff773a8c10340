#pragma once

#include "AppFolder.h"
#include "FileStamp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// What a tab listed for a category handed over to it from the Games tab, and the files it read
// for that. Every pick of a game hands its category over; a tab that nobody has looked at since it
// listed that category, whose files are as they were, would only list the same again, and a
// category of a hundred thousand games must not be read and sorted three times for each game.
//
// A hidden tab does not list a category handed to it at all: it keeps the category and lists it
// when it is shown, so that choosing a category costs the Games tab's own list and no more. The
// outcome the hand-over reports then is what the listing would have, judged by whether the files
// read whole (see catalogue::wholeFiles).
class HandedCategory
{
public:
    // The outcome of the listing of `category` when listing it again would give the same and
    // `page` has not been shown since; nothing when it must be listed.
    std::optional<bool> unchanged(const catalogue::AppFolder &app, const QString &category) const;
    // `page` starts listing `category` from the files at `paths`, which are looked at now, before
    // they are read, so that a change while they are read shows next time.
    void listing(const catalogue::AppFolder &app, const QString &category, const QStringList &paths);
    // The listing has ended with this outcome. A hidden page's listing is kept. On a page in view
    // the person may change what it shows at any moment, so there it lasts only until the event
    // loop runs again or the page is hidden: long enough for the hand-over that follows every
    // change of tab.
    void listed(QWidget *page, bool ok);
    // The hidden `page` takes `category`, to be listed from the files at `paths` when it is shown;
    // `ok` is the outcome that listing is expected to have, and is returned.
    bool defer(const catalogue::AppFolder &app, const QString &category, const QStringList &paths, bool ok);
    // The category taken by defer() and not listed since, which the page must list now that it is
    // shown. What the page listed before is kept until the event loop runs again.
    std::optional<QString> shown(QWidget *page);
    // `page` takes `category`, listed from the files at `paths`: the outcome from before when
    // nothing changed, listed at once by `list()` when the page is in view, and otherwise kept for
    // when it is shown, with `expected()` telling the outcome that listing will have.
    template<typename List, typename Expected>
    bool take(const QWidget *page, const catalogue::AppFolder &app, const QString &category,
              const QStringList &paths, List list, Expected expected)
    {
        if (const std::optional<bool> ok = unchanged(app, category))
            return *ok;
        if (page->isVisible())
            return list();
        return defer(app, category, paths, expected());
    }
    // The page has listed something else, or the person may have changed what it shows: it has
    // been in view and is hidden now.
    void forget();

private:
    void keepWhileInView(QWidget *page);

    bool m_kept = false;
    bool m_deferred = false;
    QString m_category;
    QStringList m_paths;
    QList<catalogue::FileStamp> m_stamps;
    bool m_ok = false;
    // Tells a forgetting that was planned for a page in view apart from a later listing.
    quint64 m_generation = 0;
};
