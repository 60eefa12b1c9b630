/*
 * Fetches the account's status and turns it into a starting point in a chain of three set-up
 * calls. Each set-up starts the next one only after the server has answered it, and the last one
 * calls onDone. The status is asked for once and not read again after the set-ups. A failure at
 * any step ends the chain through onError.
 */
#include "game/backend/services/account_status_check.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/backend/services/account_status_record.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/model_dialogs.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"

AccountStatusCheck::AccountStatusCheck() : Transport(ServiceLocator::Get<ICloudScriptTransport>()) {}

// Offline, onDone runs before this returns; otherwise the callbacks follow the server's answer.
void AccountStatusCheck::Run(bool offline, DoneCallback onDone, ErrorCallback onError) {
    if (offline) {
        if (onDone) onDone();
        return;
    }
    // Only the success handler is tied to life_, because it uses this. The error callback is not,
    // so whatever it captures has to outlive the request.
    Transport.Send(ApiMessage(kStatusFunction, nullptr),
                   WhileAlive(life_,
                              [this, onDone, onError](const nlohmann::ordered_json& result) {
                                  // A fresh record reads 0, which is kNeedsAllSetups. The return
                                  // in the catch block keeps an unreadable answer from starting
                                  // the whole chain.
                                  AccountStatusRecord record;
                                  try {
                                      // A null answer holds no status: it is as unreadable as a damaged one.
                                      if (!result.is_object()) throw std::invalid_argument("not a record");
                                      record =
                                          platform::backend::RecordJson::Read<AccountStatusRecord>(result);
                                  } catch (const std::exception& e) {
                                      if (onError) onError(kBadReply + std::string(e.what()));
                                      return;
                                  }
                                  OnStatus(record, onDone, onError);
                              }),
                   MessageOnly(onError), ModelDialogs::ServerErrorPolicy());
}

void AccountStatusCheck::OnStatus(const AccountStatusRecord& record, DoneCallback onDone,
                                  ErrorCallback onError) {
    // The status picks where the chain is entered, and the later steps follow by themselves: 0
    // runs set-ups 1, 2 and 3, 3 runs 2 and 3, and 4 runs only 3.
    switch (record.accountStatus) {
        case kNeedsAllSetups:
            RunFromSetup1(std::move(onDone), std::move(onError));
            return;
        case kReady:
            if (onDone) onDone();
            return;
        case kRejectedStatus:
            RejectAccount(onError);
            return;
        case kNeedsSetup2:
            RunFromSetup2(std::move(onDone), std::move(onError));
            return;
        case kNeedsSetup3:
            RunFromSetup3(std::move(onDone), std::move(onError));
            return;
        default:
            if (onError) onError(kUnknownStatus + std::to_string(record.accountStatus));
    }
}

void AccountStatusCheck::RunFromSetup1(DoneCallback onDone, ErrorCallback onError) {
    // The next step calls a member, so it is wrapped in life_: if the check is gone when the
    // answer arrives, the chain stops without calling back.
    SendSetup(kSetup1Function, WhileAlive(life_, [this, onDone, onError] { RunFromSetup2(onDone, onError); }),
              onError);
}

void AccountStatusCheck::RunFromSetup2(DoneCallback onDone, ErrorCallback onError) {
    SendSetup(kSetup2Function, WhileAlive(life_, [this, onDone, onError] { RunFromSetup3(onDone, onError); }),
              onError);
}

void AccountStatusCheck::RunFromSetup3(DoneCallback onDone, ErrorCallback onError) {
    // The last step needs nothing from this object, so onDone is passed on unwrapped.
    SendSetup(kSetup3Function, std::move(onDone), std::move(onError));
}

void AccountStatusCheck::RejectAccount(const ErrorCallback& onError) {
    if (onError) onError(kRejected);
}

void AccountStatusCheck::SendSetup(const char* function, DoneCallback next, ErrorCallback onError) {
    // The content of the answer is ignored: any successful answer counts as the step done.
    Transport.Send(
        ApiMessage(function, nullptr),
        [next](const nlohmann::ordered_json&) {
            if (next) next();
        },
        MessageOnly(std::move(onError)), ModelDialogs::ServerErrorPolicy());
}
