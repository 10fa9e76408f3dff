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

} // namespace Kestu::Tests
