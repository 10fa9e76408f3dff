#pragma once

#include <QAccessibleObject>

class QQuickItem;
class QQuickWindow;

namespace Kestu::Controls::Core {

// What a screen reader meets for a Qt Quick window of type Qt::Dialog: one dialog (Qt Quick
// reports every window as a frame), named by its title, modal while it blocks its owner, whose
// children are its content's.
class DialogWindowAccessible : public QAccessibleObject {
public:
    explicit DialogWindowAccessible(QQuickWindow* window);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QWindow* window() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QQuickWindow* Window() const;
    QList<QQuickItem*> Children() const;
};

// Makes Qt's accessibility use DialogWindowAccessible for dialog windows, and tells screen
// readers of a window's activation in the order they expect: first the window, then the item
// that has its keyboard focus. Qt sends the item's focus before the window's activation, so a
// reader skips the window's title, and sends no focus at all when a window gets back the focus it
// had (after a dialog closes). Does nothing when called again. UI thread only.
void InstallWindowAccessibility();

} // namespace Kestu::Controls::Core
