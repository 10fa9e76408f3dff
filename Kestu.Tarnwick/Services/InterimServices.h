#pragma once

#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.Support/Logger.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IDialogService.h"

#include <memory>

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

// Logs errors as warnings and answers every question with No; shows nothing.
class InterimDialogService final : public IDialogService {
public:
    explicit InterimDialogService(std::shared_ptr<Support::ILogger> logger);
    QCoro::Task<bool> ConfirmAsync(QString title, QString message) override;
    QCoro::Task<> ShowErrorAsync(QString title, QString message) override;

private:
    std::shared_ptr<Support::ILogger> m_logger;
};

// Shows nothing.
class InterimAboutDialogService final : public IAboutDialogService {
public:
    void Show() override {}
};

} // namespace Kestu::Tarnwick::Services
