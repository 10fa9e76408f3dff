/*
 * Starts the application through the StartedApp fixture, with and without the desktop lifetime,
 * and checks what start-up leaves behind. Without the lifetime only the service container and
 * theme exist. With it, the main window is shown at a fixed size, centred, with the first product
 * already selected and drawn that way on the first frame. Other checks compare the composition's
 * registration order with a fixed list, confirm that services resolve to one shared instance, and
 * match the desktop entry to the application's identity. The last test runs the event loop until a
 * close ends it.
 */
#include "AppFixture.h"
#include "tests/Support/Resources.h"

#include "Kestu.AppServices.Core/Interfaces/IDocumentHandlerService.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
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

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>

#include <typeindex>

using namespace Kestu;
using namespace Kestu::Tarnwick;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDesktopLifetimeOnlyServicesAndThemeAreMade() {
        // Passing false skips the desktop lifetime, so neither a main window nor a main view model
        // is expected.
        StartedApp started(false);
        QVERIFY(started.app->Services());
        QVERIFY(started.app->Services()->IsCreated<Services::IThemeManager>());
        QVERIFY(!started.app->Services()->IsCreated<ViewModels::MainViewModel>());
        QCOMPARE(started.app->MainWindow(), nullptr);
        // The requested variant must have left Default, so a theme was applied even without a
        // window.
        QVERIFY(Controls::Core::ThemeState::Current()->RequestedThemeVariant() !=
                Controls::Core::ThemeVariant::Default);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kestu.Tarnwick"));
    }

    // The installed desktop entry matches the program's windows to its launcher: its file name
    // is the desktop file name (the Wayland app id) and its StartupWMClass the application name
    // (the window class on X11).
    void desktopEntryMatchesTheProgram() {
#ifdef Q_OS_WIN
        QSKIP("Linux only: the desktop entry is for Linux desktops");
#else
        StartedApp started(false);
        QFile entry(QStringLiteral(KESTU_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        // Splitting on newlines and matching whole lines means the keys must appear exactly, with
        // no surrounding spaces.
        QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        // The entry's file name without its extension must equal the desktop file name, and the
        // Icon key reuses that same name.
        QCOMPARE(QFileInfo(entry).completeBaseName(), QGuiApplication::desktopFileName());
        QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") +
                               QCoreApplication::applicationName()));
        QVERIFY(lines.contains(QStringLiteral("Icon=") + QGuiApplication::desktopFileName()));
#endif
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
        // Registrations are filtered to the listed types, so other registrations do not fail the
        // test; only the relative order of the listed ones is compared.
        std::vector<std::type_index> tableEntries;
        for (const std::type_index& type : started.app->Services()->Registrations())
            if (std::find(expected.begin(), expected.end(), type) != expected.end())
                tableEntries.push_back(type);
        // Vector equality also fails if a listed type is missing or registered twice.
        QVERIFY(tableEntries == expected);
    }

    void everyServiceIsMadeOnceAndShared() {
        StartedApp started(false);
        Support::ServiceContainer& services = *started.app->Services();
        // Each type is resolved twice; equal pointers show one instance is made and then reused.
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
        // The start size and minimum size are fixed numbers, so a change to the window's declared
        // sizes must be mirrored here.
        QCOMPARE(window->size(), QSize(640, 450));
        QCOMPARE(window->minimumSize(), QSize(600, 445));
        QCOMPARE(started.lifetime.MainWindow(), window);
        auto* viewModel = started.ViewModel();
        QCOMPARE(started.app->MainWindow()->DataContext(), viewModel);
        QCOMPARE(viewModel->SelectedProductViewModel(), viewModel->Applications().first());
        // Set with the first frame.
        QTRY_VERIFY(!window->icon().isNull());
    }

    // The view model has chosen the first product before the window is made, so its card is
    // made selected: the first frame shows the accent border at once, not fading in from the
    // resting border as it would if the list had picked the entry after the fact.
    void firstProductIsSelectedBeforeTheWindowIsMade() {
        StartedApp started;
        auto* viewModel = started.ViewModel();
        QCOMPARE(viewModel->SelectedProductViewModel(), viewModel->Applications().first());
        // The card is found by the product view model's automation id, the name plus
        // "TarnwickView".
        auto* card = started.Find<QQuickItem>(viewModel->Applications().first()->AutomationId());
        QVERIFY(card);
        auto* border = card->findChild<QObject*>(QStringLiteral("PanelBorder"));
        QVERIFY(border);
        // The border colour is read at once, without waiting, so any transition from the resting
        // colour would fail here.
        QCOMPARE(border->property("border").value<QObject*>()->property("color").value<QColor>(),
                 Tests::PaletteColour("SystemAccentColor"));
    }

    void mainWindowStartsCentredOnTheScreen() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        const QPoint centre = window->screen()->availableGeometry().center();
        // One pixel of slack allows for integer rounding when an odd size is halved.
        QVERIFY(qAbs(window->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - centre.y()) <= 1);
    }

    // Last: runs the real event loop until the window's close ends it.
    void closingTheMainWindowEndsTheProgramWithExitCodeZero() {
        StartedApp started;
        // The close is queued on a zero timer so it runs only after Start has entered the event
        // loop; Start returns the exit code.
        QTimer::singleShot(0, started.Window(), [&] { started.Window()->close(); });
        QCOMPARE(started.lifetime.Start(), 0);
        QVERIFY(!started.Window()->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
