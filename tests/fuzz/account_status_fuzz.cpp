// The account-status reply through AccountStatusCheck::Run, whose set-up calls answer at once. Every
// reply ends the check exactly once, done or with an error, and sends only set-ups in their order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/backend/services/account_status_check.h"
#include "game/framework/service_locator.h"
#include "tests/fuzz/scripted_transport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<ScriptedTransport> transport = [] {
        auto created = std::make_shared<ScriptedTransport>();
        ServiceLocator::Register(created);
        return created;
    }();
    transport->sent.clear();
    transport->answers[AccountStatusCheck::kStatusFunction] =
        std::string(reinterpret_cast<const char*>(data), size);
    AccountStatusCheck check;
    int endings = 0;
    check.Run(
        false, [&] { ++endings; }, [&](const std::string&) { ++endings; });
    if (endings != 1) std::abort();
    // The status call, then at most the three set-ups, in order.
    if (transport->sent.empty() || transport->sent.size() > 4) std::abort();
    const char* const order[] = {AccountStatusCheck::kSetup1Function, AccountStatusCheck::kSetup2Function,
                                 AccountStatusCheck::kSetup3Function};
    const std::size_t skipped = 4 - transport->sent.size();
    for (std::size_t i = 1; i < transport->sent.size(); ++i) {
        if (transport->sent[i].get_FunctionName() != order[skipped + i - 1]) std::abort();
    }
    return 0;
}
