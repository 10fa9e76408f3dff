#pragma once

// Drives real windows on the offscreen platform the way a user would, and settles coroutine
// tasks without hanging on a failed one. Header-only; for tests.

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace Kestu::Tests {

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
