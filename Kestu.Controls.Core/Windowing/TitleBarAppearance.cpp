/*
 * Keeps title bars in the theme's actual variant. The constructor connects variant changes to
 * ApplyToAll, watches every application event, and applies once to windows that already exist. The
 * filter catches each top-level window as its native surface is created, since
 * SetTitleBarAppearance does nothing before then.
 */
#include "Kestu.Controls.Core/Windowing/TitleBarAppearance.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace Kestu::Controls::Core {

TitleBarAppearance::TitleBarAppearance(ThemeState& theme)
    : QObject(&theme)
    , m_theme(theme) {
    connect(&theme, &ThemeState::actualThemeVariantChanged, this, &TitleBarAppearance::ApplyToAll);
    QCoreApplication::instance()->installEventFilter(this);
    ApplyToAll();
}

bool TitleBarAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        // Child windows are skipped; only top-level windows have a title bar.
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
            SetTitleBarAppearance(*window, m_theme.ActualThemeVariant());
    }
    // Always passes the event on; the filter only observes.
    return false;
}

void TitleBarAppearance::ApplyToAll() {
    const ThemeVariant variant = m_theme.ActualThemeVariant();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        SetTitleBarAppearance(*window, variant);
}

} // namespace Kestu::Controls::Core
