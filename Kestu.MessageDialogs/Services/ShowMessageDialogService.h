#pragma once

#include "Kestu.Controls.Core/Windowing/WindowStartupLocation.h"
#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"

#include <functional>

namespace Kestu::MessageDialogs::Services {

// Shows a new MessageDialog modally over the owner for each call and completes when it has closed.
// Nothing is thrown at the caller: an error while building or showing a dialog fails the returned
// task. Each dialog is deleted after it has closed. UI thread only.
class ShowMessageDialogService final : public Interfaces::IShowMessageDialogService {
public:
    // Chooses where a dialog opens, given its owner.
    using PlacementPolicy = std::function<Controls::Core::WindowStartupLocation(QWindow* owner)>;

    // Without a policy every dialog keeps its own placement: centred on its owner.
    explicit ShowMessageDialogService(PlacementPolicy placementPolicy = {});

    QCoro::Task<> ShowErrorDialogAsync(QString title, QString message, QWindow* owner) override;
    QCoro::Task<> ShowInfoDialogAsync(QString title, QString message, QWindow* owner) override;
    // No when the window is closed without a button.
    QCoro::Task<MessageDialogResponse> ShowYesNoDialogAsync(QString title, QString message,
                                                            QWindow* owner) override;

private:
    QCoro::Task<MessageDialogResponse> ShowAsync(QString title, QString message,
                                                 MessageDialogType type, QWindow* owner);

    PlacementPolicy m_placementPolicy;
};

} // namespace Kestu::MessageDialogs::Services
