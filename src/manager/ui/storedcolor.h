#pragma once

#include <QColor>
#include <QPalette>

// A font's colour as the configuration files store it: `0x00BBGGRR` in signed
// decimal, or a system colour with the top byte `0xFF` (shown in the palette's
// text colour).
namespace StoredColor {

inline QColor colorOf(int value, const QPalette &palette)
{
    const auto bits = static_cast<quint32>(value);
    if ((bits >> 24) == 0xFF)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

inline int valueOf(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace StoredColor
