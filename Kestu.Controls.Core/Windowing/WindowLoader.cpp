/*
 * Builds windows from QML files and positions them before they show. LoadWindow holds the created
 * root in a unique_ptr, so a root that is not a Window is deleted when the exception is thrown.
 * PlaceWindow works on a frame at the window's present size and moves only its centre.
 */
#include "Kestu.Controls.Core/Windowing/WindowLoader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <stdexcept>

namespace Kestu::Controls::Core {

std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QUrl& source,
                                         const QVariantMap& initialProperties) {
    QQmlComponent component(&engine, source);
    // Qt 6.4 crashes creating from a component that did not load.
    std::unique_ptr<QObject> root(
        component.isReady() ? component.createWithInitialProperties(initialProperties) : nullptr);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        // Component errors when loading or creating failed; otherwise the root was made but is not
        // a Window.
        const QString errors = component.isError() ? component.errorString()
                                                   : QStringLiteral("its root is not a Window");
        throw std::runtime_error("The window " + source.toString().toStdString() +
                                 " could not be built: " + errors.toStdString());
    }
    // Set before release so the JavaScript collector never deletes a window the caller owns.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    root.release();
    return std::unique_ptr<QQuickWindow>(window);
}

void PlaceWindow(QWindow& window, WindowStartupLocation location, QWindow* owner) {
    // Example: a 400×300 frame centred on an owner centre of (960, 540) lands at (761, 391), since
    // QRect puts that frame's centre at (199, 149).
    QRect frame(window.position(), window.size());
    switch (location) {
    case WindowStartupLocation::Manual:
        return;
    case WindowStartupLocation::CenterOwner:
        if (owner) {
            frame.moveCenter(owner->geometry().center());
            break;
        }
        // CenterOwner with no owner is handled exactly as CenterScreen.
        [[fallthrough]];
    case WindowStartupLocation::CenterScreen: {
        // The owner's screen when there is one, so the dialog appears on the same monitor as its
        // owner.
        QScreen* screen = owner ? owner->screen() : window.screen();
        if (!screen)
            return;
        frame.moveCenter(screen->availableGeometry().center());
        break;
    }
    }
    window.setPosition(frame.topLeft());
}

} // namespace Kestu::Controls::Core
