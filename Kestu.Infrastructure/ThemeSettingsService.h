#pragma once

#include "Kestu.Infrastructure/Interfaces/IAppDataService.h"
#include "Kestu.Infrastructure/Interfaces/IThemeSettingsService.h"
#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Support/Logger.h"

#include <memory>
#include <optional>

namespace Kestu::Infrastructure {

// The light/dark preference in "ThemeSettings.json" of the data folder: one JSON string.
// The constructor asks for the file's path at once, so the data folder is created while the
// service is built. A folder that cannot be determined (no home folder) or created does not stop
// the program: the service logs one warning naming the folder, if known, and the reason, reads as
// "Dark", and each save asks for the folder again (a failure there is the usual save warning). UI
// thread only; must outlive a pending SaveThemeAsync.
class ThemeSettingsService final : public Interfaces::IThemeSettingsService {
public:
    ThemeSettingsService(std::shared_ptr<Interfaces::IAppDataService> appDataService,
                         std::shared_ptr<Support::ILogger> logger = {});

    // "Light" or "Dark" exactly as stored; absent, unusable or any other text reads as "Dark".
    QString LoadTheme() override;
    // Never throws: a failure is logged as the warning "Theme setting could not be saved".
    QCoro::Task<> SaveThemeAsync(QString theme) override;

private:
    // The store on the preference file; made once the data folder exists.
    JsonFileStore<QString>& Store();

    std::shared_ptr<Interfaces::IAppDataService> m_appDataService;
    std::shared_ptr<Support::ILogger> m_logger;
    std::optional<JsonFileStore<QString>> m_store;
};

} // namespace Kestu::Infrastructure
