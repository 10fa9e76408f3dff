#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Kestu::Controls::Core {

// Asset locators name an embedded file by module and path: "Kestu.Tarnwick/Assets/Images/x.png".
// A module's assets live in the Qt resources under its QML module prefix, so the locator above is
// the resource ":/qt/qml/Kestu/Tarnwick/Assets/Images/x.png" (add the files to the module's
// qt_add_qml_module RESOURCES, or to qt_add_resources with PREFIX /qt/qml/Kestu/Tarnwick).
//
// Returns the resource path, or std::nullopt for a malformed locator: no module or no path, a
// module name that is not dot-separated identifiers, empty, "." or ".." path segments,
// back-slashes or surrounding white space. Does not look at the resources; pure, any thread.
std::optional<QString> AssetResourcePath(QStringView locator);

} // namespace Kestu::Controls::Core
