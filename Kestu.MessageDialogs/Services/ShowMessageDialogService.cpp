/*
 * Each public method picks a MessageDialogType and awaits ShowAsync. ShowAsync makes a fresh
 * MessageDialog, lets the optional placement policy choose its start location from the owner,
 * awaits the modal close and returns Response(). The error and info methods discard that response.
 */
#include "Kestu.MessageDialogs/Services/ShowMessageDialogService.h"

#include "Kestu.MessageDialogs/MessageDialog.h"

#include <QScopedPointer>

namespace Kestu::MessageDialogs::Services {

ShowMessageDialogService::ShowMessageDialogService(PlacementPolicy placementPolicy)
    : m_placementPolicy(std::move(placementPolicy)) {}

QCoro::Task<> ShowMessageDialogService::ShowErrorDialogAsync(QString title, QString message,
                                                             QWindow* owner) {
    // Error shows one Ok button, so the response carries nothing and is dropped.
    co_await ShowAsync(std::move(title), std::move(message), MessageDialogType::Error, owner);
}

QCoro::Task<> ShowMessageDialogService::ShowInfoDialogAsync(QString title, QString message,
                                                            QWindow* owner) {
    co_await ShowAsync(std::move(title), std::move(message), MessageDialogType::Ok, owner);
}

QCoro::Task<MessageDialogResponse>
ShowMessageDialogService::ShowYesNoDialogAsync(QString title, QString message, QWindow* owner) {
    // Gives Yes or No; closing without a button also gives No.
    co_return co_await ShowAsync(std::move(title), std::move(message), MessageDialogType::YesNo,
                                 owner);
}

QCoro::Task<MessageDialogResponse> ShowMessageDialogService::ShowAsync(QString title,
                                                                       QString message,
                                                                       MessageDialogType type,
                                                                       QWindow* owner) {
    // Deleted after the coroutine has resumed from the window's close, outside its signals.
    QScopedPointer<MessageDialog, QScopedPointerDeleteLater> dialog(
        new MessageDialog(title, message, type));
    // Without a placement policy, the dialog keeps its own startup location.
    if (m_placementPolicy)
        dialog->SetStartupLocation(m_placementPolicy(owner));
    co_await dialog->ShowDialogAsync(owner);
    // The dialog is still alive here because deleteLater runs only when the scope ends.
    co_return dialog->Response();
}

} // namespace Kestu::MessageDialogs::Services
