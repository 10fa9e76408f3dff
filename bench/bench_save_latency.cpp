// Latency of one JsonFileStore::SaveAsync of the theme preference, including the flush of the
// temporary file to the device and the folder sync: median and 95th percentile on the disk that
// holds the build, and on tmpfs. Target: median <= 5 ms on disk.

#include "BenchReport.h"

#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/ThemeSerializationContext.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Kestu::Infrastructure;
using namespace Kestu::Bench;

namespace {

// Warm-up saves run and are timed, but their times are not kept.
constexpr int Warmup = 10;
constexpr int Saves = 300;

struct Figures {
    double Median;
    double P95;
};

// Sorts its own copy and picks the rounded nearest rank: with 300 samples, 0.95 gives 0.95 × 299 +
// 0.5 = 284.55, index 284, and 0.5 gives index 150.
double Percentile(std::vector<double> sorted, double fraction) {
    std::sort(sorted.begin(), sorted.end());
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

QCoro::Task<> Save(JsonFileStore<QString>& store, int count, bool* failed) {
    // Odd counts save "Dark" and even counts "Light", so each save changes the stored value.
    QCoro::Task<> save =
        store.SaveAsync(count % 2 ? QStringLiteral("Dark") : QStringLiteral("Light"));
    // The exception is caught inside the coroutine and reported through *failed, so the timing
    // loop can stop instead of unwinding.
    try {
        co_await std::move(save);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "save failed: %s\n", error.what());
        *failed = true;
    }
}

std::optional<Figures> Measure(const QString& folder) {
    JsonFileStore<QString> store(ToNativePath(folder + QStringLiteral("/ThemeSettings.json")),
                                 ThemeSerializationContext::String());
    std::vector<double> milliseconds;
    bool failed = false;
    // The loop stops after the first failed save, and the figures are then dropped.
    for (int count = 0; count < Warmup + Saves && !failed; ++count) {
        const auto start = std::chrono::steady_clock::now();
        // waitFor blocks until the save has finished, so the measured span covers the whole save.
        QCoro::waitFor(Save(store, count, &failed));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (count >= Warmup)
            milliseconds.push_back(took.count());
    }
    if (failed)
        return std::nullopt;
    return Figures{Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.95)};
}

bool Report(const char* label, const QString& base, bool checkTarget) {
    // The XXXXXX suffix makes a unique folder under `base`, so the save lands on that file system.
    QTemporaryDir dir(base + QStringLiteral("/kestu-save-latency-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("%s %s: no temporary folder could be made there; skipped\n", label,
                    qPrintable(base));
        // A folder that cannot be made counts as skipped, not failed; only a failed save makes
        // this return false.
        return true;
    }
    const QStorageInfo storage(dir.path());
    const std::optional<Figures> figures = Measure(dir.path());
    if (!figures) {
        std::printf("%s %s (%s): a save failed\n", label, qPrintable(base),
                    storage.fileSystemType().constData());
        return false;
    }
    const std::string where = std::string(label) + ": " + storage.fileSystemType().toStdString();
    // Only the build folder's median is judged against the 5 ms target; tmpfs figures are reported
    // for comparison.
    if (checkTarget)
        ReportFigure("save, median (" + where + ")", Milliseconds(figures->Median), "<= 5 ms",
                     figures->Median <= 5.0);
    else
        ReportFigure("save, median (" + where + ")", Milliseconds(figures->Median));
    ReportFigure("save, 95th percentile (" + where + ")", Milliseconds(figures->P95));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("save latency of JsonFileStore::SaveAsync (flush to device included), %d saves "
                "each\n",
                Saves);
    bool ok = Report("build folder", QCoreApplication::applicationDirPath(), true);
    // /dev/shm is measured only when it is a tmpfs.
    if (QStorageInfo(QStringLiteral("/dev/shm")).fileSystemType() == "tmpfs")
        ok = Report("/dev/shm", QStringLiteral("/dev/shm"), false) && ok;
    else
        std::printf("/dev/shm is not a tmpfs here; skipped\n");
    return ok ? 0 : 1;
}
