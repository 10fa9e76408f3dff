/*
 * Follows one curl transfer from its start to its announcement. The constructor points curl's body
 * and header callbacks at this object. OnBody and OnHeader enforce the limits by returning 0,
 * which makes curl fail the transfer. End records the outcome once and queues Announce on the
 * event loop, and Announce emits Finished and resumes a coroutine that is waiting. State moves
 * from Running to Ended to Announced, and each step checks it, so End and Announce each act at
 * most once.
 */
#include "Kestu.Infrastructure/Http/HttpExchange.h"

#include "Kestu.Infrastructure/Http/HttpClient.h"

#include <QTimer>

#include <utility>

namespace Kestu::Infrastructure::Http {

namespace {

// Several TLS codes collapse into TlsHandshakeFailed, and any code not listed becomes Other. End
// checks the limit flags before it calls this.
HttpFailure FailureOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpFailure::None;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::ConnectionFailed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::HostNotFound;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure::TlsHandshakeFailed;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::BodyTooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpFailure::Canceled;
    default:
        return HttpFailure::Other;
    }
}

// Gives the label that End puts before the detail. None gives an empty string.
QString Describe(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::None:
        break;
    case HttpFailure::ConnectionFailed:
        return QStringLiteral("Connection failed");
    case HttpFailure::HostNotFound:
        return QStringLiteral("Host not found");
    case HttpFailure::TlsHandshakeFailed:
        return QStringLiteral("SSL handshake failed");
    case HttpFailure::TimedOut:
        return QStringLiteral("Timed out");
    case HttpFailure::BodyTooLarge:
        return QStringLiteral("Body too large");
    case HttpFailure::HeadersTooLarge:
        return QStringLiteral("Response headers too large");
    case HttpFailure::Canceled:
        return QStringLiteral("Canceled");
    case HttpFailure::Other:
        return QStringLiteral("Exchange failed");
    }
    return {};
}

} // namespace

HttpExchange::HttpExchange(HttpClient* client, CURL* easy, const HttpLimits& limits)
    : m_client(client)
    , m_easy(easy)
    , m_limits(limits) {
    // Stores this on the easy handle, where CURLINFO_PRIVATE can read it back; the callbacks get
    // this through their data pointers instead.
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    // curl writes its detailed message here, and End prefers it to curl_easy_strerror whenever its
    // first byte is set.
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpExchange::OnBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &HttpExchange::OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
}

HttpExchange::~HttpExchange() {
    // A running exchange leaves the client before its easy handle is freed. m_client is a
    // QPointer, so it is null once the client is gone.
    if (m_state == State::Running && m_client)
        m_client->Detach(this);
    curl_easy_cleanup(m_easy);
}

void HttpExchange::Abort() {
    if (m_state == State::Announced)
        return;
    // CURLE_ABORTED_BY_CALLBACK maps to Canceled in FailureOf.
    if (m_state == State::Running)
        End(CURLE_ABORTED_BY_CALLBACK, QStringLiteral("The exchange was aborted"));
    // An Ended exchange is still waiting for its queued Announce, so Abort announces it now; the
    // queued call then finds Announced and does nothing.
    Announce();
}

size_t HttpExchange::OnBody(char* data, size_t size, size_t count, void* exchange) {
    auto* self = static_cast<HttpExchange*>(exchange);
    const auto bytes = static_cast<qint64>(size * count);
    // Example: with BodyBytes 65536 and 65000 bytes kept, a 1000-byte chunk makes 66000, which is
    // more than 65536. The chunk is dropped, the flag is set, and returning 0 stops the transfer.
    if (self->m_reply.Body.size() + bytes > self->m_limits.BodyBytes) {
        self->m_bodyTooLarge = true;
        return 0;
    }
    self->m_reply.Body.append(data, bytes);
    return size * count;
}

size_t HttpExchange::OnHeader(char* data, size_t size, size_t count, void* exchange) {
    auto* self = static_cast<HttpExchange*>(exchange);
    const QByteArrayView line(data, static_cast<qsizetype>(size * count));
    // A status line starts the head of another response (after a redirect or an interim one).
    if (line.startsWith("HTTP/")) {
        // Counts and Content-Type restart with each response head, so a redirect's head never
        // counts against the final one.
        self->m_headerLines = 0;
        self->m_headerBytes = 0;
        self->m_headComplete = false;
        self->m_reply.ContentType.clear();
    }
    // The blank line ends a head. End uses m_headComplete to tell a header line that is too long
    // from any other out-of-memory failure.
    if (line == "\r\n" || line == "\n")
        self->m_headComplete = true;
    // The status line and the blank line count as well, so a head of 100 lines holds at most 98
    // fields.
    self->m_headerLines += 1;
    self->m_headerBytes += line.size();
    if (self->m_headerLines > HttpClient::HeaderLineLimit ||
        self->m_headerBytes > HttpClient::HeaderByteLimit) {
        self->m_headersTooLarge = true;
        return 0;
    }
    const qsizetype colon = line.indexOf(':');
    // colon > 0 skips lines without a name. Names match without regard to case, and a repeated
    // Content-Type keeps the last value.
    if (colon > 0 && line.first(colon).trimmed().compare("Content-Type", Qt::CaseInsensitive) == 0)
        self->m_reply.ContentType = line.sliced(colon + 1).trimmed().toByteArray();
    return size * count;
}

void HttpExchange::End(CURLcode result, const QString& detail) {
    if (m_state != State::Running)
        return;
    long status = 0;
    // The status stays 0 when no response arrived.
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    long systemError = 0;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &systemError);
    if (m_client)
        m_client->Detach(this);
    m_state = State::Ended;

    m_reply.Status = static_cast<int>(status);
    // curl refuses a header line longer than its own limit as "out of memory".
    if (result == CURLE_OUT_OF_MEMORY && !m_headComplete)
        m_headersTooLarge = true;
    // The limit flags win over curl's code, because curl reports a refused body only as a write
    // error, which would map to Other.
    m_reply.Failure = m_headersTooLarge ? HttpFailure::HeadersTooLarge
                      : m_bodyTooLarge  ? HttpFailure::BodyTooLarge
                                        : FailureOf(result);
    if (m_reply.Failure != HttpFailure::None) {
        QString why = detail;
        if (m_headersTooLarge)
            why = QStringLiteral("more than %1 header lines or %2 bytes of them")
                      .arg(HttpClient::HeaderLineLimit)
                      .arg(HttpClient::HeaderByteLimit);
        else if (m_bodyTooLarge)
            why = QStringLiteral("more than %1 bytes").arg(m_limits.BodyBytes);
        else if (why.isEmpty())
            why = QString::fromUtf8(m_errorBuffer[0] ? m_errorBuffer.data()
                                                     : curl_easy_strerror(result));
        // The system error text is added only to connection failures, and only when errno was set.
        if (m_reply.Failure == HttpFailure::ConnectionFailed && systemError != 0)
            why += QStringLiteral(" (%1)").arg(qt_error_string(static_cast<int>(systemError)));
        m_reply.ErrorText = Describe(m_reply.Failure) + QStringLiteral(": ") + why;
    }
    // Finished is queued rather than emitted here, so listeners never run inside End's caller.
    QTimer::singleShot(0, this, &HttpExchange::Announce);
}

void HttpExchange::Announce() {
    if (m_state == State::Announced)
        return;
    m_state = State::Announced;
    emit Finished();
    // The handle is cleared before the resume and nothing follows it, because the resumed
    // coroutine may destroy this exchange.
    if (m_awaiting)
        std::exchange(m_awaiting, {}).resume();
}

} // namespace Kestu::Infrastructure::Http
