/*
 * Answers the game's backend calls inside the process, from a player database and the loaded title
 * data. Each public call packs its work into a function and hands it to run, which applies
 * scripted failures, the damage and login checks and scripted answers, does the work at once and
 * logs the outcome. Only the callback waits: it is queued with a due frame, and Pump delivers the
 * queue in call order. The login calls set the current player, which the other calls' work then
 * reads. Work that changes several things wraps them in one database transaction.
 */
#include "platform/backend/local_backend.h"

#include <exception>

#include "platform/backend/backend_pump.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_seed.h"
#include "platform/backend/title_contract.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random_bytes.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/utf_text.h"

namespace platform::backend {

namespace {

// A request the service turns down: an HTTP error with its message.
struct Refusal {
    // Not derived from std::exception, so a general catch of that type lets it through; run has a
    // catch of its own that turns it into the failure with this code.
    int code;
    std::string message;
};

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

// Gives the call log a text for a call without a parameter.
std::string parameterText(const std::optional<std::string>& parameter) {
    return parameter ? *parameter : "null";
}

}  // namespace

std::filesystem::path LocalBackend::DatabaseFileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "backend" / "players.sqlite3";
}

LocalBackend::LocalBackend(LocalBackendOptions options) : options_(std::move(options)) {
    // Without a title directory the title data stays as constructed, and the database still opens.
    if (!options_.titleDataDirectory.empty()) title_ = TitleData::Load(options_.titleDataDirectory);
    database_ = std::make_unique<PlayerDatabase>(options_.databaseFile);
    RegisterTitleFunctions(functions_);
}

LocalBackend::~LocalBackend() {
    // Clears the current client only if it is this one, so a backend that has already taken its
    // place stays installed.
    if (BackendClient::Current() == this) BackendClient::SetCurrent(nullptr);
    if (BackendPump* pump = pump_.get()) {
        // Detached before anything else, so the pump holds no pointer to this object even when no
        // runtime is left to destroy its game object.
        pump->Attach(nullptr);
        if (Runtime::current()) Object::Destroy(&pump->gameObject());
    }
}

void LocalBackend::ensurePump() {
    // Without a runtime nothing is made; the answer stays queued, and the next enqueue tries
    // again.
    if (pump_ || !Runtime::current()) return;
    Ref<GameObject> host = GameObject::Create(BackendPump::kObjectName);
    // The host must outlive scene changes, or answers still waiting would lose the component that
    // delivers them.
    Object::DontDestroyOnLoad(host.get());
    pump_ = host->AddComponent<BackendPump>();
    pump_->Attach(this);
}

void LocalBackend::enqueue(std::function<void()> deliver) {
    // The due frame is fixed here: queued in frame 10 with a delay of 2, the answer is due in
    // frame 12. A later change of the delay does not move it.
    pending_.push_back({Time::frameCount() + delayFrames_, std::move(deliver)});
    ensurePump();
}

// Delivers the answers due by the given frame. If the front one is due in frame 12 and the next in
// frame 11, both wait until 12.
void LocalBackend::Pump(int frame) {
    // Strictly in call order: a later call with a shorter delay waits for the earlier ones.
    while (!pending_.empty() && pending_.front().dueFrame <= frame) {
        // Taken out of the queue before it is called, because the callback may make new backend
        // calls that add to the same queue. With a delay of 0 such an answer can be due already
        // and is delivered by this same loop.
        auto deliver = std::move(pending_.front().deliver);
        pending_.pop_front();
        // A callback that throws is logged, and the answers behind it are still delivered.
        try {
            deliver();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        } catch (...) {
            Debug::Write(LogType::Exception, "unknown exception in a backend callback");
        }
    }
}

// Uses up one of the failures set by FailNext for this key. With a count of 2 the first call
// leaves 1 and the second removes the entry; the failure is copied out first, since the erase
// destroys it.
std::optional<LocalBackend::Failure> LocalBackend::takeScriptedFailure(const std::string& key) {
    const auto it = scriptedFailures_.find(key);
    if (it == scriptedFailures_.end()) return std::nullopt;
    Failure failure = it->second.failure;
    if (--it->second.remaining <= 0) scriptedFailures_.erase(it);
    return failure;
}

void LocalBackend::FailNext(const std::string& operationOrFunction, int httpCode, std::string message,
                            int count) {
    // A count of zero or less changes nothing, not even a failure set earlier; a positive count
    // replaces the earlier one.
    if (count <= 0) return;
    scriptedFailures_[operationOrFunction] = {count, {httpCode, std::move(message)}};
}

void LocalBackend::AnswerRawNext(const std::string& function, std::string resultText) {
    // Holds for one call. Setting it again before that call replaces the text.
    scriptedResults_[function] = std::move(resultText);
}

void LocalBackend::ScriptErrorNext(const std::string& function, ScriptExecutionError error, int count) {
    if (count <= 0) return;
    // Counted apart from the HTTP failures: this one reaches the caller inside a successful
    // result.
    scriptedScriptErrors_[function] = {count, std::move(error)};
}

// The single path that the calls share. The work runs before this returns, so its changes are in
// the database before the caller hears of them. Callers pass an empty function name unless they
// execute a cloud script, and needsLogin is false only for the two logins.
template <class R>
void LocalBackend::run(const char* operation, std::string function, int revision, std::string parameter,
                       bool needsLogin, const std::function<R()>& work, ResultCallback<R> onResult,
                       ErrorCallback onError) {
    CallLogEntry entry{Time::frameCount(),   operation, std::move(function), revision,
                       std::move(parameter), "ok"};
    // The function's own failure is taken before the operation's. If both are set, the first call
    // of that function uses up the function's failure and the operation's stays for a later call.
    std::optional<Failure> failure =
        takeScriptedFailure(entry.Function.empty() ? entry.Operation : entry.Function);
    if (!failure && !entry.Function.empty()) failure = takeScriptedFailure(entry.Operation);
    // A damaged file answers every call with its error and is written no more.
    if (const auto& damage = database_->damage(); !failure && damage)
        failure = Failure{kServerError, damage->what()};
    // Checked after the scripted failures, so these can be seen without a login, and before the
    // scripted answers, which do need one where the call does.
    if (!failure && needsLogin && !IsLoggedIn()) failure = Failure{kNotLoggedInCode, kNotLoggedIn};
    std::optional<R> result;
    if (const auto scripted = scriptedAnswers_.find(entry.Operation);
        !failure && scripted != scriptedAnswers_.end()) {
        // An answer of another type than the call's result yields no pointer; it is dropped below
        // and the real work runs. After a failure this block is skipped and the answer stays for a
        // later call.
        if (const R* answer = std::any_cast<R>(&scripted->second)) result = *answer;
        scriptedAnswers_.erase(scripted);
    }
    if (!failure && !result) {
        try {
            result = work();
        } catch (const Refusal& refusal) {
            failure = Failure{refusal.code, refusal.message};
        } catch (const DatabaseError& error) {
            // Handing the error to the database lets the damage check above turn down later calls
            // before their work starts.
            database_->noteDamage(error);
            failure = Failure{kServerError, error.what()};
        } catch (const std::exception& error) {
            failure = Failure{kServerError, error.what()};
        }
    }
    if (failure) {
        entry.Outcome = "http " + std::to_string(failure->code);
        callLog_.push_back(std::move(entry));
        // Failures are queued like results, so neither callback runs inside the call that asked,
        // and the order of answers holds across both kinds.
        enqueue([onError = std::move(onError), error = BackendError{failure->code, failure->message}] {
            if (onError) onError(error);
        });
        return;
    }
    // Only this result type has an Error field, hence the compile-time test. A script error still
    // goes to onResult; the log alone tells it from a plain "ok".
    if constexpr (std::is_same_v<R, ExecuteCloudScriptResult>) {
        if (result->Error) entry.Outcome = "script error " + result->Error->Error;
    }
    callLog_.push_back(std::move(entry));
    // The result is moved away here, so the log entry must have read its error before this point.
    enqueue([onResult = std::move(onResult), value = std::move(*result)] {
        if (onResult) onResult(value);
    });
}

void LocalBackend::ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                      ResultCallback<ExecuteCloudScriptResult> onResult,
                                      ErrorCallback onError, std::any) {
    const bool specific = request.RevisionSelection == ExecuteCloudScriptRequest::Revision::Specific;
    // The number in the request counts only when the specific revision is selected and given;
    // otherwise the live revision from the options is used.
    const int revision =
        specific && request.SpecificRevision ? *request.SpecificRevision : options_.liveRevision;
    const std::function<ExecuteCloudScriptResult()> work = [this, request, revision] {
        ExecuteCloudScriptResult result;
        result.FunctionName = request.FunctionName;
        result.Revision = revision;
        // A raw answer replaces the whole execution: the function need not exist, no parameter is
        // parsed, and a scripted script error stays waiting for the next call.
        const auto raw = scriptedResults_.find(request.FunctionName);
        if (raw != scriptedResults_.end()) {
            result.FunctionResult = raw->second;
            scriptedResults_.erase(raw);
            return result;
        }
        const CloudScriptFunctions::Function* function = functions_.Find(request.FunctionName);
        if (!function) {
            // An unknown name is an error of the script, so the call itself succeeds and the
            // caller finds this in the result.
            result.Error =
                ScriptExecutionError{"CloudScriptNotFound", "No function named " + request.FunctionName,
                                     "at " + request.FunctionName};
            return result;
        }
        nlohmann::ordered_json parameter;
        if (request.FunctionParameter) {
            // Parsing is told not to throw and marks bad text as discarded instead. The refusal is
            // thrown outside the inner try below, so it becomes an HTTP 400 and not a script
            // error. Without a parameter the function receives JSON null.
            parameter = nlohmann::ordered_json::parse(*request.FunctionParameter, nullptr, false);
            if (parameter.is_discarded()) throw Refusal{kBadRequest, "FunctionParameter is not JSON"};
        }
        CloudScriptContext context{playerId_, *database_, title_, revision, &receiptValidator_,
                                   options_.developerRight};
        // The try stands around the transaction, so an exception first leaves the transaction,
        // which drops the function's writes, and is only then turned into a script error.
        try {
            nlohmann::ordered_json value;
            // A function's writes land together or not at all.
            database_->transaction([&] { value = (*function)(context, parameter); });
            // A function that answers null leaves the result text unset; an empty object is still
            // sent as "{}".
            if (!value.is_null()) result.FunctionResult = value.dump();
        } catch (const CloudScriptFailure& failure) {
            result.Error = ScriptExecutionError{failure.error(), failure.what(), failure.stackTrace()};
        } catch (const DatabaseError&) {
            throw;  // the file's trouble, not the script's: the call fails with it
        } catch (const std::exception& error) {
            // Other exceptions, for example an UnknownItemError a function lets through, are
            // reported under the general script error name, with the message repeated in the stack
            // text.
            result.Error =
                ScriptExecutionError{"JavascriptException", error.what(),
                                     std::string(error.what()) + "\n    at " + request.FunctionName};
        }
        // A scripted error comes on top of whatever the function answered.
        const auto scripted = scriptedScriptErrors_.find(request.FunctionName);
        if (scripted != scriptedScriptErrors_.end()) {
            // The transaction has ended by now, so a function that succeeded keeps its writes
            // although the caller sees an error.
            result.Error = scripted->second.error;
            if (--scripted->second.remaining <= 0) scriptedScriptErrors_.erase(scripted);
        }
        return result;
    };
    run<ExecuteCloudScriptResult>(kExecuteCloudScript, request.FunctionName, revision,
                                  parameterText(request.FunctionParameter), true, work, std::move(onResult),
                                  std::move(onError));
}

std::vector<ItemInstance> LocalBackend::GrantItems(const std::string& playerId,
                                                   const std::vector<std::string>& itemIds) {
    // Translates the item error into a refusal, so an unknown id answers as a bad request; left
    // alone it would reach run's general catch and answer as a server error.
    try {
        return ItemGrants::Grant(*database_, title_, playerId, itemIds);
    } catch (const UnknownItemError& unknown) {
        throw Refusal{kBadRequest, unknown.what()};
    }
}

// Makes the player and all it starts with in one transaction, so a failing grant or seed leaves no
// half-made account. The logins call it within their own transaction.
std::string LocalBackend::createAccount(const std::string& customId,
                                        const std::optional<std::string>& facebookId) {
    std::string player;
    database_->transaction([&] {
        player = database_->createPlayer(customId);
        if (facebookId) database_->setFacebookId(player, facebookId);
        // The items come before the currencies because setBalance writes an amount and does not
        // add to it: if a starting bundle gave 50 of a currency and the title lists 100, the
        // player starts with 100.
        GrantItems(player, title_.Grants().ItemIds);
        for (const auto& [code, amount] : title_.Grants().Currencies)
            database_->setBalance(player, code, amount);
        try {
            // Applied last, on top of the granted items and balances. It can meet unknown items
            // itself, which are refused the same way as in GrantItems.
            PlayerSeed::Apply(*database_, title_, player);
        } catch (const UnknownItemError& unknown) {
            throw Refusal{kBadRequest, unknown.what()};
        }
    });
    return player;
}

// Turns an access token into the account it stands for. A backend without a token checker refuses
// just like one whose checker does not know the token.
std::string LocalBackend::subjectOf(const std::string& accessToken) const {
    const auto subject = options_.socialLoginTokens
                             ? options_.socialLoginTokens->SubjectOf(accessToken, Time::wallClock())
                             : std::nullopt;
    if (!subject) throw Refusal{kBadRequest, kBadAccessToken};
    return *subject;
}

// The part that both logins share, called inside their transaction so that the login count is
// written with a new account. It does not set the current player; the caller does that afterwards.
LoginResult LocalBackend::loggedIn(const std::string& player, bool newlyCreated, bool withAccountInfo) {
    database_->countLogin(player);
    LoginResult result;
    result.PlayFabId = player;
    // A ticket is a credential: nothing may guess it from the player id.
    result.SessionTicket = RandomBytes::Hex(16);
    result.NewlyCreated = newlyCreated;
    if (withAccountInfo) {
        UserAccountInfo info{player, database_->displayName(player), std::nullopt};
        if (const auto facebook = database_->facebookIdOf(player))
            info.FacebookInfo = UserFacebookInfo{*facebook};
        result.AccountInfo = std::move(info);
    }
    return result;
}

void LocalBackend::LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                     ResultCallback<LoginResult> onResult, ErrorCallback onError, std::any) {
    const std::function<LoginResult()> work = [this, request] {
        if (request.CustomId.empty()) throw Refusal{kBadRequest, "CustomId is empty"};
        LoginResult result;
        // The lookup and the new account in one transaction: two instances make one account.
        database_->transaction([&] {
            std::optional<std::string> player = database_->playerByCustomId(request.CustomId);
            // Noted before createAccount fills in the player, since afterwards a new player looks
            // like a found one.
            const bool created = !player;
            if (!player) {
                if (!request.CreateAccount) throw Refusal{kBadRequest, "User not found"};
                player = createAccount(request.CustomId, std::nullopt);
            }
            result = loggedIn(*player, created, request.GetUserAccountInfo);
        });
        // Set only after the transaction has ended without a throw, so a failed login leaves the
        // earlier player logged in.
        playerId_ = result.PlayFabId;
        return result;
    };
    run<LoginResult>(kLoginWithCustomId, "", 0, "null", false, work, std::move(onResult), std::move(onError));
}

void LocalBackend::LoginWithFacebook(const LoginWithFacebookRequest& request,
                                     ResultCallback<LoginResult> onResult, ErrorCallback onError, std::any) {
    const std::function<LoginResult()> work = [this, request] {
        // The token is resolved before the transaction opens, so a bad one is refused without
        // touching the database.
        const std::string subject = subjectOf(request.AccessToken);
        LoginResult result;
        database_->transaction([&] {
            std::optional<std::string> player = database_->playerByFacebookId(subject);
            const bool created = !player;
            if (!player) {
                if (!request.CreateAccount) throw Refusal{kBadRequest, "User not found"};
                player = createAccount("", subject);
            }
            result = loggedIn(*player, created, request.GetUserAccountInfo);
        });
        // As in the other login, the current player changes only once the transaction is through.
        playerId_ = result.PlayFabId;
        return result;
    };
    run<LoginResult>(kLoginWithFacebook, "", 0, "null", false, work, std::move(onResult), std::move(onError));
}

void LocalBackend::LinkFacebookAccount(const LinkFacebookAccountRequest& request,
                                       ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                       std::any) {
    const std::function<EmptyResult()> work = [this, request] {
        const std::string subject = subjectOf(request.AccessToken);
        database_->transaction([&] {
            const auto owner = database_->playerByFacebookId(subject);
            // Three cases: nobody has the account, and it is linked; this player has it already,
            // and the same link is written again; another player has it, and the call is refused
            // unless ForceLink is set.
            if (owner && *owner != playerId_) {
                if (!request.ForceLink) throw Refusal{kBadRequest, kLinkedElsewhere};
                // The other player's link is removed before the new one is written, in the same
                // transaction, so the account never belongs to two players and is not lost if the
                // second write fails.
                database_->setFacebookId(*owner, std::nullopt);
            }
            database_->setFacebookId(playerId_, subject);
        });
        return EmptyResult{};
    };
    run<EmptyResult>(kLinkFacebookAccount, "", 0, "null", true, work, std::move(onResult),
                     std::move(onError));
}

void LocalBackend::UnlinkFacebookAccount(const UnlinkFacebookAccountRequest&,
                                         ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                         std::any) {
    const std::function<EmptyResult()> work = [this] {
        database_->transaction([&] {
            // Unlinking twice is refused the second time and does not pass as a success.
            if (!database_->facebookIdOf(playerId_)) throw Refusal{kBadRequest, "No Facebook account linked"};
            database_->setFacebookId(playerId_, std::nullopt);
        });
        return EmptyResult{};
    };
    run<EmptyResult>(kUnlinkFacebookAccount, "", 0, "null", true, work, std::move(onResult),
                     std::move(onError));
}

void LocalBackend::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                                         ResultCallback<GetPlayerCombinedInfoResult> onResult,
                                         ErrorCallback onError, std::any) {
    const std::function<GetPlayerCombinedInfoResult()> work = [this, request] {
        GetPlayerCombinedInfoResult result;
        // The player id is always answered; account info and balances are filled only when the
        // request asks for them and otherwise keep their defaults.
        result.PlayFabId = playerId_;
        if (request.GetUserAccountInfo) {
            UserAccountInfo info{playerId_, database_->displayName(playerId_), std::nullopt};
            if (const auto facebook = database_->facebookIdOf(playerId_))
                info.FacebookInfo = UserFacebookInfo{*facebook};
            result.AccountInfo = std::move(info);
        }
        if (request.GetUserVirtualCurrency) result.UserVirtualCurrency = database_->balances(playerId_);
        return result;
    };
    run<GetPlayerCombinedInfoResult>(kGetPlayerCombinedInfo, "", 0, "null", true, work, std::move(onResult),
                                     std::move(onError));
}

void LocalBackend::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                              ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
                                              ErrorCallback onError, std::any) {
    const std::function<UpdateUserTitleDisplayNameResult()> work = [this, request] {
        // Counted in UTF-16 units, so a character outside the basic plane counts twice: one emoji
        // is 2 and too short, two are 4 and accepted.
        const std::size_t length = Utf16Length(request.DisplayName);
        if (length < 3 || length > 25) {
            throw Refusal{kBadRequest, "DisplayName must be 3 to 25 characters"};
        }
        database_->setDisplayName(playerId_, request.DisplayName);
        return UpdateUserTitleDisplayNameResult{request.DisplayName};
    };
    run<UpdateUserTitleDisplayNameResult>(kUpdateUserTitleDisplayName, "", 0, "null", true, work,
                                          std::move(onResult), std::move(onError));
}

void LocalBackend::GetUserInventory(const GetUserInventoryRequest&,
                                    ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError,
                                    std::any) {
    const std::function<GetUserInventoryResult()> work = [this] {
        return GetUserInventoryResult{database_->items(playerId_), database_->balances(playerId_)};
    };
    run<GetUserInventoryResult>(kGetUserInventory, "", 0, "null", true, work, std::move(onResult),
                                std::move(onError));
}

void LocalBackend::GetAllUsersCharacters(const ListUsersCharactersRequest&,
                                         ResultCallback<ListUsersCharactersResult> onResult,
                                         ErrorCallback onError, std::any) {
    const std::function<ListUsersCharactersResult()> work = [this] {
        ListUsersCharactersResult result;
        for (const CharacterRow& row : database_->characters(playerId_)) {
            result.Characters.push_back({row.CharacterId, row.Name, row.Type});
        }
        return result;
    };
    run<ListUsersCharactersResult>(kGetAllUsersCharacters, "", 0, "null", true, work, std::move(onResult),
                                   std::move(onError));
}

void LocalBackend::UnlockContainerInstance(const UnlockContainerInstanceRequest& request,
                                           ResultCallback<UnlockContainerItemResult> onResult,
                                           ErrorCallback onError, std::any) {
    const std::function<UnlockContainerItemResult()> work = [this, request] {
        UnlockContainerItemResult result;
        // Read under the write lock: another instance cannot open the same container meanwhile.
        database_->transaction([&] {
            const auto container = database_->item(playerId_, request.ContainerItemInstanceId);
            // An instance the player does not have answers 404, while one that exists but is no
            // container answers 400.
            if (!container) throw Refusal{kNotFound, "Item instance not found"};
            const CatalogItem* definition =
                title_.FindItem(title_.DefaultCatalogVersion(), container->ItemId);
            if (!definition || !definition->Container) throw Refusal{kBadRequest, "Item is not a container"};
            result.UnlockedItemInstanceId = container->ItemInstanceId;
            // The contents are granted before the container is removed. If one of them is unknown,
            // the refusal leaves the transaction and the player keeps the container.
            result.GrantedItems = GrantItems(playerId_, definition->Container->ItemIds);
            database_->removeItem(container->ItemInstanceId);
        });
        return result;
    };
    run<UnlockContainerItemResult>(kUnlockContainerInstance, "", 0, "null", true, work, std::move(onResult),
                                   std::move(onError));
}

void LocalBackend::ConsumeItem(const ConsumeItemRequest& request, ResultCallback<ConsumeItemResult> onResult,
                               ErrorCallback onError, std::any) {
    const std::function<ConsumeItemResult()> work = [this, request] {
        // A negative count has to stop here: with 3 uses, taking -2 would leave 5.
        if (request.ConsumeCount <= 0) throw Refusal{kBadRequest, "ConsumeCount must be positive"};
        ConsumeItemResult result;
        // The uses read and written under one lock: two instances never spend the same use.
        database_->transaction([&] {
            const auto item = database_->item(playerId_, request.ItemInstanceId);
            if (!item) throw Refusal{kNotFound, "Item instance not found"};
            // An item without a use count cannot be consumed, and asking for more than is left
            // takes nothing: 5 out of 3 is refused.
            if (!item->RemainingUses || *item->RemainingUses < request.ConsumeCount) {
                throw Refusal{kBadRequest, "Not enough uses left"};
            }
            const int left = *item->RemainingUses - request.ConsumeCount;
            // An instance with no uses left is removed, not kept at zero. Consuming 3 of 3 deletes
            // it, and the result still names it with 0 left.
            if (left == 0) {
                database_->removeItem(item->ItemInstanceId);
            } else {
                database_->setRemainingUses(item->ItemInstanceId, left);
            }
            result = ConsumeItemResult{item->ItemInstanceId, left};
        });
        return result;
    };
    run<ConsumeItemResult>(kConsumeItem, "", 0, "null", true, work, std::move(onResult), std::move(onError));
}

void LocalBackend::RegisterForIosPushNotification(const RegisterForIosPushNotificationRequest& request,
                                                  ResultCallback<EmptyResult> onResult, ErrorCallback onError,
                                                  std::any) {
    const std::function<EmptyResult()> work = [this, request] {
        if (request.DeviceToken.empty()) throw Refusal{kBadRequest, "DeviceToken is empty"};
        // Stored on the read-only side of the user data, where UpdateUserData, which writes the
        // other side, cannot change it.
        database_->setUserData(playerId_, true, title_contract::kPushDeviceTokenKey, request.DeviceToken);
        return EmptyResult{};
    };
    // The log's parameter is the token as a quoted JSON string, and it is logged even if the call
    // is refused.
    run<EmptyResult>(kRegisterForIosPush, "", 0, nlohmann::json(request.DeviceToken).dump(), true, work,
                     std::move(onResult), std::move(onError));
}

void LocalBackend::GetCatalogItems(const GetCatalogItemsRequest& request,
                                   ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError,
                                   std::any) {
    const std::function<GetCatalogItemsResult()> work = [this, request] {
        const auto* catalog = title_.Catalog(request.CatalogVersion);
        // An unknown version is refused, so a caller can tell it from a catalog without items.
        if (!catalog) throw Refusal{kBadRequest, "Unknown catalog version " + request.CatalogVersion};
        return GetCatalogItemsResult{*catalog};
    };
    run<GetCatalogItemsResult>(kGetCatalogItems, "", 0, "null", true, work, std::move(onResult),
                               std::move(onError));
}

void LocalBackend::GetStoreItems(const GetStoreItemsRequest& request,
                                 ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError,
                                 std::any) {
    const std::function<GetStoreItemsResult()> work = [this, request] {
        const StoreDefinition* store = title_.FindStore(request.StoreId);
        if (!store) throw Refusal{kBadRequest, "Unknown store " + request.StoreId};
        // An empty catalog version in the request means that the caller does not mind; a given one
        // must match the store's own.
        if (!request.CatalogVersion.empty() && request.CatalogVersion != store->CatalogVersion)
            throw Refusal{kBadRequest,
                          "Store " + request.StoreId + " is not in catalog " + request.CatalogVersion};
        return GetStoreItemsResult{store->StoreId, store->CatalogVersion, store->Items};
    };
    // The call log shows what was asked for.
    const std::string asked =
        nlohmann::json{{"StoreId", request.StoreId}, {"CatalogVersion", request.CatalogVersion}}.dump();
    run<GetStoreItemsResult>(kGetStoreItems, "", 0, asked, true, work, std::move(onResult),
                             std::move(onError));
}

void LocalBackend::PurchaseItem(const PurchaseItemRequest& request,
                                ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError,
                                std::any) {
    const std::function<PurchaseItemResult()> work = [this, request] {
        const CatalogItem* definition = title_.FindItem(request.CatalogVersion, request.ItemId);
        if (!definition) throw Refusal{kBadRequest, "Unknown item " + request.ItemId};
        // A store's price stands over the catalog's.
        std::map<std::string, int> prices = definition->VirtualCurrencyPrices;
        // With a store, the item must be listed there. An offer with prices replaces the catalog's
        // whole price list: if the catalog asks 100 and the store 80, only 80 is accepted. An
        // offer without prices keeps the catalog's, and if the item is listed twice, the later
        // offer with prices counts.
        if (!request.StoreId.empty()) {
            const StoreDefinition* store = title_.FindStore(request.StoreId);
            if (!store) throw Refusal{kBadRequest, "Unknown store " + request.StoreId};
            bool listed = false;
            for (const StoreItem& offer : store->Items) {
                if (offer.ItemId == request.ItemId) {
                    listed = true;
                    if (!offer.VirtualCurrencyPrices.empty()) prices = offer.VirtualCurrencyPrices;
                }
            }
            if (!listed) throw Refusal{kBadRequest, "Item not in store"};
        }
        const auto price = prices.find(request.VirtualCurrency);
        // The price must match exactly, so a client with an old price is refused, not charged a
        // different amount. From here on the requested price equals the title's.
        if (price == prices.end() || price->second != request.Price)
            throw Refusal{kBadRequest, "Wrong price"};
        PurchaseItemResult result;
        database_->transaction([&] {
            // The balance is read inside the transaction that lowers it, so two purchases cannot
            // both spend the same money. A currency the player has no entry for counts as 0.
            const auto balances = database_->balances(playerId_);
            const auto held = balances.find(request.VirtualCurrency);
            const int balance = held == balances.end() ? 0 : held->second;
            if (balance < request.Price) throw Refusal{kBadRequest, "Insufficient funds"};
            database_->setBalance(playerId_, request.VirtualCurrency, balance - request.Price);
            // The item is granted after the charge, but a refusal here undoes the charge with the
            // rest.
            result.Items = GrantItems(playerId_, {request.ItemId});
        });
        return result;
    };
    const std::string asked = nlohmann::json{
        {"ItemId", request.ItemId},
        {"VirtualCurrency", request.VirtualCurrency},
        {"Price", request.Price},
        {"CatalogVersion", request.CatalogVersion},
        {"StoreId",
         request.StoreId}}.dump();
    run<PurchaseItemResult>(kPurchaseItem, "", 0, asked, true, work, std::move(onResult), std::move(onError));
}

// Serves both kinds of user data; the flag chooses the side that is read, and the operation name
// keeps the two apart in the log and for scripted failures and answers.
void LocalBackend::readUserData(const char* operation, bool readOnly, const GetUserDataRequest& request,
                                ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) {
    const std::function<GetUserDataResult()> work = [this, request, readOnly] {
        GetUserDataResult result;
        for (auto& [key, value] : database_->userData(playerId_, readOnly, request.Keys))
            result.Data[key] = {std::move(value)};
        return result;
    };
    run<GetUserDataResult>(operation, "", 0, "null", true, work, std::move(onResult), std::move(onError));
}

void LocalBackend::GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                               ErrorCallback onError, std::any) {
    readUserData(kGetUserData, false, request, std::move(onResult), std::move(onError));
}

void LocalBackend::GetUserReadOnlyData(const GetUserDataRequest& request,
                                       ResultCallback<GetUserDataResult> onResult, ErrorCallback onError,
                                       std::any) {
    readUserData(kGetUserReadOnlyData, true, request, std::move(onResult), std::move(onError));
}

void LocalBackend::UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<EmptyResult> onResult,
                                  ErrorCallback onError, std::any) {
    const std::function<EmptyResult()> work = [this, request] {
        // Players write their own data only; the reserved keys belong to the server's functions.
        auto refuseReserved = [](const std::string& key) {
            if (key.starts_with(title_contract::kReservedKeyPrefix)) throw Refusal{kBadRequest, kReservedKey};
        };
        // Keys to write and keys to remove are both checked before the first change, so one
        // reserved key refuses the whole request.
        for (const auto& [key, value] : request.Data) refuseReserved(key);
        for (const std::string& key : request.KeysToRemove) refuseReserved(key);
        database_->transaction([&] {
            for (const auto& [key, value] : request.Data)
                database_->setUserData(playerId_, false, key, value);
            // Removals follow the writes, so a key named in both lists ends up removed.
            for (const std::string& key : request.KeysToRemove)
                database_->removeUserData(playerId_, false, key);
        });
        return EmptyResult{};
    };
    run<EmptyResult>(kUpdateUserData, "", 0, "null", true, work, std::move(onResult), std::move(onError));
}

}  // namespace platform::backend
