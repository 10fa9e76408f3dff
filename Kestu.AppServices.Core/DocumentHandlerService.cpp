/*
 * Opens the stored documentation address through OpenWithDefaultHandlerAsync.
 */
#include "Kestu.AppServices.Core/DocumentHandlerService.h"

#include "Kestu.AppServices.Core/ShellOpener.h"

namespace Kestu::AppServices::Core {

DocumentHandlerService::DocumentHandlerService(QString documentationAddress)
    : m_address(std::move(documentationAddress)) {}

QCoro::Task<> DocumentHandlerService::OpenDocumentationAsync() {
    // The default grace period applies, and any ShellOpenError passes through the returned task.
    return OpenWithDefaultHandlerAsync(m_address);
}

} // namespace Kestu::AppServices::Core
