/*
 * Checks for updates by fetching a JSON manifest over HTTP, decoding the body to UTF-8 by its
 * declared charset, reading it and picking the entry for this platform's id. CheckForUpdatesAsync
 * runs FetchManifestAsync and then Apply, which writes the three results only when it finds a
 * usable version, so every failure keeps the previous values. Each exchange in flight is parented
 * to m_requests so the destructor can find and abort it, and m_canceling tells the resumed check
 * to stop before reading the reply.
 */
#include "Kestu.Infrastructure/UpdateCheckService.h"

#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"
#include "Kestu.Support/Errors.h"

#include <QStringDecoder>
#include <QSysInfo>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <stdexcept>

namespace Kestu::Infrastructure {

namespace {

struct DeleteLater {
    // Deleter for the exchange: deleteLater hands the deletion to the event loop instead of
    // deleting the object at once.
    void operator()(QObject* object) const { object->deleteLater(); }
};

[[noreturn]] void Fail(const QString& message) {
    // Becomes a std::runtime_error, which CheckForUpdatesAsync catches and logs as a failed check.
    throw std::runtime_error(message.toStdString());
}

// The charset parameter of a Content-Type header value, without quotes; empty when there is none.
QByteArray CharsetOf(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    // Index 0 is the media type, so only the parameters after it are searched. For text/json;
    // Charset="utf-8" the name compares as charset once lowered, and the value loses its quotes,
    // giving utf-8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.first(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.sliced(equals + 1).trimmed();
        // The size check keeps a lone quote character from being taken as an opening and closing
        // pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.sliced(1, value.size() - 2);
        return value;
    }
    return {};
}

// The body as UTF-8, decoded from the charset the response declares (UTF-8 when none).
QByteArray BodyAsUtf8(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = CharsetOf(contentType);
    QStringDecoder decoder = charset.isEmpty() ? QStringDecoder(QStringDecoder::Utf8)
                                               : QStringDecoder(charset.constData());
    // A charset name Qt does not know gives an invalid decoder, which is reported rather than
    // guessed at.
    if (!decoder.isValid())
        Fail(QStringLiteral("Unsupported charset \"%1\"").arg(QString::fromLatin1(charset)));
    const QString text = decoder.decode(body);
    // Invalid byte sequences in the body fail the check, naming the charset that was expected.
    if (decoder.hasError())
        Fail(QStringLiteral("The body is not valid %1")
                 .arg(charset.isEmpty() ? QStringLiteral("UTF-8") : QString::fromLatin1(charset)));
    return text.toUtf8();
}

} // namespace

UpdateCheckService::UpdateCheckService(HttpClientMaker makeHttpClient, UpdateCheckSites sites,
                                       const QString& productSlug, QString currentVersion,
                                       std::shared_ptr<Support::ILogger> logger,
                                       std::chrono::milliseconds timeLimit,
                                       const Platform& platform)
    : m_makeHttpClient(std::move(makeHttpClient))
    , m_currentVersion(std::move(currentVersion))
    , m_logger(Support::OrDiscarding(std::move(logger)))
    , m_timeLimit(timeLimit)
    , m_manifestUrl(sites.DownloadServerBaseAddress + u'/' + productSlug +
                    QStringLiteral("/release/latest-version.json"))
    , m_updatePageUrl(sites.DocumentationSiteBaseAddress + QStringLiteral("/downloads/") +
                      productSlug + QStringLiteral("/download-and-install"))
    , m_platformId(PlatformIdFor(platform)) {
    // Checked after the members are set; a throw here still destroys the members that were built.
    if (!m_makeHttpClient)
        throw Support::ArgumentNullError(QStringLiteral("makeHttpClient"));
}

UpdateCheckService::UpdateCheckService(std::shared_ptr<Http::HttpClient> httpClient,
                                       UpdateCheckSites sites, const QString& productSlug,
                                       QString currentVersion,
                                       std::shared_ptr<Support::ILogger> logger,
                                       std::chrono::milliseconds timeLimit,
                                       const Platform& platform)
    : UpdateCheckService(HttpClientMaker([httpClient] { return httpClient; }), std::move(sites),
                         productSlug, std::move(currentVersion), std::move(logger), timeLimit,
                         platform) {
    if (!httpClient)
        throw Support::ArgumentNullError(QStringLiteral("httpClient"));
}

Platform Platform::Current() {
#if defined(Q_OS_WIN)
    constexpr System system = System::Windows;
#elif defined(Q_OS_MACOS)
    constexpr System system = System::MacOS;
#elif defined(Q_OS_LINUX)
    constexpr System system = System::Linux;
#else
    constexpr System system = System::Other;
#endif
    // buildCpuArchitecture names the architecture this build was compiled for, not the one of the
    // machine running it.
    return {system, QSysInfo::buildCpuArchitecture()};
}

QString UpdateCheckService::PlatformIdFor(const Platform& platform) {
    const QString& cpu = platform.CpuArchitecture;
    switch (platform.OperatingSystem) {
    case Platform::System::Windows:
        // Windows on arm64, for example, gets an empty id, so Apply reads no entry and the
        // installed version stays current.
        return cpu == u"x86_64" ? QStringLiteral("win_x64") : QString();
    case Platform::System::MacOS:
        return cpu == u"arm64" ? QStringLiteral("macos_arm64") : QString();
    case Platform::System::Linux:
        return cpu == u"x86_64" ? QStringLiteral("linux_x64") : QString();
    case Platform::System::Other:
        break;
    }
    return {};
}

bool UpdateCheckService::IsUsableVersion(QStringView version) {
    // Length is checked first; an empty text passes the character test, since all_of over nothing
    // is true.
    if (version.size() > VersionLengthLimit)
        return false;
    // QChar::isLetter and isDigit know every script; a version is ASCII.
    return std::all_of(version.begin(), version.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'.' || c == u'+' || c == u'-' || c == u'_';
    });
}

UpdateCheckService::~UpdateCheckService() {
    // Aborting an exchange resumes its check at once; the check sees m_canceling and unwinds with
    // OperationCanceledError without touching the service again.
    m_canceling = true;
    const auto exchanges =
        m_requests->findChildren<Http::HttpExchange*>(Qt::FindDirectChildrenOnly);
    for (Http::HttpExchange* exchange : exchanges)
        exchange->Abort();
}

QCoro::Task<> UpdateCheckService::CheckForUpdatesAsync() {
    try {
        Apply(co_await FetchManifestAsync());
    } catch (const Support::OperationCanceledError&) {
        // Cancellation is passed on to the caller; every other failure is only logged.
        throw;
    } catch (...) {
        m_logger->Information(
            QStringLiteral("Update check failed; assuming the installed version is current"), {},
            std::current_exception());
    }
}

QCoro::Task<std::optional<UpdateManifest>> UpdateCheckService::FetchManifestAsync() {
    // The client, with its network and TLS stack, comes with the first check.
    if (!m_httpClient)
        m_httpClient = m_makeHttpClient();
    // A null client fails this check and leaves m_httpClient empty, so a later check asks the
    // maker again.
    if (!m_httpClient)
        Fail(QStringLiteral("No HTTP client for %1").arg(m_manifestUrl));
    // A child of the service's request list while in flight, so the service's end can abort it.
    const std::unique_ptr<Http::HttpExchange, DeleteLater> exchange(
        m_httpClient->Get(QUrl(m_manifestUrl), {m_timeLimit, ManifestSizeLimit}).release());
    exchange->setParent(m_requests.get());
    co_await *exchange;
    // Set by the destructor before it aborts this exchange; the check throws here so it reads
    // nothing more from the service.
    if (m_canceling)
        throw Support::OperationCanceledError();

    const Http::HttpReply& reply = exchange->Reply();
    // Size limit and timeout get their own messages before the general failure case; only a 2xx
    // status counts as an answer.
    if (reply.Failure == Http::HttpFailure::BodyTooLarge)
        Fail(QStringLiteral("The manifest at %1 is larger than %2 bytes")
                 .arg(m_manifestUrl)
                 .arg(ManifestSizeLimit));
    if (reply.Failure == Http::HttpFailure::TimedOut)
        Fail(QStringLiteral("No complete answer from %1 within %2 ms")
                 .arg(m_manifestUrl)
                 .arg(m_timeLimit.count()));
    if (reply.Failure != Http::HttpFailure::None)
        Fail(QStringLiteral("GET %1 failed: %2").arg(m_manifestUrl, reply.ErrorText));
    if (reply.Status < 200 || reply.Status > 299)
        Fail(QStringLiteral("GET %1 answered with status %2").arg(m_manifestUrl).arg(reply.Status));
    co_return UpdateManifestSerializationContext::Read(BodyAsUtf8(reply.Body, reply.ContentType));
}

void UpdateCheckService::Apply(const std::optional<UpdateManifest>& manifest) {
    // Each early return leaves the results of the last successful check in place.
    if (!manifest || !manifest->Platforms || m_platformId.isEmpty())
        return;
    const auto found = manifest->Platforms->find(m_platformId);
    if (found == manifest->Platforms->end())
        return;
    // A missing entry offers nothing, but an entry present as null is an error.
    if (!found->second)
        Fail(QStringLiteral("The manifest's entry \"%1\" is null").arg(m_platformId));

    const PlatformVersionInfo& entry = *found->second;
    // An entry that names no version offers nothing, like a missing entry.
    if (!entry.Version || entry.Version->isEmpty())
        return;
    if (!IsUsableVersion(*entry.Version))
        Fail(QStringLiteral("The version offered for \"%1\" is not a version text of at most %2 "
                            "ASCII letters, digits and .+-_")
                 .arg(m_platformId)
                 .arg(VersionLengthLimit));
    m_latestVersion = *entry.Version;
    // An entry without a download address gives an empty DownloadUrl.
    m_downloadUrl = entry.Url.value_or(QString());
    // A text comparison, so 1.2 and 1.2.0 count as different and the check reports an update.
    m_isCurrentVersion = *entry.Version == m_currentVersion;
}

} // namespace Kestu::Infrastructure
