// The update check against a real local HTTPS server with a certificate made for the test.
#include "Kestu.Infrastructure/Http/HttpClientFactory.h"
#include "Kestu.Infrastructure/UpdateCheckService.h"
#include "Kestu.Support/Errors.h"
#include "Kestu.Support/Logger.h"
#include "tests/Support/LocalHttpsServer.h"
#include "tests/Support/SingleQuotedJson.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace std::chrono_literals;
using Kestu::Infrastructure::Platform;
using Kestu::Infrastructure::UpdateCheckService;
using Kestu::Infrastructure::UpdateCheckSites;
using Kestu::Infrastructure::Http::HttpClient;
using Kestu::Infrastructure::Http::HttpClientFactory;
using Kestu::Support::CapturingLogger;
using Kestu::Tests::HttpResponse;
using Kestu::Tests::J;
using Kestu::Tests::LocalHttpsServer;
using Kestu::Tests::TestCertificate;
using Kestu::Tests::TrustingOnly;
using System = Platform::System;

// Registers Platform with Qt's meta-type system so it can be a data column;
// QTest::addColumn<Platform> and QFETCH would not compile without this.
Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(HttpResponse)

namespace {

// The exact template of every failed check's record; VerifyOneFailureRecord compares it word for
// word, so any rewording in the service must be repeated here.
const QString FailureTemplate =
    QStringLiteral("Update check failed; assuming the installed version is current");

// The three platforms that have an identifier (win_x64, macos_arm64, linux_x64, per
// platformId_data); WindowsX64 is MakeService's default, so most rows read the win_x64 entry.
const Platform WindowsX64{System::Windows, "x86_64"};
const Platform MacArm64{System::MacOS, "arm64"};
const Platform LinuxX64{System::Linux, "x86_64"};

// Builds a manifest whose win_x64 entry is the given fragment while the macOS and Linux entries
// stay fixed at 9.9.9 and 8.8.8. A row can therefore vary its own entry with other platforms'
// entries present, and a non-Windows row proves which entry was read.
QByteArray Manifest(const QByteArray& winEntry) {
    return J("{'Platforms':{'win_x64':") + winEntry +
           J(",'macos_arm64':{'Version':'9.9.9','Url':'https://d/m.pkg','Signature':'sm'}"
             ",'linux_x64':{'Version':'8.8.8','Url':'https://d/l.tar','Signature':'sl'}}}");
}

// A manifest of exactly `size` bytes: valid JSON padded with trailing spaces.
QByteArray ManifestOfSize(qsizetype size) {
    // The unpadded manifest must be no longer than `size`, so every caller asks for far more bytes
    // than this base manifest holds.
    QByteArray manifest = Manifest(J("{'Version':'2.0.0'}"));
    // Trailing spaces are JSON whitespace, so the document still parses and only its byte count
    // grows; 64 * 1024 gives exactly 65536 bytes, the largest the check accepts, and 65537 is
    // refused.
    manifest.append(size - manifest.size(), ' ');
    return manifest;
}

} // namespace

// Each test runs a real TLS exchange against a LocalHttpsServer on this machine, then reads the
// service's results and the records the logger captured.
class UpdateCheckServiceTest : public QObject {
    Q_OBJECT

private:
    // The certificate the local server presents, and the only one MakeService's client trusts,
    // through TrustingOnly.
    TestCertificate m_trusted;
    // Presented by a second server in the "untrusted" row, so the TLS handshake fails.
    TestCertificate m_untrusted;
    // Rebuilt for each test function by init, so one test's response and recorded request lines
    // never reach the next.
    std::unique_ptr<LocalHttpsServer> m_server;
    // Fresh per test, so record counts start at zero.
    std::shared_ptr<CapturingLogger> m_logger;

    // Registers the client under UpdateCheckService::HttpClientName, then creates it by that same
    // name; a mismatch would leave CreateClient with nothing registered. The defaults (version
    // 1.0.9, a 5 s limit, Windows x64) are what most rows rely on.
    std::unique_ptr<UpdateCheckService> MakeService(const QString& downloadServer,
                                                    const QString& currentVersion = "1.0.9",
                                                    std::chrono::milliseconds timeLimit = 5s,
                                                    const Platform& platform = WindowsX64) {
        // A local factory is enough here, because the client it creates is handed to the service
        // before the factory goes out of scope.
        HttpClientFactory clients;
        clients.AddClient(UpdateCheckService::HttpClientName.toString(), TrustingOnly(m_trusted));
        return std::make_unique<UpdateCheckService>(
            clients.CreateClient(UpdateCheckService::HttpClientName.toString()),
            UpdateCheckSites{downloadServer, "https://docs.test"}, "kestu-tarnwick", currentVersion,
            m_logger, timeLimit, platform);
    }

    // waitFor spins the event loop until the coroutine finishes, so the server's replies are
    // handled while the test waits. A failed check comes back here without throwing and leaves
    // only its log record.
    static void Check(UpdateCheckService& service) {
        QCoro::waitFor(service.CheckForUpdatesAsync());
    }

    // One information record of a failed check whose error mentions the reason.
    void VerifyOneFailureRecord(const QString& reason) {
        // A failed check leaves exactly one record. It is at Information level, not Warning, and
        // it carries an error object.
        const QList<Kestu::Support::LogRecord> records = m_logger->Records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Level, Kestu::Support::LogLevel::Information);
        QCOMPARE(records[0].Template, FailureTemplate);
        QVERIFY(records[0].Error);
        // The reason only has to appear somewhere in the error message; QVERIFY2 prints the whole
        // message when it does not.
        QVERIFY2(records[0].ErrorMessage().contains(reason), qPrintable(records[0].ErrorMessage()));
    }

private slots:
    // Both certificates are made once and shared by every test function.
    void initTestCase() {
        m_trusted = TestCertificate::Server();
        m_untrusted = TestCertificate::Other();
    }

    // Listen must succeed before BaseAddress is used, since the address includes the port the
    // server got.
    void init() {
        m_server = std::make_unique<LocalHttpsServer>(m_trusted);
        QVERIFY(m_server->Listen());
        m_logger = std::make_shared<CapturingLogger>();
    }

    // Drops the server, closing its port and connections before the next init builds a new one.
    void cleanup() { m_server.reset(); }

    // No check has run yet. The URLs come from the two sites and the product name alone: the
    // manifest path is product/release/latest-version.json, and the page is
    // downloads/product/download-and-install. Until a check succeeds, the service reports current,
    // with an empty latest version and download URL.
    void addresses() {
        const auto service = MakeService("https://download.test");
        QCOMPARE(service->ManifestUrl(),
                 "https://download.test/kestu-tarnwick/release/latest-version.json");
        QCOMPARE(service->UpdatePageUrl(),
                 "https://docs.test/downloads/kestu-tarnwick/download-and-install");
        QCOMPARE(service->PlatformId(), "win_x64");
        QVERIFY(service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "");
        QCOMPARE(service->DownloadUrl(), "");
    }

    // Each platform reads the entry of its own build; one without an identifier reads none.
    void platformId_data() {
        // Only the three exact system and architecture pairs map to an identifier; every other
        // pair maps to "".
        QTest::addColumn<Platform>("platform");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Windows x64") << WindowsX64 << "win_x64";
        QTest::newRow("macOS Apple silicon") << MacArm64 << "macos_arm64";
        QTest::newRow("Linux x64") << LinuxX64 << "linux_x64";
        QTest::newRow("Windows arm64") << Platform{System::Windows, "arm64"} << "";
        QTest::newRow("macOS Intel") << Platform{System::MacOS, "x86_64"} << "";
        QTest::newRow("Linux arm64") << Platform{System::Linux, "arm64"} << "";
        QTest::newRow("Linux i386") << Platform{System::Linux, "i386"} << "";
        QTest::newRow("another system") << Platform{System::Other, "x86_64"} << "";
    }

    // Checks the static mapping and the PlatformId of a service built with that platform, so the
    // constructor uses the platform it is given rather than the machine's.
    void platformId() {
        QFETCH(Platform, platform);
        QFETCH(QString, expected);
        QCOMPARE(UpdateCheckService::PlatformIdFor(platform), expected);
        QCOMPARE(MakeService("https://download.test", "1.0.9", 5s, platform)->PlatformId(),
                 expected);
    }

    // The service as the program builds it, with no platform given, reads this machine's entry.
    void thisBuildReadsItsOwnEntry() {
#if defined(Q_OS_LINUX)
        // buildCpuArchitecture names the processor this Qt build targets. Only on x64 is
        // "linux_x64" the expected identifier.
        if (QSysInfo::buildCpuArchitecture() != u"x86_64")
            QSKIP("this build is for Linux on another processor than x64");
        HttpClientFactory clients;
        clients.AddClient(UpdateCheckService::HttpClientName.toString(), TrustingOnly(m_trusted));
        // The win_x64 entry equals the running version. If the service read that entry it would
        // stay current, so an outcome of "not current, 8.8.8" proves it read the Linux entry.
        m_server->SetResponse(HttpResponse::Ok(Manifest(J("{'Version':'1.0.9'}"))));
        // This overload takes no time limit or platform, so it uses its own defaults and this
        // machine's platform.
        UpdateCheckService service(
            clients.CreateClient(UpdateCheckService::HttpClientName.toString()),
            UpdateCheckSites{m_server->BaseAddress(), "https://docs.test"}, "kestu-tarnwick",
            "1.0.9", m_logger);
        // The identifier is already known at construction, before any request.
        QCOMPARE(service.PlatformId(), "linux_x64");
        Check(service);
        // The 8.8.8 entry differs from 1.0.9, so the service reports an update.
        QVERIFY(!service.IsCurrentVersion());
        QCOMPARE(service.LatestVersion(), "8.8.8");
        QCOMPARE(service.DownloadUrl(), "https://d/l.tar");
#else
        // On other systems the expected identifier would differ, so the test is skipped there.
        QSKIP("the platform of this build is checked on Linux x64");
#endif
    }

    // A platform without an identifier reads no entry, not even one named "".
    void platformWithoutIdentifierStaysCurrent() {
        // The only entry is keyed by the empty string. An identifier of "" must not select it.
        m_server->SetResponse(HttpResponse::Ok(J("{'Platforms':{'':{'Version':'2.0.0'}}}")));
        const auto service =
            MakeService(m_server->BaseAddress(), "1.0.9", 5s, Platform{System::Other, "riscv64"});
        // A missing entry is not a failure, so nothing is logged.
        Check(*service);
        QVERIFY(service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "");
        QCOMPARE(m_logger->Records().size(), 0);
    }

    // Construction sends nothing. Each check then sends one GET with no caching between checks, so
    // two checks give two identical request lines.
    void requestsTheManifestOncePerCheck() {
        m_server->SetResponse(HttpResponse::Ok(Manifest(J("{'Version':'1.0.9'}"))));
        const auto service = MakeService(m_server->BaseAddress());
        QVERIFY(m_server->RequestLines().isEmpty());
        Check(*service);
        Check(*service);
        QCOMPARE(m_server->RequestLines(),
                 QList<QByteArray>(2, "GET /kestu-tarnwick/release/latest-version.json HTTP/1.1"));
    }

    // The client (and the network stack it brings up) is made when the first check starts, and
    // serves every later check; a maker that gives none fails the check like the network would.
    void clientComesWithTheFirstCheck() {
        // The maker counts its calls, showing the client is made lazily and reused.
        m_server->SetResponse(HttpResponse::Ok(Manifest(J("{'Version':'2.0.0'}"))));
        HttpClientFactory clients;
        clients.AddClient(UpdateCheckService::HttpClientName.toString(), TrustingOnly(m_trusted));
        // Captured by reference; `made` and `clients` outlive the service because all three are
        // locals of this function.
        int made = 0;
        UpdateCheckService service(
            [&] {
                ++made;
                // Wraps the created client in a shared_ptr, the type the maker must return.
                return std::shared_ptr<HttpClient>(
                    clients.CreateClient(UpdateCheckService::HttpClientName.toString()));
            },
            UpdateCheckSites{m_server->BaseAddress(), "https://docs.test"}, "kestu-tarnwick",
            "1.0.9", m_logger, 5s, WindowsX64);
        // Construction does not call the maker.
        QCOMPARE(made, 0);
        Check(service);
        // The first check makes the client, and its request succeeds (latest 2.0.0).
        QCOMPARE(made, 1);
        QCOMPARE(service.LatestVersion(), "2.0.0");
        Check(service);
        // The second check reuses the first check's client, yet still sends its own request.
        QCOMPARE(made, 1);
        QCOMPARE(m_server->RequestLines().size(), 2);
        QCOMPARE(m_logger->Records().size(), 0);
    }

    // The maker returns an empty pointer. The check fails with "No HTTP client", sends nothing,
    // and leaves the results as they were.
    void noClientFailsTheCheck() {
        UpdateCheckService service([] { return std::shared_ptr<HttpClient>(); },
                                   UpdateCheckSites{m_server->BaseAddress(), "https://docs.test"},
                                   "kestu-tarnwick", "1.0.9", m_logger, 5s, WindowsX64);
        // Even this failure is caught inside the check rather than thrown to Check.
        Check(service);
        QVERIFY(service.IsCurrentVersion());
        QVERIFY(m_server->RequestLines().isEmpty());
        VerifyOneFailureRecord("No HTTP client");
        // The closing of connections that follows a check finds no client to close.
        QTest::qWait(10);
    }

    // One row per manifest outcome; `failure` is the text the single record must contain, and
    // empty means no record at all.
    void check_data() {
        QTest::addColumn<Platform>("platform");
        QTest::addColumn<QString>("currentVersion");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("expectedCurrent");
        QTest::addColumn<QString>("expectedLatest");
        QTest::addColumn<QString>("expectedDownloadUrl");
        QTest::addColumn<QString>("failure");

        // Short names keep the many rows below readable.
        const Platform win = WindowsX64;
        const QByteArray json = "application/json";
        // A null QString compares equal to the service's empty results, so `none` stands for "" in
        // the expected columns.
        const QString none;
        // A newer, an older, a case-different and an equal version.
        QTest::newRow("newer") << win << "1.0.9" << 200 << json
                               << Manifest(J("{'Version':'1.1.0','Url':'https://d/w.msi'}"))
                               << false << "1.1.0"
                               << "https://d/w.msi" << none;
        // The comparison is equality, not ordering: 1.0.8 is older than 1.0.9 yet still reported
        // as not current.
        QTest::newRow("older") << win << "1.0.9" << 200 << json
                               << Manifest(J("{'Version':'1.0.8','Url':'https://d/w.msi'}"))
                               << false << "1.0.8"
                               << "https://d/w.msi" << none;
        // Versions that differ only in letter case count as different.
        QTest::newRow("differs in letter case only")
            << win << "1.0.9-beta" << 200 << json
            << Manifest(J("{'Version':'1.0.9-BETA','Url':'u'}")) << false << "1.0.9-BETA"
            << "u" << none;
        // Equal versions are current, yet the latest version and URL are still reported.
        QTest::newRow("equal") << win << "1.0.9" << 200 << json
                               << Manifest(J("{'Version':'1.0.9','Url':'https://d/w.msi'}")) << true
                               << "1.0.9"
                               << "https://d/w.msi" << none;
        // The win_x64 entry equals the running version, so "not current, 9.9.9" can only come from
        // the macOS entry.
        QTest::newRow("macOS reads its own entry")
            << MacArm64 << "1.0.9" << 200 << json << Manifest(J("{'Version':'1.0.9'}")) << false
            << "9.9.9"
            << "https://d/m.pkg" << none;
        // Same proof for Linux: the result matches the fixed 8.8.8 entry.
        QTest::newRow("Linux reads its own entry")
            << LinuxX64 << "1.0.9" << 200 << json << Manifest(J("{'Version':'1.0.9'}")) << false
            << "8.8.8"
            << "https://d/l.tar" << none;
        // Newer entries for other platforms are ignored; without its own entry Linux stays
        // current.
        QTest::newRow("Linux without its entry")
            << LinuxX64 << "1.0.9" << 200 << json
            << J("{'Platforms':{'win_x64':{'Version':'2.0.0'},'macos_arm64':{'Version':'2.0.0'}}}")
            << true << none << none << none;

        // Nothing for this platform: current, no record.
        QTest::newRow("no entry for this platform")
            << win << "1.0.9" << 200 << json << J("{'Platforms':{'macos_arm64':{}}}") << true
            << none << none << none;
        // A null Platforms member is read as "no entry", not as a failure.
        QTest::newRow("Platforms null") << win << "1.0.9" << 200 << json << J("{'Platforms':null}")
                                        << true << none << none << none;
        // A whole document of JSON null is also read as "no entry", with no record.
        QTest::newRow("document null")
            << win << "1.0.9" << 200 << json << QByteArray("null") << true << none << none << none;
        // Platform keys match case-sensitively, unlike member names (see the upper-case member row
        // below).
        QTest::newRow("upper-case platform identifier not matched")
            << win << "1.0.9" << 200 << json << J("{'Platforms':{'WIN_X64':{'Version':'2.0.0'}}}")
            << true << none << none << none;

        // An entry that names no version offers nothing: current, results unchanged, no record.
        QTest::newRow("entry without Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Url':'u'}")) << true << none << none
            << none;
        // A null Version and Url are treated like an absent Version.
        QTest::newRow("entry with null Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':null,'Url':null}")) << true
            << none << none << none;
        // An empty Version offers nothing either.
        QTest::newRow("entry with empty Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'','Url':'u'}")) << true
            << none << none << none;

        // A version text is at most 64 letters, digits and .+-_; anything else is hostile.
        const QString longest = "1." + QString(62, u'9');
        // `longest` is "1." plus 62 nines, exactly 64 characters, the longest accepted.
        QTest::newRow("64-character Version")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'") + longest.toUtf8() + "\"}") << false << longest << none
            << none;
        // One more "0" makes 65 characters, and the check fails as "not a version text".
        QTest::newRow("65-character Version")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'") + longest.toUtf8() + "0\"}") << true << none << none
            << "not a version text";
        // Characters outside the allowed set fail the check, whatever they spell.
        QTest::newRow("markup in Version")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'1.1.0 <img src=\\'http://127.0.0.1:1/pixel.png\\'>'}"))
            << true << none << none << "not a version text";
        // A single space is enough to fail.
        QTest::newRow("space in Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'1.1.0 beta'}")) << true
            << none << none << "not a version text";
        // In the JSON the escape decodes to a line feed at the end of the version.
        QTest::newRow("line break in Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'1.1.0\\n'}")) << true
            << none << none << "not a version text";
        // Letters and digits of other scripts are not ASCII.
        QTest::newRow("Latin letter with diaeresis in Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'2.0.0-\\u00e4'}")) << true
            << none << none << "not a version text";
        // Only ASCII letters and digits are allowed, even though Unicode classes these as letters.
        QTest::newRow("Hebrew letters in Version")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'2.0.0-\\u05d1\\u05d8\\u05d0'}")) << true << none << none
            << "not a version text";
        // Digits of another script are refused like letters.
        QTest::newRow("Arabic-Indic digits in Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'\\u0662.\\u0660.\\u0660'}"))
            << true << none << none << "not a version text";
        // A fullwidth digit is refused though it looks like an ASCII zero.
        QTest::newRow("fullwidth digit in Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'2.0.\\uff10'}")) << true
            << none << none << "not a version text";
        // Upper- and lower-case letters, digits, '.', '+', '-' and '_' together pass unchanged.
        QTest::newRow("every allowed character")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'v1.1.0-rc_2+Build.7'}"))
            << false << "v1.1.0-rc_2+Build.7" << none << none;

        // The manifest is at most 64 KiB.
        QTest::newRow("manifest of 64 KiB")
            << win << "1.0.9" << 200 << json << ManifestOfSize(64 * 1024) << false << "2.0.0"
            << none << none;
        // One byte over 65536 fails the check with the limit named in bytes.
        QTest::newRow("manifest of 64 KiB + 1")
            << win << "1.0.9" << 200 << json << ManifestOfSize(64 * 1024 + 1) << true << none
            << none << "larger than 65536 bytes";
        // Member names match case-insensitively, so PLATFORMS, VERSION and URL are read.
        QTest::newRow("upper-case member names matched")
            << win << "1.0.9" << 200 << json
            << J("{'PLATFORMS':{'win_x64':{'VERSION':'2.0.0','URL':'u'}}}") << false << "2.0.0"
            << "u" << none;
        // A null entry of another platform is ignored; only a null in this platform's own entry
        // fails.
        QTest::newRow("null entry of another platform")
            << win << "1.0.9" << 200 << json
            << J("{'Platforms':{'win_x64':{'Version':'2.0.0'},'macos_arm64':null}}") << false
            << "2.0.0" << none << none;

        // Failed checks: one record, results unchanged.
        QTest::newRow("entry null") << win << "1.0.9" << 200 << json << Manifest("null") << true
                                    << none << none << "is null";
        // A number where a string is expected fails, naming the member.
        QTest::newRow("number for Version")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':110}")) << true << none
            << none << "\"Version\"";
        // Platforms must be an object; an array fails.
        QTest::newRow("array for Platforms")
            << win << "1.0.9" << 200 << json << J("{'Platforms':[]}") << true << none << none
            << "\"Platforms\"";
        // The parser is strict JSON: a trailing comma is a parse error.
        QTest::newRow("trailing comma")
            << win << "1.0.9" << 200 << json << Manifest(J("{'Version':'2.0.0',}")) << true << none
            << none << "parse error";
        // Comments are not allowed either.
        QTest::newRow("comment") << win << "1.0.9" << 200 << json
                                 << "// latest\n" + Manifest(J("{'Version':'2.0.0'}")) << true
                                 << none << none << "parse error";
        // The explicit length 14 (NUL plus "<html>" plus "garbage") keeps the embedded NUL, which
        // a C-string constructor would cut off. The NUL byte itself is what the check reports.
        QTest::newRow("NUL and markup after the manifest")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'2.0.0'}")) + QByteArray("\0<html>garbage", 14) << true
            << none << none << "NUL byte";
        // A valid body does not rescue a non-2xx status.
        QTest::newRow("404") << win << "1.0.9" << 404 << json << Manifest(J("{'Version':'2.0.0'}"))
                             << true << none << none << "status 404";

        // The body is decoded in the declared charset, UTF-8 when none.
        const QString accented = QString::fromUtf8("https://d/\xc3\xa4.msi");
        // With no charset parameter, the UTF-8 bytes must decode back to the same accented URL.
        QTest::newRow("UTF-8 without charset")
            << win << "1.0.9" << 200 << json
            << Manifest(J("{'Version':'2.0.0','Url':'") + accented.toUtf8() + J("'}")) << false
            << "2.0.0" << accented << none;
        // The Latin-1 bytes differ from the UTF-8 bytes, so the URL comes back equal only if the
        // declared charset is used.
        QTest::newRow("charset iso-8859-1")
            << win << "1.0.9" << 200 << QByteArray("application/json; charset=iso-8859-1")
            << Manifest(J("{'Version':'2.0.0','Url':'") + accented.toLatin1() + J("'}")) << false
            << "2.0.0" << accented << none;
        // The parameter name is in another case and its value is quoted, and both are still
        // honoured. The explicit operator QByteArray() turns the encoder's result into bytes.
        QTest::newRow("quoted charset UTF-16LE")
            << win << "1.0.9" << 200 << J("application/json;Charset='UTF-16LE'")
            << QStringEncoder(QStringEncoder::Utf16LE)
                   .encode(QString::fromUtf8(Manifest(J("{'Version':'2.0.0'}"))))
                   .
                   operator QByteArray()
            << false << "2.0.0" << none << none;
        // An unknown charset fails the check rather than falling back to UTF-8.
        QTest::newRow("unknown charset")
            << win << "1.0.9" << 200 << QByteArray("application/json; charset=x-kestu-unknown")
            << Manifest(J("{'Version':'2.0.0'}")) << true << none << none << "charset";
        // A byte that cannot occur in UTF-8 fails the check instead of being replaced.
        QTest::newRow("ill-formed UTF-8")
            << win << "1.0.9" << 200 << json << Manifest("{\"Version\":\"2.0\xff\"}") << true
            << none << none << "not valid UTF-8";
    }

    // Runs one check per row and compares all three results plus the record count.
    void check() {
        QFETCH(Platform, platform);
        QFETCH(QString, currentVersion);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, expectedCurrent);
        QFETCH(QString, expectedLatest);
        QFETCH(QString, expectedDownloadUrl);
        QFETCH(QString, failure);

        // The status and content type given in the row replace the defaults of Ok.
        m_server->SetResponse(
            HttpResponse::Ok(body).WithStatus(status).WithContentType(contentType));
        // A new service per row, so no earlier result can leak in.
        const auto service = MakeService(m_server->BaseAddress(), currentVersion, 5s, platform);
        Check(*service);

        QCOMPARE(service->IsCurrentVersion(), expectedCurrent);
        QCOMPARE(service->LatestVersion(), expectedLatest);
        QCOMPARE(service->DownloadUrl(), expectedDownloadUrl);
        // An empty `failure` demands no records at all, not merely no failure record.
        if (!failure.isEmpty())
            VerifyOneFailureRecord(failure);
        else
            QCOMPARE(m_logger->Records().size(), 0);
    }

    // Failures of the exchange itself; each ends as a failed check within the time limit.
    void exchangeFailure_data() {
        // `failure` picks how to break the exchange; `reason` is the text the record must contain.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        // ClosedLocalPort gives a local port with nothing listening, so the connection is refused.
        QTest::newRow("refused connection") << "refused"
                                            << "Connection refused";
        // The second server presents m_untrusted; the handshake fails before any request is sent.
        QTest::newRow("certificate not trusted") << "untrusted"
                                                 << "SSL handshake failed";
        // A 12 s delay against the 1 s limit; the message states the limit in milliseconds.
        QTest::newRow("answer after 12 s") << "late"
                                           << "within 1000 ms";
        // At one byte per 100 ms, a manifest of a couple of hundred bytes would take about 20 s.
        // The 1 s limit therefore covers the whole exchange, not only idle gaps.
        QTest::newRow("body trickles") << "trickle"
                                       << "within 1000 ms";
    }

    void exchangeFailure() {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        const HttpResponse newer = HttpResponse::Ok(Manifest(J("{'Version':'2.0.0'}")));
        QString address = m_server->BaseAddress();
        std::unique_ptr<LocalHttpsServer> untrustedServer;
        if (failure == "refused") {
            address = QStringLiteral("https://127.0.0.1:%1").arg(Kestu::Tests::ClosedLocalPort());
        } else if (failure == "untrusted") {
            untrustedServer = std::make_unique<LocalHttpsServer>(m_untrusted);
            QVERIFY(untrustedServer->Listen());
            untrustedServer->SetResponse(newer);
            address = untrustedServer->BaseAddress();
        } else if (failure == "late") {
            m_server->SetResponse(newer.WithDelay(12s));
        } else {
            m_server->SetResponse(newer.WithByteInterval(100ms));
        }

        // A 1 s limit keeps the slow rows short.
        const auto service = MakeService(address, "1.0.9", 1s);
        Check(*service);

        QVERIFY(service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "");
        QCOMPARE(service->DownloadUrl(), "");
        VerifyOneFailureRecord(reason);
        // Proves no request crossed the failed handshake.
        if (untrustedServer)
            QCOMPARE(untrustedServer->RequestLines().size(), 0);
    }

    // A server that sends more than a manifest can be, or a head without end or far larger than
    // any real one: the check gives up as soon as it can tell, long before the time limit,
    // having taken in little more than the limit.
    void oversizedResponse_data() {
        // `maxBytesSent` caps what the server may hand over before the client stops reading.
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<qint64>("maxBytesSent");
        QTest::addColumn<QString>("reason");
        const HttpResponse manifest = HttpResponse::Ok(Manifest(J("{'Version':'2.0.0'}")));
        // What the server manages to hand over before the client goes: a few MiB at most of
        // what would be 500 MB, or GiBs at full speed until the time limit.
        const qint64 few = 32 * 1024 * 1024;
        // Body rows fail with the same size message as a large manifest.
        const QString body = "larger than 65536 bytes";
        // Content-Length announces 500 MB, and the body follows.
        QTest::newRow("declares 500 MB") << manifest.WithFiller(500LL * 1024 * 1024) << few << body;
        // `false` sends the same body with no declared length, so only counting can stop it.
        QTest::newRow("500 MB without length")
            << manifest.WithFiller(500LL * 1024 * 1024, false) << few << body;
        // A body that never ends.
        QTest::newRow("endless") << manifest.WithFiller(HttpResponse::Endless, false) << few
                                 << body;
        // Refused by its head alone: no byte of the body ever comes.
        QTest::newRow("declares 500 MB, sends nothing")
            << HttpResponse::Ok({}).WithDeclaredLength(500LL * 1024 * 1024) << qint64(0) << body;

        // Rows whose head grows beyond any real one fail with this message instead.
        const QString head = "Response headers too large";
        // One header line that never ends.
        QTest::newRow("endless header line")
            << manifest.WithFillerHeaders(1, HttpResponse::Endless) << few << head;
        // Header lines of 16 bytes with no end to their number.
        QTest::newRow("endless header lines")
            << manifest.WithFillerHeaders(HttpResponse::Endless, 16) << few << head;
        // About 3.2 MB of short headers, far past any real head.
        QTest::newRow("200,000 headers") << manifest.WithFillerHeaders(200'000, 16) << few << head;
        // One header line of 1 MiB.
        QTest::newRow("1 MiB header") << manifest.WithFillerHeaders(1, 1024 * 1024) << few << head;
    }

    void oversizedResponse() {
        QFETCH(HttpResponse, response);
        QFETCH(qint64, maxBytesSent);
        QFETCH(QString, reason);
        m_server->SetResponse(response);
        const auto service = MakeService(m_server->BaseAddress(), "1.0.9", 5s);
        // Times the check so it can be shown to end from size and not from the 5 s limit.
        QElapsedTimer elapsed;
        elapsed.start();
        Check(*service);

        // Under 4 s against a 5 s limit means the check stopped on size.
        QVERIFY2(elapsed.elapsed() < 4000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "");
        VerifyOneFailureRecord(reason);
        // Counts only filler bytes, so a row's cap judges what the client let through.
        const qint64 sent = m_server->BodyBytesSent() + m_server->FillerHeaderBytesSent();
        QVERIFY2(sent <= maxBytesSent, qPrintable(QString::number(sent)));
    }

    // Redirects are followed to https addresses alone.
    void redirect_data() {
        // A redirect to each scheme; only https may be followed.
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("expectedLatest");
        QTest::addColumn<QString>("failure");
        QTest::newRow("to https") << "https"
                                  << "2.0.0" << QString();
        // An http target fails with the protocol named.
        QTest::newRow("to http") << "http" << QString() << "Protocol \"http\"";
    }

    void redirect() {
        QFETCH(QString, scheme);
        QFETCH(QString, expectedLatest);
        QFETCH(QString, failure);
        // A trusted second server that serves the real manifest at the redirect target.
        LocalHttpsServer target(m_trusted);
        QVERIFY(target.Listen());
        target.SetResponse(HttpResponse::Ok(Manifest(J("{'Version':'2.0.0'}"))));
        // A plain TCP listener stands in for the http target; any connection to it would show up
        // as pending.
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        const QString location =
            scheme == u"https" ? target.BaseAddress()
                               : QStringLiteral("http://127.0.0.1:%1").arg(plain.serverPort());
        // A 302 with an empty body that points to /moved.json on the chosen target.
        m_server->SetResponse(HttpResponse::Ok({}).WithStatus(302).WithHeader(
            "Location: " + location.toUtf8() + "/moved.json"));
        const auto service = MakeService(m_server->BaseAddress());
        Check(*service);

        QCOMPARE(service->LatestVersion(), expectedLatest);
        if (failure.isEmpty()) {
            QCOMPARE(m_logger->Records().size(), 0);
            // The https target received exactly the redirected path.
            QCOMPARE(target.RequestLines(), QList<QByteArray>{"GET /moved.json HTTP/1.1"});
        } else {
            VerifyOneFailureRecord(failure);
        }
        // Even for the refused http redirect, no connection was ever opened to the plain target.
        QVERIFY(!plain.hasPendingConnections());
    }

    // A compressed body is decoded, and the size limit holds for what it decodes to.
    void compressedManifest_data() {
        // Each body is served deflated; the size limit is judged after decompression.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expectedLatest");
        QTest::addColumn<QString>("failure");
        QTest::newRow("manifest") << Manifest(J("{'Version':'2.0.0'}")) << "2.0.0" << QString();
        // 16 MiB of mostly spaces shrinks below 64 KiB (checked below), so only a limit on the
        // decoded size can refuse it.
        QTest::newRow("16 MiB from a few KiB")
            << ManifestOfSize(16 * 1024 * 1024) << QString() << "larger than 65536 bytes";
    }

    void compressedManifest() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expectedLatest);
        QFETCH(QString, failure);
        // qCompress gives a zlib stream after a four-byte length, which is what "deflate" names.
        const QByteArray deflated = qCompress(body).sliced(4);
        // Guarantees the compressed body alone is under the limit, so any refusal comes from the
        // decoded size.
        QVERIFY(deflated.size() < 64 * 1024);
        // The header tells the client to inflate the body.
        m_server->SetResponse(HttpResponse::Ok(deflated).WithHeader("Content-Encoding: deflate"));
        const auto service = MakeService(m_server->BaseAddress());
        Check(*service);

        QCOMPARE(service->LatestVersion(), expectedLatest);
        if (failure.isEmpty())
            QCOMPARE(m_logger->Records().size(), 0);
        else
            VerifyOneFailureRecord(failure);
    }

    // The proxy named by the environment carries the exchange.
    void proxyFromTheEnvironment() {
        // A TCP listener posing as a proxy that reads but never answers.
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost));
        const QByteArray proxyAddress =
            "http://127.0.0.1:" + QByteArray::number(proxy.serverPort());
        // no_proxy is saved and unset so the loopback address is not exempted from the proxy, then
        // restored below.
        const QByteArray noProxy = qgetenv("no_proxy");
        qunsetenv("no_proxy");
        // The client must pick up https_proxy from the environment when the service is built.
        qputenv("https_proxy", proxyAddress);
        const auto service = MakeService(m_server->BaseAddress(), "1.0.9", 1s);
        Check(*service);
        // The environment is restored before any assertion, since a failed QVERIFY returns at once
        // and would leave the proxy set.
        qunsetenv("https_proxy");
        if (!noProxy.isNull())
            qputenv("no_proxy", noProxy);

        // The silent proxy makes the check run into its 1 s limit.
        VerifyOneFailureRecord("within 1000 ms");
        // Nothing reached the server directly.
        QVERIFY(m_server->RequestLines().isEmpty());
        // The connection went to the proxy instead.
        QVERIFY(proxy.hasPendingConnections());
        QTcpSocket* peer = proxy.nextPendingConnection();
        // Waits until the request line has arrived or the socket has closed, whichever comes
        // first.
        QTRY_VERIFY(peer->canReadLine() || peer->state() != QAbstractSocket::ConnectedState);
        const QByteArray authority = m_server->BaseAddress().sliced(8).toUtf8();
        // The client asked the proxy for a tunnel to the real server.
        QCOMPARE(peer->readLine().trimmed(), "CONNECT " + authority + " HTTP/1.1");
    }

    // A peer that accepts the connection and never says a word: once the check has given up at
    // its time limit, the connection is closed, as the peer sees.
    void stalledPeerIsDisconnectedWhenTheCheckEnds() {
        // A listener that accepts and never speaks, so the TLS handshake cannot finish.
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        const auto service = MakeService(
            QStringLiteral("https://127.0.0.1:%1").arg(stalled.serverPort()), "1.0.9", 500ms);
        Check(*service);
        // The message names the 500 ms limit.
        VerifyOneFailureRecord("within 500 ms");

        // The TCP connection itself was accepted.
        QTRY_VERIFY(stalled.hasPendingConnections());
        QTcpSocket* peer = stalled.nextPendingConnection();
        // Exactly one connection was made; the check did not retry.
        QVERIFY(!stalled.hasPendingConnections());
        // The peer has the client's hello, then the end of the connection.
        QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, 2000);
        // The bytes received are the client's first handshake data.
        QVERIFY(peer->readAll().size() > 0);
    }

    // Second responses that each fail in a different way after a successful first check.
    void failedCheckKeepsEarlierResults_data() {
        QTest::addColumn<HttpResponse>("second");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << HttpResponse::Ok({}).WithStatus(404) << "status 404";
        // An unclosed brace, so the document fails to parse.
        QTest::newRow("invalid document") << HttpResponse::Ok("{") << "parse error";
        QTest::newRow("entry null") << HttpResponse::Ok(Manifest("null")) << "is null";
        // A 12 s delay against the service's 1 s limit.
        QTest::newRow("time limit")
            << HttpResponse::Ok(Manifest(J("{'Version':'1.0.9'}"))).WithDelay(12s)
            << "within 1000 ms";
    }

    // The first check finds 2.0.0 with a URL; the failed second one must keep both.
    void failedCheckKeepsEarlierResults() {
        QFETCH(HttpResponse, second);
        QFETCH(QString, reason);
        m_server->SetResponse(
            HttpResponse::Ok(Manifest(J("{'Version':'2.0.0','Url':'https://d/w.msi'}"))));
        // A 1 s limit, so the "time limit" row ends quickly.
        const auto service = MakeService(m_server->BaseAddress(), "1.0.9", 1s);
        Check(*service);
        QVERIFY(!service->IsCurrentVersion());

        m_server->SetResponse(second);
        Check(*service);

        // All three results survive the failure.
        QVERIFY(!service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "2.0.0");
        QCOMPARE(service->DownloadUrl(), "https://d/w.msi");
        VerifyOneFailureRecord(reason);
    }

    // A successful later check overwrites the earlier results.
    void laterCheckReplacesResults() {
        m_server->SetResponse(
            HttpResponse::Ok(Manifest(J("{'Version':'2.0.0','Url':'https://d/w.msi'}"))));
        const auto service = MakeService(m_server->BaseAddress());
        Check(*service);
        QVERIFY(!service->IsCurrentVersion());

        // The new entry equals 1.0.9 and has no Url.
        m_server->SetResponse(HttpResponse::Ok(Manifest(J("{'Version':'1.0.9'}"))));
        Check(*service);

        QVERIFY(service->IsCurrentVersion());
        QCOMPARE(service->LatestVersion(), "1.0.9");
        // The old URL is cleared, not kept, because the new entry names none.
        QCOMPARE(service->DownloadUrl(), "");
    }

    // The application tears its services down with a check possibly in flight; the check must
    // not come back to the destroyed service (nor to its caller).
    void destroyedServiceCancelsTheCheckInFlight() {
        // The 12 s delay keeps the request in flight while the service is destroyed.
        m_server->SetResponse(HttpResponse::Ok(Manifest("null")).WithDelay(12s));
        auto service = MakeService(m_server->BaseAddress());
        int completed = 0;
        int canceled = 0;
        // An immediately invoked coroutine. It runs until its first suspension and then counts how
        // the check ends; the returned Task is not kept.
        [](Kestu::Infrastructure::Interfaces::IUpdateCheckService* checked, int* completed,
           int* canceled) -> QCoro::Task<> {
            try {
                co_await checked->CheckForUpdatesAsync();
                ++*completed;
            } catch (const Kestu::Support::OperationCanceledError&) {
                ++*canceled;
            }
        }(service.get(), &completed, &canceled);
        // Waits until the request has reached the server, so the check really is in flight.
        QTRY_COMPARE(m_server->RequestLines().size(), 1);

        // Destroying the service ends the awaiting coroutine with OperationCanceledError at once,
        // as the checks right after show.
        service.reset();
        QCOMPARE(canceled, 1);
        QCOMPARE(completed, 0);
        // Cancellation is not logged as a failed check.
        QCOMPARE(m_logger->Records().size(), 0);
        // The abandoned exchange leaves nothing behind that could still fire.
        m_server.reset();
        // Gives any stray queued event time to run.
        QTest::qWait(200);
        QCOMPARE(canceled + completed, 1);
    }

    // Both constructors reject a missing client and name the parameter; an empty pointer and an
    // empty maker each throw.
    void requiresClient() {
        try {
            UpdateCheckService service(std::shared_ptr<HttpClient>(), {}, "kestu-tarnwick",
                                       "1.0.9");
            QFAIL("no error");
        } catch (const Kestu::Support::ArgumentNullError& error) {
            QCOMPARE(error.ParamName(), "httpClient");
        }
        try {
            // A default-constructed HttpClientMaker is empty.
            UpdateCheckService service(UpdateCheckService::HttpClientMaker(), {}, "kestu-tarnwick",
                                       "1.0.9");
            QFAIL("no error");
        } catch (const Kestu::Support::ArgumentNullError& error) {
            QCOMPARE(error.ParamName(), "makeHttpClient");
        }
    }
};

// A main with a non-GUI application object; its event loop drives the network exchanges.
QTEST_GUILESS_MAIN(UpdateCheckServiceTest)
#include "tst_updatecheckservice.moc"
