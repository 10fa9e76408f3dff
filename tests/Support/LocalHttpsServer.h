#pragma once

#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <memory>

namespace Kestu::Tests {

// A self-signed certificate for "localhost" and 127.0.0.1 with its key, made by the build and
// embedded in this library. Server() and Other() have keys of their own, so neither is trusted
// for the other.
struct TestCertificate {
    QSslCertificate Certificate;
    QSslKey Key;

    // Throw std::runtime_error when the embedded files cannot be read.
    static TestCertificate Server();
    static TestCertificate Other();
};

// What the server answers to every request.
struct HttpResponse {
    // Filler without end.
    static constexpr qint64 Endless = -1;

    int Status = 200;
    QByteArray ContentType = "application/json";
    QByteArray Body;
    // Wait before anything is sent.
    std::chrono::milliseconds Delay{0};
    // When not zero, the headers go at once and the body follows one byte per interval.
    std::chrono::milliseconds ByteInterval{0};
    // Spaces sent after the body, as fast as the peer takes them (never more than 256 KiB ahead
    // of it); Endless sends them until the peer goes.
    qint64 Filler = 0;
    // Whether the head declares the length (body and filler); without it the end of the
    // connection ends the body.
    bool DeclareLength = true;
    // When not negative, the length the head declares instead; a connection that sent less
    // stays open, as if the rest were still to come.
    qint64 DeclaredLength = -1;
    // Further header lines (without line end), sent after the status line.
    QList<QByteArray> Headers;
    // Filler header lines sent before the rest of the head, as fast as the peer takes them:
    // FillerHeaderLines lines ("X-Filler: " and a value of FillerHeaderValue bytes). Endless in
    // either sends without end: endless lines, or one line without end.
    qint64 FillerHeaderLines = 0;
    qint64 FillerHeaderValue = 0;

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
    HttpResponse WithDeclaredLength(qint64 length) const {
        HttpResponse copy = *this;
        copy.DeclaredLength = length;
        return copy;
    }
    HttpResponse WithFiller(qint64 filler, bool declareLength = true) const {
        HttpResponse copy = *this;
        copy.Filler = filler;
        copy.DeclareLength = declareLength;
        return copy;
    }
    HttpResponse WithHeader(QByteArray line) const {
        HttpResponse copy = *this;
        copy.Headers.append(std::move(line));
        return copy;
    }
    HttpResponse WithFillerHeaders(qint64 lines, qint64 valueBytes) const {
        HttpResponse copy = *this;
        copy.FillerHeaderLines = lines;
        copy.FillerHeaderValue = valueBytes;
        return copy;
    }
};

// An HTTPS/1.1 server on 127.0.0.1 for tests: answers every request with the configured
// response and closes the connection. Runs on the thread's event loop.
// Under Wine, whose Schannel has no server side, the server speaks plain HTTP and the process's
// TLS relay on the Linux side (tls_relay.py, started with the first server) presents the
// certificate in front of it.
class LocalHttpsServer : public QObject {
public:
    explicit LocalHttpsServer(const TestCertificate& certificate, QObject* parent = nullptr);
    ~LocalHttpsServer() override;

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool Listen();
    // "https://localhost:<port>": the certificate names localhost, which every TLS back end
    // checks (Schannel does not match an address against the certificate's IP entries).
    QString BaseAddress() const;

    void SetResponse(HttpResponse response) { m_response = std::move(response); }
    // The request lines received so far ("GET /path HTTP/1.1").
    QList<QByteArray> RequestLines() const { return m_requestLines; }
    // The body bytes (filler included) handed to the connections so far.
    qint64 BodyBytesSent() const { return m_bodyBytesSent; }
    // The filler header bytes handed to the connections so far.
    qint64 FillerHeaderBytesSent() const { return m_fillerHeaderBytesSent; }

private:
    // Bytes still to send on a connection: Unit, Repeats times (Endless: without end).
    struct Segment {
        QByteArray Unit;
        qint64 Repeats = 1;
        qint64* Counter = nullptr;
    };
    struct Outgoing {
        QList<Segment> Segments;
        // Whether the connection ends once the segments are sent.
        bool CloseAtEnd = true;
    };

    void Accept();
    void Answer(QTcpSocket* socket);
    void SendSegments(QTcpSocket* socket);
    // Has the relay listen in front of the listening server; false when that fails.
    bool Relay();

    TestCertificate m_certificate;
    // A QSslServer, or under Wine a plain one behind the relay.
    std::unique_ptr<QTcpServer> m_server;
    // The port of the address: the server's own, or the relay's listener for it.
    quint16 m_port = 0;
    bool m_relayed = false;
    HttpResponse m_response;
    QList<QByteArray> m_requestLines;
    QHash<QTcpSocket*, Outgoing> m_outgoing;
    qint64 m_bodyBytesSent = 0;
    qint64 m_fillerHeaderBytesSent = 0;
};

// An HTTP client configuration that trusts the given certificate and nothing else.
Infrastructure::Http::HttpClientConfiguration TrustingOnly(const TestCertificate& certificate);

// A port of 127.0.0.1 on which nothing listens.
quint16 ClosedLocalPort();

// Whether this process runs under Wine, whose Schannel can be no TLS server and, when the system
// store is to decide, accepts any server certificate.
bool UnderWine();

} // namespace Kestu::Tests
