/*
 * Keeps configurations by name in a hash. AddClient overwrites a name that already exists.
 * CreateClient builds a new HttpClient from the stored configuration, or throws ArgumentError when
 * the name is unknown.
 */
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include "Kestu.Infrastructure/Http/HttpClient.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Infrastructure::Http {

void HttpClientFactory::AddClient(const QString& name, HttpClientConfiguration configuration) {
    m_configurations.insert(name, std::move(configuration));
}

std::unique_ptr<HttpClient> HttpClientFactory::CreateClient(const QString& name) const {
    const auto found = m_configurations.constFind(name);
    if (found == m_configurations.constEnd())
        throw Support::ArgumentError(
            QStringLiteral("name"),
            QStringLiteral("No HTTP client configuration is named \"%1\".").arg(name));
    // Each call yields a separate client; clients are not shared.
    return std::make_unique<HttpClient>(*found);
}

} // namespace Kestu::Infrastructure::Http
