#pragma once

namespace Kestu::Controls::Core {

class ApplicationPalette;

// Call once at start-up, after the QGuiApplication exists and before any QML is loaded: merges the
// control module's resources (ControlResourceDictionary, CheckBoxResourceDictionary and the theme
// switch's geometries) into the application resources, makes ControlContentThemeFontSize (12 px)
// the default font size, and installs the ApplicationPalette. Later calls return the same
// instance; null without a QGuiApplication.
ApplicationPalette* InstallControlResources();

} // namespace Kestu::Controls::Core
