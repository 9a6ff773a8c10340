/*
 * Remembers a tab's last listed category and the stamps of its files, so that a repeated hand-over
 * can reuse the outcome, or keeps the category handed to a hidden tab until that tab is shown.
 * listing() stamps the files before they are read, and listed() or defer() then records the
 * outcome. Each forget() raises the generation number, which cancels any clearing that
 * keepWhileInView() has queued.
 */
#include "HandedCategory.h"

#include <QTimer>
#include <QWidget>

std::optional<bool> HandedCategory::unchanged(const catalogue::AppFolder &app, const QString &category) const
{
    if (!m_kept || category != m_category)
        return std::nullopt;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        // If a fresh stamp differs from the one taken at listing(), a file changed after it was
        // looked at, so the category must be listed again.
        if (catalogue::fileStampAgain(app, m_paths.at(i), m_stamps.at(i)) != m_stamps.at(i))
            return std::nullopt;
    }
    return m_ok;
}

void HandedCategory::listing(const catalogue::AppFolder &app, const QString &category,
                             const QStringList &paths)
{
    forget();
    m_category = category;
    m_paths = paths;
    for (const QString &path : paths)
        m_stamps.append(catalogue::fileStamp(app, path));
}

void HandedCategory::listed(QWidget *page, bool ok)
{
    m_ok = ok;
    m_kept = !m_paths.isEmpty();
    if (m_kept && page->isVisible())
        keepWhileInView(page);
}

bool HandedCategory::defer(const catalogue::AppFolder &app, const QString &category, const QStringList &paths,
                           bool ok)
{
    listing(app, category, paths);
    m_deferred = true;
    m_ok = ok;
    m_kept = !paths.isEmpty();
    return ok;
}

std::optional<QString> HandedCategory::shown(QWidget *page)
{
    if (m_deferred) {
        // The category is copied because forget() clears m_category.
        const QString category = m_category;
        forget();
        return category;
    }
    if (m_kept)
        keepWhileInView(page);
    return std::nullopt;
}

void HandedCategory::forget()
{
    ++m_generation;
    m_kept = false;
    m_deferred = false;
    m_category.clear();
    m_paths.clear();
    m_stamps.clear();
}

void HandedCategory::keepWhileInView(QWidget *page)
{
    const quint64 generation = m_generation;
    // This runs once the event loop turns. A forget() or a new listing in between raises
    // m_generation, so this clearing is skipped, and it is also skipped if the page has been
    // hidden by then.
    QTimer::singleShot(0, page, [this, page, generation] {
        if (generation == m_generation && page->isVisible())
            forget();
    });
}
