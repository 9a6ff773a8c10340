/*
 * Turns a skin's text colour field into a QColor, either by a fixed name or by a number whose top
 * bit picks a system colour from the given palette.
 */
#include "SkinColours.h"

namespace {

constexpr quint32 SystemColourBit = 0x80000000u;

std::optional<QColor> systemColour(quint32 index, const QPalette &system)
{
    // The classic desktop's system colour indices, mapped onto the running theme's roles.
    switch (index) {
    case 5: // window background
        return system.color(QPalette::Base);
    case 8: // window text
        return system.color(QPalette::WindowText);
    case 13: // highlight
        return system.color(QPalette::Highlight);
    case 14: // highlighted text
        return system.color(QPalette::HighlightedText);
    case 15: // button face
        return system.color(QPalette::Button);
    case 18: // button text
        return system.color(QPalette::ButtonText);
    default:
        return std::nullopt;
    }
}

std::optional<QColor> colourValue(quint32 value, const QPalette &system)
{
    if (value & SystemColourBit)
        return systemColour(value & 0xFFFFFFu, system);
    // The low byte is red, the next green and the next blue. A field of 255 gives QColor(255, 0,
    // 0), and 65280 gives pure green.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

std::optional<QColor> skinTextColour(const QString &field, const QPalette &system)
{
    static const struct
    {
        const char *name;
        quint32 value;
    } names[] = {
        {"Black", 0x80000012u},  {"White", 0x8000000Eu}, {"Red", 0x000000FFu},    {"Blue", 0x8000000Du},
        {"Yellow", 0x0080FFFFu}, {"Green", 0x0000FF00u}, {"Purple", 0x00C000C0u},
    };
    // Names must match exactly; only a number may carry surrounding spaces.
    for (const auto &entry : names) {
        if (field == QLatin1String(entry.name))
            return colourValue(entry.value, system);
    }
    bool ok = false;
    const qlonglong number = field.trimmed().toLongLong(&ok);
    // Negative fields wrap on the cast to quint32, so -1 becomes 0xFFFFFFFF. That has the top bit
    // set and index 0xFFFFFF, which maps to no colour.
    if (!ok || number < -0x80000000LL || number > 0xFFFFFFFFLL)
        return std::nullopt;
    return colourValue(quint32(number), system);
}
