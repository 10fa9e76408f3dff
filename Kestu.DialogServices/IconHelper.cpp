/*
 * Builds window icons and square images in two ways. One takes an embedded asset image and keeps
 * every frame of a multi-image file. The other fills a vector geometry from the current theme
 * state. CreateWindowIconFromStreamGeometry picks the fill colour from the theme and draws through
 * RenderStreamGeometry, which places the path with FitTransform.
 */
#include "Kestu.DialogServices/IconHelper.h"

#include "Kestu.Controls.Core/Assets/AssetImageReader.h"
#include "Kestu.Controls.Core/Assets/AssetLocator.h"
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace Kestu::DialogServices {

using Controls::Core::StreamGeometry;
using Controls::Core::ThemeState;

namespace {

// 96 / 0.0254 is 3779.5, rounded to 3780.
constexpr int DotsPerMeterAt96Dpi = 3780; // 96 / 0.0254

} // namespace

QIcon IconHelper::CreateWindowIconFromAsset(const QString& assetLocator) {
    if (assetLocator.trimmed().isEmpty())
        return {};
    // The existence check keeps a locator that maps to no file from reaching the image reader.
    const std::optional<QString> resource = Controls::Core::AssetResourcePath(assetLocator);
    if (!resource || !QFile::exists(*resource))
        return {};

    const std::unique_ptr<QImageReader> reader = Controls::Core::OpenImageReader(*resource);
    QIcon icon;
    // An .ico holds one image per size; take them all.
    do {
        // The first failed read ends the loop. A file that does not decode gives an empty icon; a
        // file that decodes in part keeps the frames read so far.
        const QImage image = reader->read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader->jumpToNextImage());
    return icon;
}

QTransform IconHelper::FitTransform(const QRectF& bounds, double paddingFactor, double side) {
    // Example: bounds (10, 20, 40 x 20), padding 0.1 and side 32 give available 28.8 and scale
    // min(0.72, 1.44) = 0.72.
    const double available = (1.0 - paddingFactor) * side;
    const double scale = std::min(available / bounds.width(), available / bounds.height());
    QTransform transform;
    // The translation is applied before the scale, so a point p maps to p * scale + offset. In the
    // example the offset is (-5.6, -5.6), which puts x = 10 at 1.6, centring the 28.8 x 14.4
    // result.
    transform.translate((side - bounds.width() * scale) / 2 - bounds.x() * scale,
                        (side - bounds.height() * scale) / 2 - bounds.y() * scale);
    transform.scale(scale, scale);
    return transform;
}

QImage IconHelper::RenderStreamGeometry(const QString& resourceKey, int side, double paddingFactor,
                                        const QColor& fill) {
    const ThemeState* theme = ThemeState::Current();
    if (!theme)
        return {};
    const StreamGeometry* geometry = theme->FindGeometry(resourceKey);
    if (!geometry)
        return {};
    const QRectF bounds = geometry->Bounds();
    // Guards the divisions by width and height in FitTransform.
    if (bounds.width() == 0 || bounds.height() == 0)
        return {};

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    // The buffer starts transparent, so everything outside the path stays see-through in the
    // premultiplied image.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(FitTransform(bounds, paddingFactor, side));
    painter.fillPath(geometry->Path(), fill);
    painter.end();
    return image;
}

QIcon IconHelper::CreateWindowIconFromStreamGeometry(const QString& resourceKey,
                                                     double paddingFactor) {
    const ThemeState* theme = ThemeState::Current();
    if (!theme)
        return {};
    const QVariant fill = theme->FindResource(QStringLiteral("TextFillColorSecondary"));
    // The type must match exactly. A missing resource, or one that is not a QColor, falls back to
    // black.
    const QColor color =
        fill.metaType() == QMetaType::fromType<QColor>() ? fill.value<QColor>() : QColor(Qt::black);
    const QImage image = RenderStreamGeometry(resourceKey, IconSide, paddingFactor, color);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace Kestu::DialogServices
