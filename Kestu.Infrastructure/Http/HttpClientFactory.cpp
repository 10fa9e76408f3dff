#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include "Kestu.Support/Errors.h"

#include <QNetworkRequest>
#include <QSslConfiguration>

namespace Kestu::Infrastructure::Http {

namespace {

class ConfiguredClient final : public QNetworkAccessManager {
public:
    explicit ConfiguredClient(HttpClientConfiguration configuration)
        : m_configuration(std::move(configuration)) {}

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& original,
                                 QIODevice* outgoingData) override {
        QNetworkRequest request = original;
        if (!m_configuration.TrustedCaCertificates.isEmpty()) {
            QSslConfiguration tls = request.sslConfiguration();
            tls.setCaCertificates(m_configuration.TrustedCaCertificates);
            request.setSslConfiguration(tls);
        }
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }

private:
    HttpClientConfiguration m_configuration;
};

} // namespace

void HttpClientFactory::AddClient(const QString& name, HttpClientConfiguration configuration) {
    m_configurations.insert(name, std::move(configuration));
}

std::unique_ptr<QNetworkAccessManager> HttpClientFactory::CreateClient(const QString& name) const {
    const auto found = m_configurations.constFind(name);
    if (found == m_configurations.constEnd())
        throw Support::ArgumentError(
            QStringLiteral("name"),
            QStringLiteral("No HTTP client configuration is named \"%1\".").arg(name));
    return std::make_unique<ConfiguredClient>(*found);
}

} // namespace Kestu::Infrastructure::Http
