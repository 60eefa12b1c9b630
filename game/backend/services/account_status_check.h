#pragma once
// The boot's account check: asks the server for the account's status and brings the account up to date
// with up to three set-up calls in a fixed order. Nothing is sent offline.
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/life_guard.h"
#include "platform/backend/title_contract.h"

class ICloudScriptTransport;
struct AccountStatusRecord;

class AccountStatusCheck {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    static constexpr const char* kStatusFunction =
        platform::backend::title_contract::account_status::kStatusFunction;
    static constexpr const char* kSetup1Function =
        platform::backend::title_contract::account_status::kSetup1Function;
    static constexpr const char* kSetup2Function =
        platform::backend::title_contract::account_status::kSetup2Function;
    static constexpr const char* kSetup3Function =
        platform::backend::title_contract::account_status::kSetup3Function;
    static constexpr const char* kRejected = "AccountStatusCheck: this account cannot play";
    static constexpr const char* kUnknownStatus = "AccountStatusCheck: the account status is unknown: ";
    static constexpr const char* kBadReply = "AccountStatusCheck: the account status cannot be read: ";

    // The statuses of the record.
    static constexpr std::int32_t kNeedsAllSetups = 0;
    static constexpr std::int32_t kReady = 1;
    static constexpr std::int32_t kRejectedStatus = 2;
    static constexpr std::int32_t kNeedsSetup2 = 3;
    static constexpr std::int32_t kNeedsSetup3 = 4;

    // std::runtime_error when no transport is registered. The check answers through `this`: it lives
    // until its chain has called back.
    AccountStatusCheck();

    void Run(bool offline, DoneCallback onDone, ErrorCallback onError);
    void RunFromSetup1(DoneCallback onDone, ErrorCallback onError);
    void RunFromSetup2(DoneCallback onDone, ErrorCallback onError);
    void RunFromSetup3(DoneCallback onDone, ErrorCallback onError);
    static void RejectAccount(const ErrorCallback& onError);

    ICloudScriptTransport& Transport;

private:
    // A status outside the table is reported, not left waiting.
    void OnStatus(const AccountStatusRecord& record, DoneCallback onDone, ErrorCallback onError);
    void SendSetup(const char* function, DoneCallback next, ErrorCallback onError);
    LifeToken life_;  // the server answers come later: they are dropped once this is gone
};
