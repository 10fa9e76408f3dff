#pragma once

#include "Kestu.MessageDialogs/Services/Interfaces/IOperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Tarnwick/Services/IDialogService.h"
#include "Kestu.Tarnwick/Services/IOwnerWindowProvider.h"

#include <memory>

namespace Kestu::Tarnwick::Services {

// Confirmations and error reports over the main window. ConfirmAsync never throws at the caller;
// its errors fail the task. ShowErrorAsync finds the owner and logs before it returns, so an
// error in those steps reaches the caller directly. UI thread only.
class DialogService final : public IDialogService {
public:
    DialogService(std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService>
                      showMessageDialogService,
                  std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter>
                      failureReporter,
                  std::shared_ptr<IOwnerWindowProvider> ownerWindowProvider);

    QCoro::Task<bool> ConfirmAsync(QString title, QString message) override;
    QCoro::Task<> ShowErrorAsync(QString title, QString message) override;

private:
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService>
        m_showMessageDialogService;
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter>
        m_failureReporter;
    std::shared_ptr<IOwnerWindowProvider> m_ownerWindowProvider;
};

} // namespace Kestu::Tarnwick::Services
