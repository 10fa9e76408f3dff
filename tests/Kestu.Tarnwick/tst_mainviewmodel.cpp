/*
 * Unit tests of the main view model, run without a window. Each test builds a Fixture of fakes,
 * makes a view model over them, drives its setters, commands and async loaders, and then checks
 * both what the fakes recorded and which signals the view model raised. The fakes are held by
 * shared_ptr, so a test can set their behaviour before Make and read what they recorded
 * afterwards. Async work is run to completion with QCoro::waitFor. The dialog fake stays open
 * until Close is called, which lets a test watch a command being held while its error dialog is
 * up.
 */
#include "Fakes.h"

#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Kestu::Tarnwick;
using ViewModels::MainViewModel;
using ViewModels::ProductViewModel;

namespace {

// The fakes the view model is built over; the view model shares them, so their fields stay
// readable and writable from the test.
struct Fixture {
    std::shared_ptr<Fakes::ThemeManager> theme = std::make_shared<Fakes::ThemeManager>();
    std::shared_ptr<Fakes::DocumentHandler> docs = std::make_shared<Fakes::DocumentHandler>();
    std::shared_ptr<Fakes::DialogService> dialogs = std::make_shared<Fakes::DialogService>();
    std::shared_ptr<Fakes::AboutDialogService> about =
        std::make_shared<Fakes::AboutDialogService>();
    std::shared_ptr<Fakes::BrowserLauncher> browser = std::make_shared<Fakes::BrowserLauncher>();
    std::shared_ptr<Fakes::UpdateCheckService> updates =
        std::make_shared<Fakes::UpdateCheckService>();
    std::shared_ptr<Fakes::ProductCatalog> catalog = std::make_shared<Fakes::ProductCatalog>();

    // Fills the catalogue with one row per product, numbered from zero: with the default of 3 the
    // names are P0, P1 and P2, and the description and icon path carry the same number.
    explicit Fixture(int products = 3) {
        for (int i = 0; i < products; ++i)
            catalog->items.append(Models::ApplicationItem(
                QStringLiteral("P%1").arg(i), QStringLiteral("P%1 is a product.").arg(i),
                QStringLiteral("Kestu.Tarnwick/Assets/Images/p%1-icon.png").arg(i)));
    }

    // Each call builds a fresh view model over the same fakes, so a test sets the fakes' fields
    // before calling it.
    std::unique_ptr<MainViewModel> Make() {
        return std::make_unique<MainViewModel>(theme, docs, dialogs, about, browser, updates,
                                               catalog);
    }
};

// The IsSelected flag of every entry in list order, e.g. {true, false, false} when only the first
// is selected.
QList<bool> Flags(const MainViewModel& vm) {
    QList<bool> flags;
    for (const ProductViewModel* entry : vm.Applications())
        flags << entry->IsSelected();
    return flags;
}

} // namespace

class MainViewModelTest : public QObject {
    Q_OBJECT
private slots:
    // Entries follow catalogue order, and construction alone selects nothing.
    void buildsOneEntryPerCatalogueRowInOrder() {
        Fixture f;
        auto vm = f.Make();
        QCOMPARE(vm->Applications().size(), 3);
        QCOMPARE(vm->Applications().at(2)->Name(), QStringLiteral("P2"));
        QCOMPARE(vm->SelectedProductViewModel(), nullptr);
        QCOMPARE(Flags(*vm), (QList<bool>{false, false, false}));
    }

    // With no rows the default selection has nothing to pick and must leave the selection null.
    void emptyCatalogueSelectsNothing() {
        Fixture f(0);
        auto vm = f.Make();
        vm->SelectDefaultApplication();
        QVERIFY(vm->Applications().isEmpty());
        QCOMPARE(vm->SelectedProductViewModel(), nullptr);
    }

    // Selecting an entry clears the flag on the one before it; selecting null clears every flag
    // and reports index -1.
    void selectionKeepsExactlyTheSelectedEntryFlagged() {
        Fixture f;
        auto vm = f.Make();
        vm->SelectDefaultApplication();
        QCOMPARE(Flags(*vm), (QList<bool>{true, false, false}));

        vm->SetSelectedProductViewModel(vm->Applications().at(2));
        QCOMPARE(Flags(*vm), (QList<bool>{false, false, true}));
        QCOMPARE(vm->SelectedIndex(), 2);

        vm->SetSelectedProductViewModel(nullptr);
        QCOMPARE(Flags(*vm), (QList<bool>{false, false, false}));
        QCOMPARE(vm->SelectedIndex(), -1);
    }

    // An entry chosen before the default selection runs stays chosen.
    void defaultSelectionNeverReplacesAnExistingOne() {
        Fixture f;
        auto vm = f.Make();
        vm->SetSelectedProductViewModel(vm->Applications().at(1));
        vm->SelectDefaultApplication();
        QCOMPARE(vm->SelectedProductViewModel(), vm->Applications().at(1));
    }

    // The spies are attached after the default selection, so they only see what the repeated
    // selection raises.
    void reselectingTheSameEntryRaisesNothing() {
        Fixture f;
        auto vm = f.Make();
        vm->SelectDefaultApplication();
        QSignalSpy changing(vm.get(), &MainViewModel::propertyChanging);
        QSignalSpy changed(vm.get(), &MainViewModel::propertyChanged);
        QSignalSpy entryChanged(vm->Applications().first(), &ProductViewModel::propertyChanged);

        vm->SetSelectedProductViewModel(vm->Applications().first());

        QCOMPARE(changing.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(entryChanged.count(), 0);
    }

    // Selecting by index reports the same property name before and after the change, and raises
    // the Qt notify signal once.
    void selectionAnnouncesItsNameOnBothSides() {
        Fixture f;
        auto vm = f.Make();
        QSignalSpy changing(vm.get(), &MainViewModel::propertyChanging);
        QSignalSpy changed(vm.get(), &MainViewModel::propertyChanged);
        QSignalSpy notify(vm.get(), &MainViewModel::selectedProductViewModelChanged);
        vm->SetSelectedIndex(1);
        QCOMPARE(changing.count(), 1);
        QCOMPARE(changing.first().first().toString(), QStringLiteral("SelectedProductViewModel"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("SelectedProductViewModel"));
        QCOMPARE(notify.count(), 1);
    }

    // The theme fake starts dark, so setting dark calls nothing. Two toggles then pass false and
    // then true to the manager, each raising one change signal, and the theme ends up dark again.
    void themeSwitchGoesThroughTheManager() {
        Fixture f;
        auto vm = f.Make();
        QSignalSpy changed(vm.get(), &MainViewModel::isDarkThemeChanged);

        vm->SetIsDarkTheme(true); // already dark: nothing
        QVERIFY(f.theme->setThemeCalls.isEmpty());
        QCOMPARE(changed.count(), 0);

        vm->ToggleThemeCmd()->execute();
        vm->ToggleThemeCmd()->execute();
        QCOMPARE(f.theme->setThemeCalls, (QList<bool>{false, true}));
        QCOMPARE(changed.count(), 2);
        QVERIFY(vm->IsDarkTheme());
    }

    // The "no version text" row shows that the message is built even from an empty version,
    // leaving two spaces.
    void updateNoticeFollowsTheCheck_data() {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("message");

        QTest::newRow("current") << true << QString() << false << QString();
        QTest::newRow("newer") << false << "2.0.0" << true << "Version 2.0.0 is available";
        QTest::newRow("no version text") << false << QString() << true << "Version  is available";
    }

    // A load runs exactly one update check and selects the first entry. The update command becomes
    // executable only when an update is found, and announces that change once.
    void updateNoticeFollowsTheCheck() {
        QFETCH(bool, current);
        QFETCH(QString, latest);
        QFETCH(bool, available);
        QFETCH(QString, message);

        Fixture f;
        f.updates->current = current;
        f.updates->latest = latest;
        f.updates->page = QStringLiteral("https://docs.example/downloads/x/download-and-install");
        auto vm = f.Make();
        QSignalSpy canExecute(vm->OpenUpdatePageCmd(),
                              &Kestu::Support::AsyncCommand::canExecuteChanged);
        QVERIFY(!vm->OpenUpdatePageCmd()->CanExecute());

        QCoro::waitFor(vm->LoadViewModelStateAsync());

        QCOMPARE(f.updates->checks, 1);
        QCOMPARE(vm->SelectedProductViewModel(), vm->Applications().first());
        QCOMPARE(vm->IsUpdateAvailable(), available);
        QCOMPARE(vm->UpdateMessage(), message);
        QCOMPARE(vm->OpenUpdatePageCmd()->CanExecute(), available);
        QCOMPARE(canExecute.count(), available ? 1 : 0);
    }

    // The browser is given the update service's page address as it is.
    void updatePageOpensTheDownloadPageNotThePackage() {
        Fixture f;
        f.updates->current = false;
        f.updates->latest = QStringLiteral("2.0.0");
        f.updates->page = QStringLiteral("https://docs.example/downloads/x/download-and-install");
        auto vm = f.Make();
        QCoro::waitFor(vm->CheckForUpdatesAsync());

        QCoro::waitFor(vm->OpenUpdatePageCmd()->ExecuteAsync());
        QCOMPARE(f.browser->opened, QStringList{f.updates->page});
    }

    // No check has run, so there is no page address: nothing opens and no error is shown.
    void updatePageWithoutAddressDoesNothing() {
        Fixture f;
        auto vm = f.Make();
        QCoro::waitFor(vm->OpenUpdatePageCmd()->ExecuteAsync());
        QVERIFY(f.browser->opened.isEmpty());
        QVERIFY(f.dialogs->errors.isEmpty());
    }

    void failedOpeningShowsOneErrorDialogAndHoldsTheCommand_data() {
        QTest::addColumn<bool>("documentation");
        QTest::newRow("documentation") << true;
        QTest::newRow("update page") << false;
    }

    // Both fakes fail with the same text, so either row expects the same message. The check runs
    // first so the update command has a page to open. The dialog body is the fixed lead text, the
    // resource name, "\r\n" and then the failure. While the dialog fake stays open the command is
    // not executable and a second execute adds no dialog. After Close, CanExecute comes back
    // through the event loop, hence the polling check.
    void failedOpeningShowsOneErrorDialogAndHoldsTheCommand() {
        QFETCH(bool, documentation);
        Fixture f;
        f.docs->failure = QStringLiteral("no browser");
        f.browser->failure = QStringLiteral("no browser");
        f.updates->current = false;
        f.updates->page = QStringLiteral("https://docs.example/page");
        auto vm = f.Make();
        QCoro::waitFor(vm->CheckForUpdatesAsync());
        auto* command = documentation ? vm->OpenDocumentationCmd() : vm->OpenUpdatePageCmd();
        const QString resource = documentation ? QStringLiteral("documentation")
                                               : QStringLiteral("update download page");

        command->execute();

        QCOMPARE(f.dialogs->errors.size(), 1);
        QCOMPARE(f.dialogs->errors.first().first, QStringLiteral("Error Message"));
        QCOMPARE(f.dialogs->errors.first().second,
                 "The following error occurred while opening the " + resource + ":\r\nno browser");
        QVERIFY(!command->CanExecute());
        command->execute(); // refused while the dialog is open
        QCOMPARE(f.dialogs->errors.size(), 1);

        f.dialogs->Close();
        QTRY_VERIFY(command->CanExecute());
    }

    void documentationOpensWithoutDialogWhenItWorks() {
        Fixture f;
        auto vm = f.Make();
        QCoro::waitFor(vm->OpenDocumentationCmd()->ExecuteAsync());
        QCOMPARE(f.docs->opened, 1);
        QVERIFY(f.dialogs->errors.isEmpty());
    }

    void aboutCommandShowsTheAboutWindow() {
        Fixture f;
        auto vm = f.Make();
        vm->OpenAboutDialogCmd()->execute();
        QCOMPARE(f.about->shown, 1);
    }

    // The first run has no spy attached and shows the command completes without a listener. The
    // spy then counts only the second run.
    void exitRaisesCloseRequestedAndNeedsNoSubscriber() {
        Fixture f;
        auto vm = f.Make();
        QCoro::waitFor(vm->ExitApplicationCmd()->ExecuteAsync()); // nobody listens: completes
        QSignalSpy closeRequested(vm.get(), &MainViewModel::CloseRequested);
        QVERIFY(vm->ExitApplicationCmd()->CanExecute());
        QCoro::waitFor(vm->ExitApplicationCmd()->ExecuteAsync());
        QCOMPARE(closeRequested.count(), 1);
    }

    // Cast to int so QCOMPARE compares values of the same type.
    void windowHeights() {
        QCOMPARE(int(MainViewModel::DefaultWindowHeight), 450);
        QCOMPARE(int(MainViewModel::MinimumWindowHeight), 445);
    }
};

// Runs under a core application with no GUI, since these tests never show a window.
QTEST_GUILESS_MAIN(MainViewModelTest)
#include "tst_mainviewmodel.moc"
