#pragma once

#include <filesystem>

namespace Kestu::Infrastructure::Interfaces {

// The application's per-user data folder.
class IAppDataService {
public:
    virtual ~IAppDataService() = default;
    // The preference file's path; makes sure the folder exists first (throws on failure).
    virtual std::filesystem::path GetThemeSettingsFilePath() = 0;
};

} // namespace Kestu::Infrastructure::Interfaces
