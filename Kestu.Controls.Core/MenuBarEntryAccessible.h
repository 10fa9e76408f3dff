#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

namespace Kestu::Controls::Core {

// What a screen reader meets for a top-level entry of a menu bar: a menu item (Qt 6.4 reports
// such an entry as a menu bar whatever the QML declares), named by its text without access-key
// markers, a child of its menu bar, whose Press clicks it through ControlInput. Install() makes
// Qt's accessibility use it for every menu-bar entry; it does nothing when called again. UI
// thread only.
class MenuBarEntryAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit MenuBarEntryAccessible(QQuickItem* entry);
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QWindow* window() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QQuickItem* Entry() const;
};

} // namespace Kestu::Controls::Core
