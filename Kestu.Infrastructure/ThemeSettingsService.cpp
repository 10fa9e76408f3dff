/*
 * Implements the theme preference service on a JsonFileStore that is made lazily. The constructor
 * tries to make the store at once; when the folder's path cannot be obtained, m_store stays empty,
 * LoadTheme answers Dark without touching disk, and SaveThemeAsync goes through Store again, which
 * retries and then keeps the store.
 */
#include "Kestu.Infrastructure/ThemeSettingsService.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/ThemeSerializationContext.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Infrastructure {

namespace {

// Runs in the member initializer, so a null service is rejected before the constructor body calls
// Store.
std::shared_ptr<Interfaces::IAppDataService>
Checked(std::shared_ptr<Interfaces::IAppDataService> appDataService) {
    if (!appDataService)
        throw Support::ArgumentNullError(QStringLiteral("appDataService"));
    return appDataService;
}

} // namespace

ThemeSettingsService::ThemeSettingsService(
    std::shared_ptr<Interfaces::IAppDataService> appDataService,
    std::shared_ptr<Support::ILogger> logger)
    : m_appDataService(Checked(std::move(appDataService)))
    , m_logger(Support::OrDiscarding(std::move(logger))) {
    // Only FileError is caught here; any other exception leaves the constructor and no service is
    // built.
    try {
        Store();
    } catch (const Storage::FileError& error) {
        // An error with no path means the folder's location itself could not be found, so no
        // folder name can be logged.
        if (error.Path().empty())
            m_logger->Warning(QStringLiteral("The data folder is unknown; starting with the "
                                             "default theme, which cannot be saved"),
                              {}, std::current_exception());
        else
            // The data folder, also when the error names a file in the place of a parent
            // folder, as Windows reports it.
            m_logger->Warning(
                QStringLiteral("Data folder '{Folder}' could not be created; starting with the "
                               "default theme"),
                {FromNativePath(m_appDataService->DataFolder())}, std::current_exception());
    }
}

JsonFileStore<QString>& ThemeSettingsService::Store() {
    // m_store is set only after GetThemeSettingsFilePath returns; if it throws, the store stays
    // empty and the next call tries again.
    if (!m_store)
        m_store.emplace(m_appDataService->GetThemeSettingsFilePath(),
                        ThemeSerializationContext::String(), m_logger);
    return *m_store;
}

QString ThemeSettingsService::LoadTheme() {
    if (!m_store)
        return Dark;
    const std::optional<QString> stored = m_store->Load();
    // The comparison is exact and case-sensitive, so any spelling other than the two constants
    // reads as Dark.
    if (stored && (*stored == Light || *stored == Dark))
        return *stored;
    return Dark;
}

QCoro::Task<> ThemeSettingsService::SaveThemeAsync(QString theme) {
    try {
        // Store() is inside the try, so a folder that still cannot be made ends as the same logged
        // warning as a failed write.
        co_await Store().SaveAsync(std::move(theme));
    } catch (...) {
        m_logger->Warning(QStringLiteral("Theme setting could not be saved"), {},
                          std::current_exception());
    }
}

} // namespace Kestu::Infrastructure
