// libFuzzer entry point for the path markup parser: the input bytes are read as UTF-8.
// Besides crashes and sanitizer findings, it traps when a parsed path holds a point that
// QPainterPath could not keep.

#include "Kestu.Controls.Core/Geometry/PathMarkupParser.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QPainterPath> path = Kestu::Controls::Core::ParsePathMarkup(text);
    if (!path)
        return 0;
    for (int i = 0; i < path->elementCount(); ++i) {
        const QPainterPath::Element e = path->elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || std::abs(e.x) >= 1e128 ||
            std::abs(e.y) >= 1e128)
            __builtin_trap();
    }
    const QRectF bounds = path->boundingRect();
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        __builtin_trap();
    return 0;
}
