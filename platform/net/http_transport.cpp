#include "platform/net/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/local_http_router.h"

namespace platform::net {

namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr int kPollMilliseconds = 50;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    auto& body = transfer.exchange->result.body;
    if (body.size() + bytes > transfer.exchange->spec.maxResponseBytes) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    body.insert(body.end(), data, data + bytes);
    transfer.exchange->received.store(body.size(), std::memory_order_relaxed);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    auto& headers = transfer.exchange->result.headers;
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new response (after a redirect or a 100 Continue)
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace(Lower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t uploaded) {
    auto& exchange = *static_cast<Transfer*>(user)->exchange;
    if (total > 0) exchange.expected.store(static_cast<std::uint64_t>(total), std::memory_order_relaxed);
    if (now > 0) exchange.received.store(static_cast<std::uint64_t>(now), std::memory_order_relaxed);
    exchange.sent.store(static_cast<std::uint64_t>(std::max<curl_off_t>(uploaded, 0)), std::memory_order_relaxed);
    return exchange.abortRequested.load(std::memory_order_relaxed) ? 1 : 0;
}

std::string HostOf(const std::string& url) {
    std::string host;
    if (CURLU* parsed = curl_url()) {
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
            char* part = nullptr;
            if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) host = part;
            curl_free(part);
        }
        curl_url_cleanup(parsed);
    }
    return host;
}

// The leaf's subject and the chain's, from libcurl's certificate report.
ServerCertificate CertificateOf(CURL* easy, const std::string& url) {
    ServerCertificate certificate;
    certificate.host = HostOf(url);
    curl_certinfo* info = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CERTINFO, &info) == CURLE_OK && info) {
        for (int i = 0; i < info->num_of_certs; ++i) {
            for (curl_slist* field = info->certinfo[i]; field; field = field->next) {
                const std::string_view text(field->data);
                if (text.starts_with("Subject:")) {
                    certificate.chain.push_back(Trim(text.substr(8)));
                    break;
                }
            }
        }
    }
    if (!certificate.chain.empty()) certificate.subject = certificate.chain.front();
    return certificate;
}

}  // namespace

struct HttpTransport::Worker {
    std::mutex mutex;
    std::deque<std::shared_ptr<HttpExchange>> queued;
    std::size_t inFlight = 0;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<HttpExchange> exchange) {
        {
            const std::lock_guard lock(mutex);
            queued.push_back(std::move(exchange));
            ++inFlight;
        }
        curl_multi_wakeup(multi);
    }

    void Begin(std::map<CURL*, std::unique_ptr<Transfer>>& active, std::shared_ptr<HttpExchange> exchange) {
        auto transfer = std::make_unique<Transfer>();
        transfer->exchange = std::move(exchange);
        const HttpRequestSpec& spec = transfer->exchange->spec;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, spec.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CERTINFO, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, spec.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        if (spec.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (spec.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, spec.method.c_str());
        }
        if (spec.hasBody) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, spec.body.empty() ? "" : reinterpret_cast<const char*>(spec.body.data()));
        }
        for (const auto& [name, value] : spec.headers)
            transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
        // libcurl would add its own "Expect: 100-continue" to large bodies and wait on it.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(transfer));
    }

    void Finish(std::map<CURL*, std::unique_ptr<Transfer>>& active, CURL* easy, CURLcode code) {
        const auto found = active.find(easy);
        if (found == active.end()) return;
        Transfer& transfer = *found->second;
        HttpExchange& exchange = *transfer.exchange;
        HttpResult& result = exchange.result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
        char* effective = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            result.effectiveUrl = effective;
        if (transfer.tooLarge) {
            result.networkError = "the response is larger than " + std::to_string(exchange.spec.maxResponseBytes) + " bytes";
        } else if (exchange.abortRequested.load()) {
            result.networkError = "Request aborted";
        } else if (code == CURLE_PEER_FAILED_VERIFICATION) {
            result.networkError = "the server certificate failed verification: " + std::string(transfer.errorText);
        } else if (code != CURLE_OK) {
            result.networkError = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        } else if (Lower(result.effectiveUrl).starts_with("https:") &&
                   !AcceptCertificate(CertificateOf(easy, result.effectiveUrl), kSslPolicyNone)) {
            result.networkError = "the server certificate was refused";
        }
        if (!result.networkError.empty()) {
            result.body.clear();
            result.responseCode = 0;
        }
        curl_multi_remove_handle(multi, easy);
        curl_slist_free_all(transfer.headers);
        curl_easy_cleanup(easy);
        const std::shared_ptr<HttpExchange> keep = transfer.exchange;
        active.erase(found);
        keep->done.store(true, std::memory_order_release);
        if (keep->spec.onDone) keep->spec.onDone();
        const std::lock_guard lock(mutex);
        --inFlight;
    }

    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<std::shared_ptr<HttpExchange>> fresh;
            bool stop = false;
            {
                const std::lock_guard lock(mutex);
                fresh.swap(queued);
                stop = stopping;
            }
            for (auto& exchange : fresh) Begin(active, std::move(exchange));
            if (stop) {
                // Whatever is left ends as aborted, so no waiter hangs.
                for (auto& [easy, transfer] : active) transfer->exchange->abortRequested.store(true);
                while (!active.empty()) Finish(active, active.begin()->first, CURLE_ABORTED_BY_CALLBACK);
                return;
            }
            for (auto it = active.begin(); it != active.end();) {
                CURL* easy = it->first;
                const bool abort = it->second->exchange->abortRequested.load();
                ++it;
                if (abort) Finish(active, easy, CURLE_ABORTED_BY_CALLBACK);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) Finish(active, message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
};

HttpTransport& HttpTransport::Instance() {
    static HttpTransport transport;
    return transport;
}

HttpTransport::HttpTransport() : worker_(std::make_unique<Worker>()) {}
HttpTransport::~HttpTransport() = default;

std::shared_ptr<HttpExchange> HttpTransport::Start(HttpRequestSpec spec) {
    auto exchange = std::make_shared<HttpExchange>(std::move(spec));
    if (LocalHttpRouter::IsLocal(exchange->spec.url)) {
        exchange->result = LocalHttpRouter::Instance().Handle(exchange->spec);
        exchange->received.store(exchange->result.body.size(), std::memory_order_relaxed);
        exchange->done.store(true, std::memory_order_release);
        if (exchange->spec.onDone) exchange->spec.onDone();
        return exchange;
    }
    worker_->Add(exchange);
    return exchange;
}

void HttpTransport::Abort(HttpExchange& exchange) {
    exchange.abortRequested.store(true);
    curl_multi_wakeup(worker_->multi);
}

std::size_t HttpTransport::InFlight() const {
    const std::lock_guard lock(worker_->mutex);
    return worker_->inFlight;
}

bool HttpTransport::AcceptCertificate(const ServerCertificate& certificate, unsigned policyErrors) {
    return ServerCertificateValidation::Validate(certificate, policyErrors);
}

}  // namespace platform::net
