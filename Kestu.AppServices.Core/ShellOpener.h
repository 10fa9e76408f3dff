#pragma once

#include <QString>

#include <stdexcept>

namespace Kestu::AppServices::Core {

// The platform could not hand an address to a handler.
class ShellOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands the address to the desktop's default handler for its scheme and returns without waiting
// for it. Throws ShellOpenError, naming the address, when the platform refuses.
void OpenWithDefaultHandler(const QString& address);

} // namespace Kestu::AppServices::Core
