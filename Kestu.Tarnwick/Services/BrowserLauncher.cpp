#include "Kestu.Tarnwick/Services/BrowserLauncher.h"

#include "Kestu.AppServices.Core/ShellOpener.h"

namespace Kestu::Tarnwick::Services {

void BrowserLauncher::OpenUrl(const QString& url) {
    AppServices::Core::OpenWithDefaultHandler(url);
}

} // namespace Kestu::Tarnwick::Services
