#include "Kestu.MessageDialogs/MessageDialogButton.h"

namespace Kestu::MessageDialogs {

MessageDialogButton::MessageDialogButton(QString caption, bool isDefault, QObject* parent)
    : QObject(parent)
    , m_caption(std::move(caption))
    , m_isDefault(isDefault) {}

} // namespace Kestu::MessageDialogs
