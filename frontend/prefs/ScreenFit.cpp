#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace screenFit {

double fitFactor(QSize screen, QSize design)
{
    if (design.isEmpty() || screen.isEmpty())
        return 1.0;
    const double exact =
        std::min(double(screen.width()) / design.width(), double(screen.height()) / design.height());
    // Rounded down, so the scaled window never runs a pixel past the screen's edge.
    return std::max(1.0, std::floor(exact * 100.0) / 100.0);
}

QRect placement(QSize screen, double factor, QSize design)
{
    const QSize scaled(int(std::floor(design.width() * factor)), int(std::floor(design.height() * factor)));
    return QRect(QPoint((screen.width() - scaled.width()) / 2, (screen.height() - scaled.height()) / 2),
                 scaled);
}

} // namespace screenFit
