/*
 * Serves geometry resources as white images to QML image requests, drawing them with
 * IconHelper::RenderStreamGeometry on the application's main thread only.
 */
#include "Kestu.DialogServices/GeometryImageProvider.h"

#include "Kestu.DialogServices/IconHelper.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace Kestu::DialogServices {

GeometryImageProvider::GeometryImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage GeometryImageProvider::requestImage(const QString& id, QSize* size,
                                           const QSize& requestedSize) {
    QImage image;
    // Off the main thread the image stays null, so the request gets no image and a 0 x 0 size.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // A non-square request takes its longer side, so 48 x 24 draws into 48 x 48. Padding 0
        // lets the geometry fill the square.
        const int side = requestedSize.isValid()
                             ? std::max(requestedSize.width(), requestedSize.height())
                             : IconHelper::IconSide;
        image = IconHelper::RenderStreamGeometry(id, side, 0.0, Qt::white);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace Kestu::DialogServices
