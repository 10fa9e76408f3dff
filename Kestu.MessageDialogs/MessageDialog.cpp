#include "Kestu.MessageDialogs/MessageDialog.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Support/Errors.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace Kestu::MessageDialogs {

using Services::MessageDialogResponse;
using Services::MessageDialogType;

namespace {

QQuickItem* FindElement(QQuickWindow* window, const char* name) {
    auto* element = window->findChild<QQuickItem*>(QLatin1String(name));
    if (!element)
        throw std::logic_error(std::string("MessageDialogWindow.qml has no element ") + name);
    return element;
}

} // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, MessageDialogType type,
                             QObject* parent)
    : DialogWindow(parent) {
    InitializeComponent();
    SetDialogTitle(title);
    SetMessage(message);

    QQuickItem* glyph = nullptr;
    MessageDialogResponse defaultAnswer = MessageDialogResponse::Ok;
    switch (type) {
    case MessageDialogType::Error:
        glyph = m_errorImage;
        AddButton(QStringLiteral("Ok"), MessageDialogResponse::Ok, true);
        m_iconGeometryKey = QStringLiteral("ErrorDialogGeometry");
        defaultAnswer = MessageDialogResponse::Ok;
        break;
    case MessageDialogType::Ok:
        glyph = m_informationImage;
        AddButton(QStringLiteral("Ok"), MessageDialogResponse::Ok, true);
        m_iconGeometryKey = QStringLiteral("InformationDialogGeometry");
        defaultAnswer = MessageDialogResponse::Ok;
        break;
    case MessageDialogType::OkCancel:
        glyph = m_informationImage;
        AddButton(QStringLiteral("Ok"), MessageDialogResponse::Ok, true);
        AddButton(QStringLiteral("Cancel"), MessageDialogResponse::Cancel, false);
        m_iconGeometryKey = QStringLiteral("InformationDialogGeometry");
        defaultAnswer = MessageDialogResponse::Cancel;
        break;
    case MessageDialogType::YesNo:
        glyph = m_questionImage;
        AddButton(QStringLiteral("Yes"), MessageDialogResponse::Yes, true);
        AddButton(QStringLiteral("No"), MessageDialogResponse::No, false);
        m_iconGeometryKey = QStringLiteral("QuestionDialogGeometry");
        defaultAnswer = MessageDialogResponse::No;
        break;
    case MessageDialogType::YesNoCancel:
        glyph = m_questionImage;
        AddButton(QStringLiteral("Yes"), MessageDialogResponse::Yes, true);
        AddButton(QStringLiteral("No"), MessageDialogResponse::No, false);
        AddButton(QStringLiteral("Cancel"), MessageDialogResponse::Cancel, false);
        m_iconGeometryKey = QStringLiteral("QuestionDialogGeometry");
        defaultAnswer = MessageDialogResponse::Cancel;
        break;
    default:
        throw Support::ArgumentOutOfRangeError(
            QStringLiteral("type"), static_cast<qint64>(type),
            QStringLiteral(
                "No message dialog type was provided when instantiating a new message dialog."));
    }
    glyph->setVisible(true);
    m_response = defaultAnswer;
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::InitializeComponent() {
    LoadWindow(QUrl(QStringLiteral("qrc:/qt/qml/Kestu/MessageDialogs/MessageDialogWindow.qml")),
               {{QStringLiteral("dialog"), QVariant::fromValue(this)}});
    m_errorImage = FindElement(Window(), "ErrorImage");
    m_informationImage = FindElement(Window(), "InformationImage");
    m_questionImage = FindElement(Window(), "QuestionImage");
}

void MessageDialog::SetDialogTitle(const QString& value) {
    if (value == m_dialogTitle)
        return;
    m_dialogTitle = value;
    emit dialogTitleChanged();
}

void MessageDialog::SetMessage(const QString& value) {
    if (value == m_message)
        return;
    m_message = value;
    emit messageChanged();
}

void MessageDialog::AddButton(const QString& caption, MessageDialogResponse answer,
                              bool isDefault) {
    auto* button = new MessageDialogButton(caption, isDefault, this);
    connect(button, &MessageDialogButton::Clicked, this, [this, answer] {
        m_response = answer;
        Close();
    });
    m_buttons.append(button);
    emit buttonsChanged();
}

QQmlListProperty<MessageDialogButton> MessageDialog::ButtonsList() {
    return QQmlListProperty<MessageDialogButton>(this, &m_buttons);
}

QVariant MessageDialog::findResource(const QString& key) const {
    const auto* theme = Controls::Core::ApplicationTheme::Current();
    const Controls::Core::ThemeVariant variant =
        theme ? theme->ActualThemeVariant() : Controls::Core::ThemeVariant::Default;
    if (std::optional<QVariant> own = m_resources.TryGetResource(key, variant))
        return *own;
    return theme ? theme->FindResource(key) : QVariant();
}

} // namespace Kestu::MessageDialogs
