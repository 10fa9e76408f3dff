#pragma once

#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"

// Least harmful stand-ins for services that are not built yet; each is replaced by its real
// implementation and then removed.
namespace Kestu::Tarnwick::Services {

// Keeps the choice in memory only; starts dark.
class InterimThemeManager final : public IThemeManager {
public:
    bool IsDarkTheme() const override { return m_isDark; }
    void Initialize() override;
    void SetTheme(bool isDarkTheme) override;

private:
    void Apply() const;
    bool m_isDark = false;
};

// Reports the installed version as current without asking anyone.
class InterimUpdateCheckService final : public Infrastructure::Interfaces::IUpdateCheckService {
public:
    QCoro::Task<> CheckForUpdatesAsync() override;
    bool IsCurrentVersion() const override { return true; }
    QString LatestVersion() const override { return {}; }
    QString DownloadUrl() const override { return {}; }
    QString UpdatePageUrl() const override { return {}; }
};

} // namespace Kestu::Tarnwick::Services
