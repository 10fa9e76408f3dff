#pragma once

#include "Kestu.Infrastructure/Http/HttpExchange.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace Kestu::Infrastructure::Http {

struct HttpClientConfiguration;

// An HTTPS client on the thread's event loop: every exchange runs without blocking the thread,
// sockets and timers driven by Qt's event dispatcher. Only https is spoken, redirects included;
// the peer's certificate and name are always verified; proxies come from the environment
// (https_proxy, all_proxy, no_proxy); compressed bodies (gzip, deflate, ...) are decoded. Each
// exchange closes its connection when it ends. Destroying the client ends the exchanges still
// running as Canceled. Thread of creation only.
class HttpClient final : public QObject {
public:
    // At most this many header lines, and this many bytes of them, per response head.
    static constexpr qsizetype HeaderLineLimit = 100;
    static constexpr qsizetype HeaderByteLimit = 64 * 1024;
    static constexpr long RedirectLimit = 10;

    explicit HttpClient(const HttpClientConfiguration& configuration);
    ~HttpClient() override;

    // Starts a GET of url at once; the exchange reports its end with Finished (never from inside
    // this call).
    std::unique_ptr<HttpExchange> Get(const QUrl& url, const HttpLimits& limits);

private:
    friend class HttpExchange;
    struct Watch;

    static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* client, void*);
    static int OnTimer(CURLM* multi, long milliseconds, void* client);
    void Drive(curl_socket_t socket, int events);
    void Detach(HttpExchange* exchange);

    QByteArray m_trustedCaPem;
    CURLM* m_multi = nullptr;
    QTimer m_timer;
    QHash<curl_socket_t, std::shared_ptr<Watch>> m_watches;
    QSet<HttpExchange*> m_running;
};

} // namespace Kestu::Infrastructure::Http
