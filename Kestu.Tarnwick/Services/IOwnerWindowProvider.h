#pragma once

class QWindow;

namespace Kestu::Tarnwick::Services {

// The window that dialogs open over: the application's main window.
class IOwnerWindowProvider {
public:
    virtual ~IOwnerWindowProvider() = default;
    virtual QWindow* GetOwnerWindow() = 0;
};

} // namespace Kestu::Tarnwick::Services
