/*
 * Wraps a parsed vector path in a QObject. Parse runs the markup through ParsePathMarkup and
 * creates an instance only when parsing succeeds, so every StreamGeometry holds a path the parser
 * accepted; Bounds reads that stored path.
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include "Kestu.Controls.Core/Geometry/PathMarkupParser.h"

#include <utility>

namespace Kestu::Controls::Core {

StreamGeometry::StreamGeometry(QPainterPath path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path)) {}

StreamGeometry* StreamGeometry::Parse(const QString& markup, QObject* parent) {
    std::optional<QPainterPath> path = ParsePathMarkup(markup);
    // Invalid markup yields nullptr rather than an empty geometry, so callers can tell the two
    // apart.
    if (!path)
        return nullptr;
    return new StreamGeometry(std::move(*path), parent);
}

QRectF StreamGeometry::Bounds() const {
    return m_path.boundingRect();
}

} // namespace Kestu::Controls::Core
