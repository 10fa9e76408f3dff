#pragma once

#include <QQuickImageProvider>

namespace Kestu::DialogServices {

// Serves the StreamGeometry resources of the application as images, for places that show icons
// as images (the icon of a menu item or an Action): "image://geometry/ExitApplicationGeometry".
// The geometry is drawn in opaque white, scaled uniformly to fill the requested square (32 x 32
// without a request) and centred, to be tinted by the icon's colour. Unknown keys give no image.
// Register it on an engine with engine.addImageProvider(GeometryImageProvider::Id, new
// GeometryImageProvider). Draws on the UI thread only: elsewhere it gives no image.
class GeometryImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* Id = "geometry";

    GeometryImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Kestu::DialogServices
