// Start-up with the download server at a local HTTPS server: the main window shows the update
// button when another version is offered, and the button opens the download-and-install page.
#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/AppSettings.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"
#include "tests/Support/LocalHttpsServer.h"
#include "tests/Support/StandInOpener.h"
#include "tests/Support/WindowDriver.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <QCoro/QCoroTask>

using Kestu::Tarnwick::App;
using Kestu::Tarnwick::AppSettings;
using Kestu::Tarnwick::ClassicDesktopLifetime;
using Kestu::Tarnwick::ViewModels::MainViewModel;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::StandInOpener;
using Kestu::Tests::TestCertificate;

class UpdateNoticeTest : public QObject {
    Q_OBJECT

private:
    TestCertificate m_certificate;
    // Stands in for the desktop's opener: it notes every address it is given.
    std::unique_ptr<StandInOpener> m_opener;

    // The program's start-up with the download server at the given address.
    static std::unique_ptr<App> Start(const QString& downloadServer,
                                      const TestCertificate& certificate,
                                      ClassicDesktopLifetime& lifetime) {
        AppSettings settings = AppSettings::CompiledIn();
        settings.DownloadServerBaseAddress = downloadServer;
        settings.UpdateCheckClient = Kestu::Tests::TrustingOnly(certificate);
        auto app = std::make_unique<App>(settings);
        app->Initialize();
        app->OnFrameworkInitializationCompleted(&lifetime);
        return app;
    }

    // A manifest that offers version 2.0.0 on every platform.
    static HttpResponse NewerVersionOffered() {
        return HttpResponse::Ok(
            "{\"Platforms\":{\"win_x64\":{\"Version\":\"2.0.0\",\"Url\":\"https://d/w.msi\"},"
            "\"macos_arm64\":{\"Version\":\"2.0.0\",\"Url\":\"https://d/m.pkg\"},"
            "\"linux_x64\":{\"Version\":\"2.0.0\",\"Url\":\"https://d/l.tar\"}}}");
    }

private slots:
    void initTestCase() {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        m_certificate = TestCertificate::Server();
    }

    void init() {
        m_opener = std::make_unique<StandInOpener>(StandInOpener::Succeeds);
        QVERIFY(m_opener->IsValid());
    }

    void cleanup() { m_opener.reset(); }

    void anotherVersionShowsTheUpdateButton() {
        LocalHttpsServer server(m_certificate);
        QVERIFY(server.Listen());
        server.SetResponse(NewerVersionOffered());

        ClassicDesktopLifetime lifetime;
        const auto app = Start(server.BaseAddress(), m_certificate, lifetime);
        QQuickWindow* window = app->MainWindow()->Window();
        QVERIFY(window->isVisible());
        QQuickItem* button = Kestu::Tests::Element(window, QStringLiteral("UpdateAvailableButton"));
        QVERIFY(button);

        QTRY_VERIFY(button->isVisible());
        const auto viewModel = app->Services()->Get<MainViewModel>();
        QCOMPARE(viewModel->UpdateMessage(), "Version 2.0.0 is available");
        QCOMPARE(server.RequestLines(),
                 QList<QByteArray>{"GET /kestu-tarnwick/release/latest-version.json HTTP/1.1"});

        QTRY_VERIFY(button->isEnabled());
        // The row lays the shown button out at the next polish.
        QVERIFY(QQuickTest::qWaitForPolish(window));
        QVERIFY(Kestu::Tests::Click(window, QStringLiteral("UpdateAvailableButton")));
        const QString page = AppSettings::CompiledIn().DocumentationSiteBaseAddress +
                             "/downloads/kestu-tarnwick/download-and-install";
        QTRY_COMPARE(m_opener->Addresses(), QStringList{page});
        // The opening ends, with the opener's exit collected, before the program does.
        QTRY_VERIFY(button->isEnabled());
    }

    // Shown, the update button is the Tab stop before the theme switch, and Return on it opens the
    // page.
    void updateButtonByKeyboard() {
        LocalHttpsServer server(m_certificate);
        QVERIFY(server.Listen());
        server.SetResponse(NewerVersionOffered());
        ClassicDesktopLifetime lifetime;
        const auto app = Start(server.BaseAddress(), m_certificate, lifetime);
        QQuickWindow* window = app->MainWindow()->Window();
        QQuickItem* button = Kestu::Tests::Element(window, QStringLiteral("UpdateAvailableButton"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));

        Kestu::Tests::Element(window, QStringLiteral("ThemeSwitchControl"))
            ->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(button->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        const QString page = AppSettings::CompiledIn().DocumentationSiteBaseAddress +
                             "/downloads/kestu-tarnwick/download-and-install";
        QTRY_COMPARE(m_opener->Addresses(), QStringList{page});
        // The opening ends, with the opener's exit collected, before the program does.
        QTRY_VERIFY(button->isEnabled());
    }

    void serverDownShowsNoButton() {
        ClassicDesktopLifetime lifetime;
        const auto app =
            Start(QStringLiteral("https://127.0.0.1:%1").arg(Kestu::Tests::ClosedLocalPort()),
                  m_certificate, lifetime);
        QQuickWindow* window = app->MainWindow()->Window();
        // Shown at once: the check runs only after the window has loaded.
        QVERIFY(window->isVisible());
        QTRY_VERIFY(window->isExposed());

        // Another run of the same check, awaited, ends after the one the window started.
        const auto viewModel = app->Services()->Get<MainViewModel>();
        QCoro::waitFor(viewModel->CheckForUpdatesAsync());
        QVERIFY(!viewModel->IsUpdateAvailable());
        QCOMPARE(viewModel->UpdateMessage(), "");
        QQuickItem* button = Kestu::Tests::Element(window, QStringLiteral("UpdateAvailableButton"));
        QVERIFY(button);
        QVERIFY(!button->isVisible());
        QVERIFY(m_opener->Addresses().isEmpty());
    }

    // The program ends while its check waits for the server: the check is cancelled inside the
    // teardown and every frame awaiting it unwinds without touching what is gone (the sanitizer
    // build reports a frame left behind or a use after free).
    void endingDuringTheCheck() {
        LocalHttpsServer server(m_certificate);
        QVERIFY(server.Listen());
        server.SetResponse(HttpResponse::Ok("{}").WithDelay(std::chrono::seconds(12)));

        auto lifetime = std::make_unique<ClassicDesktopLifetime>();
        auto app = Start(server.BaseAddress(), m_certificate, *lifetime);
        QTRY_COMPARE(server.RequestLines().size(), 1);
        const QPointer<MainViewModel> viewModel = app->Services()->Get<MainViewModel>().get();
        QVERIFY(viewModel);

        app.reset();
        lifetime.reset();
        QVERIFY(!viewModel);
        QTest::qWait(100);
        QCOMPARE(server.RequestLines().size(), 1);
    }
};

QTEST_MAIN(UpdateNoticeTest)
#include "tst_updatenotice.moc"
