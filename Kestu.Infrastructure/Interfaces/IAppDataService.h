#pragma once

#include <filesystem>

namespace Kestu::Infrastructure::Interfaces {

// The application's per-user data folder.
class IAppDataService {
public:
    virtual ~IAppDataService() = default;
    // The preference file's path; makes sure the folder exists first (throws on failure).
    virtual std::filesystem::path GetThemeSettingsFilePath() = 0;
    // The folder as the environment names it now, without creating it; throws when the system
    // names none.
    virtual std::filesystem::path DataFolder() const = 0;
};

} // namespace Kestu::Infrastructure::Interfaces
