/*
 * Keeps the dark flag, pushes it into the running ThemeState and saves each change through the
 * settings service without waiting. A shared counter of unfinished saves backs IsSaving.
 */
#include "Kestu.Tarnwick/Services/ThemeManager.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Tarnwick::Services {

using Controls::Core::ThemeState;
using Controls::Core::ThemeVariant;
using Infrastructure::Interfaces::IThemeSettingsService;

ThemeManager::ThemeManager(std::shared_ptr<IThemeSettingsService> themeSettingsService)
    : m_themeSettingsService(std::move(themeSettingsService)) {
    // A null service is rejected here, so the other methods never check it.
    if (!m_themeSettingsService)
        throw Support::ArgumentNullError(QStringLiteral("themeSettingsService"));
}

void ThemeManager::Initialize() {
    try {
        // Any stored text other than Dark, including an empty one, selects light.
        m_isDarkTheme = m_themeSettingsService->LoadTheme() == IThemeSettingsService::Dark;
    } catch (...) {
        // A failed read falls back to dark.
        m_isDarkTheme = true;
    }
    ApplyThemeVariant();
}

void ThemeManager::SetTheme(bool isDarkTheme) {
    // A repeated value neither reapplies nor saves, so no extra save is started.
    if (isDarkTheme == m_isDarkTheme)
        return;
    m_isDarkTheme = isDarkTheme;
    ApplyThemeVariant();
    // The returned task is dropped; the counter alone tracks it.
    PersistThemeAsync(isDarkTheme ? IThemeSettingsService::Dark : IThemeSettingsService::Light);
}

void ThemeManager::ApplyThemeVariant() {
    if (ThemeState* theme = ThemeState::Current())
        theme->SetRequestedThemeVariant(m_isDarkTheme ? ThemeVariant::Dark : ThemeVariant::Light);
}

QCoro::Task<> ThemeManager::PersistThemeAsync(QString theme) {
    // The service and the count are kept alive by these copies; the manager itself is not
    // touched after the start.
    const auto service = m_themeSettingsService;
    const auto savesInFlight = m_savesInFlight;
    // Counted before the first await, so IsSaving is true as soon as SetTheme returns.
    ++*savesInFlight;
    try {
        co_await service->SaveThemeAsync(std::move(theme));
    } catch (...) {
    }
    // Reached after success or a swallowed error, so the count always returns to zero.
    --*savesInFlight;
}

} // namespace Kestu::Tarnwick::Services
