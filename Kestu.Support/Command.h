#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Kestu::Support {

// A plain command: runs its handler synchronously; an optional rule says whether it may run.
// QML binds `enabled` to canExecute and calls execute().
class Command : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are made by view models")
    Q_PROPERTY(bool canExecute READ CanExecute NOTIFY canExecuteChanged FINAL)
public:
    explicit Command(std::function<void()> execute, std::function<bool()> canExecute = {},
                     QObject* parent = nullptr);

    bool CanExecute() const;
    // Runs the handler when the rule allows it.
    Q_INVOKABLE void execute();
    Q_INVOKABLE void notifyCanExecuteChanged();

signals:
    void canExecuteChanged();

private:
    std::function<void()> m_execute;
    std::function<bool()> m_canExecute;
};

} // namespace Kestu::Support
