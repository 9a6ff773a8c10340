#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace screenFit {

bool mapsBack(QSize screen, double factor)
{
    // As Qt converts a window's size between the screen's pixels and its own scaled ones.
    const QSize scaled = screen * (1.0 / factor);
    return scaled * factor == screen;
}

double fitFactor(QSize screen, QSize design)
{
    if (design.isEmpty() || screen.isEmpty())
        return 1.0;
    const double exact =
        std::min(double(screen.width()) / design.width(), double(screen.height()) / design.height());
    // Rounded down, so the scaled window never runs a pixel past the screen's edge; and stepped down
    // further to a factor at which the full-screen backdrop, sized in scaled pixels, comes back to
    // the screen's own size rather than a pixel wider or shorter.
    int hundredths = int(std::floor(exact * 100.0));
    while (hundredths > 100 && !mapsBack(screen, hundredths / 100.0))
        --hundredths;
    return std::max(1.0, hundredths / 100.0);
}

QRect placement(QSize screen, double factor, QSize design)
{
    const QSize scaled(int(std::floor(design.width() * factor)), int(std::floor(design.height() * factor)));
    return QRect(QPoint((screen.width() - scaled.width()) / 2, (screen.height() - scaled.height()) / 2),
                 scaled);
}

} // namespace screenFit
