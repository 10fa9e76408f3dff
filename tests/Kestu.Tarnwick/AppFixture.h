#pragma once

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"
#include "StorageTestSupport.h"
#include "tests/Support/ProgramFont.h"
#include "tests/Support/StandInOpener.h"
#include "tests/Support/WindowDriver.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// A started program: App initialised, services built, main window shown under a desktop lifetime
// whose event loop the test drives itself; the program's font (Inter) is the default font. The
// per-user data folder is a fresh temporary one; `prepareDataHome` may put files into it before
// start-up. Both web addresses are ports of 127.0.0.1 where nothing listens, and addresses are
// opened by a stand-in opener that fails as where no browser is set up, so tests send nothing off
// the machine.
struct StartedApp {
    Kestu::Tests::StandInOpener opener;
    QTemporaryDir dataHome;
    std::unique_ptr<Kestu::Tarnwick::App> app = std::make_unique<Kestu::Tarnwick::App>(Offline());
    Kestu::Tarnwick::ClassicDesktopLifetime lifetime;

    explicit StartedApp(bool withLifetime = true,
                        const std::function<void(const QString&)>& prepareDataHome = {}) {
        Kestu::Infrastructure::Testing::SetDataHome(dataHome.path());
        if (prepareDataHome)
            prepareDataHome(dataHome.path());
        QGuiApplication::setQuitOnLastWindowClosed(false);
        Kestu::Tests::UseProgramFont();
        app->Initialize();
        app->OnFrameworkInitializationCompleted(withLifetime ? &lifetime : nullptr);
    }

    // As the program ends: the saves in flight finish before the data folder goes (Windows
    // removes no file that is still open).
    ~StartedApp() {
        if (app)
            app->FinishPendingSaves();
    }
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;

    static Kestu::Tarnwick::AppSettings Offline() {
        Kestu::Tarnwick::AppSettings settings = Kestu::Tarnwick::AppSettings::CompiledIn();
        settings.DownloadServerBaseAddress = QStringLiteral("https://127.0.0.1:1");
        settings.DocumentationSiteBaseAddress = QStringLiteral("https://127.0.0.1:1");
        return settings;
    }

    QQuickWindow* Window() const { return app->MainWindow()->Window(); }
    Kestu::Tarnwick::ViewModels::MainViewModel* ViewModel() const {
        return app->Services()->Get<Kestu::Tarnwick::ViewModels::MainViewModel>().get();
    }
    // By automation id, through object children and then through the visual item tree.
    template <typename T = QObject> T* Find(const QString& automationId) const {
        return Kestu::Tests::Element<T>(Window(), automationId);
    }
};
