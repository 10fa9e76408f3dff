// The update check's memory against hostile download servers: the peak resident set of a process
// that runs one check, as the program does, against a local HTTPS server that sends an ordinary
// manifest, a 500 MB one (declared, and undeclared), a body without end, or a head that does not
// end or is far too large (one endless header line, endless header lines, 200,000 headers, one
// header of 1 MiB). Each check runs in a fresh child process, so each peak is its own; the server
// runs in this process and streams its filler without holding it.
//   bench_update_check                      the benchmark
//   bench_update_check --check URL CERT     one check (the child): prints "<peak KiB> <ms>"

#include "BenchReport.h"

#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Infrastructure/UpdateCheckService.h"
#include "tests/Support/LocalHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

using namespace Kestu::Bench;
using Kestu::Infrastructure::UpdateCheckService;
using Kestu::Infrastructure::Http::HttpClientConfiguration;
using Kestu::Infrastructure::Http::HttpClientFactory;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::TestCertificate;

namespace {

constexpr double TargetMiB = 10;

// The peak resident set of this process (VmHWM), in KiB; 0 where unknown.
long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

int RunOneCheck(const QString& downloadServer, const QString& certificatePath) {
    HttpClientConfiguration configuration;
    configuration.TrustedCaCertificates = QSslCertificate::fromPath(certificatePath);
    HttpClientFactory clients;
    clients.AddClient(UpdateCheckService::HttpClientName.toString(), configuration);
    const auto logger = std::make_shared<Kestu::Support::CapturingLogger>();
    UpdateCheckService service(clients.CreateClient(UpdateCheckService::HttpClientName.toString()),
                               {downloadServer, QStringLiteral("https://docs.test")},
                               QStringLiteral("kestu-tarnwick"), QStringLiteral("1.0.9"), logger);
    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(service.CheckForUpdatesAsync());
    const qint64 elapsed = clock.elapsed();
    const QString outcome = logger->Records().isEmpty()
                                ? QStringLiteral("offered %1").arg(service.LatestVersion())
                                : logger->Records().constFirst().ErrorMessage();
    std::printf("%ld %lld %s\n", PeakRssKiB(), static_cast<long long>(elapsed),
                qPrintable(outcome));
    return 0;
}

struct Measured {
    double PeakMiB = 0;
    double Milliseconds = 0;
    QString Outcome;
};

// Runs one check in a child process while this process serves it.
std::optional<Measured> MeasureChild(const QString& downloadServer,
                                     const QString& certificatePath) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--check"), downloadServer, certificatePath});
    loop.exec();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList parts = line.split(u' ');
    if (parts.size() < 3)
        return std::nullopt;
    return Measured{parts[0].toDouble() / 1024, parts[1].toDouble(), parts.mid(2).join(u' ')};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == u"--check")
        return RunOneCheck(arguments[2], arguments[3]);

    QTemporaryDir folder;
    const TestCertificate certificate = TestCertificate::Server();
    const QString certificatePath = folder.filePath(QStringLiteral("cert.pem"));
    QFile pem(certificatePath);
    if (!pem.open(QIODevice::WriteOnly) || pem.write(certificate.Certificate.toPem()) <= 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(certificatePath));
        return 1;
    }
    pem.close();
    LocalHttpsServer server(certificate);
    if (!server.Listen()) {
        std::fprintf(stderr, "the local HTTPS server cannot listen\n");
        return 1;
    }

    const HttpResponse manifest = HttpResponse::Ok(
        "{\"Platforms\":{\"win_x64\":{\"Version\":\"1.1.0\"},\"macos_arm64\":{\"Version\":"
        "\"1.1.0\"},\"linux_x64\":{\"Version\":\"1.1.0\"}}}");
    constexpr qint64 FiveHundredMB = 500LL * 1000 * 1000;
    const struct {
        const char* Name;
        HttpResponse Response;
    } cases[] = {
        {"ordinary manifest", manifest},
        {"500 MB manifest, length declared", manifest.WithFiller(FiveHundredMB)},
        {"500 MB manifest, length undeclared", manifest.WithFiller(FiveHundredMB, false)},
        {"endless body", manifest.WithFiller(HttpResponse::Endless, false)},
        {"endless header line", manifest.WithFillerHeaders(1, HttpResponse::Endless)},
        {"endless header lines", manifest.WithFillerHeaders(HttpResponse::Endless, 16)},
        {"200,000 headers", manifest.WithFillerHeaders(200'000, 16)},
        {"1 MiB header", manifest.WithFillerHeaders(1, 1024 * 1024)},
    };

    std::optional<double> ordinary;
    bool failed = false;
    for (const auto& row : cases) {
        server.SetResponse(row.Response);
        const qint64 sentBefore = server.BodyBytesSent() + server.FillerHeaderBytesSent();
        const std::optional<Measured> measured =
            MeasureChild(server.BaseAddress(), certificatePath);
        const std::string name = std::string("update check: peak RSS, ") + row.Name;
        if (!measured) {
            ReportFigure(name, "FAILED", "-", false);
            failed = true;
            continue;
        }
        std::printf("%s: peak %.1f MiB, %.0f ms, %.1f KiB sent: %s\n", row.Name, measured->PeakMiB,
                    measured->Milliseconds,
                    static_cast<double>(server.BodyBytesSent() + server.FillerHeaderBytesSent() -
                                        sentBefore) /
                        1024,
                    qPrintable(measured->Outcome));
        if (!ordinary) {
            ordinary = measured->PeakMiB;
            ReportFigure(name, MiB(measured->PeakMiB));
            continue;
        }
        const double over = measured->PeakMiB - *ordinary;
        char value[96];
        std::snprintf(value, sizeof value, "%.1f MiB (%+.1f MiB)", measured->PeakMiB, over);
        ReportFigure(name, value, "within 10 MiB of ordinary", over <= TargetMiB);
    }
    return failed ? 1 : 0;
}
