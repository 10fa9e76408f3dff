/*
 * Qt Test cases that start the application through the StartedApp fixture, drive its main window
 * with simulated mouse, keyboard and menu triggers, and check the results both on the
 * MainViewModel and on QML items found by their automation ids. Helpers in the anonymous namespace
 * build spare view models from fakes (one with its update check already run) and rest the pointer
 * on the update button to open its tooltip. Several tests swap the window's view model with
 * SetDataContext, so the window must follow whichever one was set last. Every test slot starts its
 * own fixture; only the pointer position can carry over between tests.
 */
#include "AppFixture.h"
#include "Fakes.h"

#include "Kestu.Controls.Core/Theme/Theme.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "tests/Support/MarkupProbe.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTextLayout>

#include <QCoro/QCoroTask>

using namespace Kestu::Tarnwick;
using Kestu::Tests::MarkupProbe;
using ViewModels::MainViewModel;

namespace {

// Centre of the item in scene coordinates, rounded to whole pixels, as QTest mouse functions take
// it; an item 40 by 20 at scene position (100, 50) gives (120, 60).
QPoint CentreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Builds a MainViewModel from fresh fakes, separate from the fixture's own view model. Passing an
// update service lets the caller preset it; otherwise a default fake is made.
std::unique_ptr<MainViewModel>
MakeOtherViewModel(std::shared_ptr<Fakes::UpdateCheckService> updates = nullptr) {
    auto catalog = std::make_shared<Fakes::ProductCatalog>();
    return std::make_unique<MainViewModel>(
        std::make_shared<Fakes::ThemeManager>(), std::make_shared<Fakes::DocumentHandler>(),
        std::make_shared<Fakes::DialogService>(), std::make_shared<Fakes::AboutDialogService>(),
        std::make_shared<Fakes::BrowserLauncher>(),
        updates ? updates : std::make_shared<Fakes::UpdateCheckService>(), catalog);
}

// A view model whose update check reported `version`.
std::unique_ptr<MainViewModel> ViewModelOffering(const QString& version) {
    auto updates = std::make_shared<Fakes::UpdateCheckService>();
    // The fake is set up before the view model is built, so the check run below sees these values.
    updates->current = false;
    updates->latest = version;
    updates->page = QStringLiteral("https://docs.test/download");
    auto viewModel = MakeOtherViewModel(updates);
    // waitFor blocks until the coroutine finishes, so the view model already holds the check's
    // result before any window binds to it.
    QCoro::waitFor(viewModel->CheckForUpdatesAsync());
    return viewModel;
}

// Rests the pointer on the update button; returns the shown tooltip's text item, or null.
QQuickItem* HoverUpdateButton(StartedApp& started) {
    QQuickWindow* window = started.Window();
    auto* button = started.Find<QQuickItem>("UpdateAvailableButton");
    // Null when the window never shows or the button stays hidden or zero-width. The button is
    // hidden until an update is found, as the last test checks.
    if (!QTest::qWaitForWindowExposed(window) || !button ||
        !QTest::qWaitFor([&] { return button->isVisible() && button->width() > 0; }))
        return nullptr;
    // From elsewhere, so that the pointer enters the button even where an earlier test left it.
    QTest::mouseMove(window, QPoint(1, window->height() - 2));
    QTest::mouseMove(window, CentreOf(button));
    // Looked up only after hovering, because the tooltip is created on hover; before that Find
    // returns null, as updateToolTipIsMadeOnHover checks.
    auto* toolTip = started.Find("UpdateAvailableToolTip");
    if (!toolTip || !QTest::qWaitFor([&] { return toolTip->property("opened").toBool(); }))
        return nullptr;
    // The contentItem is the text item whose lineCount, font and size the tooltip tests read.
    return toolTip->property("contentItem").value<QQuickItem*>();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names one way of closing; the test body branches on this string.
    void everyCloseRouteGoesThroughTheExitCommand_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("title bar") << "title bar";
        QTest::newRow("Close button") << "Close button";
        QTest::newRow("File Exit") << "File Exit";
    }

    // Whatever the route, the close must pass through the view model's CloseRequested exactly
    // once. The window's Closed signal must then follow once the window is hidden.
    void everyCloseRouteGoesThroughTheExitCommand() {
        QFETCH(QString, route);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy closeRequested(started.ViewModel(), &MainViewModel::CloseRequested);
        QSignalSpy closed(started.app->MainWindow(), &Views::MainWindow::Closed);

        if (route == "title bar") {
            window->close();
        } else if (route == "Close button") {
            auto* button = started.Find<QQuickItem>("CloseButton");
            QVERIFY(button);
            QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(button));
        } else {
            QObject* exit = started.Find("ExitMenuItem");
            QVERIFY(exit);
            // Triggering the action directly avoids opening the File menu first.
            QVERIFY(QMetaObject::invokeMethod(exit, "trigger"));
        }

        QCOMPARE(closeRequested.count(), 1);
        // QTRY is used because hiding follows the request asynchronously; Closed is counted only
        // after the window has gone.
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void closeRequestIsInterceptedNotObeyed() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        // Without a view model nothing answers the request: the window stays.
        started.app->MainWindow()->SetDataContext(nullptr);
        window->close();
        // The short fixed wait gives any queued close a chance to run, since the expected outcome
        // is that nothing happens.
        QTest::qWait(20);
        QVERIFY(window->isVisible());
    }

    // After the swap, the old view model's CloseRequested must no longer close the window and the
    // new one's must. The window's viewModel property reflects the swap at once.
    void swappingTheViewModelMovesTheSubscription() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        MainViewModel* first = started.ViewModel();
        auto second = MakeOtherViewModel();
        started.app->MainWindow()->SetDataContext(second.get());
        QCOMPARE(window->property("viewModel").value<QObject*>(), second.get());

        // Emitting the signal from outside stands in for the view model's own request.
        emit first->CloseRequested();
        QTest::qWait(20);
        QVERIFY(window->isVisible());

        emit second->CloseRequested();
        QTRY_VERIFY(!window->isVisible());
    }

    void namedElementsCarryTheirAutomationIds() {
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QCOMPARE(started.Window()->objectName(), QStringLiteral("MainWindow"));
        for (const char* name :
             {"FileMenuItem", "ExitMenuItem", "ViewMenuItem", "ToggleThemeMenuItem", "HelpMenuItem",
              "AboutDialogMenuItem", "DocumentationMenuItem", "UpdateAvailableButton",
              "CloseButton", "ThemeSwitchControl", "ApplicationListBox"})
            QVERIFY2(started.Find(QString::fromLatin1(name)), name);
        // Each application entry's list item carries that entry's AutomationId, so these ids come
        // from the view model's catalog rather than a fixed list.
        for (const auto* entry : started.ViewModel()->Applications())
            QVERIFY2(started.Find<QQuickItem>(entry->AutomationId()),
                     qPrintable(entry->AutomationId()));
    }

    void selectionFollowsMouseAndKeyboard() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MainViewModel* vm = started.ViewModel();
        const auto& entries = vm->Applications();

        // Indexing at(2) needs at least three application entries.
        auto* third = started.Find<QQuickItem>(entries.at(2)->AutomationId());
        QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(third));
        QTRY_COMPARE(vm->SelectedProductViewModel(), entries.at(2));
        QVERIFY(!entries.at(0)->IsSelected());
        QVERIFY(entries.at(2)->IsSelected());

        auto* list = started.Find<QQuickItem>("ApplicationListBox");
        list->forceActiveFocus();
        QVERIFY(list->hasActiveFocus());
        // The click left currentIndex at 2, so Key_Up must select entry 1. The last step checks
        // the binding the other way, from view model to list.
        QCOMPARE(list->property("currentIndex").toInt(), 2);
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(vm->SelectedProductViewModel(), entries.at(1));

        vm->SetSelectedIndex(0);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
    }

    void selectedCardShowsTheAccentBorder() {
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        MainViewModel* vm = started.ViewModel();
        // The accent colour of the current theme state, which the selected card's border must
        // show.
        const QColor accent =
            Kestu::Controls::Core::Theme(Kestu::Controls::Core::ThemeState::Current())
                .property("systemAccentColor")
                .value<QColor>();
        // The border of the card that the list item of the entry holds.
        auto borderOf = [&](int index) {
            auto* item = started.Find<QQuickItem>(vm->Applications().at(index)->AutomationId());
            QObject* border =
                item ? item->findChild<QObject*>(QStringLiteral("PanelBorder")) : nullptr;
            // A missing item or border yields an invalid QColor, which never equals the accent, so
            // the comparisons below fail.
            if (!border)
                return QColor();
            return border->property("border").value<QObject*>()->property("color").value<QColor>();
        };
        // Entry 0 is selected from the start.
        QCOMPARE(borderOf(0), accent);
        QVERIFY(borderOf(1) != accent);
        vm->SetSelectedIndex(1);
        QTRY_COMPARE(borderOf(1), accent);
        QVERIFY(borderOf(0) != accent);
    }

    void themeSwitchAndMenuStayInStep() {
        StartedApp started;
        MainViewModel* vm = started.ViewModel();
        QObject* themeSwitch = started.Find("ThemeSwitchControl");
        // The application starts in the dark theme, with the switch checked to match.
        QVERIFY(vm->IsDarkTheme());
        QVERIFY(themeSwitch->property("checked").toBool());

        QVERIFY(QMetaObject::invokeMethod(started.Find("ToggleThemeMenuItem"), "trigger"));
        QVERIFY(!vm->IsDarkTheme());
        QTRY_VERIFY(!themeSwitch->property("checked").toBool());

        QVERIFY(QMetaObject::invokeMethod(themeSwitch, "toggle"));
        // toggle() changes checked programmatically; toggled is then emitted by hand, as user
        // interaction would emit it, and the QTRY shows the view model follows.
        QMetaObject::invokeMethod(themeSwitch, "toggled");
        QTRY_VERIFY(vm->IsDarkTheme());
    }

    void menuAccessKeysWorkInsideAnOpenMenu() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MainViewModel* vm = started.ViewModel();
        const bool dark = vm->IsDarkTheme();

        // Alt+V opens the View menu by its access key. The plain T then triggers Toggle Theme
        // inside it, after which the menu closes.
        QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(started.Find("ViewMenuItem")->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_T);

        QTRY_COMPARE(vm->IsDarkTheme(), !dark);
        QTRY_VERIFY(!started.Find("ViewMenuItem")->property("visible").toBool());
    }

    // The notice quotes the server's version text: its markup is shown as the characters it is
    // made of, on one line. Read as rich text it would fetch the image over plain HTTP, draw a
    // heading and offer a link.
    void updateToolTipShowsMarkupAsPlainText() {
        MarkupProbe probe;
        // The probe must be listening, or a zero connection count later would prove nothing.
        QVERIFY(probe.IsListening());
        StartedApp started;
        const QString version = probe.Markup(QStringLiteral("1.1.0"));
        const auto viewModel = ViewModelOffering(version);
        started.app->MainWindow()->SetDataContext(viewModel.get());

        QQuickItem* text = HoverUpdateButton(started);
        QVERIFY(text);
        // Grabbing forces a frame to render, and the 300 ms wait gives any fetch the markup could
        // trigger time to reach the probe before its connections are counted.
        QVERIFY(!started.Window()->grabWindow().isNull());
        QTest::qWait(300);

        QCOMPARE(probe.Connections(), 0);
        QVERIFY(!MarkupProbe::HasLink(text));
        QCOMPARE(text->property("lineCount").toInt(), 1);
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        // A contentHeight within 1 pixel of one line's height shows that no heading enlarged the
        // text.
        QVERIFY2(qAbs(text->property("contentHeight").toReal() - metrics.height()) <= 1,
                 qPrintable(QString::number(text->property("contentHeight").toReal())));
        // The whole literal text is laid out: as wide as its characters, tags included, set as
        // Qt Quick sets text, with the font's design metrics.
        QTextLayout layout("Version " + version + " is available",
                           text->property("font").value<QFont>());
        QTextOption designMetrics;
        designMetrics.setUseDesignMetrics(true);
        layout.setTextOption(designMetrics);
        layout.beginLayout();
        // A line width of 1e6 keeps the whole string on one line, so naturalTextWidth is its full
        // unwrapped width. That width is compared with implicitWidth to within 2 pixels.
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        const double width = layout.lineAt(0).naturalTextWidth();
        QVERIFY2(qAbs(text->implicitWidth() - width) <= 2,
                 qPrintable(QStringLiteral("%1, not %2").arg(text->implicitWidth()).arg(width)));
    }

    // However long the text, the tooltip stays on one line inside the window, elided.
    void updateToolTipElidesToTheWindow() {
        StartedApp started;
        // "1." followed by 400 nines gives a version far wider than the window.
        const auto viewModel = ViewModelOffering("1." + QString(400, u'9'));
        started.app->MainWindow()->SetDataContext(viewModel.get());

        QQuickItem* text = HoverUpdateButton(started);
        QVERIFY(text);
        QCOMPARE(text->property("lineCount").toInt(), 1);
        QVERIFY(text->property("truncated").toBool());
        // The text's box mapped into the scene must lie between 0 and the window's width.
        const QRectF shown = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        QVERIFY2(shown.left() >= 0 && shown.right() <= started.Window()->width(),
                 qPrintable(QStringLiteral("%1..%2").arg(shown.left()).arg(shown.right())));
    }

    // The notice's tooltip is made while the pointer rests on the button, not with the window.
    void updateToolTipIsMadeOnHover() {
        StartedApp started;
        const auto viewModel = ViewModelOffering(QStringLiteral("1.1.0"));
        started.app->MainWindow()->SetDataContext(viewModel.get());
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        // Before any hover, no tooltip object exists yet.
        QVERIFY(!started.Find("UpdateAvailableToolTip"));

        QQuickItem* text = HoverUpdateButton(started);
        QVERIFY(text);
        // The tooltip's text is built around the bare version string.
        QCOMPARE(text->property("text").toString(), QStringLiteral("Version 1.1.0 is available"));
    }

    void updateButtonIsHiddenUntilAnUpdateIsFound() {
        StartedApp started;
        auto* button = started.Find<QQuickItem>("UpdateAvailableButton");
        // No update check has run on the fixture's view model, so the button stays hidden.
        QVERIFY(!button->isVisible());
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
