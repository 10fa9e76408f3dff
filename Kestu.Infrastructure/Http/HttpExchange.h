#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <coroutine>

namespace Kestu::Infrastructure::Http {

class HttpClient;

// What one exchange may take.
struct HttpLimits {
    // The whole exchange: name lookup, connection, TLS, request, response and body.
    std::chrono::milliseconds Time{10'000};
    // The body, decoded; a larger one is refused by its declared length at once, else when the
    // bytes received pass the limit.
    qint64 BodyBytes = 64 * 1024;
};

// Why an exchange ended without a complete response.
enum class HttpFailure {
    None,
    ConnectionFailed,
    HostNotFound,
    TlsHandshakeFailed,
    TimedOut,
    BodyTooLarge,
    HeadersTooLarge,
    Canceled,
    Other,
};

// What an exchange brought back. A response with any status is a success of the exchange.
struct HttpReply {
    HttpFailure Failure = HttpFailure::None;
    // Why it failed, for a log.
    QString ErrorText;
    // The status of the last response (after redirects); 0 when none came.
    int Status = 0;
    // The Content-Type header's value of the last response.
    QByteArray ContentType;
    QByteArray Body;
};

// One GET of an HttpClient, running from its creation until Finished. Destroying a running
// exchange aborts it without Finished. `co_await exchange` waits for the end; the awaiting
// coroutine resumes right after Finished, so an Abort resumes it before Abort returns.
class HttpExchange final : public QObject {
    Q_OBJECT

public:
    ~HttpExchange() override;

    bool IsFinished() const { return m_state == State::Announced; }
    // Complete once finished.
    const HttpReply& Reply() const { return m_reply; }
    // Ends a running exchange at once with Canceled, emitting Finished before it returns;
    // nothing when it has finished.
    void Abort();

    struct Awaiter {
        HttpExchange& Exchange;
        bool await_ready() const noexcept { return Exchange.IsFinished(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            Exchange.m_awaiting = awaiting;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return {*this}; }

signals:
    void Finished();

private:
    friend class HttpClient;
    enum class State { Running, Ended, Announced };

    HttpExchange(HttpClient* client, CURL* easy, const HttpLimits& limits);
    static size_t OnBody(char* data, size_t size, size_t count, void* exchange);
    static size_t OnHeader(char* data, size_t size, size_t count, void* exchange);
    // Takes the transfer out of the client and keeps its outcome; Finished follows from the event
    // loop. detail, when given, says why in place of curl's own words.
    void End(CURLcode result, const QString& detail = {});
    void Announce();

    QPointer<HttpClient> m_client;
    CURL* m_easy;
    HttpLimits m_limits;
    State m_state = State::Running;
    HttpReply m_reply;
    qsizetype m_headerLines = 0;
    qsizetype m_headerBytes = 0;
    bool m_headComplete = false;
    bool m_bodyTooLarge = false;
    bool m_headersTooLarge = false;
    std::array<char, CURL_ERROR_SIZE> m_errorBuffer{};
    std::coroutine_handle<> m_awaiting;
};

} // namespace Kestu::Infrastructure::Http
