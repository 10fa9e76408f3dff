#pragma once

#include <QString>

namespace Kestu::Tarnwick::Services {

// Opens web addresses with the user's default handler.
class IBrowserLauncher {
public:
    virtual ~IBrowserLauncher() = default;
    // Throws when the platform cannot open the address.
    virtual void OpenUrl(const QString& url) = 0;
};

} // namespace Kestu::Tarnwick::Services
