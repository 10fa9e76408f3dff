#pragma once

#include "Kestu.Infrastructure/Http/HttpClient.h"
#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.Infrastructure/UpdateManifest.h"
#include "Kestu.Support/Logger.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace Kestu::Infrastructure {

// Where the manifest and the download-and-install page live: HTTPS origins, no trailing slash.
struct UpdateCheckSites {
    QString DownloadServerBaseAddress;
    QString DocumentationSiteBaseAddress;
};

// The operating system and processor architecture a build of the program runs on.
struct Platform {
    enum class System { Windows, MacOS, Linux, Other };

    System OperatingSystem = System::Other;
    // As QSysInfo spells it: "x86_64", "arm64", ...
    QString CpuArchitecture;

    // The platform this build was made for.
    static Platform Current();
};

// Asks the download server which version it offers for this platform and compares it, as text,
// with the installed one. A check never fails towards its caller: any failure (network, TLS,
// status, time limit, a response head past the client's header limits, a manifest larger than
// ManifestSizeLimit, invalid manifest, a null entry for this platform, a version text that is
// not one) is logged as one information record and leaves the results of the last successful
// check; an entry without a version text changes nothing, like a missing entry. The connection
// is closed when a check ends. UI thread only; overlapping checks are not put in order.
// Destroying the service cancels the checks in flight: each ends at once, inside the destructor,
// with OperationCanceledError.
class UpdateCheckService final : public Interfaces::IUpdateCheckService {
public:
    // The name of the HTTP client configuration the check uses.
    static constexpr QStringView HttpClientName = u"UpdateCheck";
    static constexpr std::chrono::milliseconds DefaultTimeLimit{10'000};
    // A larger manifest is refused: by its Content-Length at once, else when the bytes received
    // pass the limit.
    static constexpr qint64 ManifestSizeLimit = 64 * 1024;
    // A usable version text has at most this many characters, each an ASCII letter, an ASCII digit
    // or one of ".+-_".
    static constexpr qsizetype VersionLengthLimit = 64;

    // Makes the client that every check uses; called once, when the first check starts.
    using HttpClientMaker = std::function<std::shared_ptr<Http::HttpClient>()>;

    // Makes no request and no client. timeLimit bounds a whole check (connection, TLS, request,
    // response and body); platform selects the manifest entry. Throws ArgumentNullError without a
    // client maker; a check whose maker returns no client fails like a network failure.
    UpdateCheckService(HttpClientMaker makeHttpClient, UpdateCheckSites sites,
                       const QString& productSlug, QString currentVersion,
                       std::shared_ptr<Support::ILogger> logger = nullptr,
                       std::chrono::milliseconds timeLimit = DefaultTimeLimit,
                       const Platform& platform = Platform::Current());
    // The same with a client made beforehand; throws ArgumentNullError without a client.
    UpdateCheckService(std::shared_ptr<Http::HttpClient> httpClient, UpdateCheckSites sites,
                       const QString& productSlug, QString currentVersion,
                       std::shared_ptr<Support::ILogger> logger = nullptr,
                       std::chrono::milliseconds timeLimit = DefaultTimeLimit,
                       const Platform& platform = Platform::Current());
    ~UpdateCheckService() override;

    // "win_x64" for Windows on x64, "macos_arm64" for macOS on Apple silicon, "linux_x64" for
    // Linux on x64; empty for any other platform, which then reads no entry (always current).
    static QString PlatformIdFor(const Platform& platform);
    // Whether a manifest's version text is one to compare and show.
    static bool IsUsableVersion(QStringView version);

    QCoro::Task<> CheckForUpdatesAsync() override;

    bool IsCurrentVersion() const override { return m_isCurrentVersion; }
    QString LatestVersion() const override { return m_latestVersion; }
    QString DownloadUrl() const override { return m_downloadUrl; }
    QString UpdatePageUrl() const override { return m_updatePageUrl; }
    QString ManifestUrl() const { return m_manifestUrl; }
    QString PlatformId() const { return m_platformId; }

private:
    QCoro::Task<std::optional<UpdateManifest>> FetchManifestAsync();
    void Apply(const std::optional<UpdateManifest>& manifest);

    HttpClientMaker m_makeHttpClient;
    std::shared_ptr<Http::HttpClient> m_httpClient;
    // Parent of the exchanges in flight; destroyed first, so they go before the client does.
    std::unique_ptr<QObject> m_requests = std::make_unique<QObject>();
    QString m_currentVersion;
    std::shared_ptr<Support::ILogger> m_logger;
    std::chrono::milliseconds m_timeLimit;
    QString m_manifestUrl;
    QString m_updatePageUrl;
    QString m_platformId;

    bool m_canceling = false;
    bool m_isCurrentVersion = true;
    QString m_latestVersion;
    QString m_downloadUrl;
};

} // namespace Kestu::Infrastructure
