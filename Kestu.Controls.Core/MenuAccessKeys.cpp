#include "Kestu.Controls.Core/MenuAccessKeys.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace Kestu::Controls::Core {

MenuAccessKeys::MenuAccessKeys(QObject* menu)
    : QObject(menu)
    , m_menu(menu) {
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
    auto* content = m_menu->property("contentItem").value<QQuickItem*>();
    QQuickItem* popup = content ? content->parentItem() : nullptr;
    if (!popup || popup == m_popupItem)
        return;
    if (m_popupItem)
        m_popupItem->removeEventFilter(this);
    m_popupItem = popup;
    m_popupItem->installEventFilter(this);
    QQmlProperty(popup, QStringLiteral("Accessible.name"), qmlContext(m_menu))
        .write(TextWithoutMarkers(m_menu->property("title").toString()));
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (m_enabled && watched == m_popupItem && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers == Qt::NoModifier || modifiers == Qt::AltModifier ||
             modifiers == Qt::ShiftModifier) &&
            key->text().size() == 1 && key->text().front().isLetterOrNumber() &&
            TriggerItem(m_menu, key->text().front())) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QChar MenuAccessKeys::AccessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

QString MenuAccessKeys::TextWithoutMarkers(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" reads "x" and "&&" reads "&"; a trailing "&" stays.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

QString MenuAccessKeys::StyledTextWithAccessKey(const QString& text) {
    QString styled;
    bool underlined = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool marker = text.at(i) == u'&' && i + 1 < text.size();
        if (marker)
            ++i;
        const QString character = QString(text.at(i)).toHtmlEscaped();
        if (marker && !underlined && text.at(i) != u'&') {
            styled += QStringLiteral("<u>") + character + QStringLiteral("</u>");
            underlined = true;
        } else {
            styled += character;
        }
    }
    return styled;
}

bool MenuAccessKeys::TriggerItem(QObject* menu, QChar key) {
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        if (!item || !item->isEnabled() ||
            AccessKeyOf(item->property("text").toString()) != key.toLower())
            continue;
        auto* action = item->property("action").value<QObject*>();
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
