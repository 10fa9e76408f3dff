#pragma once

class QQmlEngine;

namespace Kestu::Controls::Core {

// The QML engine that builds the program's windows: one per application, made on first use with
// the embedded module path ":/qt/qml" and destroyed with the QGuiApplication. UI thread only.
QQmlEngine& SharedQmlEngine();

} // namespace Kestu::Controls::Core
