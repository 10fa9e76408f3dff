#pragma once

#include "Kestu.Infrastructure/Interfaces/IAppDataService.h"
#include "Kestu.Infrastructure/Interfaces/IThemeSettingsService.h"
#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Support/Logger.h"

#include <memory>

namespace Kestu::Infrastructure {

// The light/dark preference in "ThemeSettings.json" of the data folder: one JSON string.
// The constructor asks for the file's path at once, so the data folder is created (or its
// creation fails with the file-system error) while the service is built. UI thread only; must
// outlive a pending SaveThemeAsync.
class ThemeSettingsService final : public Interfaces::IThemeSettingsService {
public:
    ThemeSettingsService(std::shared_ptr<Interfaces::IAppDataService> appDataService,
                         std::shared_ptr<Support::ILogger> logger = {});

    // "Light" or "Dark" exactly as stored; absent, unusable or any other text reads as "Dark".
    QString LoadTheme() override;
    // Never throws: a failure is logged as the warning "Theme setting could not be saved".
    QCoro::Task<> SaveThemeAsync(QString theme) override;

private:
    std::shared_ptr<Support::ILogger> m_logger;
    JsonFileStore<QString> m_store;
};

} // namespace Kestu::Infrastructure
