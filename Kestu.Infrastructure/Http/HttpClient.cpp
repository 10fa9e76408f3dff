/*
 * Runs libcurl's multi interface on the Qt event loop. curl reports which sockets to watch and
 * when it next needs a timeout. HttpClient maps these onto QSocketNotifier pairs and one
 * single-shot timer, whose activations call Drive. Drive hands the event to curl and ends each
 * exchange curl reports done. Get sets up one easy handle per request and records its exchange in
 * m_running until Detach.
 */
#include "Kestu.Infrastructure/Http/HttpClient.h"

#include "Kestu.Infrastructure/Http/HttpClientFactory.h"

#include <QSocketNotifier>

#include <new>

namespace Kestu::Infrastructure::Http {

// The read and write notifiers of one socket that curl watches.
struct HttpClient::Watch {
    Watch(HttpClient* client, curl_socket_t socket) {
        const auto make = [&](QSocketNotifier::Type type, int event) {
            auto* notifier = new QSocketNotifier(type, client);
            notifier->setSocket(static_cast<qintptr>(socket));
            // Each activation tells curl which direction is ready on this socket.
            QObject::connect(notifier, &QSocketNotifier::activated, client,
                             [client, socket, event] { client->Drive(socket, event); });
            return notifier;
        };
        Read = make(QSocketNotifier::Read, CURL_CSELECT_IN);
        Write = make(QSocketNotifier::Write, CURL_CSELECT_OUT);
    }
    // The notifiers may be in the middle of their own signal.
    ~Watch() {
        // Disabling stops further activations at once; the deletion itself waits for the event
        // loop.
        for (QSocketNotifier* notifier : {Read, Write}) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    // The destructor disposes of the notifiers, so a copy would dispose of them twice.
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    QSocketNotifier* Read;
    QSocketNotifier* Write;
};

HttpClient::HttpClient(const HttpClientConfiguration& configuration) {
    // The function-local static calls curl_global_init once per process. A failed result is kept,
    // so every later construction throws as well.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK || !(m_multi = curl_multi_init()))
        throw std::bad_alloc();
    // All certificates are joined into one PEM text, which stays empty when none are configured.
    for (const QSslCertificate& certificate : configuration.TrustedCaCertificates)
        m_trustedCaPem += certificate.toPem();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &HttpClient::OnSocket);
    // curl hands this pointer back to the static callbacks, so the client must outlive the multi
    // handle; the destructor cleans that handle up.
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &HttpClient::OnTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    // CURL_SOCKET_TIMEOUT lets curl run its own timeouts and retries.
    connect(&m_timer, &QTimer::timeout, this, [this] { Drive(CURL_SOCKET_TIMEOUT, 0); });
}

HttpClient::~HttpClient() {
    // Iterates over a copy, so m_running can change while exchanges end.
    const QSet<HttpExchange*> running = m_running;
    for (HttpExchange* exchange : running)
        exchange->End(CURLE_ABORTED_BY_CALLBACK, QStringLiteral("The HTTP client was destroyed"));
    m_watches.clear();
    curl_multi_cleanup(m_multi);
}

std::unique_ptr<HttpExchange> HttpClient::Get(const QUrl& url, const HttpLimits& limits) {
    CURL* easy = curl_easy_init();
    if (!easy)
        throw std::bad_alloc();
    std::unique_ptr<HttpExchange> exchange(new HttpExchange(this, easy, limits));
    // curl copies string options, so this buffer may go away after the call.
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    // https alone, for the request and every redirect.
    CURLcode set = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Only the protocol settings and the CA blob feed `set`; the results of the other options are
    // not checked.
    if (set == CURLE_OK)
        set = curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, RedirectLimit);
    // In curl, 0 for either limit means no limit. A body larger than BodyBytes fails the transfer.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Time.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.BodyBytes));
    // Every encoding this curl decodes.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Each request uses a fresh connection, and no connection is kept afterwards.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An exchange ended during its host-name lookup leaves the resolver thread behind instead of
    // waiting for it: the lookup can outlast the exchange (and the program) by seconds.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl check that the certificate matches the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (set == CURLE_OK && !m_trustedCaPem.isEmpty()) {
        // These certificates and no others: no bundle file, no certificate folder.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        // CURL_BLOB_COPY has curl keep its own copy of the PEM.
        curl_blob blob{m_trustedCaPem.data(), static_cast<size_t>(m_trustedCaPem.size()),
                       CURL_BLOB_COPY};
        set = curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    // A failed setting skips the add. CURLM_OK then makes the message below come from `set`.
    const CURLMcode added = set == CURLE_OK ? curl_multi_add_handle(m_multi, easy) : CURLM_OK;
    if (set != CURLE_OK || added != CURLM_OK) {
        // The exchange ends at once and never enters m_running, so Drive and the destructor never
        // see it, yet the caller still gets it back.
        exchange->End(CURLE_FAILED_INIT,
                      QString::fromUtf8(set != CURLE_OK ? curl_easy_strerror(set)
                                                        : curl_multi_strerror(added)));
        return exchange;
    }
    m_running.insert(exchange.get());
    return exchange;
}

int HttpClient::OnSocket(CURL*, curl_socket_t socket, int what, void* client, void*) {
    auto* self = static_cast<HttpClient*>(client);
    // Erasing the entry destroys the Watch, which disables its notifiers and schedules their
    // deletion.
    if (what == CURL_POLL_REMOVE) {
        self->m_watches.remove(socket);
        return 0;
    }
    // operator[] adds an empty entry for a new socket, and the next line fills it.
    std::shared_ptr<Watch>& watch = self->m_watches[socket];
    if (!watch)
        watch = std::make_shared<Watch>(self, socket);
    // CURL_POLL_INOUT enables both notifiers; CURL_POLL_IN enables only Read.
    watch->Read->setEnabled((what & CURL_POLL_IN) != 0);
    watch->Write->setEnabled((what & CURL_POLL_OUT) != 0);
    return 0;
}

int HttpClient::OnTimer(CURLM*, long milliseconds, void* client) {
    auto* self = static_cast<HttpClient*>(client);
    // -1 asks for the timer to be removed. 0 starts a zero-length timer, which fires on the next
    // pass of the event loop.
    if (milliseconds < 0)
        self->m_timer.stop();
    else
        self->m_timer.start(static_cast<int>(milliseconds));
    return 0;
}

void HttpClient::Drive(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    int left = 0;
    // Drains every queued message; only completed transfers are handled.
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        HttpExchange* exchange = nullptr;
        // Reads back the exchange pointer stored as the handle's private data; none set means
        // nothing to end.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        if (exchange)
            exchange->End(message->data.result);
    }
}

void HttpClient::Detach(HttpExchange* exchange) {
    // Only a recorded exchange has its handle removed, so a second Detach does nothing.
    if (m_running.remove(exchange))
        curl_multi_remove_handle(m_multi, exchange->m_easy);
}

} // namespace Kestu::Infrastructure::Http
