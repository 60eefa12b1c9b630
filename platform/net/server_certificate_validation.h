#pragma once
// The web-request stack's server-certificate check. The transport runs the platform's own chain and
// host-name validation first and passes its findings; the installed callbacks then decide. A
// certificate the platform found fault with is refused whatever the callbacks say, and with no callback
// installed only a clean certificate passes: verification cannot be switched off from here.
// Any thread: the transport may ask from its worker threads.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// The platform's findings, combined with |.
enum SslPolicyErrors : unsigned {
    kSslPolicyNone = 0,
    kRemoteCertificateNotAvailable = 1u << 0,
    kRemoteCertificateNameMismatch = 1u << 1,
    kRemoteCertificateChainErrors = 1u << 2,
};

struct ServerCertificate {
    std::string host;                // the name the request asked for
    std::string subject;             // the certificate's subject
    std::vector<std::string> chain;  // subjects from the leaf up
};

using CertificateValidationCallback = std::function<bool(const ServerCertificate&, unsigned policyErrors)>;

class ServerCertificateValidation {
public:
    // Adds a callback beside those present. Installing again under the same key replaces that one, so
    // a start-up that runs twice in one process does not stack copies.
    static void Add(std::string key, CertificateValidationCallback callback);
    static void Remove(const std::string& key);
    static std::size_t Count();

    // The transport's question: does this certificate pass? Every callback must accept it.
    static bool Validate(const ServerCertificate& certificate, unsigned policyErrors);

private:
    struct Entry {
        std::string key;
        CertificateValidationCallback callback;
    };
    static std::mutex& mutex();
    static std::vector<Entry>& entries();
};

}  // namespace platform::net
