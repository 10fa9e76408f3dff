#pragma once

#include <QPainterPath>
#include <QStringView>

#include <optional>

namespace Kestu::Controls::Core {

// Parses the vector path mini-language into a QPainterPath.
//
// Accepted: an optional fill rule prefix "F0" (even-odd, the default) or "F1" (non-zero), then
// a figure that starts with M or m, followed by any of M L H V C S Q T A Z (lower case relative),
// with implicit repetition of the last command (after a move, further pairs are lines).
// Numbers may carry signs, decimals and exponents and need no separator where the next number
// starts unambiguously ("1-2", "0.5.5"); arc flags are single digits. Commas and white space
// separate arguments.
//
// Returns std::nullopt for empty or blank input, unknown letters, missing or surplus numbers,
// and numbers or resulting points that are not finite or too large for QPainterPath to keep.
// Runs in time linear in the input's length; pure, safe to call from any thread.
std::optional<QPainterPath> ParsePathMarkup(QStringView data);

} // namespace Kestu::Controls::Core
