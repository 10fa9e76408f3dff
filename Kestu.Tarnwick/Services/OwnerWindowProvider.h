#pragma once

#include "Kestu.Tarnwick/Services/IOwnerWindowProvider.h"

namespace Kestu::Tarnwick::Services {

// Reads the main window that the running App keeps. Throws std::bad_cast when the running
// application has no App.
class OwnerWindowProvider final : public IOwnerWindowProvider {
public:
    QWindow* GetOwnerWindow() override;
};

} // namespace Kestu::Tarnwick::Services
