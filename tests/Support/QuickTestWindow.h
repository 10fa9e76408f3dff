#pragma once

// Loads a QML Window from inline source on the offscreen platform, for tests that look at
// real windows: their items, their pixels and their events.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace Kestu::Tests {

// Creates the Window that `qml` describes (imports included) and, when `show`, waits until it is
// exposed. Null when the QML does not load; the failure is reported through QtTest.
inline std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QByteArray& qml,
                                                bool show = true) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Window.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(object.release()));
    if (window && show) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
    }
    return window;
}

template <typename T = QQuickItem> T* Find(const QQuickWindow& window, const char* objectName) {
    return window.findChild<T*>(QString::fromLatin1(objectName));
}

// The colour of one pixel of a fresh grab, alpha included.
inline QColor PixelOf(QQuickWindow& window, QPoint point) {
    return window.grabWindow().pixelColor(point);
}

// How many pixels of the image inside box have exactly that colour (alpha included); box is
// clipped to the image.
inline int CountPixels(const QImage& image, const QRect& box, const QColor& colour) {
    const QRect area = box & image.rect();
    const QRgb wanted = colour.rgba();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

// How many pixels inside box show colour laid over background with a coverage of at least
// minCoverage (0 to 1), antialiased edges included: the pixel lies on the straight blend between
// the two colours, within 3 per channel. Thin glyphs cover few pixels fully.
inline int CountCoveredPixels(const QImage& image, const QRect& box, const QColor& colour,
                              const QColor& background, double minCoverage = 0.5) {
    const QRect area = box & image.rect();
    const int foreground[] = {colour.red(), colour.green(), colour.blue()};
    const int behind[] = {background.red(), background.green(), background.blue()};
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int shown[] = {pixel.red(), pixel.green(), pixel.blue()};
            double along = 0;
            double length = 0;
            for (int c = 0; c < 3; ++c) {
                along += double(shown[c] - behind[c]) * (foreground[c] - behind[c]);
                length += double(foreground[c] - behind[c]) * (foreground[c] - behind[c]);
            }
            const double coverage = length > 0 ? along / length : 0;
            if (coverage < minCoverage || coverage > 1.05)
                continue;
            bool onBlend = true;
            for (int c = 0; c < 3; ++c)
                onBlend = onBlend &&
                          qAbs(behind[c] + coverage * (foreground[c] - behind[c]) - shown[c]) <= 3;
            count += onBlend ? 1 : 0;
        }
    }
    return count;
}

} // namespace Kestu::Tests
