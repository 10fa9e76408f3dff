#include "Kestu.Controls.Core/Assets/AssetImageReader.h"

#include <QFileInfo>

namespace Kestu::Controls::Core {

std::unique_ptr<QImageReader> OpenImageReader(const QString& path) {
    auto reader =
        std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
    // With detection on, Qt asks every installed format plugin about a format it has built in.
    reader->setAutoDetectImageFormat(false);
    if (reader->canRead())
        return reader;
    return std::make_unique<QImageReader>(path);
}

} // namespace Kestu::Controls::Core
