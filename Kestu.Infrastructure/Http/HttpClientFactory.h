#pragma once

#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <memory>

namespace Kestu::Infrastructure::Http {

// How the clients of one name are set up.
struct HttpClientConfiguration {
    // When not empty, the only certificate authorities the clients trust (for a local test
    // server); when empty, the system's store. Peer verification is always on.
    QList<QSslCertificate> TrustedCaCertificates;
};

class HttpClient;

// Named HTTP client configurations: each name is configured once, and every client made for it
// is a fresh HttpClient that applies the configuration to all of its exchanges.
// UI thread only (the clients are QObjects of the calling thread).
class HttpClientFactory {
public:
    // Adds or replaces the configuration of the given name.
    void AddClient(const QString& name, HttpClientConfiguration configuration = {});

    // A new client of the named configuration; throws ArgumentError for an unknown name.
    std::unique_ptr<HttpClient> CreateClient(const QString& name) const;

private:
    QHash<QString, HttpClientConfiguration> m_configurations;
};

} // namespace Kestu::Infrastructure::Http
