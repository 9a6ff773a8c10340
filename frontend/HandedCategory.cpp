#include "HandedCategory.h"

#include <QWidget>

std::optional<bool> HandedCategory::unchanged(const catalogue::AppFolder &app, const QString &category) const
{
    if (!m_kept || category != m_category)
        return std::nullopt;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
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

void HandedCategory::listed(const QWidget *page, bool ok)
{
    m_ok = ok;
    m_kept = !page->isVisible() && !m_paths.isEmpty();
}

void HandedCategory::forget()
{
    m_kept = false;
    m_category.clear();
    m_paths.clear();
    m_stamps.clear();
}
