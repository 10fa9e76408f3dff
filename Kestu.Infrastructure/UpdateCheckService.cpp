#include "Kestu.Infrastructure/UpdateCheckService.h"

#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"
#include "Kestu.Support/Errors.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <QCoro/QCoroNetworkReply>

#include <stdexcept>

namespace Kestu::Infrastructure {

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The charset parameter of a Content-Type header value, without quotes; empty when there is none.
QByteArray CharsetOf(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.first(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.sliced(equals + 1).trimmed();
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
    if (!decoder.isValid())
        Fail(QStringLiteral("Unsupported charset \"%1\"").arg(QString::fromLatin1(charset)));
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        Fail(QStringLiteral("The body is not valid %1")
                 .arg(charset.isEmpty() ? QStringLiteral("UTF-8") : QString::fromLatin1(charset)));
    return text.toUtf8();
}

} // namespace

UpdateCheckService::UpdateCheckService(std::shared_ptr<QNetworkAccessManager> httpClient,
                                       UpdateCheckSites sites, const QString& productSlug,
                                       QString currentVersion,
                                       std::shared_ptr<Support::ILogger> logger,
                                       std::chrono::milliseconds timeLimit,
                                       QOperatingSystemVersion::OSType operatingSystem)
    : m_httpClient(std::move(httpClient))
    , m_currentVersion(std::move(currentVersion))
    , m_logger(Support::OrDiscarding(std::move(logger)))
    , m_timeLimit(timeLimit)
    , m_manifestUrl(sites.DownloadServerBaseAddress + u'/' + productSlug +
                    QStringLiteral("/release/latest-version.json"))
    , m_updatePageUrl(sites.DocumentationSiteBaseAddress + QStringLiteral("/downloads/") +
                      productSlug + QStringLiteral("/download-and-install"))
    , m_platformId(PlatformIdFor(operatingSystem)) {
    if (!m_httpClient)
        throw Support::ArgumentNullError(QStringLiteral("httpClient"));
}

QString UpdateCheckService::PlatformIdFor(QOperatingSystemVersion::OSType operatingSystem) {
    return operatingSystem == QOperatingSystemVersion::MacOS ? QStringLiteral("macos_arm64")
                                                             : QStringLiteral("win_x64");
}

UpdateCheckService::~UpdateCheckService() {
    // Aborting a reply resumes its check at once; the check sees m_canceling and unwinds with
    // OperationCanceledError without touching the service again.
    m_canceling = true;
    const auto replies = m_requests->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies)
        reply->abort();
}

QCoro::Task<> UpdateCheckService::CheckForUpdatesAsync() {
    try {
        Apply(co_await FetchManifestAsync());
    } catch (const Support::OperationCanceledError&) {
        throw;
    } catch (...) {
        m_logger->Information(
            QStringLiteral("Update check failed; assuming the installed version is current"), {},
            std::current_exception());
    }
}

QCoro::Task<std::optional<UpdateManifest>> UpdateCheckService::FetchManifestAsync() {
    // A child of the service's request list while in flight, so the service's end can abort it.
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        m_httpClient->get(QNetworkRequest(QUrl(m_manifestUrl))));
    reply->setParent(m_requests.get());

    // One limit for the whole exchange, body included. The timer belongs to the reply, so it
    // outlives this frame when the abort resumes it from the timer's own signal.
    auto* limit = new QTimer(reply.get());
    limit->setSingleShot(true);
    limit->setTimerType(Qt::PreciseTimer);
    QObject::connect(limit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    limit->start(m_timeLimit);
    co_await reply.get();
    if (m_canceling)
        throw Support::OperationCanceledError();
    const bool timedOut = !limit->isActive();
    limit->stop();
    if (timedOut)
        Fail(QStringLiteral("No complete answer from %1 within %2 ms")
                 .arg(m_manifestUrl)
                 .arg(m_timeLimit.count()));

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        Fail(QStringLiteral("GET %1 answered with status %2")
                 .arg(m_manifestUrl)
                 .arg(status.toInt()));
    if (reply->error() != QNetworkReply::NoError)
        Fail(QStringLiteral("GET %1 failed: %2").arg(m_manifestUrl, reply->errorString()));

    const QByteArray body = BodyAsUtf8(reply->readAll(), reply->rawHeader("Content-Type"));
    co_return UpdateManifestSerializationContext::Read(body);
}

void UpdateCheckService::Apply(const std::optional<UpdateManifest>& manifest) {
    if (!manifest || !manifest->Platforms)
        return;
    const auto found = manifest->Platforms->find(m_platformId);
    if (found == manifest->Platforms->end())
        return;
    if (!found->second)
        Fail(QStringLiteral("The manifest's entry \"%1\" is null").arg(m_platformId));

    const PlatformVersionInfo& entry = *found->second;
    m_latestVersion = entry.Version.value_or(QString());
    m_downloadUrl = entry.Url.value_or(QString());
    m_isCurrentVersion = entry.Version && *entry.Version == m_currentVersion;
}

} // namespace Kestu::Infrastructure
