/*
 * Attached to a menu, this object waits for its opened() signal to find the item that holds the
 * menu's content. It then filters key presses there and turns a single letter or digit into a
 * trigger of the matching item. The filter is installed on the first open and moved only when that
 * item changes; enabled gates the handling without removing the filter. Menu texts are scanned
 * with the same "&" rules AccessKey uses.
 */
#include "Kestu.Controls.Core/MenuAccessKeys.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace Kestu::Controls::Core {

MenuAccessKeys::MenuAccessKeys(QObject* menu)
    : QObject(menu)
    , m_menu(menu) {
    // An owner without an opened() signal gets no connection and so never attaches a filter; a
    // string-based connect to a missing signal would only warn at run time.
    if (menu->metaObject()->indexOfSignal("opened()") >= 0)
        connect(menu, SIGNAL(opened()), this, SLOT(AttachToPopup()));
}

void MenuAccessKeys::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void MenuAccessKeys::AttachToPopup() {
    // The parent of contentItem is taken as the popup's own item. Before the menu has content
    // there is none, and the method returns without doing anything.
    auto* content = m_menu->property("contentItem").value<QQuickItem*>();
    QQuickItem* popup = content ? content->parentItem() : nullptr;
    // Reopening the menu finds the same item, so the filter is never installed twice.
    if (!popup || popup == m_popupItem)
        return;
    if (m_popupItem)
        m_popupItem->removeEventFilter(this);
    m_popupItem = popup;
    m_popupItem->installEventFilter(this);
    // Accessible.name is an attached property, so it is written through QQmlProperty in the menu's
    // QML context, where the attached name resolves. For example, a title of "Fi&le" is announced
    // as "File".
    QQmlProperty(popup, QStringLiteral("Accessible.name"), qmlContext(m_menu))
        .write(TextWithoutMarkers(m_menu->property("title").toString()));
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (m_enabled && watched == m_popupItem && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so digits typed on the numeric keypad still count.
        // Control, Meta or combined modifiers leave the press to its normal handling.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers == Qt::NoModifier || modifiers == Qt::AltModifier ||
             modifiers == Qt::ShiftModifier) &&
            key->text().size() == 1 && key->text().front().isLetterOrNumber() &&
            TriggerItem(m_menu, key->text().front())) {
            // The press is consumed only when an item was triggered; an unmatched letter passes on
            // to the popup.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Walks a menu text as it reads, calling visit(character, isAccessKey) for each character shown:
// "&x" shows "x", "&&" shows "&", a trailing "&" stays; the access key is the first character
// shown from a "&x" that is not "&&".
template <typename Visit> void ForEachShownCharacter(const QString& text, Visit visit) {
    bool keyFound = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool marked = text.at(i) == u'&' && i + 1 < text.size();
        if (marked)
            ++i;
        const bool isKey = marked && !keyFound && text.at(i) != u'&';
        keyFound = keyFound || isKey;
        visit(text.at(i), isKey);
    }
}

} // namespace

QChar MenuAccessKeys::AccessKeyOf(const QString& text) {
    QChar key;
    ForEachShownCharacter(text, [&key](QChar character, bool isKey) {
        if (isKey)
            key = character.toLower();
    });
    return key;
}

QString MenuAccessKeys::TextWithoutMarkers(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    ForEachShownCharacter(text, [&plain](QChar character, bool) { plain.append(character); });
    return plain;
}

QString MenuAccessKeys::StyledTextWithAccessKey(const QString& text) {
    QString styled;
    ForEachShownCharacter(text, [&styled](QChar character, bool isKey) {
        const QString escaped = QString(character).toHtmlEscaped();
        styled += isKey ? QStringLiteral("<u>") + escaped + QStringLiteral("</u>") : escaped;
    });
    return styled;
}

bool MenuAccessKeys::TriggerItem(QObject* menu, QChar key) {
    // Items are scanned in index order and the first enabled match wins, so a later item with the
    // same key is never reached.
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        // AccessKeyOf returns lower case, and key is folded here, so "X" and "x" pick the same
        // item.
        if (!item || !item->isEnabled() ||
            AccessKeyOf(item->property("text").toString()) != key.toLower())
            continue;
        auto* action = item->property("action").value<QObject*>();
        // The menu is dismissed before anything runs. An item without an action has its triggered
        // signal invoked instead.
        QMetaObject::invokeMethod(menu, "dismiss");
        if (action)
            QMetaObject::invokeMethod(action, "trigger");
        else
            QMetaObject::invokeMethod(item, "triggered");
        return true;
    }
    return false;
}

} // namespace Kestu::Controls::Core
