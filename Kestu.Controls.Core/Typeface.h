#pragma once

namespace Kestu::Controls::Core {

// Makes the embedded Inter typeface the application's default font family. Once per process,
// after the QGuiApplication exists and before the control theme sets the font size. The embedded
// faces are registered from the resource data in place, and only where the system lacks one of
// them. UI thread only.
void UseEmbeddedTypeface();

} // namespace Kestu::Controls::Core
