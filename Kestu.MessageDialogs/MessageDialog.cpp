/*
 * Builds one modal message dialog from its type. KindOf looks the type up in a fixed table that
 * gives the glyph, the icon geometry key, the answer used when the window closes without a button,
 * and the button captions. The constructor loads the QML window first, then sets title, message,
 * glyph, buttons, window icon and the starting response. Each button's Clicked stores its answer
 * in m_response and closes the window. The glyph geometries come from the dialog's own resource
 * dictionary, which merges IconResources.
 */
#include "Kestu.MessageDialogs/MessageDialog.h"

#include "Kestu.DialogServices/ThemedIcon.h"
#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"
#include "Kestu.Support/Errors.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace Kestu::MessageDialogs {

using Services::MessageDialogResponse;
using Services::MessageDialogType;

namespace {

// caption is the untranslated English text; AddButton translates it when the button is made.
struct AnswerButton {
    const char* caption;
    MessageDialogResponse answer;
};

// What each type shows and answers, indexed by MessageDialogType; the first button is the default
// button.
struct Kind {
    MessageDialog::Glyph glyph;
    const char* iconGeometryKey;
    MessageDialogResponse closedWithoutButton;
    QList<AnswerButton> buttons;
};

// The rows must stay in MessageDialogType's order. For example, YesNo (3) selects the fourth row:
// the question glyph, Yes and No buttons, and No when the window is closed without a button. An
// out-of-range value such as 7 or -1 gives nullptr.
const Kind* KindOf(MessageDialogType type) {
    using enum MessageDialogResponse;
    using enum MessageDialog::Glyph;
    // QT_TRANSLATE_NOOP only marks the text for translation under the "MessageDialog" context;
    // AddButton translates it in that same context.
    static const char* const ok = QT_TRANSLATE_NOOP("MessageDialog", "Ok");
    static const char* const cancel = QT_TRANSLATE_NOOP("MessageDialog", "Cancel");
    static const char* const yes = QT_TRANSLATE_NOOP("MessageDialog", "Yes");
    static const char* const no = QT_TRANSLATE_NOOP("MessageDialog", "No");
    static const Kind kinds[] = {
        {ErrorGlyph, "ErrorDialogGeometry", Ok, {{ok, Ok}}},
        {InformationGlyph, "InformationDialogGeometry", Ok, {{ok, Ok}}},
        {InformationGlyph, "InformationDialogGeometry", Cancel, {{ok, Ok}, {cancel, Cancel}}},
        {QuestionGlyph, "QuestionDialogGeometry", No, {{yes, Yes}, {no, No}}},
        {QuestionGlyph, "QuestionDialogGeometry", Cancel, {{yes, Yes}, {no, No}, {cancel, Cancel}}},
    };
    const auto index = static_cast<qint64>(type);
    return index >= 0 && index < qint64(std::size(kinds)) ? &kinds[index] : nullptr;
}

} // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, MessageDialogType type,
                             QObject* parent)
    : DialogWindow(parent) {
    // The window is loaded first because the later steps emit property changes and
    // ThemedIcon::SetGeometry is given Window().
    InitializeComponent();
    SetDialogTitle(title);
    SetMessage(message);

    const Kind* kind = KindOf(type);
    if (!kind)
        throw Support::ArgumentOutOfRangeError(
            QStringLiteral("type"), static_cast<qint64>(type),
            QStringLiteral(
                "No message dialog type was provided when instantiating a new message dialog."));
    m_glyph = kind->glyph;
    emit glyphChanged();
    // Only the first button sees an empty list, so it alone becomes the default; for YesNoCancel
    // that is Yes.
    for (const AnswerButton& button : kind->buttons)
        AddButton(button.caption, button.answer, m_buttons.isEmpty());
    m_iconGeometryKey = QString::fromLatin1(kind->iconGeometryKey);
    DialogServices::ThemedIcon::SetGeometry(Window(), m_iconGeometryKey);
    // Set last; a close without a button leaves this value as the Response.
    m_response = kind->closedWithoutButton;
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::InitializeComponent() {
    // Merged before the window loads, so the layout's first reads of the geometry properties find
    // the shapes.
    m_resources.AddMerged(new ResourceDictionaries::IconResources);
    LoadWindow(QUrl(QStringLiteral("qrc:/qt/qml/Kestu/MessageDialogs/MessageDialogWindow.qml")),
               {{QStringLiteral("dialog"), QVariant::fromValue(this)}});
}

void MessageDialog::SetDialogTitle(const QString& value) {
    // Equal values are skipped so no change signal fires; an empty title in the constructor
    // therefore emits nothing.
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

// The shown text is translated, but the automation id uses the English caption, e.g. "Yes" gives
// "YesButton". The dialog is the parent and owns the button.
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
    // Built over m_buttons itself, so QML sees the list as it stands.
    return QQmlListProperty<MessageDialogButton>(this, &m_buttons);
}

Controls::Core::StreamGeometry* MessageDialog::OwnGeometry(const QString& key) const {
    // A missing key yields an empty QVariant, and value<> then gives nullptr.
    return m_resources.TryGetResource(key)
        .value_or(QVariant())
        .value<Controls::Core::StreamGeometry*>();
}

Controls::Core::StreamGeometry* MessageDialog::ErrorDialogGeometry() const {
    return OwnGeometry(QStringLiteral("ErrorDialogGeometry"));
}

Controls::Core::StreamGeometry* MessageDialog::InformationDialogGeometry() const {
    return OwnGeometry(QStringLiteral("InformationDialogGeometry"));
}

Controls::Core::StreamGeometry* MessageDialog::QuestionDialogGeometry() const {
    return OwnGeometry(QStringLiteral("QuestionDialogGeometry"));
}

} // namespace Kestu::MessageDialogs
