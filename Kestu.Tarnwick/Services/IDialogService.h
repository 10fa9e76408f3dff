#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace Kestu::Tarnwick::Services {

// Confirmations and error reports over the main window, for view models.
class IDialogService {
public:
    virtual ~IDialogService() = default;
    // True only when the user answers Yes.
    virtual QCoro::Task<bool> ConfirmAsync(QString title, QString message) = 0;
    // Logs the failure, then shows an error dialog; completes when it has closed.
    virtual QCoro::Task<> ShowErrorAsync(QString title, QString message) = 0;
};

} // namespace Kestu::Tarnwick::Services
