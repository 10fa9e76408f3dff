#include "tests/Support/LocalHttpsServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Kestu::Tests {

namespace {

// Bytes handed to the socket that are not on the wire yet (with TLS: before and after
// encryption).
qint64 Unsent(const QTcpSocket* socket) {
    const auto* tls = qobject_cast<const QSslSocket*>(socket);
    // Both stages count toward back-pressure: plaintext still queued in the socket and encrypted
    // bytes still waiting for the wire.
    return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

// The certificate and key the build embedded under `name`.
TestCertificate Embedded(const QString& name) {
    const QString base = QStringLiteral(":/tests/certificates/") + name;
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(base + QStringLiteral(".pem"), QSsl::Pem);
    QFile keyFile(base + QStringLiteral(".key"));
    // The PEM must hold exactly one certificate; none or several throw, as does a missing key
    // file.
    if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test certificate could not be read");
    TestCertificate embedded{certificates.first(), QSslKey(&keyFile, QSsl::Rsa)};
    if (embedded.Key.isNull())
        throw std::runtime_error("the test key could not be read");
    return embedded;
}

// The control connection of this process's TLS relay, started on first use; null when it does
// not come up. The relay ends with the connection, that is with this process.
QTcpSocket* RelayControl() {
    // A static local is initialised once, so the relay starts at most once per process; a null
    // result is kept and never retried.
    static QTcpSocket* const control = []() -> QTcpSocket* {
        constexpr int RelayStartMs = 20'000;
        QTcpServer listener;
        if (!listener.listen(QHostAddress::LocalHost))
            return nullptr;
        // Wine runs a Unix program named by its path on drive Z:.
        if (!QProcess::startDetached(
                QStringLiteral("Z:" KESTU_TLS_RELAY_PYTHON),
                {QStringLiteral(KESTU_TLS_RELAY_SCRIPT), QString::number(listener.serverPort())}))
            return nullptr;
        // The relay connects back to the port passed as its last argument; it gets up to 20
        // seconds to do so.
        if (!listener.waitForNewConnection(RelayStartMs))
            return nullptr;
        QTcpSocket* connection = listener.nextPendingConnection();
        // Sockets from nextPendingConnection are children of the listener, which is destroyed when
        // the lambda returns; detaching the socket keeps it alive.
        connection->setParent(nullptr);
        return connection;
    }();
    return control;
}

} // namespace

TestCertificate TestCertificate::Server() {
    return Embedded(QStringLiteral("server"));
}

TestCertificate TestCertificate::Other() {
    return Embedded(QStringLiteral("other"));
}

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate, QObject* parent)
    : QObject(parent)
    , m_certificate(certificate) {
    if (UnderWine()) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate.Certificate);
        tls.setPrivateKey(certificate.Key);
        // The server asks clients for no certificate.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LocalHttpsServer::Accept);
}

LocalHttpsServer::~LocalHttpsServer() {
    // Only a relayed server has a relay port to close, and m_relayed is set only after
    // RelayControl succeeded, so control is not null here.
    if (!m_relayed)
        return;
    QTcpSocket* control = RelayControl();
    // m_port is the relay's listening port at this point, the same value the relay returned for
    // the open request.
    control->write(QJsonDocument(QJsonObject{{QStringLiteral("close"), m_port}})
                       .toJson(QJsonDocument::Compact) +
                   '\n');
    control->flush();
}

bool LocalHttpsServer::Listen() {
    if (!m_server->listen(QHostAddress::LocalHost))
        return false;
    m_port = m_server->serverPort();
    // A QSslServer already speaks TLS; the plain server under Wine is usable only once the relay
    // fronts it.
    return qobject_cast<QSslServer*>(m_server.get()) || Relay();
}

bool LocalHttpsServer::Relay() {
    constexpr std::chrono::seconds RelayAnswer{20};
    QTcpSocket* control = RelayControl();
    if (!control)
        return false;
    // m_port still holds the plain server's own port here; the relay replies with one line holding
    // the port it listens on for it.
    const QJsonObject request{
        {QStringLiteral("open"), m_port},
        {QStringLiteral("certificate"), QString::fromLatin1(m_certificate.Certificate.toPem())},
        {QStringLiteral("key"), QString::fromLatin1(m_certificate.Key.toPem())},
    };
    control->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    const QDeadlineTimer deadline(RelayAnswer);
    // Each wait gets only what remains of the shared 20-second deadline, so partial replies cannot
    // stretch the total.
    while (!control->canReadLine())
        if (!control->waitForReadyRead(int(deadline.remainingTime())))
            return false;
    bool isNumber = false;
    const quint16 port = control->readLine().trimmed().toUShort(&isNumber);
    if (!isNumber)
        return false;
    // From here BaseAddress names the relay's listener instead of the plain server.
    m_port = port;
    m_relayed = true;
    return true;
}

QString LocalHttpsServer::BaseAddress() const {
    return QStringLiteral("https://localhost:%1").arg(m_port);
}

void LocalHttpsServer::Accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QIODevice::readyRead, socket, [this, socket] {
            // Answer once, when the request head is complete.
            if (socket->property("answered").toBool())
                return;
            // peek leaves the bytes buffered, so a head split over several reads is checked again,
            // whole, on each readyRead.
            const QByteArray head = socket->peek(socket->bytesAvailable());
            if (!head.contains("\r\n\r\n"))
                return;
            // The flag keeps later readyRead signals on the same connection from producing a
            // second answer.
            socket->setProperty("answered", true);
            m_requestLines.append(head.left(head.indexOf("\r\n")));
            // The timer is tied to the socket, so no answer is attempted if the socket is gone
            // first.
            QTimer::singleShot(m_response.Delay, socket, [this, socket] { Answer(socket); });
        });
    }
}

void LocalHttpsServer::Answer(QTcpSocket* socket) {
    // m_response is read when the delay ends, so a SetResponse call made in between changes this
    // answer.
    const HttpResponse response = m_response;
    QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(response.Status) + " Status\r\n";
    QByteArray head;
    for (const QByteArray& line : response.Headers)
        head += line + "\r\n";
    if (!response.ContentType.isEmpty())
        head += "Content-Type: " + response.ContentType + "\r\n";
    // An Endless filler (-1) adds nothing here; for example a 10-byte body with 100 filler spaces
    // gives 110.
    const qint64 length = response.Body.size() + (response.Filler > 0 ? response.Filler : 0);
    // An explicit DeclaredLength wins over DeclareLength.
    if (response.DeclaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(response.DeclaredLength) + "\r\n";
    else if (response.DeclareLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (response.ByteInterval.count() == 0) {
        Outgoing outgoing;
        // With DeclaredLength 500 and 110 bytes sent the connection stays open; the default -1
        // always closes.
        outgoing.CloseAtEnd = response.DeclaredLength <= length;
        outgoing.Segments.append({statusLine});
        if (response.FillerHeaderLines != 0) {
            static const QByteArray Value(1024, 'v');
            const auto counter = &m_fillerHeaderBytesSent;
            // An endless value sends the header name once, then 1024-byte blocks of 'v' forever,
            // so the line never ends; Endless as FillerHeaderLines instead repeats whole lines
            // forever.
            if (response.FillerHeaderValue == HttpResponse::Endless) {
                outgoing.Segments.append({"X-Filler: ", 1, counter});
                outgoing.Segments.append({Value, HttpResponse::Endless, counter});
            } else {
                const QByteArray line =
                    "X-Filler: " + QByteArray(response.FillerHeaderValue, 'v') + "\r\n";
                outgoing.Segments.append({line, response.FillerHeaderLines, counter});
            }
        }
        outgoing.Segments.append({head});
        // Body and filler spaces share one counter, which BodyBytesSent reports.
        outgoing.Segments.append({response.Body, 1, &m_bodyBytesSent});
        if (response.Filler != 0)
            outgoing.Segments.append({" ", response.Filler, &m_bodyBytesSent});
        m_outgoing.insert(socket, outgoing);
        // Dropping the entry when the socket dies means SendSegments finds nothing for it and
        // returns.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_outgoing.remove(socket); });
        const auto sendMore = [this, socket] { SendSegments(socket); };
        // For TLS, encryptedBytesWritten marks progress on the wire; bytesWritten would fire once
        // plaintext is merely encrypted.
        if (auto* tls = qobject_cast<QSslSocket*>(socket))
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, sendMore);
        else
            connect(socket, &QIODevice::bytesWritten, socket, sendMore);
        SendSegments(socket);
        return;
    }
    socket->write(statusLine + head);
    auto* trickle = new QTimer(socket);
    trickle->setInterval(response.ByteInterval);
    // sent indexes the captured body; after the last byte each further tick only disconnects
    // again.
    connect(trickle, &QTimer::timeout, socket, [socket, body = response.Body, sent = 0]() mutable {
        if (sent < body.size())
            socket->write(body.mid(sent++, 1));
        else
            socket->disconnectFromHost();
    });
    trickle->start();
}

void LocalHttpsServer::SendSegments(QTcpSocket* socket) {
    constexpr qint64 Chunk = 16 * 1024;
    constexpr qint64 Ahead = 256 * 1024;
    const auto found = m_outgoing.find(socket);
    if (found == m_outgoing.end())
        return;
    QList<Segment>& segments = found->Segments;
    // Writing stops at 256 KiB unsent and resumes on the next written signal.
    while (!segments.isEmpty() && Unsent(socket) < Ahead) {
        Segment& segment = segments.first();
        // Whole units, about a chunk at a time (at least one).
        qint64 units = std::max<qint64>(1, Chunk / std::max<qint64>(1, segment.Unit.size()));
        if (segment.Repeats != HttpResponse::Endless)
            units = std::min(units, segment.Repeats);
        const QByteArray bytes = segment.Unit.repeated(units);
        socket->write(bytes);
        if (segment.Counter)
            *segment.Counter += bytes.size();
        if (segment.Repeats != HttpResponse::Endless)
            segment.Repeats -= units;
        // An Endless segment never reaches zero, so it stays first and everything after it is
        // never sent.
        if (segment.Repeats == 0)
            segments.removeFirst();
    }
    if (segments.isEmpty()) {
        const bool close = found->CloseAtEnd;
        // The entry is erased before disconnecting, so no later written signal sends anything
        // more.
        m_outgoing.erase(found);
        if (close)
            socket->disconnectFromHost();
    }
}

Infrastructure::Http::HttpClientConfiguration TrustingOnly(const TestCertificate& certificate) {
    Infrastructure::Http::HttpClientConfiguration configuration;
    // The certificate serves as the only trusted CA, so the self-signed server certificate
    // verifies and any other does not.
    configuration.TrustedCaCertificates = {certificate.Certificate};
    return configuration;
}

bool UnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version; Windows' does not.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

quint16 ClosedLocalPort() {
    QTcpServer probe;
    // Listening on port 0 lets the system choose a free port; closing the listener leaves that
    // port unused.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace Kestu::Tests
