/*
 * Runs a command whose handler is a coroutine. execute() starts a run for QML without waiting, and
 * ExecuteAsync() lets C++ await it. A count of runs in progress gates CanExecute. The count rises
 * and falls around the handler, with canExecuteChanged emitted at both edges, so bound controls
 * are disabled for the length of a run.
 */
#include "Kestu.Support/AsyncCommand.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

namespace Kestu::Support {

namespace {
Q_LOGGING_CATEGORY(lcCommand, "kestu.command")

QCoro::Task<> RunDetached(QPointer<AsyncCommand> command) {
    try {
        co_await command->ExecuteAsync();
    } catch (const std::exception& error) {
        qCWarning(lcCommand) << "Command failed:" << error.what();
    } catch (...) {
        qCWarning(lcCommand) << "Command failed";
    }
}
} // namespace

AsyncCommand::AsyncCommand(Handler execute, std::function<bool()> canExecute, QObject* parent)
    : QObject(parent)
    , m_execute(std::move(execute))
    , m_canExecute(std::move(canExecute)) {}

bool AsyncCommand::CanExecute() const {
    return m_running == 0 && (!m_canExecute || m_canExecute());
}

QCoro::Task<> AsyncCommand::ExecuteAsync() {
    ++m_running;
    emit canExecuteChanged();
    std::exception_ptr error;
    try {
        co_await m_execute();
    } catch (...) {
        error = std::current_exception();
    }
    // The count drops before any error is rethrown, so a failing handler still leaves the command
    // available again.
    --m_running;
    emit canExecuteChanged();
    if (error)
        std::rethrow_exception(error);
}

void AsyncCommand::execute() {
    if (CanExecute())
        RunDetached(this);
}

void AsyncCommand::notifyCanExecuteChanged() {
    emit canExecuteChanged();
}

} // namespace Kestu::Support
