// Theme switch: the time from IThemeManager::SetTheme until every open window (the main window
// and the about window) has presented its next frame, as the median of 100 switches after 10
// warm-up switches, each one a real change of the variant with its save of the preference.
// Target: median <= 16 ms with Qt's software renderer.
// Endurance: then 500 more switches with an error dialog open as well; the resident set size
// must stay flat from the end of switch 50 (warm-up) to the end (target: grows <= 2 MiB).

#include "BenchReport.h"
#include "ProgramHarness.h"

#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Kestu::Bench;
using namespace Kestu::Tarnwick::Services;
using Kestu::MessageDialogs::Services::Interfaces::IShowMessageDialogService;

int main(int argc, char** argv) {
    ProgramHarness program(argc, argv);
    auto themes = program.Services().Get<IThemeManager>();

    NextWindow about;
    about.Arm();
    program.Services().Get<IAboutDialogService>()->Show();
    if (!about.Wait()) {
        std::fprintf(stderr, "the about window presented no frame\n");
        return 1;
    }
    ProgramHarness::Settle();

    constexpr int WarmUps = 10;
    constexpr int Switches = 100;
    NextFrames frames({program.MainWindow(), about.Window()});
    std::vector<double> times, calls;
    for (int i = 0; i < WarmUps + Switches; ++i) {
        frames.Arm();
        QElapsedTimer call;
        call.start();
        themes->SetTheme(!themes->IsDarkTheme());
        if (i >= WarmUps)
            calls.push_back(static_cast<double>(call.nsecsElapsed()) / 1e6);
        const std::optional<double> took = frames.Wait();
        if (!took) {
            std::fprintf(stderr, "switch %d: a window presented no frame\n", i);
            return 1;
        }
        if (i >= WarmUps)
            times.push_back(*took);
        ProgramHarness::Settle();
    }
    std::printf("theme switch: %d switches with the main and the about window open\n", Switches);
    const double median = Median(times);
    ReportFigure("theme switch to next frame of both windows, median", Milliseconds(median),
                 "<= 16 ms", median <= 16.0);
    std::sort(times.begin(), times.end());
    ReportFigure("theme switch, slowest", Milliseconds(times.back()));
    ReportFigure("theme switch, SetTheme call alone (blocking part), median",
                 Milliseconds(Median(calls)));

    NextWindow error;
    error.Arm();
    ShowErrorDialog(program.Services().Get<IShowMessageDialogService>(), program.MainWindow());
    if (!error.Wait()) {
        std::fprintf(stderr, "the error dialog presented no frame\n");
        return 1;
    }
    constexpr int EnduranceSwitches = 500;
    constexpr int EnduranceWarmUp = 50;
    NextFrames all({program.MainWindow(), about.Window(), error.Window()});
    double warmRss = 0;
    for (int i = 1; i <= EnduranceSwitches; ++i) {
        all.Arm();
        themes->SetTheme(!themes->IsDarkTheme());
        if (!all.Wait()) {
            std::fprintf(stderr, "endurance switch %d: a window presented no frame\n", i);
            return 1;
        }
        ProgramHarness::Settle();
        if (i == EnduranceWarmUp)
            warmRss = CurrentRssMiB();
        if (i % 100 == 0)
            std::printf("after %d switches: RSS %.1f MiB\n", i, CurrentRssMiB());
    }
    const double growth = CurrentRssMiB() - warmRss;
    ReportFigure("500 theme switches with about window and error dialog open: RSS growth after "
                 "switch 50",
                 MiB(growth), "<= 2 MiB", growth <= 2.0);
    return 0;
}
