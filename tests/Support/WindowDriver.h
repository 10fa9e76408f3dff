#pragma once

// Loads and drives real windows on the offscreen platform the way a user would, reads their
// pixels, and settles coroutine tasks without hanging on a failed one.

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace Kestu::Tests {

// Creates the Window that `qml` describes (imports included) and, when `show`, waits until it is
// exposed. Null when the QML does not load, its root is not a Window or it is not exposed; why is
// written to `errors` when given, else logged.
inline std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QByteArray& qml,
                                                bool show = true, QString* errors = nullptr) {
    const auto fail = [errors](const QString& why) {
        if (errors)
            *errors = why;
        else
            qWarning().noquote() << why;
        return nullptr;
    };
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Window.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        return fail(component.errorString());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(object.release()));
    if (!window)
        return fail(QStringLiteral("the root is not a Window"));
    if (show) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return fail(QStringLiteral("window not exposed"));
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

// The smallest box around the pixels inside area that show colour over background with a coverage
// of at least a half (see CountCoveredPixels); empty when there are none.
inline QRect InkBox(const QImage& image, const QRect& area, const QColor& colour,
                    const QColor& background) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (CountCoveredPixels(image, QRect(x, y, 1, 1), colour, background) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A plain window shown at the given geometry, for dialogs to open over; null when the platform
// did not expose it.
inline std::unique_ptr<QQuickWindow> ShowOwnerWindow(const QRect& geometry) {
    auto window = std::make_unique<QQuickWindow>();
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return {};
    return window;
}

// Whether the window's centre is the point, give or take the pixel that halving an odd size
// loses.
inline bool CentredOn(const QWindow* window, const QPoint& centre) {
    const QPoint delta = window->geometry().center() - centre;
    return qAbs(delta.x()) <= 1 && qAbs(delta.y()) <= 1;
}

// The visible top-level Qt Quick windows whose objectName is name, oldest first.
inline QList<QQuickWindow*> OpenWindows(const QString& name) {
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window);
            quick && quick->isVisible() && quick->objectName() == name)
            windows.append(quick);
    return windows;
}

// The one open window of that name, or null when there is none or more than one.
inline QQuickWindow* OpenWindow(const QString& name) {
    const QList<QQuickWindow*> windows = OpenWindows(name);
    return windows.size() == 1 ? windows.first() : nullptr;
}

inline QQuickItem* FindInVisualTree(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindInVisualTree(child, name))
            return found;
    return nullptr;
}

// The named element of a window, by automation id: through object children, then through the
// visual item tree (views parent the items they make from delegates visually only).
template <typename T = QQuickItem> T* Element(QQuickWindow* window, const QString& name) {
    if (!window)
        return nullptr;
    if (T* found = window->findChild<T*>(name))
        return found;
    return qobject_cast<T*>(FindInVisualTree(window->contentItem(), name));
}

// The element's bounds in window coordinates.
inline QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Clicks the centre of the named element with the left mouse button.
inline bool Click(QQuickWindow* window, const QString& name) {
    QQuickItem* item = Element(window, name);
    if (!item || !QTest::qWaitForWindowExposed(window))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, SceneRect(item).center().toPoint());
    return true;
}

// Waits until key presses go to the window. QWindow::isActive() is not enough: it also holds
// for a window whose transient parent has the focus.
inline bool WaitForKeyboardFocus(QWindow* window) {
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; });
}

// Closes the window as its title bar does: a close event the window may accept.
inline void CloseLikeTitleBar(QWindow* window) {
    window->close();
}

// The message of the error that failed a task, or none when it completed.
inline QCoro::Task<std::optional<QString>> ErrorOf(QCoro::Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        co_return QString::fromUtf8(error.what());
    } catch (...) {
        co_return QStringLiteral("unknown error");
    }
    co_return std::nullopt;
}

// The value of a task, or none when it failed.
template <typename T> QCoro::Task<std::optional<T>> ValueOf(QCoro::Task<T> task) {
    try {
        co_return co_await task;
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace Kestu::Tests
