#pragma once

#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"

// Least harmful stand-ins for services that are not built yet; each is replaced by its real
// implementation and then removed.
namespace Kestu::Tarnwick::Services {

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
