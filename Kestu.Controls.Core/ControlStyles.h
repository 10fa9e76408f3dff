#pragma once

namespace Kestu::Controls::Core {

// Makes the control module's looks available to the running application: Qt Quick Controls
// resolve their controls through the module's own style, which restyles every CheckBox and falls
// back to the Basic style for the rest, and the check box's resources are merged into the
// application's resources. Call once, after the QGuiApplication exists and before any QML engine
// imports QtQuick.Controls.
void InstallControlStyles();

} // namespace Kestu::Controls::Core
