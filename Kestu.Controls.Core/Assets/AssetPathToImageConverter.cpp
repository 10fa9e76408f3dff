/*
 * Loads asset images once per locator into a process-wide cache, and serves them directly through
 * Convert and to QML through an image provider. First, convert loads the image through Convert,
 * registers the provider on the item's engine if it is absent, and builds an image address whose
 * path is the locator. The provider then gets that path back as its id and calls Convert again, so
 * QML and C++ callers share the same cache entry.
 */
#include "Kestu.Controls.Core/Assets/AssetPathToImageConverter.h"

#include "Kestu.Controls.Core/Assets/AssetImageReader.h"
#include "Kestu.Controls.Core/Assets/AssetLocator.h"
#include "Kestu.Support/Errors.h"

#include <QHash>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <mutex>

namespace Kestu::Controls::Core::ValueConverters {

namespace {

struct Cache {
    std::mutex lock;
    QHash<QString, QImage> images;
};

// A function-local static is initialised once, even when the first calls arrive together, so every
// caller gets the same cache.
Cache& SharedCache() {
    static Cache cache;
    return cache;
}

QImage Load(const QString& locator) {
    const std::optional<QString> resource = AssetResourcePath(locator);
    // A malformed locator gives a null image without any file being opened.
    if (!resource)
        return {};
    return OpenImageReader(*resource)->read();
}

// Serves "image://assets/<locator>" from the converter's cache.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        // The id is percent-decoded before the lookup, so that it compares equal to the locator
        // that convert wrote into the path in decoded mode.
        QImage image = AssetPathToImageConverter::Convert(QUrl::fromPercentEncoding(id.toUtf8()));
        if (size)
            *size = image.size();
        // Scaling keeps the aspect ratio: a 64 x 32 image requested at 16 x 16 comes back at 16 x
        // 8, while size still reports 64 x 32.
        if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    }
};

} // namespace

AssetPathToImageConverter::AssetPathToImageConverter(QObject* parent)
    : QObject(parent) {}

QImage AssetPathToImageConverter::Convert(const QVariant& value) {
    // Only an exact QString passes, so a QUrl or QByteArray holding the same text gives a null
    // image.
    if (value.metaType() != QMetaType::fromType<QString>())
        return {};
    const QString locator = value.toString();
    if (locator.trimmed().isEmpty())
        return {};

    Cache& cache = SharedCache();
    const std::lock_guard guard(cache.lock);
    const auto found = cache.images.constFind(locator);
    if (found != cache.images.constEnd())
        return *found;
    const QImage image = Load(locator);
    cache.images.insert(locator, image);
    return image;
}

QVariant AssetPathToImageConverter::ConvertBack(const QVariant&) {
    throw Support::NotSupportedError(
        QStringLiteral("AssetPathToImageConverter converts one way only."));
}

QUrl AssetPathToImageConverter::convert(const QVariant& value) const {
    if (Convert(value).isNull())
        return {};
    // Without an engine, for an instance made from C++, the address is still built, but no
    // provider is registered.
    if (QQmlEngine* engine = qmlEngine(this)) {
        if (!engine->imageProvider(QString::fromLatin1(ProviderId)))
            engine->addImageProvider(QString::fromLatin1(ProviderId), new AssetImageProvider);
    }
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QString::fromLatin1(ProviderId));
    url.setPath(u'/' + value.toString(), QUrl::DecodedMode);
    return url;
}

} // namespace Kestu::Controls::Core::ValueConverters
