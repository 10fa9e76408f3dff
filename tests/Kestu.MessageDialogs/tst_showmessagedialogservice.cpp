/*
 * Tests ShowMessageDialogService by calling its three show methods over an owner window rebuilt in
 * init, then finding the dialog by its MessageDialog object name. The error and info methods
 * return a Task<>, and the yes/no method a Task<MessageDialogResponse>. Each task stays pending
 * while the dialog is open and finishes when it is closed by a button or the title bar. The tests
 * also cover where the optional placement policy puts the dialog, that a failing policy fails the
 * task instead of throwing at the caller, and that repeated dialogs leave no windows behind.
 */
#include "Kestu.MessageDialogs/Services/ShowMessageDialogService.h"
#include "tests/Support/WindowDriver.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTest>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace Kestu::MessageDialogs::Services;
using namespace Kestu::Tests;
using Kestu::Controls::Core::WindowStartupLocation;

Q_DECLARE_METATYPE(MessageDialogResponse)

namespace {

// Selects which of the three show methods a data row calls.
enum class Operation { Error, Info, YesNo };

} // namespace

Q_DECLARE_METATYPE(Operation)

// The message dialog service with real dialogs over a real owner window.
class TestShowMessageDialogService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsKindAndCompletesWhenClosed_data();
    void showsKindAndCompletesWhenClosed();
    void placement_data();
    void placement();
    void failsTheTaskInsteadOfThrowing_data();
    void failsTheTaskInsteadOfThrowing();
    void leavesNoWindowsBehind();

private:
    std::unique_ptr<QQuickWindow> m_owner;
};

void TestShowMessageDialogService::initTestCase() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TestShowMessageDialogService::init() {
    // A fresh owner for each test, at the same geometry every time.
    m_owner = ShowOwnerWindow(QRect(20, 30, 500, 400));
    QVERIFY(m_owner);
}

void TestShowMessageDialogService::cleanup() {
    m_owner.reset();
}

void TestShowMessageDialogService::showsKindAndCompletesWhenClosed_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("press"); // a button, or empty to close from the title bar
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<MessageDialogResponse>("answer");

    QTest::newRow("error, Ok") << Operation::Error << "OkButton"
                               << "ErrorImage" << MessageDialogResponse::Ok;
    QTest::newRow("error, title bar") << Operation::Error << ""
                                      << "ErrorImage" << MessageDialogResponse::Ok;
    QTest::newRow("info, Ok") << Operation::Info << "OkButton"
                              << "InformationImage" << MessageDialogResponse::Ok;
    QTest::newRow("info, title bar") << Operation::Info << ""
                                     << "InformationImage" << MessageDialogResponse::Ok;
    QTest::newRow("yes/no, Yes") << Operation::YesNo << "YesButton"
                                 << "QuestionImage" << MessageDialogResponse::Yes;
    QTest::newRow("yes/no, No") << Operation::YesNo << "NoButton"
                                << "QuestionImage" << MessageDialogResponse::No;
    QTest::newRow("yes/no, title bar is No, never Cancel")
        << Operation::YesNo << ""
        << "QuestionImage" << MessageDialogResponse::No;
}

void TestShowMessageDialogService::showsKindAndCompletesWhenClosed() {
    QFETCH(Operation, operation);
    QFETCH(QString, press);
    QFETCH(QString, glyph);
    QFETCH(MessageDialogResponse, answer);

    ShowMessageDialogService service;
    const QString title = QStringLiteral("A title");
    const QString message = QStringLiteral("A message");
    // The switch fills exactly one of the two optionals, and the checks below use whichever one it
    // is.
    std::optional<QCoro::Task<>> done;
    std::optional<QCoro::Task<MessageDialogResponse>> asked;
    switch (operation) {
    case Operation::Error:
        done = service.ShowErrorDialogAsync(title, message, m_owner.get());
        break;
    case Operation::Info:
        done = service.ShowInfoDialogAsync(title, message, m_owner.get());
        break;
    case Operation::YesNo:
        asked = service.ShowYesNoDialogAsync(title, message, m_owner.get());
        break;
    }

    QQuickWindow* dialog = OpenWindow("MessageDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->title(), title);
    QCOMPARE(dialog->transientParent(), m_owner.get());
    QCOMPARE(dialog->modality(), Qt::WindowModal);
    QVERIFY(Element(dialog, glyph)->isVisible());
    QCOMPARE(Element(dialog, "MessageText")->property("text").toString(), message);

    // Pending while the dialog is open, however long that is.
    QTest::qWait(50);
    // Still pending after 50 ms, so the task completes on closing, not on showing.
    QVERIFY(done ? !done->isReady() : !asked->isReady());

    if (press.isEmpty())
        CloseLikeTitleBar(dialog);
    else
        QVERIFY(Click(dialog, press));

    if (done) {
        QTRY_VERIFY(done->isReady());
        // An empty result means the task finished without an error; otherwise the error text is
        // printed.
        const std::optional<QString> error = QCoro::waitFor(ErrorOf(std::move(*done)));
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    } else {
        QTRY_VERIFY(asked->isReady());
        const std::optional<MessageDialogResponse> response =
            QCoro::waitFor(ValueOf(std::move(*asked)));
        QVERIFY(response);
        QCOMPARE(*response, answer);
    }
    // The closed dialog must no longer be among the open MessageDialog windows.
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

void TestShowMessageDialogService::placement_data() {
    QTest::addColumn<bool>("hasPolicy");
    QTest::addColumn<WindowStartupLocation>("location");
    QTest::addColumn<bool>("onOwner");

    // Without a policy the dialog is centred on the owner and nothing is asked. With one, the
    // policy is asked once about the owner and its answer is used.
    QTest::newRow("no policy: centred on the owner")
        << false << WindowStartupLocation::CenterOwner << true;
    QTest::newRow("policy: centre of the screen")
        << true << WindowStartupLocation::CenterScreen << false;
    QTest::newRow("policy: centred on the owner")
        << true << WindowStartupLocation::CenterOwner << true;
}

void TestShowMessageDialogService::placement() {
    QFETCH(bool, hasPolicy);
    QFETCH(WindowStartupLocation, location);
    QFETCH(bool, onOwner);

    QList<QWindow*> askedFor;
    ShowMessageDialogService::PlacementPolicy policy;
    if (hasPolicy)
        policy = [&askedFor, location](QWindow* owner) {
            askedFor.append(owner);
            return location;
        };
    ShowMessageDialogService service(policy);
    auto task =
        service.ShowInfoDialogAsync(QStringLiteral("T"), QStringLiteral("M"), m_owner.get());
    QQuickWindow* dialog = OpenWindow("MessageDialog");
    QVERIFY(dialog);

    // CenterScreen is checked against the centre of the owner's screen's available area, not the
    // full screen.
    const QPoint expected =
        onOwner ? m_owner->geometry().center() : m_owner->screen()->availableGeometry().center();
    QVERIFY(CentredOn(dialog, expected));
    QCOMPARE(askedFor, hasPolicy ? QList<QWindow*>{m_owner.get()} : QList<QWindow*>{});
    // The owner and the screen centre are apart, so the two placements differ.
    QVERIFY(m_owner->geometry().center() != m_owner->screen()->availableGeometry().center());

    // Closed so that the task finishes and the dialog is gone before cleanup destroys the owner.
    CloseLikeTitleBar(dialog);
    QTRY_VERIFY(task.isReady());
}

void TestShowMessageDialogService::failsTheTaskInsteadOfThrowing_data() {
    QTest::addColumn<Operation>("operation");
    QTest::newRow("error") << Operation::Error;
    QTest::newRow("info") << Operation::Info;
    QTest::newRow("yes/no") << Operation::YesNo;
}

void TestShowMessageDialogService::failsTheTaskInsteadOfThrowing() {
    QFETCH(Operation, operation);
    // A placement policy that fails makes showing the dialog fail.
    ShowMessageDialogService service(
        [](QWindow*) -> WindowStartupLocation { throw std::runtime_error("no placement"); });
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    std::optional<QString> error;
    try {
        switch (operation) {
        case Operation::Error:
            error = QCoro::waitFor(ErrorOf(service.ShowErrorDialogAsync("T", "M", m_owner.get())));
            break;
        case Operation::Info:
            error = QCoro::waitFor(ErrorOf(service.ShowInfoDialogAsync("T", "M", m_owner.get())));
            break;
        case Operation::YesNo:
            // The yes/no task carries a value, so getting none from ValueOf counts as the failure.
            error = QCoro::waitFor(ValueOf(service.ShowYesNoDialogAsync("T", "M", m_owner.get())))
                        ? std::nullopt
                        : std::optional(QStringLiteral("failed"));
            break;
        }
    } catch (...) {
        // Any exception escaping the calls or the waits fails the test, since failure must reach
        // the caller only through the task.
        QFAIL("The service threw at its caller");
    }
    QVERIFY(error);
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
    // The dialog that was built is dropped as well.
    QTRY_COMPARE(QGuiApplication::allWindows().size(), windowsBefore);
}

void TestShowMessageDialogService::leavesNoWindowsBehind() {
    ShowMessageDialogService service;
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    // 100 cycles alternate between the title bar on odd cycles and the No button on even ones. The
    // QPointer turning null shows each dialog window is destroyed, not just hidden, and the final
    // count shows no windows pile up.
    for (int cycle = 0; cycle < 100; ++cycle) {
        auto task =
            service.ShowYesNoDialogAsync(QStringLiteral("T"), QStringLiteral("M"), m_owner.get());
        QPointer<QQuickWindow> dialog = OpenWindow("MessageDialog");
        QVERIFY(dialog);
        if (cycle % 2)
            CloseLikeTitleBar(dialog);
        else
            QVERIFY(Click(dialog, "NoButton"));
        QTRY_VERIFY(task.isReady());
        QTRY_VERIFY(!dialog);
    }
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore);
}

QTEST_MAIN(TestShowMessageDialogService)
#include "tst_showmessagedialogservice.moc"
