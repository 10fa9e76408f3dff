/*
 * Registers the theme switch's two knob glyphs as deferred geometries under "MoonGeometry" and
 * "SunGeometry", the keys ControlMetrics asks for. The moon is the disc alone. The sun is the same
 * disc followed by the rays in one markup string, so both glyphs share the disc's shape and
 * coordinate frame.
 */
#include "Kestu.Controls.Core/Styles/ThemeSwitchStyles.h"

namespace Kestu::Controls::Core::Styles {

namespace {

// A disc of radius 46 around (81.9, 81.9).
const char kDisc[] =
    "m 74.133309,127.35143 c -9.34238,-1.64461 -17.49521,-5.80993 -24.320252,-12.42532 "
    "-8.925436,-8.65127 -13.97062,-20.565725 -13.97062,-32.992307 0,-25.380206 "
    "20.699793,-46.079999 46.080002,-46.079999 19.789591,0 37.403591,12.697202 "
    "43.694601,31.497636 8.05569,24.074059 -4.99972,50.20842 -29.112242,58.27697 "
    "-7.021539,2.34956 -15.223789,2.98128 -22.371489,1.72302 z";

// Eight rays 12 wide with round ends, from radius 56 to 78 around the disc's centre.
const char kRays[] =
    "M 137.92,87.9 L 159.92,87.9 A 6,6 0 0 0 159.92,75.9 L 137.92,75.9 A 6,6 0 0 0 "
    "137.92,87.9 Z M 117.28,125.74 L 132.83,141.3 A 6,6 0 0 0 141.32,132.81 L 125.76,117.26 "
    "A 6,6 0 0 0 117.28,125.74 Z M 75.92,137.9 L 75.92,159.9 A 6,6 0 0 0 87.92,159.9 L "
    "87.92,137.9 A 6,6 0 0 0 75.92,137.9 Z M 38.08,117.26 L 22.52,132.81 A 6,6 0 0 0 "
    "31.01,141.3 L 46.56,125.74 A 6,6 0 0 0 38.08,117.26 Z M 25.92,75.9 L 3.92,75.9 A 6,6 0 "
    "0 0 3.92,87.9 L 25.92,87.9 A 6,6 0 0 0 25.92,75.9 Z M 46.56,38.06 L 31.01,22.5 A 6,6 0 "
    "0 0 22.52,30.99 L 38.08,46.54 A 6,6 0 0 0 46.56,38.06 Z M 87.92,25.9 L 87.92,3.9 A 6,6 "
    "0 0 0 75.92,3.9 L 75.92,25.9 A 6,6 0 0 0 87.92,25.9 Z M 125.76,46.54 L 141.32,30.99 A "
    "6,6 0 0 0 132.83,22.5 L 117.28,38.06 A 6,6 0 0 0 125.76,46.54 Z";

} // namespace

ThemeSwitchStyles::ThemeSwitchStyles(QObject* parent)
    : ResourceDictionary(parent) {
    // Neither string starts with an F prefix, so both fill with the parser's default even-odd
    // rule.
    AddDeferredGeometry(QStringLiteral("MoonGeometry"), QString::fromLatin1(kDisc));
    // Joining the strings keeps the rays in place, because each ray opens with an absolute M after
    // the disc's closing z. The space only separates the two parts.
    AddDeferredGeometry(QStringLiteral("SunGeometry"),
                        QString::fromLatin1(kDisc) + u' ' + QString::fromLatin1(kRays));
}

} // namespace Kestu::Controls::Core::Styles
