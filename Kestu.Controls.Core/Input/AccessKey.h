#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestu::Controls::Core {

// The access key of a menu text and the forms the text takes, attached to the item that shows it:
// "E&xit" has the key "x", reads "Exit" and shows "E<u>x</u>it". An item that is an entry of a
// menu bar names that bar in menuBar: screen readers then meet it through MenuBarEntryAccessible.
//   MenuItem { AccessKey.text: text; Accessible.name: AccessKey.accessibleName }
class AccessKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to the items that show a menu text")
    QML_ATTACHED(Kestu::Controls::Core::AccessKey)
    // The text with its markers: "&" before the access key, "&&" for a literal ampersand.
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged FINAL)
    // The access key, lower-cased; empty when the text has none.
    Q_PROPERTY(QString key READ Key NOTIFY textChanged FINAL)
    // The text without its markers.
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged FINAL)
    // The text as styled text (Text.StyledText) without its markers, its access key underlined.
    Q_PROPERTY(QString styledText READ StyledText NOTIFY textChanged FINAL)
    // What a screen reader announces for the item: its text without the markers.
    Q_PROPERTY(QString accessibleName READ AccessibleName NOTIFY textChanged FINAL)
    // The menu bar the item is an entry of; null for any other item.
    Q_PROPERTY(QQuickItem* menuBar READ MenuBar WRITE SetMenuBar NOTIFY menuBarChanged FINAL)
public:
    explicit AccessKey(QObject* owner);
    static AccessKey* qmlAttachedProperties(QObject* owner) { return new AccessKey(owner); }
    // The attached object of item, or null when it has none.
    static AccessKey* Of(const QObject* item);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    QString Key() const;
    QString PlainText() const { return TextWithoutMarkers(m_text); }
    QString StyledText() const { return StyledTextWithAccessKey(m_text); }
    QString AccessibleName() const { return PlainText(); }
    QQuickItem* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QQuickItem* menuBar);

    // Whether typed, the text of a key press, is this access key: one letter or digit, in either
    // case.
    Q_INVOKABLE bool matches(const QString& typed) const;

    // The access key of a text: the character after the first single "&", lower-cased; "&&" is a
    // literal ampersand. Null when the text has none.
    static QChar AccessKeyOf(const QString& text);
    // The text as it reads without its markers: "E&xit" is "Exit", "&&" is "&".
    static QString TextWithoutMarkers(const QString& text);
    // The text as styled text (Text.StyledText) without its markers, its access key underlined:
    // "E&xit" is "E<u>x</u>it"; the rest is escaped.
    static QString StyledTextWithAccessKey(const QString& text);

signals:
    void textChanged();
    void menuBarChanged();

private:
    QString m_text;
    QPointer<QQuickItem> m_menuBar;
};

} // namespace Kestu::Controls::Core
