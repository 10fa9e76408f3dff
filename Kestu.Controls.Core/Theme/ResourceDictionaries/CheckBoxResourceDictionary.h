#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::Controls::Core {
class ThemeState;
}

namespace Kestu::Controls::Core::ResourceDictionaries {

// The check box's resources: CheckBoxMinHeight (24.0) and 48 brushes keyed
// "CheckBox" + part + state + mode (parts Foreground, CheckBackgroundStroke, CheckBackgroundFill,
// CheckGlyphForeground; states Unchecked, Checked, Indeterminate; modes normal, PointerOver,
// Pressed, Disabled), added in that order. Each brush is a SolidColorBrush made on its key's
// first lookup and kept; its palette key depends on part and mode only, and its colour follows
// the theme variant of the given theme state.
class CheckBoxResourceDictionary : public ResourceDictionary {
    Q_OBJECT
public:
    explicit CheckBoxResourceDictionary(ThemeState* theme, QObject* parent = nullptr);
};

} // namespace Kestu::Controls::Core::ResourceDictionaries
