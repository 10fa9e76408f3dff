/*
 * Turns keyboard and screen-reader requests from QML into actions on Qt Quick controls, working
 * through each control's own event handling and properties. click and enterMenuBar send synthetic
 * key presses and releases straight to the item. navigateList and currentMenuBarItem reach the
 * item only through properties and invokable methods looked up by name, so any item offering those
 * names is accepted. The menu helpers pass access-key text on to MenuAccessKeys, make a menu's
 * action items on demand, and render shortcuts as native text.
 */
#include "Kestu.Controls.Core/ControlInput.h"

#include "Kestu.Controls.Core/MenuAccessKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>

#include <algorithm>

namespace Kestu::Controls::Core {

namespace {
// ListView.Contain: scroll just enough to show the item whole.
constexpr int PositionContain = 4;
} // namespace

ControlInput::ControlInput(QObject* parent)
    : QObject(parent) {}

// QML singleton factory: the instance is parented to the engine, so the engine deletes it; the
// script engine argument is unused.
ControlInput* ControlInput::create(QQmlEngine* engine, QJSEngine*) {
    return new ControlInput(engine);
}

bool ControlInput::click(QQuickItem* control) {
    if (!control || !control->isEnabled() || !control->isVisible())
        return false;
    // The press carries the text " " as a real Space key would. Only an accepted press is followed
    // by the release that completes the click, so a control that ignores Space gets no release and
    // the call returns false.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(control, &press);
    if (!press.isAccepted())
        return false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(control, &release);
    return true;
}

bool ControlInput::navigateList(QQuickItem* list, int key) {
    if (!list)
        return false;
    const int count = list->property("count").toInt();
    const int current = list->property("currentIndex").toInt();
    const auto* currentItem = list->property("currentItem").value<QQuickItem*>();
    // One row's step is the current item's height plus spacing; with no current item, or a step of
    // zero, the page falls back to one item. Example: view height 300, item 40 and spacing 10 give
    // a step of 50 and a page of 6, so Page Up from index 3 aims at -3, which is clamped to 0
    // below.
    const double itemStep =
        currentItem ? currentItem->height() + list->property("spacing").toDouble() : 0;
    const int page = itemStep > 0 ? std::max(1, static_cast<int>(list->height() / itemStep)) : 1;
    int target = 0;
    switch (key) {
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    case Qt::Key_PageUp:
        target = current - page;
        break;
    case Qt::Key_PageDown:
        target = current + page;
        break;
    default:
        return false;
    }
    // Checked after the key is recognised, so an empty list still takes the navigation keys; it
    // also guards the clamp, whose upper bound count - 1 would be -1.
    if (count == 0)
        return true;
    target = std::clamp(target, 0, count - 1);
    list->setProperty("currentIndex", target);
    // The view is scrolled explicitly after currentIndex is set, so the target is brought into
    // view.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, target),
                              Q_ARG(int, PositionContain));
    return true;
}

bool ControlInput::enterMenuBar(QQuickItem* menuBar) {
    // Does nothing when an entry is already highlighted, so the bar keeps the current place when
    // it gets the focus again.
    if (!menuBar || currentMenuBarItem(menuBar))
        return false;
    const bool mirrored = menuBar->property("mirrored").toBool();
    // In a mirrored bar the entries run the other way, so Left takes the place of Right.
    const Qt::Key next = mirrored ? Qt::Key_Left : Qt::Key_Right;
    QKeyEvent press(QEvent::KeyPress, next, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar, &press);
    QKeyEvent release(QEvent::KeyRelease, next, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar, &release);
    // Success is judged afterwards by whether the key press left an entry highlighted.
    return currentMenuBarItem(menuBar) != nullptr;
}

QQuickItem* ControlInput::currentMenuBarItem(QQuickItem* menuBar) {
    if (!menuBar)
        return nullptr;
    const int count = menuBar->property("count").toInt();
    // Linear scan over itemAt(i): null items are skipped and the first highlighted entry is
    // returned.
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menuBar, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, i));
        if (item && item->property("highlighted").toBool())
            return item;
    }
    return nullptr;
}

QString ControlInput::plainText(const QString& text) {
    return MenuAccessKeys::TextWithoutMarkers(text);
}

QString ControlInput::accessKeyText(const QString& text) {
    return MenuAccessKeys::StyledTextWithAccessKey(text);
}

void ControlInput::addActionItems(QObject* menu, const QUrl& itemType) {
    if (!menu)
        return;
    const QQmlListReference actions(menu, "actions");
    // Items are matched to actions by position: the first count actions are taken to have items
    // already, and only the actions after them get new ones.
    const int count = menu->property("count").toInt();
    // A delegate is made only when items are missing and none is set, so the item type loads on
    // first use. It is parented to the menu and compiled in the menu's own QML engine.
    if (count < actions.count() && !menu->property("delegate").value<QQmlComponent*>())
        menu->setProperty("delegate",
                          QVariant::fromValue(new QQmlComponent(qmlEngine(menu), itemType, menu)));
    for (qsizetype i = count; i < actions.count(); ++i) {
        QObject* action = actions.at(i);
        // addAction is called by name, with the action passed under the type name QQuickAction*,
        // which that method expects.
        QMetaObject::invokeMethod(menu, "addAction", QGenericArgument("QQuickAction*", &action));
    }
    // The content item is laid out at once, so the new items have their positions before the menu
    // opens.
    if (auto* content = menu->property("contentItem").value<QQuickItem*>())
        QMetaObject::invokeMethod(content, "forceLayout");
}

QString ControlInput::shortcutText(const QVariant& shortcut) {
    QKeySequence sequence;
    // Tried in order: a QKeySequence as it is, then a string parsed in portable form, then
    // anything convertible to int, taken as a StandardKey value. Any other variant leaves the
    // sequence empty, which gives an empty string.
    if (shortcut.metaType() == QMetaType::fromType<QKeySequence>())
        sequence = shortcut.value<QKeySequence>();
    else if (shortcut.metaType() == QMetaType::fromType<QString>())
        sequence = QKeySequence::fromString(shortcut.toString());
    else if (bool isNumber = false; shortcut.toInt(&isNumber), isNumber)
        sequence = QKeySequence(static_cast<QKeySequence::StandardKey>(shortcut.toInt()));
    return sequence.toString(QKeySequence::NativeText);
}

} // namespace Kestu::Controls::Core
