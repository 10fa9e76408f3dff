#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Core {

// Keyboard and assistive-technology input for the style types, so that Return, Enter and a
// screen reader's Press or Toggle do exactly what a pointer click does. UI thread only.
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

    // Delivers a press and a release of key to target, as the keyboard does; whether target took
    // the press. For a control's own key handling that QML cannot reach otherwise (a menu bar's
    // Right key making its first entry current).
    Q_INVOKABLE static bool pressKey(QQuickItem* target, int key);

    // The text a menu shows for a shortcut: a key sequence, a standard key or its text, in the
    // platform's own notation ("Ctrl+Q", "F1"); empty when the platform binds no keys to it.
    Q_INVOKABLE static QString shortcutText(const QVariant& shortcut);
};

} // namespace Kestu::Controls::Core
