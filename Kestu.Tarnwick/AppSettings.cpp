/*
 * Fills the settings from the build-time constants, converting each to a QString;
 * UpdateCheckClient keeps its default-constructed configuration.
 */
#include "Kestu.Tarnwick/AppSettings.h"

#include "Kestu.Tarnwick/BuildSettings.h"

namespace Kestu::Tarnwick {

AppSettings AppSettings::CompiledIn() {
    AppSettings settings;
    settings.DocumentationSiteBaseAddress = BuildSettings::DocumentationSiteBaseAddress.toString();
    settings.DownloadServerBaseAddress = BuildSettings::DownloadServerBaseAddress.toString();
    settings.ProductSlug = BuildSettings::ProductSlug.toString();
    return settings;
}

} // namespace Kestu::Tarnwick
