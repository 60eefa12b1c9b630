/*
 * Checks how certificate callbacks combine with the platform's own findings. Callbacks are kept
 * under string keys in static storage, and Validate accepts only when the platform found no error
 * and the installed callbacks all agree. Because that storage is shared, tests remove their keys
 * again and compare counts with a starting value. The last test changes the callbacks on one
 * thread while others validate.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "platform/net/server_certificate_validation.h"

#include <gtest/gtest.h>

namespace {

using platform::net::ServerCertificate;
using platform::net::ServerCertificateValidation;

class CertificateValidationTest : public ::testing::Test {
protected:
    // Both keys are removed even when a test installed only one, so Remove has to tolerate an
    // absent key.
    void TearDown() override {
        ServerCertificateValidation::Remove("accept");
        ServerCertificateValidation::Remove("refuse");
    }
    const ServerCertificate certificate{"api.example.test", "CN=api.example.test", {"CN=api.example.test"}};
};

TEST_F(CertificateValidationTest, PlatformFindingsRefuseWhateverTheCallbacksSay) {
    ServerCertificateValidation::Add("accept", [](const ServerCertificate&, unsigned) { return true; });
    EXPECT_TRUE(ServerCertificateValidation::Validate(certificate, platform::net::kSslPolicyNone));
    // The callback would accept this, but it cannot overrule an error the platform reported.
    EXPECT_FALSE(
        ServerCertificateValidation::Validate(certificate, platform::net::kRemoteCertificateChainErrors));
    EXPECT_FALSE(
        ServerCertificateValidation::Validate(certificate, platform::net::kRemoteCertificateNameMismatch));
}

TEST_F(CertificateValidationTest, EveryCallbackMustAcceptAndAKeyInstallsOnce) {
    // Counted relative to the start, as other callbacks may already be installed in the process.
    const std::size_t before = ServerCertificateValidation::Count();
    ServerCertificateValidation::Add("accept", [](const ServerCertificate&, unsigned) { return true; });
    ServerCertificateValidation::Add("accept", [](const ServerCertificate&, unsigned) { return true; });
    EXPECT_EQ(ServerCertificateValidation::Count(), before + 1);
    // This callback rejects exactly the host used here, so one refusal outweighs the other
    // callback's consent.
    ServerCertificateValidation::Add(
        "refuse", [](const ServerCertificate& c, unsigned) { return c.host != "api.example.test"; });
    EXPECT_FALSE(ServerCertificateValidation::Validate(certificate, platform::net::kSslPolicyNone));
    ServerCertificateValidation::Remove("refuse");
    EXPECT_TRUE(ServerCertificateValidation::Validate(certificate, platform::net::kSslPolicyNone));
}

}  // namespace

namespace {

// The transport asks from its worker threads while start-up installs its check.
TEST(CertificateValidationThreads, ValidateWhileCallbacksChange) {
    const ServerCertificate certificate{"h", "CN=h", {}};
    std::atomic<bool> stop{false};
    std::vector<std::thread> askers;
    std::atomic<int> wronglyAccepted{0};
    for (int t = 0; t < 3; ++t) {
        askers.emplace_back([&] {
            while (!stop) {
                // A chain error must be refused with or without the callback, so the right answer
                // is the same at every moment and one acceptance proves a fault whatever the
                // timing.
                if (ServerCertificateValidation::Validate(certificate, platform::net::kRemoteCertificateChainErrors)) {
                    ++wronglyAccepted;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        ServerCertificateValidation::Add("threads", [](const ServerCertificate&, unsigned) { return true; });
        ServerCertificateValidation::Remove("threads");
    }
    // Must come before the joins, as the askers loop until they see it.
    stop = true;
    for (auto& thread : askers) thread.join();
    EXPECT_EQ(wronglyAccepted, 0);
}

}  // namespace
