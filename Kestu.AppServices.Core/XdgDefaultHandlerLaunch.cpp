// Linux: the desktop's standard opener, `xdg-open`, found on PATH. It runs in a session of its
// own with no standard streams of ours, so a browser it keeps in the foreground neither holds our
// output open nor ends with us; its exit status is the answer.
#include "Kestu.AppServices.Core/DefaultHandlerLaunch.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <QCoro/QCoroSignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kestu::AppServices::Core::Platform {

namespace {

// xdg-open's exit status when "a required tool could not be found": no browser or other
// handler is set up for the address.
constexpr int XdgNoHandlerStatus = 3;

// Starts `xdg-open <address>`; its process id, or -1 when it cannot be started.
pid_t SpawnOpener(const QByteArray& address) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null",
                                         stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char opener[] = "xdg-open";
    QByteArray argument = address;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, opener, &files, &attributes, argv, environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// A descriptor that becomes readable when the process ends. Called through syscall(): glibc 2.36
// declares pidfd_open() without C linkage.
int OpenPidfd(pid_t pid) {
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// Collects the ended child behind `pidfd` and reads its end.
LaunchResult Reap(int pidfd) {
    siginfo_t info{};
    if (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd), &info, WEXITED) != 0)
        return LaunchResult::Accepted;
    if (info.si_code != CLD_EXITED)
        return LaunchResult::HandlerFailed;
    if (info.si_status == 0)
        return LaunchResult::Accepted;
    return info.si_status == XdgNoHandlerStatus ? LaunchResult::NoHandler
                                                : LaunchResult::HandlerFailed;
}

// Watches one started opener through its pidfd, collects it when it ends and reports how it
// ended. Owned by the application, so an opener still running when the program ends is left to
// run. It stays until its awaiter lets it go (Release): the report of the end is queued to the
// awaiter, and a deletion before its delivery would drop it.
class OpenerWatch : public QObject {
    Q_OBJECT
public:
    explicit OpenerWatch(int pidfd)
        : QObject(QCoreApplication::instance())
        , m_pidfd(pidfd)
        , m_ended(pidfd, QSocketNotifier::Read) {
        connect(&m_ended, &QSocketNotifier::activated, this, [this] {
            m_ended.setEnabled(false);
            m_hasEnded = true;
            emit Ended(Reap(m_pidfd));
            if (m_released)
                deleteLater();
        });
    }
    ~OpenerWatch() override {
        m_ended.setEnabled(false);
        ::close(m_pidfd);
    }

    // No one awaits the end any more: the watch goes once the opener has ended.
    void Release() {
        m_released = true;
        if (m_hasEnded)
            deleteLater();
    }

signals:
    void Ended(Kestu::AppServices::Core::Platform::LaunchResult result);

private:
    int m_pidfd;
    QSocketNotifier m_ended;
    bool m_hasEnded = false;
    bool m_released = false;
};

} // namespace

QCoro::Task<LaunchResult> LaunchDefaultHandlerAsync(QUrl url, std::chrono::milliseconds grace) {
    const pid_t pid = SpawnOpener(url.toEncoded());
    if (pid < 0)
        co_return LaunchResult::NoOpener;
    const int pidfd = OpenPidfd(pid);
    if (pidfd < 0)
        co_return LaunchResult::Accepted; // started, but its end cannot be watched
    // Still running after the grace period: it goes on alone and is collected when it ends.
    auto* watch = new OpenerWatch(pidfd);
    const std::optional<LaunchResult> ended = co_await qCoro(watch, &OpenerWatch::Ended, grace);
    watch->Release();
    co_return ended.value_or(LaunchResult::Accepted);
}

} // namespace Kestu::AppServices::Core::Platform

#include "XdgDefaultHandlerLaunch.moc"
