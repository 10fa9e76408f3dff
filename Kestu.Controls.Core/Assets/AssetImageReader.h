#pragma once

#include <QImageReader>

#include <memory>

namespace Kestu::Controls::Core {

// A reader of the image file at `path` (an asset's resource path or any file) that takes the
// format from the file's suffix, so that no image format plugin is loaded to guess it; a file
// whose content does not match its suffix is read with Qt's detection from its content instead.
// Never null; a missing or unreadable file gives a reader whose read() fails. Any thread.
std::unique_ptr<QImageReader> OpenImageReader(const QString& path);

} // namespace Kestu::Controls::Core
