#pragma once

#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

// The platform's half of OpenWithDefaultHandlerAsync: one source file per platform
// (XdgDefaultHandlerLaunch.cpp on Linux, ShellDefaultHandlerLaunch.cpp on Windows).
namespace Kestu::AppServices::Core::Platform {

enum class LaunchResult {
    Accepted,      // the handler took the address, or is still busy after the grace period
    NoOpener,      // the platform's opener could not be started
    NoHandler,     // nothing is set up to open the address's scheme
    HandlerFailed, // the handler reported a failure
};

// Hands a valid absolute address to the platform's default handler and waits at most `grace` for
// its answer without blocking the calling thread's event loop.
QCoro::Task<LaunchResult> LaunchDefaultHandlerAsync(QUrl url, std::chrono::milliseconds grace);

} // namespace Kestu::AppServices::Core::Platform
