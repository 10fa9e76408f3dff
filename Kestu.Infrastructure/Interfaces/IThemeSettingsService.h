#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace Kestu::Infrastructure::Interfaces {

// The stored light/dark preference.
class IThemeSettingsService {
public:
    // The two stored values.
    static constexpr QLatin1String Light{"Light"};
    static constexpr QLatin1String Dark{"Dark"};

    virtual ~IThemeSettingsService() = default;
    // Light or Dark; anything unusable reads as Dark.
    virtual QString LoadTheme() = 0;
    // Stores the text; logs a failure and never throws.
    virtual QCoro::Task<> SaveThemeAsync(QString theme) = 0;
};

} // namespace Kestu::Infrastructure::Interfaces
