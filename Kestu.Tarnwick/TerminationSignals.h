#pragma once

#include <QObject>

class QSocketNotifier;

namespace Kestu::Tarnwick {

// Turns the first SIGTERM, SIGINT or SIGHUP into the signal Requested, delivered through the
// event loop of the thread that made this object. The first one also gives the three back their
// default action, so a second one ends the process at once. One object per process; on platforms
// without these signals it never emits.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void Requested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace Kestu::Tarnwick
