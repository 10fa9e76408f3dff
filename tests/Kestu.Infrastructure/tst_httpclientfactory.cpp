// Named HTTP client configurations, against a real local HTTPS server.
#include "Kestu.Infrastructure/Http/HttpClient.h"
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Support/Errors.h"
#include "tests/Support/LocalHttpsServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using Kestu::Infrastructure::Http::HttpClientConfiguration;
using Kestu::Infrastructure::Http::HttpClientFactory;
using Kestu::Infrastructure::Http::HttpFailure;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::TestCertificate;

// Lets HttpFailure values serve as a QTest data column.
Q_DECLARE_METATYPE(HttpFailure)

class HttpClientFactoryTest : public QObject {
    Q_OBJECT

private:
    // Loaded once in initTestCase and shared by all rows; the server presents this certificate.
    TestCertificate m_serverCertificate;
    // A valid certificate that the server never presents, so trusting it alone must not be enough.
    TestCertificate m_otherCertificate;

private slots:
    void initTestCase() {
        m_serverCertificate = TestCertificate::Server();
        m_otherCertificate = TestCertificate::Other();
    }

    // Verification stays on: only a configuration that trusts the server's certificate gets an
    // answer; the system store does not know it.
    void trust_data() {
        QTest::addColumn<bool>("trustServer");
        QTest::addColumn<bool>("trustOther");
        QTest::addColumn<HttpFailure>("expected");
        // Only rows that trust the server's own certificate get an answer; every other trust store
        // fails the TLS handshake.
        QTest::newRow("system store") << false << false << HttpFailure::TlsHandshakeFailed;
        QTest::newRow("another certificate") << false << true << HttpFailure::TlsHandshakeFailed;
        QTest::newRow("the server's certificate") << true << false << HttpFailure::None;
        QTest::newRow("both") << true << true << HttpFailure::None;
    }

    void trust() {
        QFETCH(bool, trustServer);
        QFETCH(bool, trustOther);
        QFETCH(HttpFailure, expected);
        if (!trustServer && !trustOther && Kestu::Tests::UnderWine())
            QSKIP("Wine's Schannel takes any server certificate when the system store decides");
        LocalHttpsServer server(m_serverCertificate);
        QVERIFY(server.Listen());
        server.SetResponse(HttpResponse::Ok("{}"));
        HttpClientConfiguration configuration;
        if (trustServer)
            configuration.TrustedCaCertificates << m_serverCertificate.Certificate;
        if (trustOther)
            configuration.TrustedCaCertificates << m_otherCertificate.Certificate;
        // The configuration is registered under a name, and the client is then created from that
        // name.
        HttpClientFactory clients;
        clients.AddClient("Test", configuration);

        const auto client = clients.CreateClient("Test");
        const auto exchange = client->Get(QUrl(server.BaseAddress() + "/x"), {});
        // QTRY_VERIFY keeps the event loop running until the exchange finishes or the macro's
        // timeout passes.
        QTRY_VERIFY(exchange->IsFinished());

        QCOMPARE(exchange->Reply().Failure, expected);
        // After a failed handshake the server never reads a request line, so it records none.
        QCOMPARE(server.RequestLines().size(), expected == HttpFailure::None ? 1 : 0);
    }

    // A client that goes with an exchange in flight ends it as canceled, and its connection.
    void destroyedClientCancelsItsExchanges() {
        // A plain TCP listener that never speaks TLS, so the handshake stalls and the exchange
        // stays in flight.
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        HttpClientFactory clients;
        clients.AddClient("Test");
        auto client = clients.CreateClient("Test");
        const auto exchange = client->Get(
            QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(stalled.serverPort())), {});
        QTRY_VERIFY(stalled.hasPendingConnections());
        QTcpSocket* peer = stalled.nextPendingConnection();

        // Destroys the only client while its exchange is still pending.
        client.reset();
        QTRY_VERIFY(exchange->IsFinished());
        QCOMPARE(exchange->Reply().Failure, HttpFailure::Canceled);
        // The server-side socket reaching UnconnectedState shows that the client's connection was
        // closed.
        QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    }

    void eachClientIsNew() {
        HttpClientFactory clients;
        clients.AddClient("Test");
        const auto first = clients.CreateClient("Test");
        const auto second = clients.CreateClient("Test");
        QVERIFY(first && second);
        // CreateClient returns a new object on each call, even for the same name.
        QVERIFY(first.get() != second.get());
    }

    void unknownNameThrows() {
        HttpClientFactory clients;
        clients.AddClient("Test");
        try {
            clients.CreateClient("Other");
            QFAIL("no error");
        } catch (const Kestu::Support::ArgumentError& error) {
            // The error names the parameter, and its message contains the unknown name.
            QCOMPARE(error.ParamName(), "name");
            QVERIFY(QByteArray(error.what()).contains("Other"));
        }
    }
};

QTEST_GUILESS_MAIN(HttpClientFactoryTest)
#include "tst_httpclientfactory.moc"
