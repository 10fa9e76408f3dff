// The main window by keyboard alone: real key events on the real window (offscreen platform),
// from the focus the user has reached to the effect they expect.
#include "AppFixture.h"

#include <QImage>
#include <QKeySequence>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

using namespace Kestu::Tarnwick;
using Kestu::Tests::OpenWindow;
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

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("Alt+H, Down, Return")
            << "ApplicationListBox" << 0 << "Alt+H, Down, Return" << Effect::OpensAbout << 0;
        QTest::newRow("menu bar: Down opens, Return runs")
            << "MainMenuBar" << 0 << "Right, Right, Down, Return" << Effect::OpensAbout << 0;
        QTest::newRow("menu bar: Return opens")
            << "MainMenuBar" << 0 << "Return, Down, Return" << Effect::Closes << 0;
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
            QCOMPARE(started.Find(focus)->property("checked").toBool(), !dark);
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
        // The current card stands for the list; a margin around it takes in the ring.
        QQuickItem* shown = name == "ApplicationListBox"
                                ? control->property("currentItem").value<QQuickItem*>()
                                : control;
        QVERIFY(shown);
        const QRect area = SceneRect(shown).toAlignedRect().adjusted(-5, -5, 5, 5);
        auto grab = [&] {
            QTest::qWait(300); // The looks cross-fade over up to 200 ms.
            return window->grabWindow().copy(area);
        };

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
