#include "Kestu.Tarnwick/Services/InterimServices.h"

namespace Kestu::Tarnwick::Services {

QCoro::Task<> InterimUpdateCheckService::CheckForUpdatesAsync() {
    co_return;
}

InterimDialogService::InterimDialogService(std::shared_ptr<Support::ILogger> logger)
    : m_logger(Support::OrDiscarding(std::move(logger))) {}

QCoro::Task<bool> InterimDialogService::ConfirmAsync(QString, QString) {
    co_return false;
}

QCoro::Task<> InterimDialogService::ShowErrorAsync(QString title, QString message) {
    m_logger->Warning(QStringLiteral("{Operation} failed: {Message}"), {title, message});
    co_return;
}

} // namespace Kestu::Tarnwick::Services
