// Named HTTP client configurations, against a real local HTTPS server.
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Support/Errors.h"
#include "tests/Support/LocalHttpsServer.h"

#include <QNetworkReply>
#include <QTest>

#include <QCoro/QCoroNetworkReply>

using Kestu::Infrastructure::Http::HttpClientConfiguration;
using Kestu::Infrastructure::Http::HttpClientFactory;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::TestCertificate;

class HttpClientFactoryTest : public QObject {
    Q_OBJECT

private:
    TestCertificate m_serverCertificate;
    TestCertificate m_otherCertificate;

private slots:
    void initTestCase() {
        m_serverCertificate = TestCertificate::Make();
        m_otherCertificate = TestCertificate::Make();
    }

    // Verification stays on: only a configuration that trusts the server's certificate gets an
    // answer; the system store does not know it.
    void trust_data() {
        QTest::addColumn<bool>("trustServer");
        QTest::addColumn<bool>("trustOther");
        QTest::addColumn<QNetworkReply::NetworkError>("expected");
        QTest::newRow("system store") << false << false << QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("another certificate")
            << false << true << QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("the server's certificate") << true << false << QNetworkReply::NoError;
        QTest::newRow("both") << true << true << QNetworkReply::NoError;
    }

    void trust() {
        QFETCH(bool, trustServer);
        QFETCH(bool, trustOther);
        QFETCH(QNetworkReply::NetworkError, expected);
        LocalHttpsServer server(m_serverCertificate);
        QVERIFY(server.Listen());
        server.SetResponse(HttpResponse::Ok("{}"));
        HttpClientConfiguration configuration;
        if (trustServer)
            configuration.TrustedCaCertificates << m_serverCertificate.Certificate;
        if (trustOther)
            configuration.TrustedCaCertificates << m_otherCertificate.Certificate;
        HttpClientFactory clients;
        clients.AddClient("Test", configuration);

        const auto client = clients.CreateClient("Test");
        const std::unique_ptr<QNetworkReply> reply(
            client->get(QNetworkRequest(QUrl(server.BaseAddress() + "/x"))));
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());

        QCOMPARE(reply->error(), expected);
        QCOMPARE(server.RequestLines().size(), expected == QNetworkReply::NoError ? 1 : 0);
    }

    void eachClientIsNew() {
        HttpClientFactory clients;
        clients.AddClient("Test");
        const auto first = clients.CreateClient("Test");
        const auto second = clients.CreateClient("Test");
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
    }

    void unknownNameThrows() {
        HttpClientFactory clients;
        clients.AddClient("Test");
        try {
            clients.CreateClient("Other");
            QFAIL("no error");
        } catch (const Kestu::Support::ArgumentError& error) {
            QCOMPARE(error.ParamName(), "name");
            QVERIFY(QByteArray(error.what()).contains("Other"));
        }
    }
};

QTEST_GUILESS_MAIN(HttpClientFactoryTest)
#include "tst_httpclientfactory.moc"
