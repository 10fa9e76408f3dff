/*
 * Runs a synchronous command. execute() calls the handler only when the optional rule allows it;
 * with no rule the command can always run.
 */
#include "Kestu.Support/Command.h"

namespace Kestu::Support {

Command::Command(std::function<void()> execute, std::function<bool()> canExecute, QObject* parent)
    : QObject(parent)
    , m_execute(std::move(execute))
    , m_canExecute(std::move(canExecute)) {}

bool Command::CanExecute() const {
    return !m_canExecute || m_canExecute();
}

void Command::execute() {
    if (CanExecute())
        m_execute();
}

void Command::notifyCanExecuteChanged() {
    emit canExecuteChanged();
}

} // namespace Kestu::Support
