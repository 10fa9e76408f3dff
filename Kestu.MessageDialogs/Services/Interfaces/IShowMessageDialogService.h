#pragma once

#include "Kestu.MessageDialogs/Services/MessageDialogType.h"

#include <QString>

#include <QCoro/QCoroTask>

class QWindow;

namespace Kestu::MessageDialogs::Services::Interfaces {

// Shows message dialogs modally over an owner window. Each operation completes when the dialog has
// closed; errors fail the returned task instead of being thrown at the caller.
class IShowMessageDialogService {
public:
    virtual ~IShowMessageDialogService() = default;
    virtual QCoro::Task<> ShowErrorDialogAsync(QString title, QString message, QWindow* owner) = 0;
    virtual QCoro::Task<> ShowInfoDialogAsync(QString title, QString message, QWindow* owner) = 0;
    virtual QCoro::Task<MessageDialogResponse> ShowYesNoDialogAsync(QString title, QString message,
                                                                    QWindow* owner) = 0;
};

} // namespace Kestu::MessageDialogs::Services::Interfaces
