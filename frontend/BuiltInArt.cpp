#include "BuiltInArt.h"

#include <QEvent>
#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <functional>
#include <future>
#include <iterator>

namespace builtInArt {

namespace {

// One accent colour per page, all at the same saturation and value so the pages read as a set.
QColor accent(int page)
{
    static const int hues[] = {12, 28, 350, 200, 140, 275, 45, 0};
    return QColor::fromHsv(hues[page % 8], 210, 235);
}

void paintSlashes(QPainter &p, const QRect &r, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QColor c = colour;
        c.setAlpha(38 - i * 10);
        p.setBrush(c);
        const int x = r.width() * 55 / 100 + i * 70;
        QPolygon slash;
        slash << QPoint(x, r.height()) << QPoint(x + 60, r.height()) << QPoint(x + 260, 0)
              << QPoint(x + 200, 0);
        p.drawPolygon(slash);
    }
    p.restore();
}

// The painters below paint on QImages, which unlike QPixmaps may be painted off the GUI thread.

QImage paintPageBackground(int page, const QString &watermark)
{
    QImage image(632, 474, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = image.rect();
    const QColor tint = accent(page);

    QLinearGradient base(0, 0, 0, r.height());
    base.setColorAt(0.0, QColor(18, 20, 34));
    base.setColorAt(1.0, QColor(6, 7, 14));
    p.fillRect(r, base);

    QRadialGradient glow(r.width() * 0.8, r.height() * 0.25, r.width() * 0.7);
    QColor glowColour = tint;
    glowColour.setAlpha(70);
    glow.setColorAt(0.0, glowColour);
    glow.setColorAt(1.0, Qt::transparent);
    p.fillRect(r, glow);

    paintSlashes(p, r, tint);

    // Fine scan lines give the arcade-monitor feel without stealing contrast from the controls.
    const QColor scanLine(255, 255, 255, 10);
    for (int y = 0; y < r.height(); y += 3)
        p.fillRect(QRect(0, y, r.width(), 1), scanLine);

    if (!watermark.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"), 54, QFont::Black);
        font.setItalic(true);
        p.setFont(font);
        QColor mark = tint;
        mark.setAlpha(40);
        p.setPen(mark);
        p.drawText(r.adjusted(0, 0, -16, -8), Qt::AlignRight | Qt::AlignBottom, watermark.toUpper());
    }
    return image;
}

QImage paintLogo(QSize size)
{
    const int width = size.width();
    const int height = size.height();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QFont font(QStringLiteral("DejaVu Sans"), 10, QFont::Black);
    font.setItalic(true);
    font.setPixelSize(height * 30 / 100);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("T.O.V.R.A."));
    const QRectF bounds = title.boundingRect();
    title.translate((width - bounds.width()) / 2 - bounds.left(),
                    height * 0.52 - bounds.bottom() + bounds.height() / 2);

    QLinearGradient fill(0, height * 0.25, 0, height * 0.6);
    fill.setColorAt(0.0, QColor(255, 236, 120));
    fill.setColorAt(0.5, QColor(255, 120, 30));
    fill.setColorAt(1.0, QColor(200, 20, 30));
    p.setPen(QPen(QColor(20, 8, 8), height / 60.0 + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(title.translated(4, 5));
    p.setPen(QPen(QColor(255, 250, 230), 1.5));
    p.drawPath(title);

    QFont sub(QStringLiteral("DejaVu Sans"), 10, QFont::Bold);
    sub.setPixelSize(height / 16);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, height / 110.0);
    p.setFont(sub);
    p.setPen(QColor(230, 230, 240));
    p.drawText(QRect(0, int(height * 0.72), width, height / 8), Qt::AlignCenter,
               QStringLiteral("THE FIGHTING GAME FRONT END"));
    p.fillRect(QRectF(width * 0.2, height * 0.7, width * 0.6, 3), accent(0));
    return image;
}

constexpr int IconSizes[] = {16, 32, 48, 64};

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0.0, QColor(255, 160, 40));
    g.setColorAt(1.0, QColor(190, 20, 30));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    QFont font(QStringLiteral("DejaVu Sans"), 10, QFont::Black);
    font.setItalic(true);
    font.setPixelSize(size * 3 / 4);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

// What the first paint shows and the window icon. Painting them, and loading the fonts they use,
// took longer than building the rest of the window; painted on another thread while the window is
// built, they are ready when it is first shown.
struct StartArt
{
    QSize logoSize;
    QImage logo;
    QImage homeBackground;
    QList<QImage> icon;
};

// Set once, on the GUI thread, before the window that reads it is built.
std::shared_future<StartArt> &startArt()
{
    static std::shared_future<StartArt> art;
    return art;
}

// Waits for the start-up painter if it is still at work; nullptr when it was never started.
const StartArt *preparedArt()
{
    const std::shared_future<StartArt> &art = startArt();
    return art.valid() ? &art.get() : nullptr;
}

// Does `work` to a widget once, as it is first shown: work that every page did while the window
// was built held back its first paint, for pages that may never be opened. With `beforePolish`, a
// widget polished on its way to the screen has it done before its controls are polished, which a
// style sheet needs to polish each of them once, with it; a hidden page polished along with the
// window still waits until it is shown.
class OnFirstShow : public QObject
{
public:
    OnFirstShow(QWidget *widget, std::function<void(QWidget *)> work, bool beforePolish)
        : QObject(widget), m_work(std::move(work)), m_beforePolish(beforePolish)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        const bool shownSoon = m_beforePolish && event->type() == QEvent::Polish && !widget->isHidden();
        if (shownSoon || event->type() == QEvent::Show) {
            widget->removeEventFilter(this);
            m_work(widget);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget *)> m_work;
    bool m_beforePolish;
};

// Gives a label its picture when it is first shown, unless it has one by then (a skin's).
void setPictureWhenShown(QLabel *label, std::function<QPixmap()> paint)
{
    new OnFirstShow(
        label,
        [paint = std::move(paint)](QWidget *widget) {
            auto *shown = static_cast<QLabel *>(widget);
            if (shown->pixmap().isNull())
                shown->setPixmap(paint());
        },
        false);
}

// Makes the window icon's pictures when the window system first asks for them, which on most
// platforms is when the window is shown, not when it is built.
class WindowIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The largest picture that fits, else the smallest.
        const int wanted = qMax(size.width(), size.height());
        int index = 0;
        for (int i = 0; i < int(std::size(IconSizes)); ++i) {
            if (IconSizes[i] <= wanted)
                index = i;
        }
        if (const StartArt *art = preparedArt(); art && index < art->icon.size())
            return QPixmap::fromImage(art->icon.at(index));
        return QPixmap::fromImage(paintIcon(IconSizes[index]));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : IconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new WindowIconEngine; }
    QString key() const override { return QStringLiteral("tovra-window-icon"); }
};

} // namespace

void prepareStartArt(QSize logoSize)
{
    if (startArt().valid())
        return;
    startArt() = std::async(std::launch::async, [logoSize] {
                     StartArt art;
                     art.logoSize = logoSize;
                     art.logo = paintLogo(logoSize);
                     art.homeBackground = paintPageBackground(0, QString());
                     for (int size : IconSizes)
                         art.icon.append(paintIcon(size));
                     return art;
                 }).share();
}

void finishStartArt()
{
    preparedArt();
}

QPixmap pageBackground(int page, const QString &watermark)
{
    if (page == 0 && watermark.isEmpty()) {
        if (const StartArt *art = preparedArt())
            return QPixmap::fromImage(art->homeBackground);
    }
    return QPixmap::fromImage(paintPageBackground(page, watermark));
}

void setPageBackground(QLabel *label, int page, const QString &watermark)
{
    setPictureWhenShown(label, [page, watermark] { return pageBackground(page, watermark); });
}

QPixmap logo(int width, int height)
{
    if (const StartArt *art = preparedArt(); art && art->logoSize == QSize(width, height))
        return QPixmap::fromImage(art->logo);
    return QPixmap::fromImage(paintLogo(QSize(width, height)));
}

void setLogo(QLabel *label)
{
    setPictureWhenShown(label, [label] { return logo(label->width(), label->height()); });
}

QIcon windowIcon()
{
    return QIcon(new WindowIconEngine);
}

void setControlStyle(QWidget *widget)
{
    new OnFirstShow(
        widget, [](QWidget *shown) { shown->setStyleSheet(controlStyle()); }, true);
}

QPixmap navigationBar(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, QColor(40, 42, 58));
    g.setColorAt(1.0, QColor(10, 10, 18));
    p.fillRect(pixmap.rect(), g);
    p.fillRect(QRect(0, height - 2, width, 2), accent(0));
    return pixmap;
}

QString controlStyle()
{
    // One family for every button of the window: dark plates with the accent of the built-in pages.
    // Disabled controls lose their plate, so that they never look clickable; the page shown lights
    // its navigation button; the focus is visible for keyboard users.
    return QStringLiteral(
        "QPushButton { color: #f4f0e8; font-weight: bold; font-size: 7pt; border: 1px solid #5a5d70;"
        " border-radius: 4px; padding: 0px 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4d62, stop:1 #1c1d28); }"
        "QPushButton:hover { border-color: #ff8a3c; }"
        "QPushButton:focus { border: 1px solid #ffd0a0; }"
        "QPushButton:pressed { background: #ff6a1c; color: #14141c; }"
        "QPushButton:disabled { color: #6c6c78; border: 1px dashed #3c3e4c; background: rgba(20, 20, 28, "
        "150); }"
        "QPushButton[current=\"true\"] { color: #14141c; border-color: #ffd0a0;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffa050, stop:1 #e0560c); }"
        // Pictures of a skin fill their buttons.
        "QPushButton[picture=\"true\"] { padding: 0px; border: 1px solid transparent; background: "
        "transparent; }"
        "QPushButton[picture=\"true\"]:hover, QPushButton[picture=\"true\"]:focus { border-color: #ff8a3c; }"
        "QPushButton[picture=\"true\"]:disabled { border: 1px dashed #3c3e4c; }"
        "QPushButton[picture=\"true\"][current=\"true\"] { border: 2px solid #ff6a1c; }"
        // Option buttons and check boxes of the design's graphical kind are toggle buttons.
        "QRadioButton[toggle=\"true\"], QCheckBox[toggle=\"true\"] { border: 1px solid #6a6d80;"
        " border-radius: 3px; padding: 0px 1px; spacing: 0px; font-size: 7pt; color: #f4f0e8;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4d62, stop:1 #1c1d28); }"
        "QRadioButton[toggle=\"true\"]:checked, QCheckBox[toggle=\"true\"]:checked { background: #ff6a1c;"
        " color: #14141c; border-color: #ffb080; }"
        "QRadioButton[toggle=\"true\"]:focus, QCheckBox[toggle=\"true\"]:focus { border-color: #ffd0a0; }"
        "QRadioButton[toggle=\"true\"]:disabled, QCheckBox[toggle=\"true\"]:disabled { color: #6c6c78;"
        " border: 1px dashed #3c3e4c; background: rgba(20, 20, 28, 150); }"
        "QRadioButton[toggle=\"true\"]::indicator, QCheckBox[toggle=\"true\"]::indicator { width: 0px; "
        "height: 0px; }"
        "QRadioButton[picture=\"true\"], QCheckBox[picture=\"true\"] { padding: 0px; border: 2px solid "
        "transparent;"
        " background: transparent; }"
        "QRadioButton[picture=\"true\"]:checked, QCheckBox[picture=\"true\"]:checked { border-color: #ff6a1c;"
        " background: transparent; }");
}

} // namespace builtInArt
