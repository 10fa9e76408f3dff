#pragma once

namespace Kestu::Controls::Core {

// The embedded Inter typeface as the application's default font family.

// Names Inter as the application's default font family. UI thread, after the QGuiApplication
// exists and before the control palette sets the font size.
void SelectEmbeddedTypeface();

// Registers the embedded faces from the resource data in place, and only where the system lacks
// one of them. Once per process, after the QGuiApplication exists; any thread (the font database
// is thread-safe), so that it can run while the UI thread loads QML types, but before the first
// item that resolves fonts is made.
void RegisterEmbeddedTypeface();

// Both of the above, on the UI thread.
void UseEmbeddedTypeface();

} // namespace Kestu::Controls::Core
