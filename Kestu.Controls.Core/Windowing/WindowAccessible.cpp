#include "Kestu.Controls.Core/Windowing/WindowAccessible.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Kestu::Controls::Core {

namespace {

QAccessibleInterface* CreateForDialogWindow(const QString&, QObject* object) {
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window || window->type() != Qt::Dialog)
        return nullptr;
    return new DialogWindowAccessible(window);
}

// The items a screen reader sees under item, nearest first, as Qt Quick finds an item's
// accessible children: an item it makes no interface for stands aside for its own children. Qt
// keeps the interface of an item once made, also when the item is later marked ignored: such
// items belong inside an accessible item of the window's content, not at its top.
void AddAccessibleDescendants(QQuickItem* item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (QAccessible::queryAccessibleInterface(child))
            found.append(child);
        else
            AddAccessibleDescendants(child, found);
    }
}

// The focus event of the window's focus item, sent for the nearest item a screen reader sees, as
// Qt Quick sends it when an item takes the focus.
void AnnounceFocusItem(QQuickWindow* window) {
    if (!window || !window->isActive() || !QAccessible::isActive())
        return;
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        if (!accessible || accessible->role() == QAccessible::Client ||
            accessible->role() == QAccessible::NoRole)
            continue;
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
}

class ActivationOrder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
            return false;
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (!window)
            return false;
        // The window first: Qt announces its activation again after the item, which a screen
        // reader takes as a repeat.
        QAccessible::State active;
        active.active = true;
        QAccessibleStateChangeEvent activation(window, active);
        QAccessible::updateAccessibility(&activation);
        QTimer::singleShot(0, window, [window = QPointer(window)] { AnnounceFocusItem(window); });
        return false;
    }
};

} // namespace

DialogWindowAccessible::DialogWindowAccessible(QQuickWindow* window)
    : QAccessibleObject(window) {}

QQuickWindow* DialogWindowAccessible::Window() const {
    return static_cast<QQuickWindow*>(object());
}

QList<QQuickItem*> DialogWindowAccessible::Children() const {
    QList<QQuickItem*> children;
    if (isValid())
        AddAccessibleDescendants(Window()->contentItem(), children);
    return children;
}

QAccessibleInterface* DialogWindowAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(qApp);
}

QAccessibleInterface* DialogWindowAccessible::child(int index) const {
    const QList<QQuickItem*> children = Children();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
}

int DialogWindowAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

int DialogWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    return item ? static_cast<int>(Children().indexOf(item)) : -1;
}

QAccessibleInterface* DialogWindowAccessible::childAt(int x, int y) const {
    const QList<QQuickItem*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*it);
        if (!child || child->state().invisible)
            continue;
        if (QAccessibleInterface* inner = child->childAt(x, y))
            return inner;
        if (child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

QAccessibleInterface* DialogWindowAccessible::focusChild() const {
    QObject* focus = isValid() ? Window()->focusObject() : nullptr;
    QAccessibleInterface* accessible =
        focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!accessible || accessible == this)
        return accessible;
    QAccessibleInterface* inner = accessible->focusChild();
    return inner ? inner : accessible;
}

QWindow* DialogWindowAccessible::window() const {
    return isValid() ? Window() : nullptr;
}

QString DialogWindowAccessible::text(QAccessible::Text type) const {
    return type == QAccessible::Name && isValid() ? Window()->title() : QString();
}

QRect DialogWindowAccessible::rect() const {
    return isValid() ? Window()->geometry() : QRect();
}

QAccessible::Role DialogWindowAccessible::role() const {
    return QAccessible::Dialog;
}

QAccessible::State DialogWindowAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    state.active = Window() == QGuiApplication::focusWindow();
    state.invisible = !Window()->isVisible();
    state.modal = Window()->modality() != Qt::NonModal;
    return state;
}

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateForDialogWindow);
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(new ActivationOrder(application));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Kestu::Controls::Core
