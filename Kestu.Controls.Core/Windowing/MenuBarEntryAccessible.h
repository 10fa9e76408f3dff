#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

namespace Kestu::Controls::Core {

// What a screen reader meets for a top-level entry of a menu bar, an item whose AccessKey names
// its menu bar: a menu item (Qt 6.4 reports such an entry as a menu bar whatever the QML
// declares), named by its access key's accessible name, a child of that menu bar, whose Press
// clicks it through ControlInput. UI thread only.
class MenuBarEntryAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit MenuBarEntryAccessible(QQuickItem* entry);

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

// Makes Qt's accessibility use MenuBarEntryAccessible for every menu-bar entry. A step of start-up,
// before the first window shows; later calls do nothing.
void InstallMenuBarAccessibility();

} // namespace Kestu::Controls::Core
