/*
 * Completes at once without any request and changes no reported value.
 */
#include "Kestu.Tarnwick/Services/InterimServices.h"

namespace Kestu::Tarnwick::Services {

QCoro::Task<> InterimUpdateCheckService::CheckForUpdatesAsync() {
    co_return;
}

} // namespace Kestu::Tarnwick::Services
