/*
 * Sets up the application. Initialize applies the theme, the control style and the application's
 * identity. OnFrameworkInitializationCompleted builds the service container and starts the theme
 * manager; given a lifetime, it also creates the main window bound to the main view model. The
 * view model's saved state loads once the window reports Loaded. CloseMainWindow exits the event
 * loop after the window has closed, and FinishPendingSaves waits a bounded time for a theme save
 * in progress.
 */
#include "Kestu.Tarnwick/App.h"

#include "Kestu.AppServices.Core/ApplicationVersion.h"
#include "Kestu.AppServices.Core/DocumentHandlerService.h"
#include "Kestu.Controls.Core/Styles/QuickControlsStyle.h"
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Controls.Core/Windowing/MenuBarEntryAccessible.h"
#include "Kestu.Controls.Core/Windowing/SharedQmlEngine.h"
#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Infrastructure/Http/HttpClient.h"
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Infrastructure/ThemeSettingsService.h"
#include "Kestu.Infrastructure/UpdateCheckService.h"
#include "Kestu.MessageDialogs/Services/OperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/ShowMessageDialogService.h"
#include "Kestu.Support/Errors.h"
#include "Kestu.Support/Logger.h"
#include "Kestu.Tarnwick/BuildSettings.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/Services/AboutDialogService.h"
#include "Kestu.Tarnwick/Services/BrowserLauncher.h"
#include "Kestu.Tarnwick/Services/DialogService.h"
#include "Kestu.Tarnwick/Services/OwnerWindowProvider.h"
#include "Kestu.Tarnwick/Services/ProductCatalog.h"
#include "Kestu.Tarnwick/Services/ThemeManager.h"
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace Kestu::Tarnwick {

namespace {

// Set by each constructor and cleared only by the destructor of that same instance; Current() and
// create() read it.
App* g_current = nullptr;

// Takes a QPointer so that a view model destroyed before the window loads is skipped. Only a
// cancellation is swallowed here; any other error is not caught.
QCoro::Task<> LoadViewModelState(QPointer<ViewModels::MainViewModel> viewModel) {
    if (!viewModel)
        co_return;
    try {
        co_await viewModel->LoadViewModelStateAsync();
    } catch (const Support::OperationCanceledError&) {
        // The update check's service went away first (the program is ending).
    }
}

} // namespace

App::App(QObject* parent)
    : App(AppSettings::CompiledIn(), parent) {}

App::App(AppSettings settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings)) {
    g_current = this;
}

// The window is released inside the destructor body, before any member is destroyed, so the
// services and view model it was built with are still held. The check keeps a newer App registered
// if one was constructed after this one.
App::~App() {
    m_mainWindow.reset();
    if (g_current == this)
        g_current = nullptr;
}

App* App::Current() {
    return g_current;
}

// QML singleton factory. It hands back the existing App instead of making one, and marks it
// C++-owned so the QML engine does not delete it.
App* App::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(g_current, QQmlEngine::CppOwnership);
    return g_current;
}

// Merges the theme's colour and application resource dictionaries into the shared theme state. It
// then applies the control-wide style, font size, palette and accessibility, and sets the names
// the desktop uses to identify the application.
void App::Initialize() {
    auto* theme = Controls::Core::ThemeState::Current();
    theme->SetRequestedThemeVariant(Controls::Core::ThemeVariant::Default);
    theme->Resources().AddMerged(new Views::ResourceDictionaries::ThemeColors);
    theme->Resources().AddMerged(new Views::ResourceDictionaries::AppResources);
    // The control module's style (its check boxes, Basic for the rest), its resources, 12 px
    // controls and the application palette.
    Controls::Core::SelectQuickControlsStyle();
    Controls::Core::MergeControlResources();
    Controls::Core::ApplyControlFontSize();
    Controls::Core::InstallApplicationPalette();
    // Screen readers meet the menu bar's entries as menu items.
    Controls::Core::InstallMenuBarAccessibility();
    QCoreApplication::setApplicationName(BuildSettings::ApplicationName.toString());
    // Matches the windows to the installed desktop entry (Wayland app id; on X11 the window
    // class is the application name, which the entry's StartupWMClass names).
    QGuiApplication::setDesktopFileName(BuildSettings::DesktopFileName.toString());
}

// Registers each service as a lazy singleton. Factories resolve their collaborators by type on the
// first Get, so the order of registration does not affect resolution. Settings are copied into the
// factories that use them rather than read from this App later.
std::unique_ptr<Support::ServiceContainer> App::BuildServices() {
    using namespace Services;
    using MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using Support::ServiceContainer;
    auto services = std::make_unique<ServiceContainer>();
    services->AddSingleton<Support::ILogger>(
        [](ServiceContainer&) { return std::make_shared<Support::QtCategoryLogger>("kestu"); });
    services->AddSingleton<Infrastructure::Interfaces::IAppDataService>([](ServiceContainer&) {
        return std::make_shared<Infrastructure::AppDataService>(QStringLiteral("Kestu.Tarnwick"));
    });
    services->AddSingleton<IShowMessageDialogService>([](ServiceContainer&) {
        return std::make_shared<MessageDialogs::Services::ShowMessageDialogService>();
    });
    services->AddSingleton<IOperationFailureReporter>([](ServiceContainer& c) {
        return std::make_shared<MessageDialogs::Services::OperationFailureReporter>(
            c.Get<IShowMessageDialogService>(), c.Get<Support::ILogger>());
    });
    services->AddSingleton<Infrastructure::Interfaces::IThemeSettingsService>(
        [](ServiceContainer& c) {
            return std::make_shared<Infrastructure::ThemeSettingsService>(
                c.Get<Infrastructure::Interfaces::IAppDataService>(), c.Get<Support::ILogger>());
        });
    services->AddSingleton<IThemeManager>([](ServiceContainer& c) {
        return std::make_shared<ThemeManager>(
            c.Get<Infrastructure::Interfaces::IThemeSettingsService>());
    });
    services->AddSingleton<AppServices::Core::Interfaces::IDocumentHandlerService>(
        [settings = m_settings](ServiceContainer&) {
            // The handler's base is the documentation site address and the product slug, joined
            // with a single '/'.
            return std::make_shared<AppServices::Core::DocumentHandlerService>(
                settings.DocumentationSiteBaseAddress + u'/' + settings.ProductSlug);
        });
    services->AddSingleton<IBrowserLauncher>(
        [](ServiceContainer&) { return std::make_shared<BrowserLauncher>(); });
    services->AddSingleton<IOwnerWindowProvider>(
        [](ServiceContainer&) { return std::make_shared<OwnerWindowProvider>(); });
    services->AddSingleton<IDialogService>([](ServiceContainer& c) {
        return std::make_shared<DialogService>(c.Get<IShowMessageDialogService>(),
                                               c.Get<IOperationFailureReporter>(),
                                               c.Get<IOwnerWindowProvider>());
    });
    services->AddSingleton<IAboutDialogService>([](ServiceContainer& c) {
        return std::make_shared<AboutDialogService>(c.Get<IOwnerWindowProvider>());
    });
    services->AddSingleton<Infrastructure::Http::HttpClientFactory>(
        [settings = m_settings](ServiceContainer&) {
            auto clients = std::make_shared<Infrastructure::Http::HttpClientFactory>();
            // The update check's client is registered here under the service's own client name,
            // which is the name the callback below asks for.
            clients->AddClient(Infrastructure::UpdateCheckService::HttpClientName.toString(),
                               settings.UpdateCheckClient);
            return clients;
        });
    services->AddSingleton<Infrastructure::Interfaces::IUpdateCheckService>(
        [settings = m_settings](ServiceContainer& c) {
            // The client comes with the first check, after the first frame.
            return std::make_shared<Infrastructure::UpdateCheckService>(
                [clients = c.Get<Infrastructure::Http::HttpClientFactory>()] {
                    // Capturing the factory's shared_ptr keeps it alive for as long as the service
                    // holds this callback.
                    return std::shared_ptr<Infrastructure::Http::HttpClient>(clients->CreateClient(
                        Infrastructure::UpdateCheckService::HttpClientName.toString()));
                },
                Infrastructure::UpdateCheckSites{settings.DownloadServerBaseAddress,
                                                 settings.DocumentationSiteBaseAddress},
                settings.ProductSlug, AppServices::Core::ApplicationVersion::Get());
        });
    services->AddSingleton<IProductCatalog>(
        [](ServiceContainer&) { return std::make_shared<ProductCatalog>(); });
    services->AddSingleton<ViewModels::MainViewModel>([](ServiceContainer& c) {
        return std::make_shared<ViewModels::MainViewModel>(
            c.Get<IThemeManager>(), c.Get<AppServices::Core::Interfaces::IDocumentHandlerService>(),
            c.Get<IDialogService>(), c.Get<IAboutDialogService>(), c.Get<IBrowserLauncher>(),
            c.Get<Infrastructure::Interfaces::IUpdateCheckService>(), c.Get<IProductCatalog>());
    });
    return services;
}

// Services are built here, not in the constructor. Without a lifetime only the theme manager
// starts. Otherwise the default application is selected before the window binds to the view model,
// and the state load waits for the window's Loaded signal.
void App::OnFrameworkInitializationCompleted(ClassicDesktopLifetime* lifetime) {
    m_services = BuildServices();
    m_services->Get<Services::IThemeManager>()->Initialize();
    if (!lifetime)
        return;
    auto viewModel = m_services->Get<ViewModels::MainViewModel>();
    viewModel->SelectDefaultApplication();
    m_mainWindow =
        std::make_unique<Views::MainWindow>(Controls::Core::SharedQmlEngine(), viewModel.get());
    connect(m_mainWindow.get(), &Views::MainWindow::Loaded, this,
            [viewModel = QPointer(viewModel.get())] { LoadViewModelState(viewModel); });
    lifetime->SetMainWindow(m_mainWindow->Window());
}

// With no window, or a hidden one, it exits at once; otherwise it exits only when the window
// reports Closed.
void App::CloseMainWindow() {
    if (!m_mainWindow || !m_mainWindow->Window()->isVisible()) {
        QCoreApplication::exit(0);
        return;
    }
    // Connecting before close() means a Closed signal emitted during the close call is still
    // caught.
    connect(m_mainWindow.get(), &Views::MainWindow::Closed, this,
            [] { QCoreApplication::exit(0); });
    m_mainWindow->Window()->close();
}

// Runs a nested event loop that polls every 5 ms until the theme manager stops saving or the limit
// passes. For example, a 200 ms limit allows about 40 polls. Events keep being processed while
// waiting. When there are no services or nothing is being saved, no loop is entered.
void App::FinishPendingSaves(std::chrono::milliseconds limit) {
    if (!m_services)
        return;
    const auto themeManager = m_services->Get<Services::IThemeManager>();
    if (!themeManager->IsSaving())
        return;
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout(&loop, [&] {
        if (!themeManager->IsSaving() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(std::chrono::milliseconds(5));
    loop.exec();
}

// Relies on OnFrameworkInitializationCompleted having built m_services first, because the pointer
// is used without a check.
void App::AboutMenuItem_Click() {
    m_services->Get<Services::IAboutDialogService>()->Show();
}

} // namespace Kestu::Tarnwick
