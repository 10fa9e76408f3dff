#pragma once

#include "Kestu.Tarnwick/Services/IBrowserLauncher.h"

namespace Kestu::Tarnwick::Services {

// Opens web addresses with the desktop's default handler.
class BrowserLauncher final : public IBrowserLauncher {
public:
    // Throws AppServices::Core::ShellOpenError when the platform cannot open the address.
    QCoro::Task<> OpenUrlAsync(QString url) override;
};

} // namespace Kestu::Tarnwick::Services
