// How long the real program takes to end once its main window is closed (or it gets SIGTERM):
// from the moment the preloaded program probe closes it to the end of the process, with a save
// of the preference in flight or not, and with the update check's host-name lookup stalled (a
// name server on loopback that never answers, in a network and mount namespace of its own).
// Every run is in a network namespace without a way out, so nothing leaves the machine. An
// argument names another build of the program to measure instead.

#include "BenchReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <time.h>

namespace {

using namespace Kestu::Bench;

constexpr int Runs = 5;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The shell script that runs the program in its namespace; with a stalled name server first.
QString Script(bool stalledLookup, const QString& folder) {
    QString script = QStringLiteral("ip link set lo up\n");
    if (stalledLookup)
        script += QStringLiteral("echo 'nameserver 127.0.0.1' > '%1/resolv.conf'\n"
                                 "mount --bind '%1/resolv.conf' /etc/resolv.conf\n"
                                 "/usr/bin/python3 -S -c 'import socket, time\n"
                                 "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                                 "s.bind((\"127.0.0.1\", 53))\n"
                                 "time.sleep(60)' &\n"
                                 "sleep 0.3\n")
                      .arg(folder);
    return script + QStringLiteral("exec \"$0\"\n");
}

// Milliseconds from the probe's close (or signal) to the end of the process; none on failure.
std::optional<double> EndTime(const QString& executable, const QByteArray& actions,
                              bool stalledLookup) {
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTU_PROGRAM_PROBE));
    environment.insert(QStringLiteral("KESTU_PROBE_ACTIONS"), QString::fromLatin1(actions));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("unshare"),
                  {QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("sh"),
                   QStringLiteral("-c"), Script(stalledLookup, folder.path()), executable});
    if (!program.waitForFinished(60000))
        return std::nullopt;
    const long long end = MonotonicNanoseconds();
    for (const QByteArray& line : program.readAllStandardError().split('\n'))
        if (line.startsWith("kestu-probe: closing "))
            return static_cast<double>(end - line.mid(21).toLongLong()) / 1e6;
    std::fprintf(stderr, "the program was not closed (exit code %d)\n", program.exitCode());
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString executable =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KESTU_PROGRAM);
    QProcess check;
    check.start(QStringLiteral("unshare"),
                {QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("true")});
    if (!check.waitForFinished(5000) || check.exitCode() != 0) {
        std::printf("no network and mount namespace can be made here; nothing measured\n");
        return 0;
    }
    struct Case {
        const char* Name;
        QByteArray Actions;
        bool StalledLookup;
    };
    const Case cases[] = {
        {"end after close", "wait:1500,close", false},
        {"end after close, save in flight", "toggle,close", false},
        {"end after SIGTERM, save in flight", "toggle,signal:15", false},
        {"end after close, host lookup stalled", "wait:1500,close", true},
    };
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            const std::optional<double> time = EndTime(executable, c.Actions, c.StalledLookup);
            if (!time)
                return 1;
            std::printf("%s: %.1f ms\n", c.Name, *time);
            times.push_back(*time);
        }
        ReportFigure(std::string(c.Name) + " (median)", Milliseconds(Median(times)));
        ReportFigure(std::string(c.Name) + " (worst)",
                     Milliseconds(*std::max_element(times.begin(), times.end())));
    }
    return 0;
}
