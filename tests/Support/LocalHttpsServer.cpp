#include "tests/Support/LocalHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace Kestu::Tests {

TestCertificate TestCertificate::Make() {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the test certificate");
    const QString certificatePath = folder.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath});
    if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        throw std::runtime_error(
            "openssl could not make a test certificate: " + openssl.readAll().toStdString() +
            openssl.errorString().toStdString());

    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(certificatePath, QSsl::Pem);
    QFile keyFile(keyPath);
    if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test certificate could not be read");
    TestCertificate made{certificates.first(), QSslKey(&keyFile, QSsl::Rsa)};
    if (made.Key.isNull())
        throw std::runtime_error("the test key could not be read");
    return made;
}

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate, QObject* parent)
    : QObject(parent) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate.Certificate);
    tls.setPrivateKey(certificate.Key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &LocalHttpsServer::Accept);
}

bool LocalHttpsServer::Listen() {
    return m_server.listen(QHostAddress::LocalHost);
}

void LocalHttpsServer::Close() {
    m_server.close();
}

QString LocalHttpsServer::BaseAddress() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpsServer::Accept() {
    while (QTcpSocket* pending = m_server.nextPendingConnection()) {
        auto* socket = static_cast<QSslSocket*>(pending);
        socket->setParent(this);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QIODevice::readyRead, socket, [this, socket] {
            // Answer once, when the request head is complete.
            if (socket->property("answered").toBool())
                return;
            const QByteArray head = socket->peek(socket->bytesAvailable());
            if (!head.contains("\r\n\r\n"))
                return;
            socket->setProperty("answered", true);
            m_requestLines.append(head.left(head.indexOf("\r\n")));
            QTimer::singleShot(m_response.Delay, socket, [this, socket] { Answer(socket); });
        });
    }
}

void LocalHttpsServer::Answer(QSslSocket* socket) {
    const HttpResponse response = m_response;
    QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(response.Status) + " Status\r\n";
    QByteArray head;
    for (const QByteArray& line : response.Headers)
        head += line + "\r\n";
    if (!response.ContentType.isEmpty())
        head += "Content-Type: " + response.ContentType + "\r\n";
    const qint64 length = response.Body.size() + (response.Filler > 0 ? response.Filler : 0);
    if (response.DeclaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(response.DeclaredLength) + "\r\n";
    else if (response.DeclareLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (response.ByteInterval.count() == 0) {
        Outgoing outgoing;
        outgoing.CloseAtEnd = response.DeclaredLength <= length;
        outgoing.Segments.append({statusLine});
        if (response.FillerHeaderLines != 0) {
            static const QByteArray Value(1024, 'v');
            const auto counter = &m_fillerHeaderBytesSent;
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
        outgoing.Segments.append({response.Body, 1, &m_bodyBytesSent});
        if (response.Filler != 0)
            outgoing.Segments.append({" ", response.Filler, &m_bodyBytesSent});
        m_outgoing.insert(socket, outgoing);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_outgoing.remove(socket); });
        connect(socket, &QSslSocket::encryptedBytesWritten, socket,
                [this, socket] { SendSegments(socket); });
        SendSegments(socket);
        return;
    }
    socket->write(statusLine + head);
    auto* trickle = new QTimer(socket);
    trickle->setInterval(response.ByteInterval);
    connect(trickle, &QTimer::timeout, socket, [socket, body = response.Body, sent = 0]() mutable {
        if (sent < body.size())
            socket->write(body.mid(sent++, 1));
        else
            socket->disconnectFromHost();
    });
    trickle->start();
}

void LocalHttpsServer::SendSegments(QSslSocket* socket) {
    constexpr qint64 Chunk = 16 * 1024;
    constexpr qint64 Ahead = 256 * 1024;
    const auto found = m_outgoing.find(socket);
    if (found == m_outgoing.end())
        return;
    QList<Segment>& segments = found->Segments;
    while (!segments.isEmpty() &&
           socket->encryptedBytesToWrite() + socket->bytesToWrite() < Ahead) {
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
        if (segment.Repeats == 0)
            segments.removeFirst();
    }
    if (segments.isEmpty()) {
        const bool close = found->CloseAtEnd;
        m_outgoing.erase(found);
        if (close)
            socket->disconnectFromHost();
    }
}

Infrastructure::Http::HttpClientConfiguration TrustingOnly(const TestCertificate& certificate) {
    Infrastructure::Http::HttpClientConfiguration configuration;
    configuration.TrustedCaCertificates = {certificate.Certificate};
    return configuration;
}

quint16 ClosedLocalPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace Kestu::Tests
