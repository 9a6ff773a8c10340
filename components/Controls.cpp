#include "Controls.h"

#include "FileStamp.h"
#include "FocusSelects.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace controls {

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    placeTwips(label, left, top);
    return label;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, left, top, width, height);
    return label;
}

QLabel *pageLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    QLabel *l = label(parent, name, caption, left, top);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setForegroundRole(QPalette::HighlightedText);
    return l;
}

QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height,
                bool stretched, bool bordered)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    placeTwips(picture, left, top, width, height);
    picture->setScaledContents(stretched);
    if (bordered)
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (!stretched)
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeTwips(button, left, top, width, height);
    return button;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                     int width, int height)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    placeTwips(option, left, top, width, height);
    return option;
}

QListWidget *list(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    placeTwips(list, left, top, width, height);
    list->setUniformItemSizes(true);
    FocusSelects::attach(list);
    return list;
}

QListView *listView(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *view = new QListView(parent);
    view->setObjectName(name);
    placeTwips(view, left, top, width, height);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FocusSelects::attach(view);
    return view;
}

QLineEdit *textBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    placeTwips(box, left, top, width, height);
    return box;
}

void setFittedText(QLabel *label, const QString &text, int maxWidth)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, maxWidth);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->adjustSize();
}

bool loadPicture(QLabel *label, const QString &file, LogArea area)
{
    if (file.isEmpty())
        return false;
    // A stretched picture is decoded at the size it is shown at: a screen shot of a few hundred
    // pixels a side decodes in a fraction of the time, a JPEG above all. Pictures shown lately are
    // kept (the file's time and size tell a changed file), so walking back through a list decodes
    // nothing again.
    const QSize shown =
        label->hasScaledContents() ? label->contentsRect().size() * label->devicePixelRatioF() : QSize();
    catalogue::FileStamp stamp;
    if (!catalogue::readFileStamp(stamp, file))
        return false;
    const QString key = QStringLiteral("tovra-picture|%1|%2|%3|%4x%5")
                            .arg(file)
                            .arg(stamp.modified)
                            .arg(stamp.size)
                            .arg(shown.width())
                            .arg(shown.height());
    // The kept pictures share Qt's pixmap cache, whose byte budget bounds them however many games
    // are walked through: about sixty screens at their shown size, the least recently shown going
    // first. Set here, where the pictures are kept, so no start-up order can miss it.
    static const bool budgeted = [] {
        constexpr int PictureCacheKilobytes = 10 * 1024;
        QPixmapCache::setCacheLimit(PictureCacheKilobytes);
        return true;
    }();
    Q_UNUSED(budgeted);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImageReader reader(file);
        const QSize natural = reader.size();
        if (!shown.isEmpty() && natural.width() > shown.width() && natural.height() > shown.height())
            reader.setScaledSize(shown);
        const QImage image = reader.read();
        if (image.isNull()) {
            qCWarning(area).noquote() << QStringLiteral("The picture \"%1\" cannot be shown: %2")
                                             .arg(QDir::toNativeSeparators(file), reader.errorString());
            return false;
        }
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    label->setPixmap(pixmap);
    return true;
}

void toggleLook(QAbstractButton *button)
{
    // The look itself is the window's style sheet; this marks the control for it.
    button->setProperty("toggle", true);
}

namespace {

const char *const PictureProperty = "skinPicture";

QPixmap dimmed(const QPixmap &picture)
{
    QImage grey =
        picture.toImage().convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    QPixmap out(picture.size());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setOpacity(0.4);
    painter.drawImage(0, 0, grey);
    return out;
}

void showPicture(QAbstractButton *button, const QPixmap &picture)
{
    // Option buttons and check boxes show their checked state as a frame around the picture.
    const int frame = qobject_cast<QPushButton *>(button) ? 1 : 2;
    const QSize room = button->size() - QSize(2 * frame, 2 * frame);
    const QPixmap fitted = picture.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QIcon icon(fitted);
    icon.addPixmap(dimmed(fitted), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(room);
}

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void setPicture(QAbstractButton *button, const QPixmap &picture)
{
    button->setProperty(PictureProperty, picture);
    button->setProperty("picture", true);
    button->setText(QString());
    showPicture(button, picture);
    repolish(button);
}

void setCaption(QAbstractButton *button, const QString &caption)
{
    if (button->property(PictureProperty).value<QPixmap>().isNull()) {
        button->setText(caption);
        return;
    }
    // A skin's picture carries its own lettering; writing the caption beside or over it would cut
    // or garble both, so the caption is told on hover and to screen readers.
    button->setToolTip(caption);
    button->setAccessibleName(caption);
}

} // namespace controls
