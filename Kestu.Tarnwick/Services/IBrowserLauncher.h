#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace Kestu::Tarnwick::Services {

// Opens web addresses with the user's default handler.
class IBrowserLauncher {
public:
    virtual ~IBrowserLauncher() = default;
    // Completes once the address has been handed over; throws when the platform cannot open it.
    virtual QCoro::Task<> OpenUrlAsync(QString url) = 0;
};

} // namespace Kestu::Tarnwick::Services
