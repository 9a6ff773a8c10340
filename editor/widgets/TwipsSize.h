#pragma once

// The window design measures in twips, 15 to the pixel.
constexpr int twipsToPixels(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}
