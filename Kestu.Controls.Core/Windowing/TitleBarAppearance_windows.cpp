#include "Kestu.Controls.Core/Windowing/TitleBarAppearance.h"

#include <QWindow>

#include <dwmapi.h>
#include <windows.h>

// Windows 10 20H1 and later read DWMWA_USE_IMMERSIVE_DARK_MODE; earlier ones refuse it, which
// leaves the title bar light.
namespace Kestu::Controls::Core {

void SetTitleBarAppearance(QWindow& window, ThemeVariant variant) {
    if (!window.handle())
        return;
    constexpr DWORD useImmersiveDarkMode = 20;
    const BOOL dark = variant == ThemeVariant::Dark ? TRUE : FALSE;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window.winId()), useImmersiveDarkMode, &dark,
                          sizeof dark);
}

} // namespace Kestu::Controls::Core
