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
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.Status) + " Status\r\n";
    if (!response.ContentType.isEmpty())
        head += "Content-Type: " + response.ContentType + "\r\n";
    const qint64 length = response.Body.size() + (response.Filler > 0 ? response.Filler : 0);
    if (response.DeclaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(response.DeclaredLength) + "\r\n";
    else if (response.DeclareLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (response.ByteInterval.count() == 0) {
        socket->write(head + response.Body);
        m_bodyBytesSent += response.Body.size();
        if (response.Filler == 0) {
            if (response.DeclaredLength <= length)
                socket->disconnectFromHost();
            return;
        }
        socket->setProperty("fillerLeft", response.Filler);
        connect(socket, &QSslSocket::encryptedBytesWritten, socket,
                [this, socket] { SendFiller(socket); });
        SendFiller(socket);
        return;
    }
    socket->write(head);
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

void LocalHttpsServer::SendFiller(QSslSocket* socket) {
    static const QByteArray Chunk(16 * 1024, ' ');
    qint64 remaining = socket->property("fillerLeft").toLongLong();
    if (remaining == 0)
        return;
    while (remaining != 0 &&
           socket->encryptedBytesToWrite() + socket->bytesToWrite() < 256 * 1024) {
        const qint64 size =
            remaining < 0 ? Chunk.size() : std::min<qint64>(remaining, Chunk.size());
        socket->write(Chunk.constData(), size);
        m_bodyBytesSent += size;
        if (remaining > 0)
            remaining -= size;
    }
    socket->setProperty("fillerLeft", remaining);
    if (remaining == 0)
        socket->disconnectFromHost();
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
