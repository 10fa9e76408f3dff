/*
 * Forwards termination signals to the event loop through a socket pair: the handler writes one
 * byte, and a socket notifier on the other end emits Requested. The pair and the handler are
 * process-wide, so only one object may exist at a time.
 */
#include "Kestu.Tarnwick/TerminationSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace Kestu::Tarnwick {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// The handler writes one byte into [1]; the event loop reads it from [0].
int s_wakeUp[2] = {-1, -1};

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts.
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled)
        sigaction(signal, &action, nullptr);
}

extern "C" void OnTerminationSignal(int) {
    // Only async-signal-safe calls follow; errno is restored so the interrupted code sees its own
    // value.
    const int savedErrno = errno;
    // Restoring the default first means a second signal ends the process.
    SetAction(SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_wakeUp[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    // Non-blocking, so the drain loop stops when empty. If the pair cannot be made, no handler is
    // installed and Requested never fires.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_wakeUp) != 0)
        return;
    m_notifier = new QSocketNotifier(s_wakeUp[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        while (::read(s_wakeUp[0], &byte, 1) > 0) {
        }
        // Disabled after the first wake-up, so Requested is emitted once.
        m_notifier->setEnabled(false);
        emit Requested();
    });
    SetAction(&OnTerminationSignal);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    // Handlers are reset before the descriptors close, so a late signal cannot write to a closed
    // socket.
    SetAction(SIG_DFL);
    delete m_notifier;
    ::close(s_wakeUp[0]);
    ::close(s_wakeUp[1]);
    s_wakeUp[0] = s_wakeUp[1] = -1;
}

} // namespace Kestu::Tarnwick

#else

namespace Kestu::Tarnwick {

// Without these signals nothing is installed and Requested is never emitted.
TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

} // namespace Kestu::Tarnwick

#endif
