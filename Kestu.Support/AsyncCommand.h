#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

namespace Kestu::Support {

// A command whose handler completes later. While a run is in progress the command reports itself
// unavailable (canExecute false, isRunning true); its optional rule is consulted besides that.
// UI thread only.
class AsyncCommand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are made by view models")
    Q_PROPERTY(bool canExecute READ CanExecute NOTIFY canExecuteChanged FINAL)
    Q_PROPERTY(bool isRunning READ IsRunning NOTIFY canExecuteChanged FINAL)
public:
    using Handler = std::function<QCoro::Task<>()>;

    explicit AsyncCommand(Handler execute, std::function<bool()> canExecute = {},
                          QObject* parent = nullptr);

    bool CanExecute() const;
    bool IsRunning() const { return m_running > 0; }

    // Runs the handler without consulting CanExecute; an error of the handler reaches the awaiter.
    QCoro::Task<> ExecuteAsync();
    // Starts a run when CanExecute allows it and returns at once; an error of the run is logged
    // as a Qt warning.
    Q_INVOKABLE void execute();
    Q_INVOKABLE void notifyCanExecuteChanged();

signals:
    void canExecuteChanged();

private:
    Handler m_execute;
    std::function<bool()> m_canExecute;
    int m_running = 0;
};

} // namespace Kestu::Support
