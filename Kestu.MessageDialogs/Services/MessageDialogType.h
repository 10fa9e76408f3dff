#pragma once

#include <QtGlobal>

namespace Kestu::MessageDialogs::Services {

// What a message dialog shows and which answers it offers.
enum class MessageDialogType : qint32 {
    Error = 0,
    Ok = 1,
    OkCancel = 2,
    YesNo = 3,
    YesNoCancel = 4
};

// The answer that closed a message dialog.
enum class MessageDialogResponse : qint32 { Ok = 0, Cancel = 1, Yes = 2, No = 3 };

} // namespace Kestu::MessageDialogs::Services
