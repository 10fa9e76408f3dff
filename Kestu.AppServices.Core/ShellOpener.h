#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <stdexcept>

namespace Kestu::AppServices::Core {

// The platform could not hand an address to a handler, or the handler failed.
class ShellOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long opening an address waits for the handler's answer.
inline constexpr std::chrono::milliseconds DefaultHandlerGrace{2000};

// Hands the address to the desktop's default handler for its scheme and completes once the
// handler has taken it. A handler still busy after `grace` (one that waits for the browser it
// started) goes on alone and counts as having taken it. Throws ShellOpenError, naming the address
// and the reason, when the address is invalid, no handler exists or the handler fails. UI thread;
// the thread's event loop keeps running while it waits.
QCoro::Task<> OpenWithDefaultHandlerAsync(QString address,
                                          std::chrono::milliseconds grace = DefaultHandlerGrace);

} // namespace Kestu::AppServices::Core
