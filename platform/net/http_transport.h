#pragma once
// The web stack's transport: every request runs on one worker thread through libcurl. Peer and host
// verification stay on; for HTTPS the installed certificate callbacks are asked as well. Only http
// and https are spoken, redirects included; a "local:" URL is answered by LocalHttpRouter at once.
// Any thread may start requests.
#include <memory>
#include <string>

#include "platform/net/http_exchange.h"
#include "platform/net/server_certificate_validation.h"

namespace platform::net {

class HttpTransport {
public:
    // The process's transport; its worker starts with the first use.
    static HttpTransport& Instance();

    std::shared_ptr<HttpExchange> Start(HttpRequestSpec spec);
    // Ends the request soon, as a network error "Request aborted"; done follows.
    void Abort(HttpExchange& exchange);
    // How many requests are in flight.
    std::size_t InFlight() const;

    // What the certificate check decides for a finished HTTPS transfer: the platform's findings from
    // libcurl's result code, then the callbacks. Exposed for tests.
    static bool AcceptCertificate(const ServerCertificate& certificate, unsigned policyErrors);

    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform::net
