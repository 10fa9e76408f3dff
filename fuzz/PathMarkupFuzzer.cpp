// The path markup parser on the input read as UTF-8. Besides crashes and sanitizer findings, it
// fails when a parsed path holds a point that QPainterPath could not keep.

#include "FuzzTargets.h"

#include "Kestu.Controls.Core/Geometry/PathMarkupParser.h"

#include <QString>

#include <cmath>

namespace Kestu::Fuzz {

int PathMarkup(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QPainterPath> path = Controls::Core::ParsePathMarkup(text);
    if (!path)
        return 0;
    for (int i = 0; i < path->elementCount(); ++i) {
        const QPainterPath::Element e = path->elementAt(i);
        FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y));
        FUZZ_CHECK(std::abs(e.x) < 1e128 && std::abs(e.y) < 1e128);
    }
    const QRectF bounds = path->boundingRect();
    FUZZ_CHECK(std::isfinite(bounds.width()) && std::isfinite(bounds.height()));
    return 0;
}

} // namespace Kestu::Fuzz
