/*
 * Forwards each address to the shared default-handler opener and returns its task unchanged.
 */
#include "Kestu.Tarnwick/Services/BrowserLauncher.h"

#include "Kestu.AppServices.Core/ShellOpener.h"

namespace Kestu::Tarnwick::Services {

QCoro::Task<> BrowserLauncher::OpenUrlAsync(QString url) {
    return AppServices::Core::OpenWithDefaultHandlerAsync(std::move(url));
}

} // namespace Kestu::Tarnwick::Services
