#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

// The palette: every colour of the user interface by key, one nested dictionary per variant
// (light and dark), each defining the same keys as opaque or transparent ARGB colours.
class ThemeColors : public Controls::Core::ResourceDictionary {
    Q_OBJECT
public:
    explicit ThemeColors(QObject* parent = nullptr);
};

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
