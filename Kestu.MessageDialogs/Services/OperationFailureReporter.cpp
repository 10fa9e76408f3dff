/*
 * Checks both collaborators at construction, formats log records with AsSentence, and reports a
 * failure by logging it and then handing the error dialog to the message dialog service.
 */
#include "Kestu.MessageDialogs/Services/OperationFailureReporter.h"

#include "Kestu.Support/Errors.h"

namespace Kestu::MessageDialogs::Services {

OperationFailureReporter::OperationFailureReporter(
    std::shared_ptr<Interfaces::IShowMessageDialogService> dialogService,
    std::shared_ptr<Support::ILogger> logger)
    : m_dialogService(std::move(dialogService))
    , m_logger(std::move(logger)) {
    if (!m_dialogService)
        throw Support::ArgumentNullError(QStringLiteral("dialogService"));
    if (!m_logger)
        throw Support::ArgumentNullError(QStringLiteral("logger"));
}

void OperationFailureReporter::Log(const QString& operationName, const QString& message,
                                   std::exception_ptr error) {
    // With an error, the record is at error level and carries the error instead of the message;
    // without one, the message goes into the warning text.
    if (error)
        m_logger->Error(QStringLiteral("{Operation} failed"), {AsSentence(operationName)},
                        std::move(error));
    else
        m_logger->Warning(QStringLiteral("{Operation} failed: {Message}"),
                          {AsSentence(operationName), message});
}

QString OperationFailureReporter::AsSentence(const QString& text) const {
    if (text.isEmpty())
        return text;
    // One character may be a surrogate pair.
    const bool pair =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t first =
        pair ? QChar::surrogateToUcs4(text.at(0), text.at(1)) : char32_t(text.at(0).unicode());
    const char32_t upper = QChar::toUpper(first);
    // The rest of the text is appended unchanged, starting after the one or two units that were
    // replaced.
    return QString::fromUcs4(&upper, 1).append(QStringView(text).mid(length));
}

QCoro::Task<> OperationFailureReporter::ReportAsync(QString operationName, QString message,
                                                    QWindow* owner) {
    // ReportAsync is not a coroutine, so this log runs at the call and the service's task is
    // returned as it is.
    Log(operationName, message);
    return m_dialogService->ShowErrorDialogAsync(std::move(operationName), std::move(message),
                                                 owner);
}

} // namespace Kestu::MessageDialogs::Services
