// Start-up of the program against the smallest Qt Quick program (bare_quick_window): the time
// from the start of the process to its main window's first presented frame, and the process's
// peak resident set size, each the median of KESTU_BENCH_RUNS runs (default 15) after two
// warm-up runs; the two programs take turns. The first frame is reported by FirstFrameProbe,
// preloaded into both, which ends the process there. Both run with Qt's software renderer on the
// platform run.sh chose (Xvfb). Targets: time ratio <= 1.2, RSS ratio <= 1.3.

#include "BenchReport.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace Kestu::Bench;

namespace {

struct Sample {
    double Milliseconds = 0;
    double PeakRssMiB = 0;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::optional<Sample> RunOnce(const char* program, const std::string& frameFile,
                              const std::string& logFile) {
    std::remove(frameFile.c_str());
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long start = MonotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return std::nullopt;
    }
    // A program that never presents a frame is stopped after 60 s.
    int status = 0;
    rusage usage{};
    for (int waited = 0; wait4(pid, &status, WNOHANG, &usage) == 0; ++waited) {
        if (waited == 60000)
            kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    long long frame = 0;
    std::ifstream(frameFile) >> frame;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || frame == 0) {
        std::fprintf(stderr, "%s ended without reporting a first frame; its output is in %s\n",
                     program, logFile.c_str());
        return std::nullopt;
    }
    return Sample{static_cast<double>(frame - start) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace

int main() {
    const char* runsText = std::getenv("KESTU_BENCH_RUNS");
    const int runs = std::max(10, runsText ? std::atoi(runsText) : 15);
    constexpr int WarmUps = 2;

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // A fresh data folder (no stored theme) and cache for both programs.
    const std::string folder = home.path().toStdString();
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("LD_PRELOAD", KESTU_FIRST_FRAME_PROBE, 1);
    const std::string frameFile = folder + "/first-frame";
    setenv("KESTU_FIRST_FRAME_FILE", frameFile.c_str(), 1);

    const char* programs[] = {KESTU_PROGRAM, KESTU_BARE_QUICK_WINDOW};
    std::vector<Sample> samples[2];
    std::printf("start-up: %d runs of each program after %d warm-up runs\n", runs, WarmUps);
    std::fflush(stdout);
    for (int run = 0; run < WarmUps + runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample =
                RunOnce(programs[which], frameFile, folder + "/log-" + std::to_string(which));
            if (!sample)
                return 1;
            if (run >= WarmUps)
                samples[which].push_back(*sample);
        }
    }

    double time[2], rss[2];
    for (int which = 0; which < 2; ++which) {
        std::vector<double> times, peaks;
        for (const Sample& sample : samples[which]) {
            times.push_back(sample.Milliseconds);
            peaks.push_back(sample.PeakRssMiB);
        }
        time[which] = Median(times);
        rss[which] = Median(peaks);
    }
    ReportFigure("start-up to first frame, program", Milliseconds(time[0]));
    ReportFigure("start-up to first frame, bare Qt Quick window", Milliseconds(time[1]));
    ReportFigure("start-up time ratio (program / bare)", Ratio(time[0] / time[1]), "<= 1.20",
                 time[0] / time[1] <= 1.2);
    ReportFigure("peak RSS, program", MiB(rss[0]));
    ReportFigure("peak RSS, bare Qt Quick window", MiB(rss[1]));
    ReportFigure("peak RSS ratio (program / bare)", Ratio(rss[0] / rss[1]), "<= 1.30",
                 rss[0] / rss[1] <= 1.3);
    return 0;
}
