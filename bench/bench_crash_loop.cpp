// The long run of the crash-safety check: 1,000 SIGKILLs of a process that saves "Light" and
// "Dark" alternately; after every kill the file must be one complete value.

#include "CrashLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace std::chrono_literals;
using namespace Kestu::Infrastructure::Testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int Kills = 1000;
    // The temporary folder sits beside the executable, so the kills hit a file on the build's
    // disk.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/kestu-crash-XXXXXX"));
    const QString file = dir.filePath(QStringLiteral("ThemeSettings.json"));
    QFile seed(file);
    // The seed is the complete value "Dark", 6 bytes with its quotes, and a shorter write counts
    // as failure.
    if (!dir.isValid() || !seed.open(QIODevice::WriteOnly) || seed.write("\"Dark\"") != 6) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(file));
        return 1;
    }
    seed.close();

    QElapsedTimer clock;
    clock.start();
    // 1,000 kills with 10 ms passed to RunCrashLoop.
    const CrashLoopResult result = RunCrashLoop(KESTU_ALTERNATING_SAVER, file, Kills, 10ms);
    std::printf("Crash loop: %d SIGKILLs in %.1f s: %d left \"Light\", %d left \"Dark\", %d hit a "
                "write in progress, %lld left anything else\n",
                result.Kills, static_cast<double>(clock.elapsed()) / 1000.0, result.Light,
                result.Dark, result.MidWrite, static_cast<long long>(result.Failures.size()));
    for (const QString& failure : result.Failures)
        std::printf("  %s\n", qPrintable(failure));
    // Success needs no failures and all 1,000 kills to have happened.
    return result.Failures.isEmpty() && result.Kills == Kills ? 0 : 1;
}
