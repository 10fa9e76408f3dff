#pragma once

#include <QString>

namespace Kestu::Tarnwick::Models {

// One product of the catalogue; never changed after it is made.
struct ApplicationItem {
    ApplicationItem(QString name, QString description, QString iconAssetPath)
        : Name(std::move(name))
        , Description(std::move(description))
        , AutomationPrefix(Name)
        , IconAssetPath(std::move(iconAssetPath)) {}

    QString Name;
    QString Description;
    QString AutomationPrefix;
    // Asset locator of the product's icon, "Kestu.Tarnwick/Assets/Images/<name>-icon.png".
    QString IconAssetPath;
};

} // namespace Kestu::Tarnwick::Models
