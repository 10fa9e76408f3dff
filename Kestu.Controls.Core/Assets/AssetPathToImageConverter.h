#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Kestu::Controls::Core::ValueConverters {

// Turns an asset locator ("Kestu.Tarnwick/Assets/Images/x.png", see AssetLocator.h) into a
// decoded image, for one-way bindings.
//
// All instances share one process-wide cache from locator (compared exactly) to image, guarded by
// one lock; the load runs inside the lock, so concurrent callers never load a locator twice.
// Entries are never removed, and a failed load (malformed locator, missing or undecodable asset)
// is cached as a null image: the same locator then fails again without a second attempt. A value
// that is not a string, or is blank, gives a null image without touching the cache. Nothing is
// logged. Convert may be called from any thread.
//
// QML declares an instance and binds an Image's source to convert(value), which gives an
// "image://assets/…" address served from the same cache (the engine's provider is added on first
// use), or an empty address when there is no image.
class AssetPathToImageConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AssetPathToImageConverter(QObject* parent = nullptr);

    // The cached image of the locator; a null image for nothing. Only the value is used.
    static QImage Convert(const QVariant& value);
    // Always throws Support::NotSupportedError: images do not convert back to locators.
    [[noreturn]] static QVariant ConvertBack(const QVariant& value);

    Q_INVOKABLE QUrl convert(const QVariant& value) const;

    // The name of the image provider that serves converted images to QML.
    static constexpr const char* ProviderId = "assets";
};

} // namespace Kestu::Controls::Core::ValueConverters
