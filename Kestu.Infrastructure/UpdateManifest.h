#pragma once

#include <QString>

#include <map>
#include <optional>

namespace Kestu::Infrastructure {

// One platform's entry of the update manifest. Each text is std::nullopt when the member is JSON
// null and "" when it is missing.
struct PlatformVersionInfo {
    std::optional<QString> Version = QString();
    std::optional<QString> Url = QString();
    std::optional<QString> Signature = QString();

    friend bool operator==(const PlatformVersionInfo&, const PlatformVersionInfo&) = default;
};

// The latest-version document of a product: its entries by platform identifier ("win_x64",
// "macos_arm64"). Platforms is std::nullopt when "Platforms" is JSON null and empty when it is
// missing; an entry is std::nullopt when its value is JSON null.
struct UpdateManifest {
    using PlatformMap = std::map<QString, std::optional<PlatformVersionInfo>>;

    std::optional<PlatformMap> Platforms = PlatformMap();

    friend bool operator==(const UpdateManifest&, const UpdateManifest&) = default;
};

} // namespace Kestu::Infrastructure
