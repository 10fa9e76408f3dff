#pragma once

// Look-ups of resources in tests: palette colours and resource objects of the application, and
// geometries of one dictionary.

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QColor>

namespace Kestu::Tests {

// The colour of a palette key in the application resources, for the variant in force.
inline QColor PaletteColour(const QString& key) {
    return Controls::Core::ThemeState::Current()->FindResource(key).value<QColor>();
}

inline QColor PaletteColour(const QString& key, Controls::Core::ThemeVariant variant) {
    return Controls::Core::ThemeState::Current()->FindResource(key, variant).value<QColor>();
}

// The palette key's colour with its alpha scaled by opacity.
inline QColor PaletteColour(const QString& key, double opacity) {
    QColor colour = PaletteColour(key);
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

// The object (such as a geometry) of an application resource key; null when there is none.
inline QObject* ResourceObject(const QString& key) {
    return Controls::Core::ThemeState::Current()->FindResource(key).value<QObject*>();
}

// The geometry a dictionary holds under the key; null when it holds none.
inline Controls::Core::StreamGeometry*
GeometryOf(const Controls::Core::ResourceDictionary& dictionary, const QString& key) {
    return qobject_cast<Controls::Core::StreamGeometry*>(
        dictionary.TryGetResource(key).value_or(QVariant()).value<QObject*>());
}

} // namespace Kestu::Tests
