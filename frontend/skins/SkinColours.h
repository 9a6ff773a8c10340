#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

// The text colours a skin may choose: a name of the colour choice, or a colour value in decimal in
// the 0x00BBGGRR form, where a value with the top bit set names a system colour by its index.
// Nothing when the field is neither.
std::optional<QColor> skinTextColour(const QString &field, const QPalette &system);
