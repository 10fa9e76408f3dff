/*
 * Sets each top-level window's title bar to the variant in force. It updates all existing windows
 * when the variant changes, and each new window when its native surface is created, which an
 * application-wide event filter detects.
 */
#include "Kestu.Controls.Core/TitleBarAppearance.h"

#include "Kestu.Controls.Core/ThemeState.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace Kestu::Controls::Core {

TitleBarAppearance::TitleBarAppearance(ThemeState& state)
    : QObject(&state)
    , m_state(state) {
    connect(&state, &ThemeState::actualThemeVariantChanged, this, &TitleBarAppearance::ApplyToAll);
    QCoreApplication::instance()->installEventFilter(this);
}

bool TitleBarAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        // The filter sees every object's events, so anything that is not a top-level window is
        // skipped.
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
            Apply(*window, m_state.ActualThemeVariant() == ThemeVariant::Dark);
    }
    // Never consumes the event, so its normal handling goes on.
    return false;
}

void TitleBarAppearance::ApplyToAll() {
    const bool dark = m_state.ActualThemeVariant() == ThemeVariant::Dark;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle())
            Apply(*window, dark);
}

bool TitleBarAppearance::Apply(QWindow& window, [[maybe_unused]] bool dark) {
#ifdef Q_OS_WIN
    if (!window.handle())
        return false;
    // Windows 10 20H1 and later; Windows 11 repaints the frame at once.
    constexpr DWORD useImmersiveDarkMode = 20;
    const BOOL value = dark ? TRUE : FALSE;
    return SUCCEEDED(DwmSetWindowAttribute(reinterpret_cast<HWND>(window.winId()),
                                           useImmersiveDarkMode, &value, sizeof value));
#else
    Q_UNUSED(window);
    return false;
#endif
}

} // namespace Kestu::Controls::Core
