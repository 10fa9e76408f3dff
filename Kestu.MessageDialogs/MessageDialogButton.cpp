/*
 * Stores the caption, automation id and default flag once; the dialog passed as parent owns the
 * button.
 */
#include "Kestu.MessageDialogs/MessageDialogButton.h"

namespace Kestu::MessageDialogs {

MessageDialogButton::MessageDialogButton(QString caption, QString automationId, bool isDefault,
                                         QObject* parent)
    : QObject(parent)
    , m_caption(std::move(caption))
    , m_automationId(std::move(automationId))
    , m_isDefault(isDefault) {}

} // namespace Kestu::MessageDialogs
