#pragma once

#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>

#include <chrono>

namespace Kestu::Tests {

// A self-signed certificate for "localhost" and 127.0.0.1, made for this test run by the openssl
// tool. Each call makes a new one (a new key), so two are never trusted for each other.
struct TestCertificate {
    QSslCertificate Certificate;
    QSslKey Key;

    // Throws std::runtime_error when openssl is missing or fails.
    static TestCertificate Make();
};

// What the server answers to every request.
struct HttpResponse {
    int Status = 200;
    QByteArray ContentType = "application/json";
    QByteArray Body;
    // Wait before anything is sent.
    std::chrono::milliseconds Delay{0};
    // When not zero, the headers go at once and the body follows one byte per interval.
    std::chrono::milliseconds ByteInterval{0};

    static HttpResponse Ok(QByteArray body) {
        HttpResponse response;
        response.Body = std::move(body);
        return response;
    }
    HttpResponse WithStatus(int status) const {
        HttpResponse copy = *this;
        copy.Status = status;
        return copy;
    }
    HttpResponse WithContentType(QByteArray contentType) const {
        HttpResponse copy = *this;
        copy.ContentType = std::move(contentType);
        return copy;
    }
    HttpResponse WithDelay(std::chrono::milliseconds delay) const {
        HttpResponse copy = *this;
        copy.Delay = delay;
        return copy;
    }
    HttpResponse WithByteInterval(std::chrono::milliseconds interval) const {
        HttpResponse copy = *this;
        copy.ByteInterval = interval;
        return copy;
    }
};

// An HTTPS/1.1 server on 127.0.0.1 for tests: answers every request with the configured
// response and closes the connection. Runs on the thread's event loop.
class LocalHttpsServer : public QObject {
public:
    explicit LocalHttpsServer(const TestCertificate& certificate, QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool Listen();
    // Stops accepting connections; the port then refuses them.
    void Close();
    // "https://127.0.0.1:<port>".
    QString BaseAddress() const;

    void SetResponse(HttpResponse response) { m_response = std::move(response); }
    // The request lines received so far ("GET /path HTTP/1.1").
    QList<QByteArray> RequestLines() const { return m_requestLines; }

private:
    void Accept();
    void Answer(QSslSocket* socket);

    QSslServer m_server;
    HttpResponse m_response;
    QList<QByteArray> m_requestLines;
};

// An HTTP client configuration that trusts the given certificate and nothing else.
Infrastructure::Http::HttpClientConfiguration TrustingOnly(const TestCertificate& certificate);

// A port of 127.0.0.1 on which nothing listens.
quint16 ClosedLocalPort();

} // namespace Kestu::Tests
