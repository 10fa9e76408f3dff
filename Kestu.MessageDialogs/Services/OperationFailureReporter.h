#pragma once

#include "Kestu.MessageDialogs/Services/Interfaces/IOperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Support/Logger.h"

#include <memory>

namespace Kestu::MessageDialogs::Services {

// Writes failed operations to the log in a fixed form and shows them in the message dialog
// service's error dialog. Records: "{Operation} failed" at error level with the error, or
// "{Operation} failed: {Message}" at warning level without one; Operation is the operation name
// as a sentence. UI thread only.
class OperationFailureReporter final : public Interfaces::IOperationFailureReporter {
public:
    // Both collaborators are required: throws Support::ArgumentNullError for a missing one.
    OperationFailureReporter(std::shared_ptr<Interfaces::IShowMessageDialogService> dialogService,
                             std::shared_ptr<Support::ILogger> logger);

    void Log(const QString& operationName, const QString& message,
             std::exception_ptr error = {}) override;
    // The first character upper-cased by the locale-independent rules; the rest unchanged.
    QString AsSentence(const QString& text) const override;
    // Logs at once, before it returns (an error of the logger reaches the caller), then shows the
    // error dialog titled with the unchanged operation name; the task completes when it closes.
    QCoro::Task<> ReportAsync(QString operationName, QString message, QWindow* owner) override;

private:
    std::shared_ptr<Interfaces::IShowMessageDialogService> m_dialogService;
    std::shared_ptr<Support::ILogger> m_logger;
};

} // namespace Kestu::MessageDialogs::Services
