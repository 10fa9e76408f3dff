/*
 * Checks an address, hands it to the platform launch and turns every launch result except
 * acceptance into a ShellOpenError. The error's translated message names the address. Failure
 * builds those errors, and OpenWithDefaultHandlerAsync is the only caller.
 */
#include "Kestu.AppServices.Core/ShellOpener.h"

#include "Kestu.AppServices.Core/DefaultHandlerLaunch.h"

#include <QCoreApplication>
#include <QUrl>

namespace Kestu::AppServices::Core {

namespace {

// The sentence is looked up in the "ShellOpener" context, the same one its QT_TRANSLATE_NOOP marks
// use, and %1 is replaced by the address exactly as given.
ShellOpenError Failure(const char* sentence, const QString& address) {
    return ShellOpenError(
        QCoreApplication::translate("ShellOpener", sentence).arg(address).toStdString());
}

} // namespace

QCoro::Task<> OpenWithDefaultHandlerAsync(QString address, std::chrono::milliseconds grace) {
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing rejects malformed text. A valid address with no scheme, such as
    // "docs/index.html", is also rejected, because no handler can be chosen for it, and the
    // platform launch is never started.
    if (!url.isValid() || url.scheme().isEmpty())
        throw Failure(QT_TRANSLATE_NOOP("ShellOpener", "The address '%1' could not be opened "
                                                       "because it is not a valid address."),
                      address);
    switch (co_await Platform::LaunchDefaultHandlerAsync(url, grace)) {
    case Platform::LaunchResult::Accepted:
        co_return;
    case Platform::LaunchResult::NoOpener:
        throw Failure(QT_TRANSLATE_NOOP("ShellOpener",
                                        "The address '%1' could not be opened because the system "
                                        "has no program that opens addresses."),
                      address);
    case Platform::LaunchResult::NoHandler:
        throw Failure(QT_TRANSLATE_NOOP("ShellOpener", "The address '%1' could not be opened "
                                                       "because the system found no application "
                                                       "to open it."),
                      address);
    // HandlerFailed leaves the switch so that the final throw covers it, and a value outside the
    // enumeration ends there too.
    case Platform::LaunchResult::HandlerFailed:
        break;
    }
    throw Failure(QT_TRANSLATE_NOOP("ShellOpener",
                                    "The address '%1' could not be opened because the application "
                                    "that should open it reported an error."),
                  address);
}

} // namespace Kestu::AppServices::Core
