#pragma once

#include "Kestu.Infrastructure/Interfaces/IAppDataService.h"

#include <QString>

namespace Kestu::Infrastructure {

// The application's folder in the current user's local (non-roaming) application-data folder
// (Storage::LocalApplicationDataFolder), created on first use. Nothing is created at
// construction; a failed creation throws and is tried again by the next call.
class AppDataService final : public Interfaces::IAppDataService {
public:
    // Throws ArgumentNullError naming "productName" for a null name.
    explicit AppDataService(QString productName);

    QString GetThemeSettingsFilePath() override;
    const QString& DataFolder() const { return m_dataFolder; }

private:
    QString m_productName;
    QString m_dataFolder;
    bool m_folderEnsured = false;
};

} // namespace Kestu::Infrastructure
