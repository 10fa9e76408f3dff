/*
 * Drives the application's dialog services against real Quick windows. Each case gets a fresh
 * visible owner window and a provider pointing at it, plus a capturing logger and a DialogService.
 * That service is built over a message-dialog service and a failure reporter that share the
 * logger. The cases find dialogs by automation name, click or key them closed, and then check the
 * coroutine task result, the log records and the transient parent. Clearing the provider's Owner
 * covers the no-owner paths. cleanup closes any leftover dialog and releases the service before
 * the owner window.
 */
#include "Fakes.h"

#include "Kestu.AppServices.Core/DocumentHandlerService.h"
#include "Kestu.MessageDialogs/Services/OperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/ShowMessageDialogService.h"
#include "Kestu.Tarnwick/Services/AboutDialogService.h"
#include "Kestu.Tarnwick/Services/BrowserLauncher.h"
#include "Kestu.Tarnwick/Services/DialogService.h"
#include "Kestu.Tarnwick/Services/OwnerWindowProvider.h"
#include "Kestu.Tarnwick/Services/ProductCatalog.h"
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"
#include "tests/Support/StandInOpener.h"
#include "tests/Support/WindowDriver.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <typeinfo>

using namespace Kestu;
using namespace Kestu::Tarnwick::Services;
using namespace Kestu::Tests;
using MessageDialogs::Services::OperationFailureReporter;
using MessageDialogs::Services::ShowMessageDialogService;
using Support::CapturingLogger;
using Support::LogLevel;

namespace {

// The window that dialogs open over; throws while none is set, as a look-up that fails.
class TestOwnerWindowProvider final : public IOwnerWindowProvider {
public:
    // Throws when Owner is null so that callers meet a failing look-up, as the no-owner cases
    // need.
    QWindow* GetOwnerWindow() override {
        if (!Owner)
            throw std::runtime_error("no owner window");
        return Owner;
    }
    // Not owning; init points it at m_owner, which is replaced for every case.
    QWindow* Owner = nullptr;
};

// The four ways a confirmation dialog can be dismissed; only Yes confirms.
enum class Answer { Yes, No, TitleBar, Escape };

} // namespace

// Needed so that QTest::addColumn can take Answer as a data column.
Q_DECLARE_METATYPE(Answer)

// The dialog services of the application and the failed openings they report, on real windows.
class TestDialogServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void confirmIsTrueOnlyForYes_data();
    void confirmIsTrueOnlyForYes();
    void confirmFailsItsTaskWithoutOwner();
    void showErrorLogsBeforeTheDialogAndCompletesAfterIt();
    void showErrorThrowsAtCallerWithoutOwner();
    void aboutOpensAFreshWindowEachTime();
    void aboutLeavesNoWindowsBehind();
    void ownerWindowProviderNeedsTheApplication();
    void failedOpeningShowsOneErrorDialog_data();
    void failedOpeningShowsOneErrorDialog();

private:
    // Created in init and reset in cleanup, with the dialog service released first.
    std::unique_ptr<QQuickWindow> m_owner;
    std::shared_ptr<TestOwnerWindowProvider> m_ownerProvider;
    std::shared_ptr<CapturingLogger> m_logger;
    std::shared_ptr<ShowMessageDialogService> m_messageDialogs;
    std::shared_ptr<DialogService> m_dialogService;
};

void TestDialogServices::initTestCase() {
    // Chosen once before any window exists, so every window uses the software scene-graph
    // renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TestDialogServices::init() {
    m_owner = ShowOwnerWindow(QRect(30, 30, 640, 450));
    QVERIFY(m_owner);
    m_ownerProvider = std::make_shared<TestOwnerWindowProvider>();
    m_ownerProvider->Owner = m_owner.get();
    m_logger = std::make_shared<CapturingLogger>();
    m_messageDialogs = std::make_shared<ShowMessageDialogService>();
    // The reporter gets the same message-dialog service and the logger the cases inspect, so
    // reported failures appear both as a dialog and as a log record.
    m_dialogService = std::make_shared<DialogService>(
        m_messageDialogs, std::make_shared<OperationFailureReporter>(m_messageDialogs, m_logger),
        m_ownerProvider);
}

void TestDialogServices::cleanup() {
    // A failed case leaves its dialog open; close it so that the next case starts clean.
    for (const char* name : {"MessageDialog", "BasicAboutDialogWindow"})
        for (QQuickWindow* window : OpenWindows(name))
            window->close();
    // The service goes before the owner window, which the provider still points at.
    m_dialogService.reset();
    m_owner.reset();
}

void TestDialogServices::confirmIsTrueOnlyForYes_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Yes") << Answer::Yes << true;
    QTest::newRow("No") << Answer::No << false;
    QTest::newRow("title bar") << Answer::TitleBar << false;
    QTest::newRow("Esc") << Answer::Escape << false;
}

void TestDialogServices::confirmIsTrueOnlyForYes() {
    QFETCH(Answer, answer);
    QFETCH(bool, confirmed);

    // The task stays pending until the dialog is closed.
    auto task = m_dialogService->ConfirmAsync(QStringLiteral("Delete?"), QStringLiteral("Sure?"));
    QQuickWindow* dialog = OpenWindow("MessageDialog");
    QVERIFY(dialog);
    // The dialog must be transient for the window the provider returned.
    QCOMPARE(dialog->transientParent(), m_owner.get());
    QVERIFY(Element(dialog, "QuestionImage")->isVisible());
    switch (answer) {
    case Answer::Yes:
        QVERIFY(Click(dialog, "YesButton"));
        break;
    case Answer::No:
        QVERIFY(Click(dialog, "NoButton"));
        break;
    case Answer::TitleBar:
        CloseLikeTitleBar(dialog);
        break;
    case Answer::Escape:
        // Escape only reaches the dialog once it holds keyboard focus.
        QVERIFY(WaitForKeyboardFocus(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    }
    // Polls the event loop until closing the dialog has completed the task.
    QTRY_VERIFY(task.isReady());
    // ValueOf yields the result as an optional: true or false for an answer, or nullopt when the
    // task failed, as in the no-owner case.
    QCOMPARE(QCoro::waitFor(ValueOf(std::move(task))), std::optional(confirmed));
    // Dismissing a confirmation, whatever the answer, writes no log record.
    QCOMPARE(m_logger->Records().size(), 0);
}

void TestDialogServices::confirmFailsItsTaskWithoutOwner() {
    // With no owner, the provider throws inside ConfirmAsync; the failure must end up in the task
    // instead of reaching the caller.
    m_ownerProvider->Owner = nullptr;
    std::optional<QCoro::Task<bool>> task;
    try {
        task = m_dialogService->ConfirmAsync(QStringLiteral("T"), QStringLiteral("M"));
    } catch (...) {
        QFAIL("ConfirmAsync threw at its caller");
    }
    // Ready at once, without running the event loop, and no dialog was opened.
    QVERIFY(task->isReady());
    QCOMPARE(QCoro::waitFor(ValueOf(std::move(*task))), std::nullopt);
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

void TestDialogServices::showErrorLogsBeforeTheDialogAndCompletesAfterIt() {
    auto task = m_dialogService->ShowErrorAsync(QStringLiteral("Error Message"),
                                                QStringLiteral("It went wrong."));
    // Logged once, as a warning, by the time the call has returned.
    QCOMPARE(m_logger->Records().size(), 1);
    QCOMPARE(m_logger->Records(LogLevel::Warning).size(), 1);
    // The record reads as the title, then "failed:", then the message.
    QCOMPARE(m_logger->Records().first().Render(),
             QStringLiteral("Error Message failed: It went wrong."));

    QQuickWindow* dialog = OpenWindow("MessageDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->title(), QStringLiteral("Error Message"));
    QCOMPARE(dialog->transientParent(), m_owner.get());
    QVERIFY(Element(dialog, "ErrorImage")->isVisible());
    // Gives the event loop time to show that the task stays pending while the dialog is open.
    QTest::qWait(50);
    QVERIFY(!task.isReady());

    QVERIFY(Click(dialog, "OkButton"));
    QTRY_VERIFY(task.isReady());
    // ErrorOf gives nullopt when the task finished without an error.
    QCOMPARE(QCoro::waitFor(ErrorOf(std::move(task))), std::nullopt);
    QCOMPARE(m_logger->Records().size(), 1);
}

void TestDialogServices::showErrorThrowsAtCallerWithoutOwner() {
    m_ownerProvider->Owner = nullptr;
    // Unlike ConfirmAsync, ShowErrorAsync lets the provider's exception reach the caller, and
    // nothing is logged before it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_dialogService->ShowErrorAsync(
                                                     QStringLiteral("T"), QStringLiteral("M")));
    QCOMPARE(m_logger->Records().size(), 0);
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

void TestDialogServices::aboutOpensAFreshWindowEachTime() {
    int reads = 0;
    // The version callback counts its calls; ending at 2 proves the text is read on every Show,
    // not cached.
    AboutDialogService about(m_ownerProvider,
                             [&reads] { return QStringLiteral("1.0.%1").arg(++reads); });
    QList<QPointer<QQuickWindow>> opened;
    for (int time = 1; time <= 2; ++time) {
        about.Show(); // returns while the window is open
        QQuickWindow* window = OpenWindow("BasicAboutDialogWindow");
        QVERIFY(window);
        // Each Show must open a new window rather than reuse the last one.
        QVERIFY(!opened.contains(window));
        opened.append(window);
        QCOMPARE(window->title(), QStringLiteral("About Dialog"));
        QCOMPARE(window->size(), QSize(327, 195));
        QCOMPARE(window->transientParent(), m_owner.get());
        QCOMPARE(window->modality(), Qt::WindowModal);
        QCOMPARE(Element(window, "VersionText")->property("text").toString(),
                 QStringLiteral("1.0.%1").arg(time));
        QCOMPARE(Element(window, "ApplicationNameLabel")->property("text").toString(),
                 QStringLiteral("Kestu.Tarnwick"));
        // The product image is embedded in the application, so the image is shown.
        QVERIFY(Element(window, "ApplicationIconImage")->isVisible());
        QVERIFY(!Element(window, "ApplicationIconGlyph")->isVisible());
        QVERIFY(Click(window, "CloseButton"));
        // The QPointer becomes null only once the closed window has been deleted.
        QTRY_VERIFY(!opened.last());
    }
    QCOMPARE(reads, 2);
}

void TestDialogServices::aboutLeavesNoWindowsBehind() {
    AboutDialogService about(m_ownerProvider, [] { return QStringLiteral("1.0.9"); });
    // After 100 open-and-close cycles the window count must be back at this baseline, so every
    // closed about window is destroyed.
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    for (int cycle = 0; cycle < 100; ++cycle) {
        about.Show();
        QPointer<QQuickWindow> window = OpenWindow("BasicAboutDialogWindow");
        QVERIFY(window);
        CloseLikeTitleBar(window);
        QTRY_VERIFY(!window);
    }
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore);
}

void TestDialogServices::ownerWindowProviderNeedsTheApplication() {
    // This program runs no App: the running application is not the program's own.
    OwnerWindowProvider provider;
    // The provider casts the running application to the program's own application type, which
    // fails here with bad_cast.
    QVERIFY_THROWS_EXCEPTION(std::bad_cast, provider.GetOwnerWindow());
}

void TestDialogServices::failedOpeningShowsOneErrorDialog_data() {
    QTest::addColumn<bool>("documentation");
    QTest::addColumn<QString>("message");
    // The heading and the detail of the message are separated by a carriage return and line feed.
    QTest::newRow("documentation")
        << true
        << "The following error occurred while opening the documentation:\r\nThe address "
           "'https://docs.kestu.example/kestu-tarnwick' could not be opened because the system "
           "found no application to open it.";
    QTest::newRow("update download page")
        << false
        << "The following error occurred while opening the update download page:\r\nThe address "
           "'https://docs.kestu.example/downloads/kestu-tarnwick' could not be opened because the "
           "system found no application to open it.";
}

void TestDialogServices::failedOpeningShowsOneErrorDialog() {
    QFETCH(bool, documentation);
    QFETCH(QString, message);

    // A newer version's page, at an address that nothing can open here: the opener finds no
    // browser.
    StandInOpener opener(StandInOpener::NoBrowser);
    QVERIFY(opener.IsValid());
    auto updateCheck = std::make_shared<Fakes::UpdateCheckService>();
    // Not current, with a newer version, so the update page command has a page to open after the
    // check.
    updateCheck->current = false;
    updateCheck->latest = QStringLiteral("2.0.0");
    updateCheck->page = QStringLiteral("https://docs.kestu.example/downloads/kestu-tarnwick");
    Tarnwick::ViewModels::MainViewModel viewModel(
        std::make_shared<Fakes::ThemeManager>(),
        std::make_shared<AppServices::Core::DocumentHandlerService>(
            QStringLiteral("https://docs.kestu.example/kestu-tarnwick")),
        m_dialogService, std::make_shared<AboutDialogService>(m_ownerProvider),
        std::make_shared<BrowserLauncher>(), updateCheck, std::make_shared<ProductCatalog>());
    // The check must finish before the update page command can execute.
    QCoro::waitFor(viewModel.CheckForUpdatesAsync());
    Support::AsyncCommand* command =
        documentation ? viewModel.OpenDocumentationCmd() : viewModel.OpenUpdatePageCmd();
    QVERIFY(command->CanExecute());

    command->execute();
    // The error dialog opens asynchronously after execute.
    QTRY_VERIFY(!OpenWindows("MessageDialog").isEmpty());
    const QList<QQuickWindow*> dialogs = OpenWindows("MessageDialog");
    QCOMPARE(dialogs.size(), 1);
    QQuickWindow* dialog = dialogs.first();
    QCOMPARE(dialog->title(), QStringLiteral("Error Message"));
    QCOMPARE(dialog->transientParent(), m_owner.get());
    QCOMPARE(Element(dialog, "MessageText")->property("text").toString(), message);
    QCOMPARE(m_logger->Records(LogLevel::Warning).size(), 1);
    // The logged text repeats the dialog's message after the title.
    QCOMPARE(m_logger->Records().first().Render(), "Error Message failed: " + message);

    // Unavailable while the dialog is open; a second request starts nothing.
    QTest::qWait(50);
    // The command is disabled while its error dialog is open, and executing it again opens no
    // second dialog.
    QVERIFY(!command->CanExecute());
    command->execute();
    QCOMPARE(OpenWindows("MessageDialog").size(), 1);

    QVERIFY(WaitForKeyboardFocus(dialog));
    // Return, with focus in the dialog, dismisses it; only then does the command become executable
    // again.
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(command->CanExecute());
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
    // Still one record, so the ignored second execute logged nothing.
    QCOMPARE(m_logger->Records().size(), 1);
}

// Creates the application object and runs the private slots in order.
QTEST_MAIN(TestDialogServices)
#include "tst_dialogservices.moc"
