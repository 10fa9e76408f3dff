/*
 * Forwards confirmations and error reports to the message-dialog services, looking up the owner
 * window on each call. ConfirmAsync awaits a Yes/No dialog; ShowErrorAsync hands the report to the
 * failure reporter and returns its task.
 */
#include "Kestu.Tarnwick/Services/DialogService.h"

namespace Kestu::Tarnwick::Services {

using MessageDialogs::Services::MessageDialogResponse;

DialogService::DialogService(
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService>
        showMessageDialogService,
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter>
        failureReporter,
    std::shared_ptr<IOwnerWindowProvider> ownerWindowProvider)
    : m_showMessageDialogService(std::move(showMessageDialogService))
    , m_failureReporter(std::move(failureReporter))
    , m_ownerWindowProvider(std::move(ownerWindowProvider)) {}

// The owner is looked up when the body runs, so a main window created after construction is still
// used.
QCoro::Task<bool> DialogService::ConfirmAsync(QString title, QString message) {
    QWindow* owner = m_ownerWindowProvider->GetOwnerWindow();
    const MessageDialogResponse answer =
        co_await m_showMessageDialogService->ShowYesNoDialogAsync(title, message, owner);
    // Any answer other than Yes, such as No or a dismissed dialog, gives false.
    co_return answer == MessageDialogResponse::Yes;
}

QCoro::Task<> DialogService::ShowErrorAsync(QString title, QString message) {
    // Not a coroutine: the owner look-up and the log entry happen before this returns.
    QWindow* owner = m_ownerWindowProvider->GetOwnerWindow();
    return m_failureReporter->ReportAsync(std::move(title), std::move(message), owner);
}

} // namespace Kestu::Tarnwick::Services
