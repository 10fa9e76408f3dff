#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/ResourceDictionary.h"

namespace Kestu::Tests {

// The geometry a dictionary holds under the key; null when it holds none.
inline Controls::Core::StreamGeometry*
GeometryOf(const Controls::Core::ResourceDictionary& dictionary, const QString& key) {
    return qobject_cast<Controls::Core::StreamGeometry*>(
        dictionary.TryGetResource(key).value_or(QVariant()).value<QObject*>());
}

} // namespace Kestu::Tests
