#pragma once

#include <QRect>
#include <QWidget>

// The window designs of both programs measure in twips; the screen in pixels, 15 twips to the pixel.
constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

// Labels in the design size themselves to their text; only the corner is given.
inline void placeTwips(QWidget *widget, int left, int top)
{
    widget->move(twips(left), twips(top));
    widget->adjustSize();
}
