/*
 * Gives screen readers a menu item for each top-level menu-bar entry. The factory installed by
 * InstallMenuBarAccessibility answers only for a Qt Quick item whose AccessKey names a menu bar,
 * and returns null for anything else so Qt goes on to its other factories. Each
 * MenuBarEntryAccessible keeps no state of its own: every query reads the entry and its AccessKey
 * afresh, and checks isValid() first because the entry may be gone. Entries are leaves parented to
 * their menu bar's interface, and their one action, Press, clicks the entry.
 */
#include "Kestu.Controls.Core/Windowing/MenuBarEntryAccessible.h"

#include "Kestu.Controls.Core/Input/AccessKey.h"
#include "Kestu.Controls.Core/Input/ControlInput.h"

#include <QQuickWindow>

namespace Kestu::Controls::Core {

namespace {
// Qt asks with the most derived class name first (a QML type's own), and Qt Quick's factory takes
// any item at that point: the entry is recognised by the menu bar its access key names instead.
QAccessibleInterface* CreateForMenuBarEntry(const QString&, QObject* object) {
    auto* entry = qobject_cast<QQuickItem*>(object);
    const AccessKey* key = entry ? AccessKey::Of(entry) : nullptr;
    return key && key->MenuBar() ? new MenuBarEntryAccessible(entry) : nullptr;
}
} // namespace

MenuBarEntryAccessible::MenuBarEntryAccessible(QQuickItem* entry)
    : QAccessibleObject(entry) {}

void InstallMenuBarAccessibility() {
    // A function-local static is initialised only on the first call, so the factory is installed
    // once however often this runs.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateForMenuBarEntry);
        return true;
    }();
    Q_UNUSED(installed);
}

QQuickItem* MenuBarEntryAccessible::Entry() const {
    return static_cast<QQuickItem*>(object());
}

// Handing out this object as the action interface is what lets a screen reader find Press; all
// other interface types go to the base class.
void* MenuBarEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QAccessibleInterface* MenuBarEntryAccessible::parent() const {
    // Looked up on each call, so an entry whose AccessKey later names another menu bar reports
    // that one; null once the entry is destroyed or the key names no menu bar.
    const AccessKey* key = isValid() ? AccessKey::Of(Entry()) : nullptr;
    QQuickItem* menuBar = key ? key->MenuBar() : nullptr;
    return menuBar ? QAccessible::queryAccessibleInterface(menuBar) : nullptr;
}

// An entry has no children here; its menu is not exposed beneath it.
QAccessibleInterface* MenuBarEntryAccessible::child(int) const {
    return nullptr;
}

int MenuBarEntryAccessible::childCount() const {
    return 0;
}

int MenuBarEntryAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* MenuBarEntryAccessible::childAt(int, int) const {
    return nullptr;
}

QWindow* MenuBarEntryAccessible::window() const {
    return isValid() ? Entry()->window() : nullptr;
}

QString MenuBarEntryAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !isValid())
        return {};
    const AccessKey* key = AccessKey::Of(Entry());
    return key ? key->AccessibleName() : QString();
}

QRect MenuBarEntryAccessible::rect() const {
    // Without a window there is no screen position to report.
    if (!isValid() || !Entry()->window())
        return {};
    // The item's own rectangle is mapped to scene coordinates, then shifted by the window's
    // position to screen coordinates: an entry at scene (10, 0) in a window at (200, 100) reports
    // (210, 100).
    const QRectF scene = Entry()->mapRectToScene(Entry()->boundingRect());
    return scene.translated(Entry()->window()->position()).toRect();
}

QAccessible::Role MenuBarEntryAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuBarEntryAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    const QQuickItem* entry = Entry();
    state.focusable = entry->isEnabled();
    state.focused = entry->hasActiveFocus();
    state.disabled = !entry->isEnabled();
    // Hidden when the item, its window or the lack of a window says so.
    state.invisible = !entry->isVisible() || !entry->window() || !entry->window()->isVisible();
    // Every valid entry reports a popup, as each one opens a menu.
    state.hasPopup = true;
    return state;
}

QStringList MenuBarEntryAccessible::actionNames() const {
    return {pressAction()};
}

void MenuBarEntryAccessible::doAction(const QString& actionName) {
    // Other action names, and entries already destroyed, are ignored.
    if (actionName == pressAction() && isValid())
        ControlInput::click(Entry());
}

QStringList MenuBarEntryAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace Kestu::Controls::Core
