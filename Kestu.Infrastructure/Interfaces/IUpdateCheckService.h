#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace Kestu::Infrastructure::Interfaces {

// Asks the download server which version it offers for this platform.
class IUpdateCheckService {
public:
    virtual ~IUpdateCheckService() = default;
    // Runs one check; never fails (a failed check leaves the results unchanged). A check whose
    // service is destroyed meanwhile ends with Support::OperationCanceledError; its caller must
    // not use the service after that.
    virtual QCoro::Task<> CheckForUpdatesAsync() = 0;
    virtual bool IsCurrentVersion() const = 0;
    virtual QString LatestVersion() const = 0;
    virtual QString DownloadUrl() const = 0;
    virtual QString UpdatePageUrl() const = 0;
};

} // namespace Kestu::Infrastructure::Interfaces
