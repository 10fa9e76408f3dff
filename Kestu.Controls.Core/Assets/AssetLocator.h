#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Kestu::Controls::Core {

// Asset locators name an embedded file by module and path: "Kestu.Tarnwick/Assets/Images/x.png".
// A module embeds its assets in the Qt resources under a prefix named after the module
// (qt_add_resources(... PREFIX "/Kestu.Tarnwick" FILES Assets/Images/x.png)), so the locator
// above is the resource ":/Kestu.Tarnwick/Assets/Images/x.png".
//
// Returns the resource path, or std::nullopt for a malformed locator: no module or no path, a
// module name that is not dot-separated identifiers, empty, "." or ".." path segments,
// back-slashes or surrounding white space. Does not look at the resources; pure, any thread.
std::optional<QString> AssetResourcePath(QStringView locator);

} // namespace Kestu::Controls::Core
