// Start-up of the program against the smallest Qt Quick program (bare_quick_window), the two
// taking turns, each with a fresh data folder (no stored theme):
// - the time from the start of the process to its main window's first presented frame, and the
//   process's peak resident set size up to that frame: the median of KESTU_BENCH_RUNS runs
//   (default 15) after two warm-up runs. The first frame is reported by FirstFrameProbe,
//   preloaded into both, which ends the process there;
// - the peak resident set size over the whole first second (the update check's TLS stack
//   included), measured from outside: each process is stopped 1 s after its start and its maximum
//   resident set read from the kernel; the median of 5 runs;
// - the instructions to the first frame, counted by valgrind's callgrind over every thread of
//   the process: stable to a fraction of a percent on a busy machine, where the time is not.
// Both run with Qt's software renderer on the display and session bus run.sh provides.
// Targets: time ratio <= 1.3, RSS to the first frame <= 1.25, RSS over the first second <= 1.35,
// instructions <= 1.6.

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
using namespace std::chrono_literals;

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

// This process's environment, with the probe preloaded when `frameFile` is given.
class Environment {
public:
    explicit Environment(const std::string& frameFile = {}) {
        for (char** variable = environ; *variable; ++variable)
            m_variables.emplace_back(*variable);
        if (!frameFile.empty()) {
            m_variables.emplace_back(std::string("LD_PRELOAD=") + KESTU_FIRST_FRAME_PROBE);
            m_variables.emplace_back("KESTU_FIRST_FRAME_FILE=" + frameFile);
        }
        for (std::string& variable : m_variables)
            m_pointers.push_back(variable.data());
        m_pointers.push_back(nullptr);
    }
    char** Get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_variables;
    std::vector<char*> m_pointers;
};

// A started process whose output goes to nothing and whose errors go to `logFile`.
struct Process {
    pid_t Pid = 0;
    long long Start = 0;
};

std::optional<Process> Start(std::vector<std::string> command, Environment& environment,
                             const std::string& logFile) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    Process process;
    process.Start = MonotonicNanoseconds();
    const int spawned =
        posix_spawnp(&process.Pid, argv[0], &files, nullptr, argv.data(), environment.Get());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return std::nullopt;
    }
    return process;
}

// Waits until the process has ended or `limit` has passed since its start; then kills it if it
// still runs (killed is then true). The process's status and resource use are filled in.
void Wait(const Process& process, std::chrono::nanoseconds limit, int& status, rusage& usage,
          bool& killed) {
    killed = false;
    while (wait4(process.Pid, &status, WNOHANG, &usage) == 0) {
        if (MonotonicNanoseconds() - process.Start >= limit.count()) {
            kill(process.Pid, SIGKILL);
            wait4(process.Pid, &status, 0, &usage);
            killed = true;
            return;
        }
        std::this_thread::sleep_for(1ms);
    }
}

void PrintLog(const std::string& logFile) {
    std::ifstream log(logFile);
    for (std::string line; std::getline(log, line);)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

bool EndedWell(int status, bool killed, const std::string& what, const std::string& logFile) {
    if (!killed && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    const std::string how = killed ? "was stopped after its time limit"
                            : WIFSIGNALED(status)
                                ? "ended by signal " + std::to_string(WTERMSIG(status))
                                : "ended with exit code " + std::to_string(WEXITSTATUS(status));
    std::fprintf(stderr, "%s %s without reporting a first frame; its output:\n", what.c_str(),
                 how.c_str());
    PrintLog(logFile);
    return false;
}

// The program until its first frame.
std::optional<Sample> RunToFirstFrame(const char* program, const std::string& frameFile,
                                      const std::string& logFile) {
    std::remove(frameFile.c_str());
    Environment environment(frameFile);
    const std::optional<Process> process = Start({program}, environment, logFile);
    if (!process)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    bool killed = false;
    Wait(*process, 60s, status, usage, killed);
    long long frame = 0;
    std::ifstream(frameFile) >> frame;
    if (!EndedWell(status, killed, program, logFile))
        return std::nullopt;
    if (frame == 0) {
        std::fprintf(stderr, "%s ended without writing %s\n", program, frameFile.c_str());
        return std::nullopt;
    }
    return Sample{static_cast<double>(frame - process->Start) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024};
}

// The program's maximum resident set over its first second, the probe not loaded.
std::optional<double> PeakRssOverFirstSecond(const char* program, const std::string& logFile) {
    Environment environment;
    const std::optional<Process> process = Start({program}, environment, logFile);
    if (!process)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    bool killed = false;
    Wait(*process, 1s, status, usage, killed);
    if (!killed) {
        std::fprintf(stderr, "%s ended within its first second; its output:\n", program);
        PrintLog(logFile);
        return std::nullopt;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Millions of instructions that the program runs until its first frame, all threads together.
std::optional<double> InstructionsToFirstFrame(const char* program, const std::string& frameFile,
                                               const std::string& folder,
                                               const std::string& logFile) {
    std::remove(frameFile.c_str());
    const std::string profile = folder + "/callgrind.out";
    Environment environment(frameFile);
    const std::optional<Process> process =
        Start({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, program},
              environment, logFile);
    if (!process)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    bool killed = false;
    Wait(*process, 300s, status, usage, killed);
    if (!EndedWell(status, killed, std::string("valgrind ") + program, logFile))
        return std::nullopt;
    std::ifstream lines(profile);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0)
            return std::stod(line.substr(line.find(' ') + 1)) / 1e6;
    }
    std::fprintf(stderr, "no instruction count in %s\n", profile.c_str());
    return std::nullopt;
}

std::string Millions(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f M instructions", value);
    return text;
}

} // namespace

int main() {
    const char* runsText = std::getenv("KESTU_BENCH_RUNS");
    const int runs = std::max(10, runsText ? std::atoi(runsText) : 15);
    constexpr int WarmUps = 2;
    constexpr int SecondRuns = 5;

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const std::string folder = home.path().toStdString();
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    unsetenv("LD_PRELOAD");
    const std::string frameFile = folder + "/first-frame";
    const auto log = [&](int which) { return folder + "/log-" + std::to_string(which); };

    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::printf("session bus: %s\n", bus ? bus : "none (libdbus starts one per process)");
    const char* programs[] = {KESTU_PROGRAM, KESTU_BARE_QUICK_WINDOW};
    std::printf("to the first frame: %d runs of each program after %d warm-up runs\n", runs,
                WarmUps);
    std::fflush(stdout);
    std::vector<double> times[2], peaks[2];
    for (int run = 0; run < WarmUps + runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample =
                RunToFirstFrame(programs[which], frameFile, log(which));
            if (!sample)
                return 1;
            if (run >= WarmUps) {
                times[which].push_back(sample->Milliseconds);
                peaks[which].push_back(sample->PeakRssMiB);
            }
        }
    }
    std::printf("over the first second: %d runs of each program\n", SecondRuns);
    std::fflush(stdout);
    std::vector<double> secondPeaks[2];
    for (int run = 0; run < SecondRuns; ++run) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<double> peak = PeakRssOverFirstSecond(programs[which], log(which));
            if (!peak)
                return 1;
            secondPeaks[which].push_back(*peak);
        }
    }

    const double time[] = {Median(times[0]), Median(times[1])};
    const double rss[] = {Median(peaks[0]), Median(peaks[1])};
    const double secondRss[] = {Median(secondPeaks[0]), Median(secondPeaks[1])};
    ReportFigure("start-up to first frame, program", Milliseconds(time[0]));
    ReportFigure("start-up to first frame, bare Qt Quick window", Milliseconds(time[1]));
    ReportFigure("start-up time ratio (program / bare)", Ratio(time[0] / time[1]), "<= 1.30",
                 time[0] / time[1] <= 1.3);
    ReportFigure("peak RSS to first frame, program", MiB(rss[0]));
    ReportFigure("peak RSS to first frame, bare Qt Quick window", MiB(rss[1]));
    ReportFigure("peak RSS to first frame ratio (program / bare)", Ratio(rss[0] / rss[1]),
                 "<= 1.25", rss[0] / rss[1] <= 1.25);
    ReportFigure("peak RSS over first second, program", MiB(secondRss[0]));
    ReportFigure("peak RSS over first second, bare Qt Quick window", MiB(secondRss[1]));
    ReportFigure("peak RSS over first second ratio (program / bare)",
                 Ratio(secondRss[0] / secondRss[1]), "<= 1.35",
                 secondRss[0] / secondRss[1] <= 1.35);

    std::printf("instructions to the first frame: one run of each program under callgrind\n");
    std::fflush(stdout);
    double instructions[2];
    for (int which = 0; which < 2; ++which) {
        const std::optional<double> count =
            InstructionsToFirstFrame(programs[which], frameFile, folder, log(which));
        if (!count)
            return 1;
        instructions[which] = *count;
    }
    ReportFigure("instructions to first frame, program", Millions(instructions[0]));
    ReportFigure("instructions to first frame, bare Qt Quick window", Millions(instructions[1]));
    ReportFigure("instructions to first frame ratio (program / bare)",
                 Ratio(instructions[0] / instructions[1]), "<= 1.60",
                 instructions[0] / instructions[1] <= 1.6);
    return 0;
}
