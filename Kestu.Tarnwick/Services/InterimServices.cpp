#include "Kestu.Tarnwick/Services/InterimServices.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"

namespace Kestu::Tarnwick::Services {

void InterimThemeManager::Initialize() {
    m_isDark = true;
    Apply();
}

void InterimThemeManager::SetTheme(bool isDarkTheme) {
    if (isDarkTheme == m_isDark)
        return;
    m_isDark = isDarkTheme;
    Apply();
}

void InterimThemeManager::Apply() const {
    if (auto* theme = Controls::Core::ApplicationTheme::Current())
        theme->SetRequestedThemeVariant(m_isDark ? Controls::Core::ThemeVariant::Dark
                                                 : Controls::Core::ThemeVariant::Light);
}

QCoro::Task<> InterimUpdateCheckService::CheckForUpdatesAsync() {
    co_return;
}

} // namespace Kestu::Tarnwick::Services
