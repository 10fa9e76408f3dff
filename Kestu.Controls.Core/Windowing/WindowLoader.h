#pragma once

#include "Kestu.Controls.Core/Windowing/WindowStartupLocation.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace Kestu::Controls::Core {

// Builds the window that a QML file describes (its root must be a Window), with the given initial
// properties, not yet shown. The caller owns it; the engine never collects it. Throws
// std::runtime_error naming the file and the QML errors when the file does not load or its root is
// not a Window. UI thread only.
std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QUrl& source,
                                         const QVariantMap& initialProperties = {});

// Moves the window, at its present size, to where location says: centred on the available area
// of the owner's screen (of its own without an owner), centred on owner (on the screen without
// one), or left where it is (Manual). Does nothing when there is no screen.
void PlaceWindow(QWindow& window, WindowStartupLocation location, QWindow* owner = nullptr);

} // namespace Kestu::Controls::Core
