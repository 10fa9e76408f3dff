#include "Kestu.MessageDialogs/MessageDialog.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.DialogServices/ThemedIcon.h"
#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"
#include "Kestu.Support/Errors.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace Kestu::MessageDialogs {

using Services::MessageDialogResponse;
using Services::MessageDialogType;

namespace {

struct AnswerButton {
    const char* caption;
    MessageDialogResponse answer;
};

// What each type shows and answers, indexed by MessageDialogType; the first button is the default
// button.
struct Kind {
    const char* glyph;
    const char* iconGeometryKey;
    MessageDialogResponse closedWithoutButton;
    QList<AnswerButton> buttons;
};

const Kind* KindOf(MessageDialogType type) {
    using enum MessageDialogResponse;
    static const char* const ok = QT_TRANSLATE_NOOP("MessageDialog", "Ok");
    static const char* const cancel = QT_TRANSLATE_NOOP("MessageDialog", "Cancel");
    static const char* const yes = QT_TRANSLATE_NOOP("MessageDialog", "Yes");
    static const char* const no = QT_TRANSLATE_NOOP("MessageDialog", "No");
    static const Kind kinds[] = {
        {"ErrorImage", "ErrorDialogGeometry", Ok, {{ok, Ok}}},
        {"InformationImage", "InformationDialogGeometry", Ok, {{ok, Ok}}},
        {"InformationImage", "InformationDialogGeometry", Cancel, {{ok, Ok}, {cancel, Cancel}}},
        {"QuestionImage", "QuestionDialogGeometry", No, {{yes, Yes}, {no, No}}},
        {"QuestionImage",
         "QuestionDialogGeometry",
         Cancel,
         {{yes, Yes}, {no, No}, {cancel, Cancel}}},
    };
    const auto index = static_cast<qint64>(type);
    return index >= 0 && index < qint64(std::size(kinds)) ? &kinds[index] : nullptr;
}

} // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, MessageDialogType type,
                             QObject* parent)
    : DialogWindow(parent) {
    InitializeComponent();
    SetDialogTitle(title);
    SetMessage(message);

    const Kind* kind = KindOf(type);
    if (!kind)
        throw Support::ArgumentOutOfRangeError(
            QStringLiteral("type"), static_cast<qint64>(type),
            QStringLiteral(
                "No message dialog type was provided when instantiating a new message dialog."));
    m_glyphs.value(QLatin1String(kind->glyph))->setVisible(true);
    for (const AnswerButton& button : kind->buttons)
        AddButton(button.caption, button.answer, m_buttons.isEmpty());
    m_iconGeometryKey = QString::fromLatin1(kind->iconGeometryKey);
    DialogServices::ThemedIcon::SetGeometry(Window(), m_iconGeometryKey);
    m_response = kind->closedWithoutButton;
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::InitializeComponent() {
    m_resources.AddMerged(new ResourceDictionaries::IconResources);
    LoadWindow(QUrl(QStringLiteral("qrc:/qt/qml/Kestu/MessageDialogs/MessageDialogWindow.qml")),
               {{QStringLiteral("dialog"), QVariant::fromValue(this)}});
    // The glyph elements, by name; all hidden at load.
    for (const QString& name : {QStringLiteral("ErrorImage"), QStringLiteral("InformationImage"),
                                QStringLiteral("QuestionImage")}) {
        auto* glyph = Window()->findChild<QQuickItem*>(name);
        if (!glyph)
            throw std::logic_error("MessageDialogWindow.qml has no element " + name.toStdString());
        m_glyphs.insert(name, glyph);
    }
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

void MessageDialog::AddButton(const char* caption, MessageDialogResponse answer, bool isDefault) {
    auto* button =
        new MessageDialogButton(QCoreApplication::translate("MessageDialog", caption),
                                QLatin1String(caption) + QStringLiteral("Button"), isDefault, this);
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
