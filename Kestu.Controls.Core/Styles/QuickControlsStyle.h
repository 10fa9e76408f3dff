#pragma once

namespace Kestu::Controls::Core {

// Selects the control module's Qt Quick Controls style, "Kestu.Controls.Core.QuickControlsStyle",
// for the application: every CheckBox takes the module's check-box look, every other control falls
// back to the Basic style (which ControlPalette colours). Call before any QML engine imports
// QtQuick.Controls; later calls, once it is selected, do nothing. A QML file that imports
// QtQuick.Controls.Basic directly bypasses it. Also installs what screen readers meet for windows
// (InstallWindowAccessibility).
void SelectQuickControlsStyle();

} // namespace Kestu::Controls::Core
