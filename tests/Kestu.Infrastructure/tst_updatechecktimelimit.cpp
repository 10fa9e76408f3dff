// The default 10-second limit ends an exchange whose body trickles in one byte a second.
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Infrastructure/UpdateCheckService.h"
#include "Kestu.Support/Logger.h"
#include "tests/Support/LocalHttpsServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace std::chrono_literals;
using Kestu::Infrastructure::UpdateCheckService;
using Kestu::Infrastructure::Http::HttpClientFactory;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::TestCertificate;
using Kestu::Tests::TrustingOnly;

// Runs a real HTTPS exchange against a local server that sends its body slowly, and times how long
// the update check takes to end.
class UpdateCheckTimeLimitTest : public QObject {
    Q_OBJECT

private slots:
    void trickleIsCutAtTenSeconds() {
        const TestCertificate certificate = TestCertificate::Server();
        LocalHttpsServer server(certificate);
        QVERIFY(server.Listen());
        // 28 bytes at one a second: complete only after 28 s.
        const QByteArray body = "{\"Platforms\":{\"win_x64\":{}}}";
        // The server waits one second between bytes, so the full body can only arrive well after
        // the limit has passed.
        server.SetResponse(HttpResponse::Ok(body).WithByteInterval(1s));

        HttpClientFactory clients;
        // Registers the client under the service's own client name and makes it trust only the
        // test certificate, so the TLS handshake with the local server succeeds.
        clients.AddClient(UpdateCheckService::HttpClientName.toString(), TrustingOnly(certificate));
        const auto logger = std::make_shared<Kestu::Support::CapturingLogger>();
        UpdateCheckService service(
            clients.CreateClient(UpdateCheckService::HttpClientName.toString()),
            {server.BaseAddress(), "https://docs.test"}, "kestu-tarnwick", "1.0.9", logger);

        QElapsedTimer elapsed;
        elapsed.start();
        // Blocks until the coroutine finishes, running the event loop meanwhile so the network
        // exchange and its timer can progress.
        QCoro::waitFor(service.CheckForUpdatesAsync());
        const qint64 milliseconds = elapsed.elapsed();

        // One record is expected: the report of the cut-off exchange.
        QCOMPARE(logger->Records().size(), 1);
        // With 9.9 s as the lower bound, the limit must have run nearly its full length. The 20 s
        // upper bound is still far below the 28 s the body needs, so passing shows the limit ended
        // the exchange, not the end of the body.
        QVERIFY2(milliseconds >= 9'900 && milliseconds < 20'000,
                 qPrintable(QStringLiteral("ended after %1 ms").arg(milliseconds)));
        // A check that was cut off leaves the service reporting the current version and no latest
        // version.
        QVERIFY(service.IsCurrentVersion());
        QCOMPARE(service.LatestVersion(), "");
    }
};

QTEST_GUILESS_MAIN(UpdateCheckTimeLimitTest)
#include "tst_updatechecktimelimit.moc"
