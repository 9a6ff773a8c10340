#pragma once

#include <QRect>
#include <QSize>

// The arithmetic of showing the fixed-size main window scaled up on a whole screen.
namespace screenFit {

// The main window's designed size in pixels (8745 x 7425 twips).
inline constexpr QSize DesignSize{583, 495};

// The largest uniform factor, in hundredths, at which `design` fits on `screen` and a window the
// size of `screen` keeps that size in pixels once scaled by it; never below 1.
double fitFactor(QSize screen, QSize design = DesignSize);

// Whether a window of `screen`'s size, measured in pixels scaled by `factor`, is that size again.
bool mapsBack(QSize screen, double factor);

// Where the window scaled by `factor` stands on `screen`, in screen pixels: centred, with equal bars
// to its sides (and above and below, when the screen is the taller shape).
QRect placement(QSize screen, double factor, QSize design = DesignSize);

} // namespace screenFit
