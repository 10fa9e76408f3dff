// Dialogs: the time from IAboutDialogService::Show and from
// IShowMessageDialogService::ShowErrorDialogAsync to the new window's first frame, and the
// process's resident set size over 200 open/close cycles of each. The median covers all 200
// opens (target <= 50 ms); the first, cold open is shown on its own. The RSS growth is measured
// from the end of cycle 20 (warm-up) to the end of cycle 200 (target <= 2 MiB).

#include "BenchReport.h"
#include "ProgramHarness.h"

#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace Kestu::Bench;
using Kestu::MessageDialogs::Services::Interfaces::IShowMessageDialogService;
using Kestu::Tarnwick::Services::IAboutDialogService;

namespace {

constexpr int Cycles = 200;
constexpr int WarmUpCycles = 20;

// Opens a window with `open`, times its first frame, closes it and waits until it is gone.
bool Cycle(const std::function<void(bool* closed)>& open, std::vector<double>& times) {
    NextWindow window;
    window.Arm();
    bool closed = false;
    open(&closed);
    const std::optional<double> firstFrame = window.Wait();
    if (!firstFrame || !window.Window())
        return false;
    times.push_back(*firstFrame);
    window.Window()->close();
    if (!ProgramHarness::RunUntil([&] { return closed; }))
        return false;
    ProgramHarness::Settle();
    return true;
}

bool Run(const std::string& name, const std::function<void(bool* closed)>& open) {
    std::vector<double> times;
    double warmRss = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        if (!Cycle(open, times)) {
            std::fprintf(stderr, "%s: cycle %d did not complete\n", name.c_str(), cycle);
            return false;
        }
        if (cycle == WarmUpCycles)
            warmRss = CurrentRssMiB();
    }
    const double endRss = CurrentRssMiB();
    const double median = Median(times);
    ReportFigure(name + ": open to first frame, median of " + std::to_string(Cycles),
                 Milliseconds(median), "<= 50 ms", median <= 50.0);
    ReportFigure(name + ": first (cold) open to first frame", Milliseconds(times.front()));
    ReportFigure(name + ": RSS growth, cycles " + std::to_string(WarmUpCycles) + " to " +
                     std::to_string(Cycles),
                 MiB(endRss - warmRss), "<= 2 MiB", endRss - warmRss <= 2.0);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ProgramHarness program(argc, argv);
    auto about = program.Services().Get<IAboutDialogService>();
    auto dialogs = program.Services().Get<IShowMessageDialogService>();
    QWindow* owner = program.MainWindow();
    std::printf("dialogs: %d open/close cycles of each window\n", Cycles);

    // The about window returns at once and has no completion to wait for: it counts as closed
    // once it is no longer visible.
    const bool aboutOk = Run("about window", [&](bool* closed) {
        about->Show();
        *closed = true;
    });
    const bool errorOk =
        Run("error dialog", [&](bool* closed) { ShowErrorDialog(dialogs, owner, closed); });
    return aboutOk && errorOk ? 0 : 1;
}
