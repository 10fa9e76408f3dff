// Loaded into a Qt Quick program with LD_PRELOAD by bench_startup, never linked: when the first
// Qt Quick window shown has presented its first frame, it writes the CLOCK_MONOTONIC time in
// nanoseconds to the file named by KESTU_FIRST_FRAME_FILE and ends the process at once. The
// program itself is not changed; without the variable the probe does nothing.
//
// When the Qt application starts, the probe clears LD_PRELOAD for the processes the program
// starts (a helper that a library forks, a browser), so that they neither load the probe nor
// report a frame of their own. Processes that make no Qt application, such as the launchers of
// valgrind, pass it on.

#include "tests/Support/FirstFrameWatcher.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    const int fd = open(std::getenv("KESTU_FIRST_FRAME_FILE"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = fd >= 0 && write(fd, line, static_cast<std::size_t>(length)) == length;
    _exit(written ? 0 : 3);
}

void Install() {
    unsetenv("LD_PRELOAD");
    if (!std::getenv("KESTU_FIRST_FRAME_FILE"))
        return;
    QCoreApplication::instance()->installEventFilter(
        new Kestu::Tests::FirstFrameWatcher([](QQuickWindow*) { ReportAndExit(); },
                                            Qt::DirectConnection, QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
