/*
 * Holds the menu text attached to a QML item and derives its key, plain and styled forms from it
 * on each read. All three walk the text with one shared scanner, so they agree on which character
 * is the key. The setters emit their signals only on a real change.
 */
#include "Kestu.Controls.Core/Input/AccessKey.h"

#include <QtQml/qqml.h>

namespace Kestu::Controls::Core {

AccessKey::AccessKey(QObject* owner)
    : QObject(owner) {}

AccessKey* AccessKey::Of(const QObject* item) {
    // Passing false means asking never creates an attached object, so an item that never set an
    // AccessKey property yields null.
    return qobject_cast<AccessKey*>(qmlAttachedPropertiesObject<AccessKey>(item, false));
}

void AccessKey::SetText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QString AccessKey::Key() const {
    const QChar key = AccessKeyOf(m_text);
    return key.isNull() ? QString() : QString(key);
}

void AccessKey::SetMenuBar(QQuickItem* menuBar) {
    if (menuBar == m_menuBar)
        return;
    m_menuBar = menuBar;
    emit menuBarChanged();
}

bool AccessKey::matches(const QString& typed) const {
    // Text of more than one character, as an input method may deliver, never matches, and neither
    // does punctuation. The stored key is already lower-cased, so only typed is folded: "X"
    // matches "E&xit".
    if (typed.size() != 1 || !typed.front().isLetterOrNumber())
        return false;
    const QChar key = AccessKeyOf(m_text);
    return !key.isNull() && key == typed.front().toLower();
}

namespace {

// Walks a menu text as it reads, calling visit(character, isAccessKey) for each character shown:
// "&x" shows "x", "&&" shows "&", a trailing "&" stays; the access key is the first character
// shown from a "&x" that is not "&&".
template <typename Visit> void ForEachShownCharacter(const QString& text, Visit visit) {
    bool keyFound = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" as the last character is not a marker: marked stays false and the "&" is shown as
        // it is.
        const bool marked = text.at(i) == u'&' && i + 1 < text.size();
        if (marked)
            ++i;
        // After "&&", i points at the second "&", which is shown but never becomes the key. For
        // example, "A&&&b" shows "A&b" with the key "b".
        const bool isKey = marked && !keyFound && text.at(i) != u'&';
        keyFound = keyFound || isKey;
        visit(text.at(i), isKey);
    }
}

} // namespace

QChar AccessKey::AccessKeyOf(const QString& text) {
    QChar key;
    ForEachShownCharacter(text, [&key](QChar character, bool isKey) {
        if (isKey)
            key = character.toLower();
    });
    return key;
}

QString AccessKey::TextWithoutMarkers(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    ForEachShownCharacter(text, [&plain](QChar character, bool) { plain.append(character); });
    return plain;
}

QString AccessKey::StyledTextWithAccessKey(const QString& text) {
    QString styled;
    ForEachShownCharacter(text, [&styled](QChar character, bool isKey) {
        // Escaping each character keeps a "<" or "&" in the text from opening a tag in
        // Text.StyledText.
        const QString escaped = QString(character).toHtmlEscaped();
        styled += isKey ? QStringLiteral("<u>") + escaped + QStringLiteral("</u>") : escaped;
    });
    return styled;
}

} // namespace Kestu::Controls::Core
