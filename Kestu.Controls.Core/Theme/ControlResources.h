#pragma once

namespace Kestu::Controls::Core {

// Steps of start-up, after the QGuiApplication exists and before any QML is loaded.

// Merges the control module's resources (ControlResourceDictionary, CheckBoxResourceDictionary and
// the theme switch's geometries) into the application resources, once per application. False
// without a theme state (no QGuiApplication).
bool MergeControlResources();

// Makes the control module's ControlContentThemeFontSize (12 px) the application's default font
// size. After MergeControlResources.
void ApplyControlFontSize();

} // namespace Kestu::Controls::Core
