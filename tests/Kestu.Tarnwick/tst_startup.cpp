#include "AppFixture.h"

#include "Kestu.AppServices.Core/Interfaces/IDocumentHandlerService.h"
#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Infrastructure/Interfaces/IAppDataService.h"
#include "Kestu.Infrastructure/Interfaces/IThemeSettingsService.h"
#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.MessageDialogs/Services/Interfaces/IOperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IBrowserLauncher.h"
#include "Kestu.Tarnwick/Services/IDialogService.h"
#include "Kestu.Tarnwick/Services/IOwnerWindowProvider.h"
#include "Kestu.Tarnwick/Services/IProductCatalog.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"

#include <QSignalSpy>
#include <QTimer>

#include <typeindex>

using namespace Kestu;
using namespace Kestu::Tarnwick;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDesktopLifetimeOnlyServicesAndThemeAreMade() {
        StartedApp started(false);
        QVERIFY(started.app->Services());
        QVERIFY(started.app->Services()->IsCreated<Services::IThemeManager>());
        QVERIFY(!started.app->Services()->IsCreated<ViewModels::MainViewModel>());
        QCOMPARE(started.app->MainWindow(), nullptr);
        QVERIFY(Controls::Core::ApplicationTheme::Current()->RequestedThemeVariant() !=
                Controls::Core::ThemeVariant::Default);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestu.Tarnwick"));
    }

    void compositionRegistersServicesInItsTableOrder() {
        StartedApp started(false);
        const std::vector<std::type_index> expected = {
            typeid(Infrastructure::Interfaces::IAppDataService),
            typeid(MessageDialogs::Services::Interfaces::IShowMessageDialogService),
            typeid(MessageDialogs::Services::Interfaces::IOperationFailureReporter),
            typeid(Infrastructure::Interfaces::IThemeSettingsService),
            typeid(Services::IThemeManager),
            typeid(AppServices::Core::Interfaces::IDocumentHandlerService),
            typeid(Services::IBrowserLauncher),
            typeid(Services::IOwnerWindowProvider),
            typeid(Services::IDialogService),
            typeid(Services::IAboutDialogService),
            typeid(Infrastructure::Interfaces::IUpdateCheckService),
            typeid(Services::IProductCatalog),
            typeid(ViewModels::MainViewModel),
        };
        std::vector<std::type_index> tableEntries;
        for (const std::type_index& type : started.app->Services()->Registrations())
            if (std::find(expected.begin(), expected.end(), type) != expected.end())
                tableEntries.push_back(type);
        QVERIFY(tableEntries == expected);
    }

    void everyServiceIsMadeOnceAndShared() {
        StartedApp started(false);
        Support::ServiceContainer& services = *started.app->Services();
        auto viewModel = services.Get<ViewModels::MainViewModel>();
        QCOMPARE(services.Get<ViewModels::MainViewModel>(), viewModel);
        QCOMPARE(services.Get<Services::IOwnerWindowProvider>(),
                 services.Get<Services::IOwnerWindowProvider>());
        QCOMPARE(services.Get<Services::IDialogService>(),
                 services.Get<Services::IDialogService>());
        QCOMPARE(services.Get<Services::IAboutDialogService>(),
                 services.Get<Services::IAboutDialogService>());
    }

    void desktopStartShowsTheMainWindowWithTheFirstProductSelected() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Kestu.Tarnwick"));
        QCOMPARE(window->size(), QSize(640, 450));
        QCOMPARE(window->minimumSize(), QSize(600, 445));
        QCOMPARE(started.lifetime.MainWindow(), window);
        auto* viewModel = started.ViewModel();
        QCOMPARE(started.app->MainWindow()->DataContext(), viewModel);
        QCOMPARE(viewModel->SelectedProductViewModel(), viewModel->Applications().first());
        // Set with the first frame.
        QTRY_VERIFY(!window->icon().isNull());
    }

    void mainWindowStartsCentredOnTheScreen() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        const QPoint centre = window->screen()->availableGeometry().center();
        QVERIFY(qAbs(window->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - centre.y()) <= 1);
    }

    // Last: runs the real event loop until the window's close ends it.
    void closingTheMainWindowEndsTheProgramWithExitCodeZero() {
        StartedApp started;
        QTimer::singleShot(0, started.Window(), [&] { started.Window()->close(); });
        QCOMPARE(started.lifetime.Start(), 0);
        QVERIFY(!started.Window()->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
