#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <exception>

class QWindow;

namespace Kestu::MessageDialogs::Services::Interfaces {

// Logs failed operations in a fixed form and shows them to the user.
class IOperationFailureReporter {
public:
    virtual ~IOperationFailureReporter() = default;
    virtual void Log(const QString& operationName, const QString& message,
                     std::exception_ptr error = {}) = 0;
    virtual QString AsSentence(const QString& text) const = 0;
    // Logs (warning, no error), then shows the error dialog over owner until it is closed.
    virtual QCoro::Task<> ReportAsync(QString operationName, QString message, QWindow* owner) = 0;
};

} // namespace Kestu::MessageDialogs::Services::Interfaces
