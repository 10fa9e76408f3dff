#pragma once

#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include <QString>

namespace Kestu::Tarnwick {

// The configuration the composition builds the services from.
struct AppSettings {
    // HTTPS origins (no trailing slash) of the documentation site and of the download server.
    QString DocumentationSiteBaseAddress;
    QString DownloadServerBaseAddress;
    // The product's identifier in both sites' paths.
    QString ProductSlug;
    // The "UpdateCheck" HTTP client configuration.
    Infrastructure::Http::HttpClientConfiguration UpdateCheckClient;

    // The values compiled into the program (CMake cache variables DOCUMENTATION_SITE_BASE_ADDRESS
    // and DOWNLOAD_SERVER_BASE_ADDRESS), with the system's certificate store.
    static AppSettings CompiledIn();
};

} // namespace Kestu::Tarnwick
