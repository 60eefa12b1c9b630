/*
 * Keeps a keyed list of callbacks and asks them, in list order, whether a certificate passes.
 * Validate refuses at once when the platform reported an error, and otherwise runs a copy of the
 * list until one callback says no. The list and its mutex are function-local statics built on
 * first use, so static initialisers elsewhere may call Add.
 */
#include "platform/net/server_certificate_validation.h"

#include <algorithm>

namespace platform::net {

std::mutex& ServerCertificateValidation::mutex() {
    static std::mutex instance;
    return instance;
}

std::vector<ServerCertificateValidation::Entry>& ServerCertificateValidation::entries() {
    static std::vector<Entry> instance;
    return instance;
}

void ServerCertificateValidation::Add(std::string key, CertificateValidationCallback callback) {
    // An empty callback is ignored, since calling it in Validate would throw. An entry already
    // under the key stays.
    if (!callback) return;
    const std::lock_guard lock(mutex());
    auto& list = entries();
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == key; });
    if (found != list.end()) {
        found->callback = std::move(callback);
    } else {
        list.push_back({std::move(key), std::move(callback)});
    }
}

void ServerCertificateValidation::Remove(const std::string& key) {
    const std::lock_guard lock(mutex());
    std::erase_if(entries(), [&](const Entry& e) { return e.key == key; });
}

std::size_t ServerCertificateValidation::Count() {
    const std::lock_guard lock(mutex());
    return entries().size();
}

bool ServerCertificateValidation::Validate(const ServerCertificate& certificate, unsigned policyErrors) {
    if (policyErrors != kSslPolicyNone) return false;
    std::vector<CertificateValidationCallback> callbacks;
    {
        const std::lock_guard lock(mutex());
        // A callback removed after this copy is made can still run for this certificate.
        for (const Entry& e : entries()) callbacks.push_back(e.callback);
    }
    // Called outside the lock: a callback may install or remove another.
    for (const auto& callback : callbacks) {
        if (!callback(certificate, policyErrors)) return false;
    }
    return true;
}

}  // namespace platform::net
