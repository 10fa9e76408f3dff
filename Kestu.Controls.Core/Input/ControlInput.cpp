/*
 * Synthesises key events for QML controls and formats shortcuts as text, without keeping any
 * state; create parents the singleton to the engine. click and pressKey deliver through
 * QCoreApplication::sendEvent, which returns only after the control has handled each event, so the
 * result reflects the control's own handling.
 */
#include "Kestu.Controls.Core/Input/ControlInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlEngine>
#include <QQuickItem>

namespace Kestu::Controls::Core {

ControlInput::ControlInput(QObject* parent)
    : QObject(parent) {}

ControlInput* ControlInput::create(QQmlEngine* engine, QJSEngine*) {
    return new ControlInput(engine);
}

bool ControlInput::click(QQuickItem* control) {
    if (!control || !control->isEnabled() || !control->isVisible())
        return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(control, &press);
    // The release is sent only after an accepted press, so a control that ignores Space never sees
    // a lone release, and the call reports false.
    if (!press.isAccepted())
        return false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(control, &release);
    return true;
}

bool ControlInput::pressKey(QQuickItem* target, int key) {
    if (!target)
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    // Unlike click, the release is sent even when the press was ignored; only the press decides
    // the result.
    return press.isAccepted();
}

QString ControlInput::shortcutText(const QVariant& shortcut) {
    QKeySequence sequence;
    // Exact types are checked first. A string is parsed as portable text such as "Ctrl+Q", any
    // other value convertible to int is taken as a QKeySequence::StandardKey, and anything else
    // leaves the sequence empty, giving an empty string.
    if (shortcut.metaType() == QMetaType::fromType<QKeySequence>())
        sequence = shortcut.value<QKeySequence>();
    else if (shortcut.metaType() == QMetaType::fromType<QString>())
        sequence = QKeySequence::fromString(shortcut.toString());
    else if (bool isNumber = false; shortcut.toInt(&isNumber), isNumber)
        sequence = QKeySequence(static_cast<QKeySequence::StandardKey>(shortcut.toInt()));
    return sequence.toString(QKeySequence::NativeText);
}

} // namespace Kestu::Controls::Core
