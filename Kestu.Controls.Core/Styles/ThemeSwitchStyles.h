#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::Controls::Core::Styles {

// The theme switch's own resources: MoonGeometry (a plain disc, shown while off) and SunGeometry
// (the same disc ringed by rounded rays, shown while on), in one coordinate space, both deferred.
// MergeControlResources() merges them into the application resources, where ThemeSwitch finds
// them.
class ThemeSwitchStyles : public ResourceDictionary {
    Q_OBJECT
public:
    explicit ThemeSwitchStyles(QObject* parent = nullptr);
};

} // namespace Kestu::Controls::Core::Styles
