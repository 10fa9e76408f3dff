#pragma once

namespace Kestu::Tarnwick::Services {

// Holds the light/dark choice, applies it to the application and stores each change.
class IThemeManager {
public:
    virtual ~IThemeManager() = default;
    virtual bool IsDarkTheme() const = 0;
    // Reads the stored choice and applies it; called once at start-up.
    virtual void Initialize() = 0;
    // Applies the choice and saves it in the background; does nothing when unchanged.
    virtual void SetTheme(bool isDarkTheme) = 0;
    // Whether a save started by SetTheme has not ended yet.
    virtual bool IsSaving() const = 0;
};

} // namespace Kestu::Tarnwick::Services
