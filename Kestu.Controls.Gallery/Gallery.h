#pragma once

#include <QQuickWindow>

#include <memory>

class QQmlEngine;

namespace Kestu::Controls::Gallery {

// Once per process, after the QGuiApplication exists and before any QML is loaded: merges the
// palette of both variants and the application's geometries into the application resources,
// makes the program's own typeface the default font, selects the Qt Quick Controls style,
// installs the control palette and selects the light variant.
void PrepareApplication();

// Builds the gallery window in the engine (not yet shown); throws std::runtime_error naming the QML
// errors when it cannot be built.
std::unique_ptr<QQuickWindow> LoadGallery(QQmlEngine& engine);

} // namespace Kestu::Controls::Gallery
