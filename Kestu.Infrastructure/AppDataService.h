#pragma once

#include "Kestu.Infrastructure/Interfaces/IAppDataService.h"

#include <QString>

#include <filesystem>

namespace Kestu::Infrastructure {

// The application's folder in the current user's local (non-roaming) application-data folder
// (Storage::LocalApplicationDataFolder), created on first use. Paths keep the environment's bytes
// as they are, names that are not valid UTF-8 included. Nothing is looked up or created at
// construction; a folder that cannot be determined (no home folder) or created throws from
// GetThemeSettingsFilePath, and the next call tries again.
class AppDataService final : public Interfaces::IAppDataService {
public:
    // Throws ArgumentNullError naming "productName" for a null name.
    explicit AppDataService(QString productName);

    std::filesystem::path GetThemeSettingsFilePath() override;
    // Throws IoError when the folder cannot be determined.
    std::filesystem::path DataFolder() const override;

private:
    QString m_productName;
    bool m_folderEnsured = false;
};

} // namespace Kestu::Infrastructure
