#pragma once

namespace Kestu::Tarnwick::Services {

// Opens the about window over the main window.
class IAboutDialogService {
public:
    virtual ~IAboutDialogService() = default;
    // Shows the window modally and returns at once.
    virtual void Show() = 0;
};

} // namespace Kestu::Tarnwick::Services
