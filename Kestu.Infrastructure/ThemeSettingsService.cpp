#include "Kestu.Infrastructure/ThemeSettingsService.h"

#include "Kestu.Infrastructure/ThemeSerializationContext.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Infrastructure {

namespace {

const QString Light = QStringLiteral("Light");
const QString Dark = QStringLiteral("Dark");

QString PreferenceFilePath(Interfaces::IAppDataService* appDataService) {
    if (!appDataService)
        throw Support::ArgumentNullError(QStringLiteral("appDataService"));
    return appDataService->GetThemeSettingsFilePath();
}

} // namespace

ThemeSettingsService::ThemeSettingsService(
    std::shared_ptr<Interfaces::IAppDataService> appDataService,
    std::shared_ptr<Support::ILogger> logger)
    : m_logger(Support::OrDiscarding(std::move(logger)))
    , m_store(PreferenceFilePath(appDataService.get()), ThemeSerializationContext::String(),
              m_logger) {}

QString ThemeSettingsService::LoadTheme() {
    const std::optional<QString> stored = m_store.Load();
    if (stored && (*stored == Light || *stored == Dark))
        return *stored;
    return Dark;
}

QCoro::Task<> ThemeSettingsService::SaveThemeAsync(QString theme) {
    try {
        co_await m_store.SaveAsync(std::move(theme));
    } catch (...) {
        m_logger->Warning(QStringLiteral("Theme setting could not be saved"), {},
                          std::current_exception());
    }
}

} // namespace Kestu::Infrastructure
