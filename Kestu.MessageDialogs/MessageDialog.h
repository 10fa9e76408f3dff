#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"
#include "Kestu.Controls.Core/Windowing/DialogWindow.h"
#include "Kestu.MessageDialogs/MessageDialogButton.h"
#include "Kestu.MessageDialogs/Services/MessageDialogType.h"

#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestu::MessageDialogs {

// The modal message dialog: a title, a wrapped message, the glyph of its kind and a right-aligned
// row of answer buttons, the first of them the default button (Enter). Response is the kind's
// default answer until an answer button closes the window; any other close (title bar, Esc)
// leaves it there. The layout is MessageDialogWindow.qml; it sizes itself to its content and
// cannot be resized. Built fresh for each question by the message dialog service. UI thread only.
class MessageDialog : public Kestu::Controls::Core::DialogWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the message dialog service")
    Q_PROPERTY(
        QString dialogTitle READ DialogTitle WRITE SetDialogTitle NOTIFY dialogTitleChanged FINAL)
    Q_PROPERTY(QString message READ Message WRITE SetMessage NOTIFY messageChanged FINAL)
    Q_PROPERTY(QQmlListProperty<Kestu::MessageDialogs::MessageDialogButton> buttons READ ButtonsList
                   NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(Glyph glyph READ ShownGlyph NOTIFY glyphChanged FINAL)
    // The three glyph shapes, from the dialog's own resources (which merge IconResources).
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* errorDialogGeometry READ ErrorDialogGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* informationDialogGeometry READ
                   InformationDialogGeometry CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* questionDialogGeometry READ
                   QuestionDialogGeometry CONSTANT FINAL)
public:
    // The glyph the layout shows: none until construction has chosen the kind's.
    enum Glyph { NoGlyph, ErrorGlyph, InformationGlyph, QuestionGlyph };
    Q_ENUM(Glyph)

    // Throws Support::ArgumentOutOfRangeError (parameter "type") for a type outside the
    // enumeration; the window is then never shown.
    MessageDialog(const QString& title, const QString& message, Services::MessageDialogType type,
                  QObject* parent = nullptr);
    ~MessageDialog() override;

    QString DialogTitle() const { return m_dialogTitle; }
    void SetDialogTitle(const QString& value);
    QString Message() const { return m_message; }
    void SetMessage(const QString& value);
    Services::MessageDialogResponse Response() const { return m_response; }
    // The answer buttons, left to right.
    const QList<MessageDialogButton*>& Buttons() const { return m_buttons; }
    // The resource key of the geometry drawn as the window icon (ThemedIcon).
    const QString& IconGeometryKey() const { return m_iconGeometryKey; }
    Glyph ShownGlyph() const { return m_glyph; }
    Controls::Core::StreamGeometry* ErrorDialogGeometry() const;
    Controls::Core::StreamGeometry* InformationDialogGeometry() const;
    Controls::Core::StreamGeometry* QuestionDialogGeometry() const;

signals:
    void dialogTitleChanged();
    void messageChanged();
    void buttonsChanged();
    void glyphChanged();

private:
    void InitializeComponent();
    // caption: the English caption, translated for the button's text.
    void AddButton(const char* caption, Services::MessageDialogResponse answer, bool isDefault);
    QQmlListProperty<MessageDialogButton> ButtonsList();
    Controls::Core::StreamGeometry* OwnGeometry(const QString& key) const;

    QString m_dialogTitle;
    QString m_message;
    Services::MessageDialogResponse m_response = Services::MessageDialogResponse::Ok;
    QList<MessageDialogButton*> m_buttons;
    QString m_iconGeometryKey;
    Glyph m_glyph = NoGlyph;
    Controls::Core::ResourceDictionary m_resources;
};

} // namespace Kestu::MessageDialogs
