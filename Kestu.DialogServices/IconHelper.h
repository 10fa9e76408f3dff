#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace Kestu::DialogServices {

// Window icons from embedded assets and from vector geometries of the application resources.
// Every failure gives a null QIcon ("no icon"); nothing is logged. UI thread only.
class IconHelper {
public:
    // The side of a geometry icon in pixels.
    static constexpr int IconSide = 32;

    // The icon in the asset of the locator (see Kestu.Controls.Core/Assets/AssetLocator.h), with
    // every image an .ico holds. Null for a blank or malformed locator, a missing asset or one that
    // does not decode.
    static QIcon CreateWindowIconFromAsset(const QString& assetLocator);

    // The StreamGeometry of the resource key, looked up in the application resources for the
    // variant in force, drawn into a transparent 32 x 32 image (96 dpi) in TextFillColorSecondary
    // (opaque black when that key is not a colour): scaled uniformly to fit
    // (1 - paddingFactor) x 32 pixels and centred. Null without a theme state, for a key
    // that is missing or not a geometry, and for a geometry without width or height.
    static QIcon CreateWindowIconFromStreamGeometry(const QString& resourceKey,
                                                    double paddingFactor);

    // The StreamGeometry of the resource key, as CreateWindowIconFromStreamGeometry finds it,
    // filled with `fill` into a transparent side x side image by the same rule. A null image for
    // every case where that gives no icon.
    static QImage RenderStreamGeometry(const QString& resourceKey, int side, double paddingFactor,
                                       const QColor& fill);

    // Where CreateWindowIconFromStreamGeometry puts geometry of these bounds: scale s, the
    // smaller of available / width and available / height with available = (1 - padding) x side,
    // then the offset that centres the scaled bounds in the side x side square.
    static QTransform FitTransform(const QRectF& bounds, double paddingFactor, double side);
};

} // namespace Kestu::DialogServices
