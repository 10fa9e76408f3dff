#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Core {

// Keyboard and assistive-technology input for the style types, so that Return, Enter and a
// screen reader's Press or Toggle do exactly what a pointer click does, and the menus' own
// behaviour. UI thread only.
//   Keys.onReturnPressed: ControlInput.click(control)
//   Accessible.onPressAction: ControlInput.click(control)
class ControlInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ControlInput(QObject* parent = nullptr);
    static ControlInput* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Clicks a button-like control (button, switch, menu item, menu-bar item) the way the Space
    // key does: a press and a release delivered to the control, which then runs its own click
    // path (its action, the checked toggle, clicked, toggled, a menu item's triggered). False,
    // and nothing happens, for a missing, disabled or invisible control or one that does not
    // take the click.
    Q_INVOKABLE static bool click(QQuickItem* control);

    // Moves the current item of a list view for Home, End, Page Up and Page Down: to the first or
    // last item, or on by as many items as the view shows at once (at least one), and scrolls it
    // into view. False for any other key, which is left to the view.
    Q_INVOKABLE static bool navigateList(QQuickItem* list, int key);

    // A menu bar that takes the keyboard focus starts at an entry: when none is current, the first
    // becomes current (as the Right key makes it), so the arrow keys, Down and Return go on from
    // there. False when an entry was current already.
    Q_INVOKABLE static bool enterMenuBar(QQuickItem* menuBar);

    // The current (highlighted) entry of a menu bar; null when there is none.
    Q_INVOKABLE static QQuickItem* currentMenuBarItem(QQuickItem* menuBar);

    // A menu text without its access-key markers ("E&xit" reads "Exit", "&&" reads "&"), as a
    // screen reader should announce it.
    Q_INVOKABLE static QString plainText(const QString& text);

    // A menu text as styled text that shows it without its markers and underlines its access
    // key ("&File" shows "File", F underlined).
    Q_INVOKABLE static QString accessKeyText(const QString& text);

    // Gives a menu (T.Menu) an item of type itemType for each of its `actions` that has none yet,
    // and lays them out, so the items stand where they show once the menu is open. Called as the
    // menu is about to show: the item type (and what it imports) loads with the first item, not
    // with the window. Items made already are kept.
    Q_INVOKABLE static void addActionItems(QObject* menu, const QUrl& itemType);

    // The text a menu shows for a shortcut: a key sequence, a standard key or its text, in the
    // platform's own notation ("Ctrl+Q", "F1"); empty when the platform binds no keys to it.
    Q_INVOKABLE static QString shortcutText(const QVariant& shortcut);
};

} // namespace Kestu::Controls::Core
