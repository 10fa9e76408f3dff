/*
 * Gives QML one singleton owned by the engine. Each property of the singleton looks up a glyph by
 * key in the current theme state at the moment it is read. Nothing is cached, so each read returns
 * whatever the current ThemeState holds for that key.
 */
#include "Kestu.Tarnwick/Views/ResourceDictionaries/IconGeometries.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QQmlEngine>

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

namespace {

using Controls::Core::StreamGeometry;

// Every getter goes through this function, so all of them read from whichever ThemeState is
// current at the time of the call.
StreamGeometry* GeometryAt(const QString& key) {
    return Controls::Core::ThemeState::Current()->FindGeometry(key);
}

} // namespace

IconGeometries::IconGeometries(QObject* parent)
    : QObject(parent) {}

// The engine becomes the instance's QObject parent, so the instance is deleted together with the
// engine. The script engine argument is not needed to build it.
IconGeometries* IconGeometries::create(QQmlEngine* engine, QJSEngine*) {
    return new IconGeometries(engine);
}

StreamGeometry* IconGeometries::AppIconGeometry() {
    return GeometryAt(QStringLiteral("AppIconGeometry"));
}

StreamGeometry* IconGeometries::DownloadGeometry() {
    return GeometryAt(QStringLiteral("DownloadGeometry"));
}

StreamGeometry* IconGeometries::ExitApplicationGeometry() {
    return GeometryAt(QStringLiteral("ExitApplicationGeometry"));
}

StreamGeometry* IconGeometries::InformationDialogGeometry() {
    return GeometryAt(QStringLiteral("InformationDialogGeometry"));
}

StreamGeometry* IconGeometries::QuestionGeometry() {
    return GeometryAt(QStringLiteral("QuestionGeometry"));
}

StreamGeometry* IconGeometries::ToggleGeometry() {
    return GeometryAt(QStringLiteral("ToggleGeometry"));
}

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
