#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Kestu::Controls::Core {

// Makes the access keys of an open menu's items work: typing the letter that follows "&" in an
// item's text triggers that item and closes the menus, as desktop users expect. The open menu
// also reads as its title, without the marker, to screen readers.
//   Menu { MenuAccessKeys.enabled: true; Action { text: "&Documentation" } }
class MenuAccessKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to menus")
    QML_ATTACHED(Kestu::Controls::Core::MenuAccessKeys)
    Q_PROPERTY(bool enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged FINAL)
public:
    explicit MenuAccessKeys(QObject* menu);
    static MenuAccessKeys* qmlAttachedProperties(QObject* menu) { return new MenuAccessKeys(menu); }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // The access key of a text: the character after the first single "&", lower-cased; "&&" is a
    // literal ampersand. Null when the text has none.
    static QChar AccessKeyOf(const QString& text);
    // The text as it reads without its markers: "E&xit" is "Exit", "&&" is "&".
    static QString TextWithoutMarkers(const QString& text);
    // The text as styled text (Text.StyledText) without its markers, its access key underlined:
    // "E&xit" is "E<u>x</u>it"; the rest is escaped.
    static QString StyledTextWithAccessKey(const QString& text);
    // Triggers the enabled item of menu whose access key is key; false when none matches.
    static bool TriggerItem(QObject* menu, QChar key);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The popup item exists once the menu has opened.
    void AttachToPopup();

private:
    QObject* m_menu;
    QPointer<QQuickItem> m_popupItem;
    bool m_enabled = false;
};

} // namespace Kestu::Controls::Core
