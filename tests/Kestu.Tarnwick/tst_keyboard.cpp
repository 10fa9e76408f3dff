// The main window by keyboard alone: real key events on the real window (offscreen platform),
// from the focus the user has reached to the effect they expect.
#include "AppFixture.h"
#include "tests/Support/Resources.h"

#include <QImage>
#include <QKeySequence>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

using namespace Kestu::Tarnwick;
using Kestu::Tests::OpenWindow;
using Kestu::Tests::PaletteColour;
using Kestu::Tests::SceneRect;
using ViewModels::MainViewModel;

namespace {

enum class Effect { Closes, Selects, TogglesTheme, OpensErrorDialog, OpensAbout };

// The automation id of the Tab stop that has the keyboard focus: the focused item or the one
// around it (a list's focus rests on its current item).
QString FocusedName(QQuickWindow* window) {
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem())
        if (item->activeFocusOnTab())
            return item->objectName();
    return {};
}

// The card of the nth product.
QQuickItem* Card(const StartedApp& started, int index) {
    return started.Find<QQuickItem>(started.ViewModel()->Applications().at(index)->AutomationId());
}

// Whether the card shows the keyboard-focus ring: its left edge, inside the border, holds a line
// of the accent colour over the card's background.
bool CardShowsRing(QQuickWindow* window, QQuickItem* card) {
    const QRect box = SceneRect(card).toAlignedRect();
    const QRect strip(box.left() + 3, box.top() + 12, 4, box.height() - 24);
    const int accent = Kestu::Tests::CountCoveredPixels(window->grabWindow(), strip,
                                                        PaletteColour("SystemAccentColor"),
                                                        PaletteColour("ContentBackgroundColor"));
    return accent >= strip.height() / 2;
}

// The item whose looks show a Tab stop's focus: the control, or for the list its current card.
QQuickItem* ShownFocus(const StartedApp& started, const QString& name) {
    auto* control = started.Find<QQuickItem>(name);
    if (control && name == "ApplicationListBox")
        return control->property("currentItem").value<QQuickItem*>();
    return control;
}

// The looks of the item and a margin around it that takes in its ring, once they have settled:
// they cross-fade over up to 200 ms.
QImage GrabAround(QQuickWindow* window, const QQuickItem* item) {
    QTest::qWait(300);
    return window->grabWindow().copy(SceneRect(item).toAlignedRect().adjusted(-5, -5, 5, 5));
}

// Takes a user's steps, separated by ";", on the started program once its window has the keyboard
// and the pointer rests in its corner, away from the controls:
//   card:N       clicks the card of the nth product
//   entry:Menu   clicks the menu-bar entry of the named menu
//   outside      clicks the window where no control is
//   keys:Keys    types a key sequence into the window that has the keyboard focus
//   backtab      Shift+Tab
//   alt          presses and releases Alt alone
//   dialog:Name  waits until the named window is open and has the keyboard focus
// Fails the test when a step cannot be taken.
void TakeSteps(const StartedApp& started, const QString& steps) {
    QQuickWindow* window = started.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    for (const QString& step : steps.split(u';', Qt::SkipEmptyParts)) {
        const QString verb = step.trimmed().section(u':', 0, 0);
        const QString what = step.trimmed().section(u':', 1);
        QWindow* focused = QGuiApplication::focusWindow();
        QVERIFY2(focused, qPrintable(step));
        if (verb == "card") {
            QQuickItem* card = Card(started, what.toInt());
            QVERIFY2(card, qPrintable(step));
            QTest::mouseClick(window, Qt::LeftButton, {}, SceneRect(card).center().toPoint());
        } else if (verb == "entry") {
            QObject* menu = started.Find(what);
            auto* entry = menu ? menu->property("parent").value<QQuickItem*>() : nullptr;
            QVERIFY2(entry, qPrintable(step));
            QTest::mouseClick(window, Qt::LeftButton, {}, SceneRect(entry).center().toPoint());
        } else if (verb == "outside") {
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(4, window->height() - 4));
        } else if (verb == "keys") {
            QTest::keySequence(focused, QKeySequence(what));
        } else if (verb == "backtab") {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (verb == "alt") {
            QTest::keyPress(focused, Qt::Key_Alt);
            QTest::keyRelease(focused, Qt::Key_Alt);
        } else if (verb == "dialog") {
            QTRY_VERIFY2(OpenWindow(what) && QGuiApplication::focusWindow() == OpenWindow(what),
                         qPrintable(step));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // A failed case may leave a dialog open; the next case starts without it.
    void cleanup() {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            window->close();
    }

    void keyHasItsEffect_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<int>("selectedAfter");

        QTest::newRow("Return on Close") << "CloseButton" << 0 << "Return" << Effect::Closes << 0;
        QTest::newRow("keypad Enter on Close")
            << "CloseButton" << 0 << "Enter" << Effect::Closes << 0;
        QTest::newRow("Space on the theme switch")
            << "ThemeSwitchControl" << 0 << "Space" << Effect::TogglesTheme << 0;
        QTest::newRow("Home in the list")
            << "ApplicationListBox" << 2 << "Home" << Effect::Selects << 0;
        QTest::newRow("End in the list")
            << "ApplicationListBox" << 0 << "End" << Effect::Selects << 2;
        QTest::newRow("Page Down in the list")
            << "ApplicationListBox" << 0 << "PgDown" << Effect::Selects << 2;
        QTest::newRow("Page Up in the list")
            << "ApplicationListBox" << 2 << "PgUp" << Effect::Selects << 0;
        QTest::newRow("Down in the list")
            << "ApplicationListBox" << 0 << "Down" << Effect::Selects << 1;
        // Where the platform binds no key to Quit (Windows; the offscreen platform follows it),
        // Exit has no shortcut and the row is skipped.
        QTest::newRow("Quit shortcut")
            << "ApplicationListBox" << 0 << QKeySequence(QKeySequence::Quit).toString()
            << Effect::Closes << 0;
        // The fixture's opener finds no browser: the failure is reported in a dialog.
        QTest::newRow("Help contents shortcut")
            << "ApplicationListBox" << 0 << QKeySequence(QKeySequence::HelpContents).toString()
            << Effect::OpensErrorDialog << 0;
        QTest::newRow("Alt+H, A") << "ApplicationListBox" << 0 << "Alt+H, A" << Effect::OpensAbout
                                  << 0;
        // A menu opened by keyboard starts at its first item.
        QTest::newRow("Alt+H, Return")
            << "ApplicationListBox" << 0 << "Alt+H, Return" << Effect::OpensAbout << 0;
        QTest::newRow("Alt+H, Down, Return")
            << "ApplicationListBox" << 0 << "Alt+H, Down, Return" << Effect::OpensErrorDialog << 0;
        QTest::newRow("Alt+V, Return")
            << "ApplicationListBox" << 0 << "Alt+V, Return" << Effect::TogglesTheme << 0;
        QTest::newRow("menu bar: Down opens, Return runs")
            << "MainMenuBar" << 0 << "Right, Right, Down, Return" << Effect::OpensAbout << 0;
        QTest::newRow("menu bar: Return opens")
            << "MainMenuBar" << 0 << "Return, Down, Return" << Effect::Closes << 0;
        QTest::newRow("menu bar: Return opens at the first item")
            << "MainMenuBar" << 0 << "Right, Return, Return" << Effect::TogglesTheme << 0;
        QTest::newRow("menu bar: Space opens at the first item")
            << "MainMenuBar" << 0 << "Space, Return" << Effect::Closes << 0;
    }

    void keyHasItsEffect() {
        QFETCH(QString, focus);
        QFETCH(int, selectedBefore);
        QFETCH(QString, keys);
        QFETCH(Effect, effect);
        QFETCH(int, selectedAfter);
        if (keys.isEmpty())
            QSKIP("The platform binds no key to this standard shortcut.");

        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
        MainViewModel* vm = started.ViewModel();
        vm->SetSelectedIndex(selectedBefore);
        const bool dark = vm->IsDarkTheme();
        QSignalSpy closeRequested(vm, &MainViewModel::CloseRequested);
        auto* target = started.Find<QQuickItem>(focus);
        QVERIFY(target);
        target->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(target->hasActiveFocus());

        QTest::keySequence(window, QKeySequence(keys));

        switch (effect) {
        case Effect::Closes:
            QCOMPARE(closeRequested.count(), 1);
            QTRY_VERIFY(!window->isVisible());
            break;
        case Effect::Selects:
            QTRY_COMPARE(vm->SelectedIndex(), selectedAfter);
            QVERIFY(vm->Applications().at(selectedAfter)->IsSelected());
            break;
        case Effect::TogglesTheme:
            QTRY_COMPARE(vm->IsDarkTheme(), !dark);
            QCOMPARE(started.Find("ThemeSwitchControl")->property("checked").toBool(), !dark);
            break;
        case Effect::OpensErrorDialog:
            QTRY_VERIFY(OpenWindow(QStringLiteral("MessageDialog")));
            OpenWindow(QStringLiteral("MessageDialog"))->close();
            // The command's run ends once the dialog has closed.
            QTRY_VERIFY(vm->OpenDocumentationCmd()->CanExecute());
            break;
        case Effect::OpensAbout:
            QTRY_VERIFY(OpenWindow(QStringLiteral("BasicAboutDialogWindow")));
            OpenWindow(QStringLiteral("BasicAboutDialogWindow"))->close();
            break;
        }
        if (effect != Effect::Closes)
            QCOMPARE(closeRequested.count(), 0);
    }

    // The menu shows each standard shortcut in the platform's notation beside its item.
    void menuItemsShowTheirShortcuts_data() {
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("Exit")
            << "FileMenuItem"
            << "ExitMenuItem"
            << QKeySequence(QKeySequence::Quit).toString(QKeySequence::NativeText);
        QTest::newRow("Documentation")
            << "HelpMenuItem"
            << "DocumentationMenuItem"
            << QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText);
        QTest::newRow("About Dialog") << "HelpMenuItem"
                                      << "AboutDialogMenuItem"
                                      << "";
    }

    void menuItemsShowTheirShortcuts() {
        QFETCH(QString, menuName);
        QFETCH(QString, action);
        QFETCH(QString, shortcut);
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QObject* target = started.Find(action);
        QVERIFY(target);
        // The item of the open menu that shows the action, and the shortcut text in it.
        QObject* menu = started.Find(menuName);
        QVERIFY(menu);
        QVERIFY(QMetaObject::invokeMethod(menu, "open"));
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem* shown = nullptr;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, i));
            if (item && item->property("action").value<QObject*>() == target)
                shown = item;
        }
        QVERIFY(shown);
        auto* gesture = shown->findChild<QQuickItem*>(QStringLiteral("PART_InputGestureText"));
        QVERIFY(gesture);
        QCOMPARE(gesture->property("text").toString(), shortcut);
    }

    void tabVisitsEveryControlInReadingOrder() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
        // The list has the focus at start; Tab goes round once and back to it.
        QCOMPARE(FocusedName(window), QStringLiteral("ApplicationListBox"));
        const QStringList order = {"CloseButton", "MainMenuBar", "ThemeSwitchControl",
                                   "ApplicationListBox"};
        QStringList visited;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            visited << FocusedName(window);
        }
        QCOMPARE(visited, order);
        QStringList back;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            back << FocusedName(window);
        }
        QCOMPARE(back, (QStringList{"ThemeSwitchControl", "MainMenuBar", "CloseButton",
                                    "ApplicationListBox"}));
    }

    // However a menu or a window opened from the main window closes, the keyboard focus is back
    // on the control that had it, and the keys go on from there: Down moves the selection in the
    // list, Tab reaches the next stop.
    void focusComesBackWhenAMenuOrDialogCloses_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("nextStop");

        const QString list = "ApplicationListBox";
        QTest::newRow("Esc") << "card:0; keys:Alt+V; keys:Esc" << list << "CloseButton";
        QTest::newRow("a command by access key")
            << "card:0; keys:Alt+V, T" << list << "CloseButton";
        QTest::newRow("a command by Return")
            << "card:0; keys:Alt+V, Return" << list << "CloseButton";
        QTest::newRow("Alt again") << "card:0; keys:Alt+V; alt" << list << "CloseButton";
        QTest::newRow("click outside") << "card:0; keys:Alt+V; outside" << list << "CloseButton";
        QTest::newRow("opened by pointer, Esc")
            << "card:0; entry:ViewMenuItem; keys:Esc" << list << "CloseButton";
        QTest::newRow("moved to the next menu, Esc")
            << "card:0; keys:Alt+V; keys:Right; keys:Esc" << list << "CloseButton";
        QTest::newRow("about window")
            << "card:0; keys:Alt+H, A; dialog:BasicAboutDialogWindow; keys:Esc" << list
            << "CloseButton";
        QTest::newRow("error dialog from the menu")
            << "card:0; keys:Alt+H, D; dialog:MessageDialog; keys:Esc" << list << "CloseButton";
        QTest::newRow("error dialog from the shortcut")
            << "card:0; keys:" + QKeySequence(QKeySequence::HelpContents).toString() +
                   "; dialog:MessageDialog; keys:Esc"
            << list << "CloseButton";
        QTest::newRow("theme switch") << "backtab; keys:Alt+V; keys:Esc"
                                      << "ThemeSwitchControl" << list;
        QTest::newRow("Close button, about window")
            << "keys:Tab; keys:Alt+H, A; dialog:BasicAboutDialogWindow; keys:Esc"
            << "CloseButton"
            << "MainMenuBar";
        QTest::newRow("menu bar") << "keys:Tab, Tab, Down, Esc"
                                  << "MainMenuBar"
                                  << "ThemeSwitchControl";
    }

    void focusComesBackWhenAMenuOrDialogCloses() {
        QFETCH(QString, steps);
        QFETCH(QString, focus);
        QFETCH(QString, nextStop);
        StartedApp started;
        TakeSteps(started, steps);
        if (QTest::currentTestFailed())
            return;
        QQuickWindow* window = started.Window();

        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
        QTRY_COMPARE(FocusedName(window), focus);
        if (focus == "ApplicationListBox") {
            MainViewModel* vm = started.ViewModel();
            const int selected = vm->SelectedIndex();
            QTest::keyClick(window, Qt::Key_Down);
            QCOMPARE(vm->SelectedIndex(), selected + 1);
            QCOMPARE(FocusedName(window), focus);
        }
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(FocusedName(window), nextStop);
    }

    // A control that showed keyboard focus shows it again once the focus is back from a menu or
    // a dialog: it looks as it did before.
    void focusLooksTheSameWhenItComesBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("away");

        QTest::newRow("Close, about window")
            << "CloseButton"
            << "keys:Tab"
            << "keys:Alt+H, A; dialog:BasicAboutDialogWindow; keys:Esc";
        QTest::newRow("Close, error dialog")
            << "CloseButton"
            << "keys:Tab"
            << "keys:" + QKeySequence(QKeySequence::HelpContents).toString() +
                   "; dialog:MessageDialog; keys:Esc";
        QTest::newRow("theme switch, menu") << "ThemeSwitchControl"
                                            << "backtab"
                                            << "keys:Alt+H; keys:Esc";
        QTest::newRow("product list, about window")
            << "ApplicationListBox"
            << "keys:Tab; backtab"
            << "keys:Alt+H, A; dialog:BasicAboutDialogWindow; keys:Esc";
    }

    void focusLooksTheSameWhenItComesBack() {
        QFETCH(QString, name);
        QFETCH(QString, reach);
        QFETCH(QString, away);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QQuickItem* shown = ShownFocus(started, name);
        QVERIFY(shown);

        TakeSteps(started, reach);
        QCOMPARE(FocusedName(window), name);
        const QImage reached = GrabAround(window, shown);
        // Reached by keyboard, it shows the accent ring (the card's own accent border aside).
        QVERIFY(name == "ApplicationListBox"
                    ? CardShowsRing(window, shown)
                    : Kestu::Tests::CountCoveredPixels(
                          reached, reached.rect(), PaletteColour("SystemAccentColor"),
                          PaletteColour("SolidBackgroundFillColorBase")) > 20);
        TakeSteps(started, away);
        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
        QTRY_COMPARE(FocusedName(window), name);
        QCOMPARE(GrabAround(window, shown), reached);
    }

    // The ring shows keyboard focus only: not the focus the list has at start-up or after a
    // pointer click, where the selected card's accent border is the one mark, but the focus Tab
    // or the arrow keys bring, kept while a menu opens and closes.
    void focusRingShowsKeyboardFocusOnly_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("ringed"); // the card that shows the ring, -1 for none

        QTest::newRow("start-up") << "" << -1;
        QTest::newRow("click on a card") << "card:1" << -1;
        QTest::newRow("Tab round") << "keys:Tab, Tab, Tab, Tab" << 0;
        QTest::newRow("Shift+Tab") << "keys:Tab; backtab" << 0;
        QTest::newRow("Down") << "keys:Down" << 1;
        QTest::newRow("click, Down") << "card:1; keys:Down" << 2;
        QTest::newRow("Shift+Tab, then a click") << "keys:Tab; backtab; card:2" << -1;
        QTest::newRow("Shift+Tab, then the menu") << "keys:Tab; backtab; keys:Alt+V; keys:Esc" << 0;
        QTest::newRow("click, then the menu") << "card:1; keys:Alt+V; keys:Esc" << -1;
    }

    void focusRingShowsKeyboardFocusOnly() {
        QFETCH(QString, steps);
        QFETCH(int, ringed);
        StartedApp started;
        TakeSteps(started, steps);
        if (QTest::currentTestFailed())
            return;
        QQuickWindow* window = started.Window();

        QTRY_COMPARE(FocusedName(window), QStringLiteral("ApplicationListBox"));
        if (ringed >= 0)
            QCOMPARE(started.ViewModel()->SelectedIndex(), ringed);
        for (int i = 0; i < started.ViewModel()->Applications().size(); ++i) {
            QQuickItem* card = Card(started, i);
            QVERIFY(card);
            QTRY_COMPARE(CardShowsRing(window, card), i == ringed);
        }
    }

    // A menu opened by keyboard starts at its first item, shown as current; one opened by the
    // pointer has none until the pointer or a key picks one.
    void menuOpenedByKeyboardStartsAtItsFirstItem_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<int>("current");

        QTest::newRow("Alt+F") << "keys:Alt+F"
                               << "FileMenuItem" << 0;
        QTest::newRow("Alt+H") << "keys:Alt+H"
                               << "HelpMenuItem" << 0;
        QTest::newRow("Alt+V, Right") << "keys:Alt+V, Right"
                                      << "HelpMenuItem" << 0;
        QTest::newRow("menu bar, Return") << "keys:Tab, Tab, Return"
                                          << "FileMenuItem" << 0;
        QTest::newRow("pointer") << "entry:HelpMenuItem"
                                 << "HelpMenuItem" << -1;
    }

    void menuOpenedByKeyboardStartsAtItsFirstItem() {
        QFETCH(QString, steps);
        QFETCH(QString, menuName);
        QFETCH(int, current);
        StartedApp started;
        TakeSteps(started, steps);
        if (QTest::currentTestFailed())
            return;

        QObject* menu = started.Find(menuName);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menu->property("currentIndex").toInt(), current);
        QQuickItem* first = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
        QVERIFY(first);
        QCOMPARE(first->property("highlighted").toBool(), current == 0);
    }

    // Keyboard focus shows as a ring of its own: a focused control looks different from the same
    // control hovered, and the focused card from the selected one.
    void focusIsVisibleAndUnlikeHover_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("theme switch") << "ThemeSwitchControl";
        QTest::newRow("product list") << "ApplicationListBox";
        QTest::newRow("Close") << "CloseButton";
        QTest::newRow("menu bar") << "MainMenuBar";
    }

    void focusIsVisibleAndUnlikeHover() {
        QFETCH(QString, name);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* control = started.Find<QQuickItem>(name);
        QVERIFY(control);
        QQuickItem* shown = ShownFocus(started, name);
        QVERIFY(shown);
        auto grab = [&] { return GrabAround(window, shown); };

        // Resting: the focus elsewhere, on the list or, for the list, on Close.
        started
            .Find<QQuickItem>(name == "ApplicationListBox" ? "CloseButton" : "ApplicationListBox")
            ->forceActiveFocus();
        QVERIFY(!control->hasActiveFocus());
        QTest::mouseMove(window, QPoint(1, window->height() - 1));
        const QImage resting = grab();
        QTest::mouseMove(window, SceneRect(shown).center().toPoint());
        const QImage hovered = grab();
        QTest::mouseMove(window, QPoint(1, window->height() - 1));
        control->forceActiveFocus(Qt::TabFocusReason);
        const QImage focused = grab();

        QVERIFY(focused != resting);
        QVERIFY(focused != hovered);
    }

    // In an open menu the item the arrow keys reach looks as it does under the pointer: the same
    // pixels, and the icon in the hover colour rather than the resting one.
    void keyboardCurrentMenuItemLooksHovered() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Kestu::Tests::WaitForKeyboardFocus(window));
        QObject* help = started.Find("HelpMenuItem");
        QVERIFY(help);

        QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->property("opened").toBool());
        // Documentation, the second item.
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(help, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, 1));
        QVERIFY(entry);
        QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
        auto grab = [&] {
            QTest::qWait(200);
            return window->grabWindow().copy(SceneRect(entry).toAlignedRect());
        };
        auto iconColour = [&] { return QQmlProperty::read(entry, "icon.color").value<QColor>(); };
        QVERIFY(!entry->property("highlighted").toBool());
        const QImage resting = grab();
        const QColor restingIcon = iconColour();

        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_VERIFY(entry->property("highlighted").toBool());
        const QImage current = grab();
        const QColor currentIcon = iconColour();

        QTest::keyClick(window, Qt::Key_Up);
        QTRY_VERIFY(!entry->property("highlighted").toBool());
        QTest::mouseMove(window, SceneRect(entry).center().toPoint());
        QTRY_VERIFY(entry->property("hovered").toBool());
        const QImage hovered = grab();

        QCOMPARE(current, hovered);
        QCOMPARE(currentIcon, iconColour());
        QVERIFY(currentIcon != restingIcon);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
