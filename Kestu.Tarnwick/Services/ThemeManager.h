#pragma once

#include "Kestu.Infrastructure/Interfaces/IThemeSettingsService.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace Kestu::Tarnwick::Services {

// Holds the light/dark choice, applies it as the application-wide requested theme variant and
// stores every change in the background. Dark until Initialize reads the stored choice, and dark
// whenever that choice is missing or unusable. Raises no notifications; UI thread only.
class ThemeManager final : public IThemeManager {
public:
    explicit ThemeManager(
        std::shared_ptr<Infrastructure::Interfaces::IThemeSettingsService> themeSettingsService);

    bool IsDarkTheme() const override { return m_isDarkTheme; }
    // Reads the stored choice and applies it; writes nothing.
    void Initialize() override;
    // Does nothing when unchanged; otherwise applies the choice at once and starts saving it
    // without waiting.
    void SetTheme(bool isDarkTheme) override;
    bool IsSaving() const override { return *m_savesInFlight > 0; }

    // Sets the requested variant of the running application; does nothing without one.
    void ApplyThemeVariant();
    // Saves the text; any error is dropped (the settings service has logged it).
    QCoro::Task<> PersistThemeAsync(QString theme);

private:
    std::shared_ptr<Infrastructure::Interfaces::IThemeSettingsService> m_themeSettingsService;
    bool m_isDarkTheme = false;
    // Shared with the saves, which may outlive the manager.
    std::shared_ptr<int> m_savesInFlight = std::make_shared<int>(0);
};

} // namespace Kestu::Tarnwick::Services
