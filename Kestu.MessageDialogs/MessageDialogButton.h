#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestu::MessageDialogs {

// One answer button of a message dialog as the dialog's layout shows it: its caption in the user's
// language, and an automation id that stays the same in every language (the English caption
// followed by "Button"). click() is what the button does when pressed.
class MessageDialogButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MessageDialog")
    Q_PROPERTY(QString caption READ Caption CONSTANT FINAL)
    Q_PROPERTY(QString automationId READ AutomationId CONSTANT FINAL)
    Q_PROPERTY(bool isDefault READ IsDefault CONSTANT FINAL)
public:
    MessageDialogButton(QString caption, QString automationId, bool isDefault,
                        QObject* parent = nullptr);

    const QString& Caption() const { return m_caption; }
    const QString& AutomationId() const { return m_automationId; }
    bool IsDefault() const { return m_isDefault; }

    Q_INVOKABLE void click() { emit Clicked(); }

signals:
    void Clicked();

private:
    QString m_caption;
    QString m_automationId;
    bool m_isDefault;
};

} // namespace Kestu::MessageDialogs
