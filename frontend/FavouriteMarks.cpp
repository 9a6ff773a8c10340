/*
 * Marks favourite games in list widgets with a drawn star icon. The icon's presence is itself the
 * mark, so isMarked reads it back from an item or from any model index. attach keeps a list in
 * step with a GameCollection: it stars new rows as they are inserted and re-marks rows whose text
 * matches a title when the collection reports a change. The star is painted once and shared.
 */
#include "FavouriteMarks.h"

#include "GameCollection.h"

#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace favouriteMarks {

namespace {

constexpr int StarSize = 16;

QIcon drawStar()
{
    QPixmap pixmap(StarSize, StarSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QPointF centre(StarSize / 2.0, StarSize / 2.0 + 0.5);
    // Ten points alternate between tips (even i, radius 7.5) and inner corners (odd i, radius
    // 3.2), 36 degrees apart. They start at -90 degrees, so the first tip points straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? StarSize / 2.0 - 0.5 : StarSize / 5.0;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    painter.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xC8, 0x1E));
    painter.drawPath(path);
    return QIcon(pixmap);
}

void mark(QListWidgetItem *item, bool favourite)
{
    if (favourite != isMarked(item))
        item->setIcon(favourite ? star() : QIcon());
}

} // namespace

const QIcon &star()
{
    static const QIcon icon = drawStar();
    return icon;
}

bool isMarked(const QListWidgetItem *item)
{
    return !item->icon().isNull();
}

bool isMarked(const QModelIndex &entry)
{
    return entry.isValid() && !entry.data(Qt::DecorationRole).value<QIcon>().isNull();
}

// Both connections end when the list goes. The first lambda also holds a reference to the
// collection, so the collection must outlive the list.
void attach(QListWidget *list, const GameCollection &collection)
{
    // Entries come in by the thousand when a list is filled; only the favourites among them change.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list, &collection](const QModelIndex &, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             QListWidgetItem *item = list->item(row);
                             if (collection.isFavourite(item->text()))
                                 mark(item, true);
                         }
                     });
    QObject::connect(&collection, &GameCollection::favouriteChanged, list,
                     [list](const QString &title, bool favourite) {
                         // Every row with that text changes, so a title listed twice has both
                         // entries marked.
                         for (int row = 0; row < list->count(); ++row) {
                             QListWidgetItem *item = list->item(row);
                             if (item->text() == title)
                                 mark(item, favourite);
                         }
                     });
}

} // namespace favouriteMarks
