// The API service's grant steps and the end of a battle: the battle result goes to the server, its
// fight result to the mode's service and the reward screens, the granted items back to the server,
// then the inventory and the wallet are read again.
#include <exception>
#include <stdexcept>
#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/api_results.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/battle_result_record.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/fighter_health_reply.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/fight_result_record.h"
#include "game/data/inventory_index.h"
#include "game/data/live_event_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/data/wallet.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::backend::RecordJson;
using platform::backend::RecordJsonError;
namespace battle = platform::backend::title_contract::battle;
using Rewards = std::vector<RewardRecord>;
using Currencies = std::map<std::string, std::int32_t>;

// Returns a non-null summary even when Fill throws, because the source and the context are set
// before the guarded step. Receivers of the broadcast then get an object whose item list may be
// incomplete, and the failure text goes to the log in front of the exception's message.
std::shared_ptr<RewardSummary> Summary(const Rewards& granted, std::int32_t source, std::any context,
                                       const char* failure) {
    auto summary = std::make_shared<RewardSummary>();
    summary->set_Source(source);
    summary->set_Context(std::move(context));
    // The summary is for display: what it cannot list must not stop the grant it follows.
    try {
        summary->Fill(&granted);
    } catch (const std::exception& e) {
        DebugLog::LogError(failure + std::string(e.what()));
    }
    return summary;
}

}  // namespace

// The pointer form of any_cast yields null instead of throwing, so an empty value or one holding
// another type becomes an empty list. The match is on the exact type: a value must be stored as a
// vector of RewardRecord to be recognised here.
std::vector<RewardRecord> ApiService::GrantedListOf(const std::any& value) {
    if (const auto* list = std::any_cast<Rewards>(&value)) return *list;
    return {};
}

// Throws RecordJsonError for anything but a JSON object, so callers can look up members
// afterwards. The label passed in, usually the server function's name, starts the message and
// tells which reply was malformed.
void ApiService::RequireObject(const Json& result, const char* what) {
    if (!result.is_object()) throw RecordJsonError(std::string(what) + ": the reply is not an object");
}

// Accepts two reply shapes. A JSON string is taken as text that itself contains the list, while
// any other value is serialized back to text, so a reply of "[]" in quotes and a plain [] both
// reach the parser as the same two characters.
std::vector<RewardRecord> ApiService::ParseGrantedList(const Json& result) {
    return ApiResults::ParseGrantedItems(result.is_string() ? result.get<std::string>() : result.dump());
}

// Sends the granted items to the server and hands the list it answers with to onDone, wrapped in
// std::any. Later steps must work from that answer, as it may differ from the list that was passed
// in.
void ApiService::ProcessGrantedItems(const std::vector<RewardRecord>& items, GrantedCallback onDone,
                                     ErrorCallback onError, const std::string& context) {
    // A handler set here replaces the whole step: the server call below is not made and neither is
    // its analytics report. The callbacks are moved into it, hence the immediate return.
    if (processGrantedItems_) {
        processGrantedItems_(items, std::move(onDone), std::move(onError), context);
        return;
    }
    Json list = Json::array();
    for (const RewardRecord& item : items) list.push_back(item.Write());
    Json parameter = Json::object();
    parameter[battle::kGrantedList] = std::move(list);
    // The reply handler captures the callback and the context by value and does not touch the
    // service, so it needs no WhileAlive wrapper. The report follows onDone, which means the next
    // step of the chain has already been started by then.
    Call(
        kGrantedItemsFunction, std::move(parameter),
        [onDone, context](const Json& result) {
            const Rewards processed = ParseGrantedList(result);
            if (onDone) onDone(std::any(processed));
            AnalyticsReports::ReportGrantedRewards(processed, context);
        },
        std::move(onError), ServerErrorPolicy());
}

// Reads the inventory, then the wallet, and changes the user data once both have answered. The
// value carries the processed rewards from the step before, kind becomes the source of the
// broadcast summary, and the optional context, such as a chest's item id, travels with it.
void ApiService::RefreshInventoryThenWallet(const std::any& value, int kind, DoneCallback onDone,
                                            ErrorCallback onError, std::optional<std::string> context) {
    // The replacement handler does not receive the context, so a caller that passes one cannot
    // rely on it arriving when this handler is set.
    if (refreshInventoryThenWallet_) {
        refreshInventoryThenWallet_(value, kind, std::move(onDone), std::move(onError));
        return;
    }
    Rewards granted = GrantedListOf(value);
    Required(InventoryApi, "inventory service")
        .GetOwnInventory(
            WhileAlive(
                *this,
                [this, granted = std::move(granted), kind, onDone, onError, context](InventoryIndex& index) {
                    // A copy: the service may refill its index before the wallet answered, and a failed
                    // wallet read must leave the user data as it was.
                    auto received = std::make_shared<InventoryIndex>(index.All());
                    // The wallet read is nested in the inventory callback, which makes the two
                    // reads strictly sequential. If it fails, onError runs and the received copy
                    // is dropped without being applied, broadcast or reported as done.
                    Required(MainData, "main data service")
                        .RefreshWallet(WhileAlive(*this,
                                                  [this, received, granted, kind, onDone, context] {
                                                      // The order matters: the new inventory is in place
                                                      // before the user data is told about the grants, and
                                                      // both come before the broadcast, so listeners and
                                                      // finally onDone see the updated state.
                                                      ApplyInventory(received);
                                                      UserData->OnItemsGranted(granted);
                                                      // Without a context the summary gets an empty
                                                      // std::any; with one it gets a std::string, which is
                                                      // the type a reader of the context has to cast to.
                                                      BroadcastRewards(
                                                          granted, kind,
                                                          context ? std::any(*context) : std::any());
                                                      if (onDone) onDone();
                                                  }),
                                       onError);
                }),
            ErrorWhileAlive(onError), ServerErrorPolicy());
}

void ApiService::BroadcastRewards(const std::vector<RewardRecord>& granted, std::int32_t source,
                                  std::any context) {
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>>(
        kRewardsGrantedEvent, Summary(granted, source, std::move(context), kSummaryFailed));
}

// Announces what the fight itself gave, separately from the later broadcast that follows the
// inventory refresh. The experience passed in is the value from before the rewards, so a listener
// has the starting point for its display.
void ApiService::BroadcastFightRewards(const std::vector<RewardRecord>& fightGranted, std::int32_t matchType,
                                       const Currencies& fightCurrency, std::int32_t experience) {
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        kFightRewardsEvent, Summary(fightGranted, kFightSource, std::any(), kFightSummaryFailed), matchType,
        fightCurrency, experience);
}

// Chains the end of a battle: announce it, sync the player's health with the server, write the
// answered health into the match, then submit the result. Every later step depends on the match,
// which is why a missing one ends the chain with an error.
void ApiService::FinishBattle(const std::shared_ptr<BattleResult>& result, DoneCallback onSuccess,
                              ErrorCallback onError) {
    const std::shared_ptr<BattlePlayerControllers> match = result ? result->get_Match() : nullptr;
    // The broadcast comes before the check, so listeners are told even when the result or its
    // match is null and must handle both.
    MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        kBattleFinishedEvent, match, result);
    if (!match) {
        if (onError) onError(kIncompleteMatch);
        return;
    }
    // This mode stops after the announcement; no health sync or result submission is started from
    // here.
    if (match->get_MatchMode() == kLiveEventMode) return;
    SyncFighterHealth(
        result,
        WhileAlive(*this,
                   [this, result, onSuccess, onError](std::int32_t hp, bool knockedOut, double timeStamp) {
                       // Index 0 is the player's entry, the same one whose fighter and hit points
                       // were sent. The server's values go into the match before
                       // SubmitBattleResult builds its record from that match.
                       result->get_Match()->ApplyUnitHp(0, hp, knockedOut, timeStamp);
                       SubmitBattleResult(result, onSuccess, onError);
                   }),
        onError);
}

void ApiService::SyncFighterHealth(const std::shared_ptr<BattleResult>& result, HealthCallback onSynced,
                                   ErrorCallback onError) {
    const std::shared_ptr<BattlePlayerControllers> match = result ? result->get_Match() : nullptr;
    // Checks just the player's side, since the opponent plays no part in this call.
    // BuildBattleResultRecord makes the stricter check that needs both entries.
    if (!match || match->Entries.empty() || !match->Entries[0] || !match->Entries[0]->get_Unit()) {
        if (onError) onError(kIncompleteMatch);
        return;
    }
    const OwnedUnitModel& fighter = *match->Entries[0]->get_Unit();
    Json parameter = Json::object();
    parameter[battle::kHealthMode] = match->get_MatchType();
    parameter[battle::kHealthFighter] = fighter.get_InstanceId();
    parameter[battle::kHealthHp] = fighter.get_Hp();
    // The reply must be an object that reads as a FighterHealthReply; its three values are passed
    // on as they are, and storing them is left to the callback.
    Call(
        kHealthFunction, std::move(parameter),
        [onSynced](const Json& reply) {
            RequireObject(reply, kHealthFunction);
            const auto health = RecordJson::Read<FighterHealthReply>(reply);
            if (onSynced) onSynced(health.hp, health.isKnockedOut, health.timeStamp);
        },
        std::move(onError), ServerErrorPolicy());
}

// Turns a finished battle into the record sent to the server. It throws std::invalid_argument when
// either side is incomplete or the mode lacks its own data, so callers must be ready to catch.
BattleResultRecord ApiService::BuildBattleResultRecord(const BattleResult& result) {
    const std::shared_ptr<BattlePlayerControllers>& match = result.get_Match();
    if (!match || match->Entries.size() < 2 || !match->Entries[0] || !match->Entries[1] ||
        !match->Entries[0]->get_Unit() || !match->Entries[1]->get_Unit())
        throw std::invalid_argument(kIncompleteMatch);
    const BattlePlayerEntry& player = *match->Entries[0];
    const BattlePlayerEntry& opponent = *match->Entries[1];
    BattleResultRecord record;
    record.outcome = result.get_Winner();
    record.mode = match->get_MatchType();
    record.fighter = player.get_Unit()->get_InstanceId();
    // The values are positional: fighter id, starting hit points and current hit points, first for
    // the player and then for the opponent. Swapping two of them could still compile and would
    // send a wrong result.
    record.fighters = {
        player.get_Unit()->get_FighterId(),   player.get_StartHp(),   player.get_Unit()->get_Hp(),
        opponent.get_Unit()->get_FighterId(), opponent.get_StartHp(), opponent.get_Unit()->get_Hp()};
    const std::string missing = kNoModeRecord + std::to_string(record.mode);
    // At most one mode part is filled. Modes not listed here pass without one, whereas a listed
    // mode without its data is an error whose message ends in the mode's number.
    switch (record.mode) {
        case kStoryMode: {
            // The cast is unchecked, so the match must hold a StoryNode in this slot. A null
            // pointer survives the cast and is caught by the next line.
            const auto node = std::static_pointer_cast<StoryNode>(match->get_StoryNode());
            if (!node) throw std::invalid_argument(missing);
            // A node without a chapter is still sent, with chapter id 0.
            record.story = StoryResultPart{node->get_Chapter() ? node->get_Chapter()->get_ChapterId() : 0,
                                           node->get_NodeId()};
            break;
        }
        case kChallengeMode:
            if (!match->get_DojoOpponent()) throw std::invalid_argument(missing);
            record.challenge = ChallengeResultPart{match->get_DojoOpponent()->PlayerId};
            break;
        case kLiveEventMode: {
            const auto event = std::static_pointer_cast<LiveEventModel>(match->get_LiveEvent());
            if (!event) throw std::invalid_argument(missing);
            // A missing definition gives id 0, while the event's own id is sent either way.
            record.liveEvent = LiveEventResultPart{event->get_Definition() ? event->get_Definition()->Id : 0,
                                                   event->LiveEventId};
            break;
        }
        default:
            break;
    }
    record.settings.value = result.get_Settings()[2];
    return record;
}

// A missing member and an explicit null both mean no rewards; any other value that is not an array
// throws. Each record gets its path for error messages, so the second entry of "granted" is read
// as "/granted/1".
std::vector<RewardRecord> ApiService::ReadRewards(const Json& result, const char* member) {
    const auto it = result.find(member);
    if (it == result.end() || it->is_null()) return {};
    if (!it->is_array()) throw RecordJsonError(std::string("/") + member + ": expected an array");
    Rewards records;
    for (std::size_t i = 0; i < it->size(); ++i)
        records.push_back(RewardRecord::Read((*it)[i], std::string("/") + member + "/" + std::to_string(i)));
    return records;
}

void ApiService::SubmitBattleResult(const std::shared_ptr<BattleResult>& result, DoneCallback onSuccess,
                                    ErrorCallback onError) {
    // The record is built before anything is sent, so an incomplete battle ends in onError with no
    // server call made.
    BattleResultRecord record;
    try {
        if (!result) throw std::invalid_argument(kIncompleteMatch);
        record = BuildBattleResultRecord(*result);
    } catch (const std::exception& e) {
        if (onError) onError(e.what());
        return;
    }
    // The mode is copied out so that the reply handler can capture one number instead of the whole
    // record.
    const std::int32_t matchType = record.mode;
    Json parameter = Json::object();
    parameter[battle::kResultRecord] = RecordJson::Write(record);
    Call(kBattleResultFunction, std::move(parameter),
         WhileAlive(
             *this,
             [this, matchType, onSuccess, onError](const Json& reply) {
                 RequireObject(reply, kBattleResultFunction);
                 // Shared and const because the nested callback outlives this handler and still
                 // needs the record for its report.
                 const auto fight =
                     std::make_shared<const FightResultRecord>(RecordJson::Read<FightResultRecord>(reply));
                 // Both lists are read before any state changes, so a malformed one throws before
                 // the mode's service or the listeners have been touched.
                 const Rewards fightGranted = ReadRewards(reply, "fightGranted");
                 const Rewards granted = ReadRewards(reply, "granted");
                 // Read before the fight's rewards reach the wallet.
                 const ::Wallet* wallet = MainData ? MainData->get_Wallet() : nullptr;
                 const std::int32_t experience = wallet ? wallet->get_Experience() : 0;
                 ApplyModeResult(matchType, *fight);
                 BroadcastFightRewards(fightGranted, matchType, fight->fightCurrencyGranted, experience);
                 // There is no shortcut for an empty list: the step runs anyway, and with it the
                 // inventory and wallet refresh that leads to onSuccess.
                 ProcessGrantedItems(
                     granted,
                     WhileAlive(*this,
                                [this, matchType, fight, fightGranted, granted, onSuccess,
                                 onError](const std::any& processed) {
                                    if (matchType == kLiveEventMode && LiveEvents) LiveEvents->RefreshState();
                                    RefreshInventoryThenWallet(processed, kFightSource, onSuccess, onError);
                                    // The report joins both lists, so two fight rewards and three
                                    // further grants are reported as five. It does not wait for
                                    // the refresh started above.
                                    Rewards reported = fightGranted;
                                    reported.insert(reported.end(), granted.begin(), granted.end());
                                    AnalyticsReports::ReportGrantedRewardsWithExtra(
                                        reported, fight->currencyGranted, kFightContext);
                                }),
                     onError, kFightContext);
             }),
         onError, ServerErrorPolicy());
}

// Passes the fight result to the service of its mode, and skips it quietly when that service is
// not set. Story receives JSON, with a null value for a missing part; the other two receive a
// pointer into the fight record, null if absent, which is valid only as long as that record lives.
void ApiService::ApplyModeResult(std::int32_t matchType, const FightResultRecord& fight) {
    switch (matchType) {
        case kStoryMode:
            if (Story)
                Story->OnFightResult(fight.story ? RecordJson::Write(*fight.story) : Json(), fight.completed);
            return;
        case kChallengeMode:
            if (Challenge)
                Challenge->ApplyResult(fight.challenge ? &*fight.challenge : nullptr, fight.completed);
            return;
        case kLiveEventMode:
            if (LiveEvents)
                LiveEvents->OnModeResult(fight.liveEvent ? &*fight.liveEvent : nullptr, fight.completed);
            return;
        default:
            return;
    }
}

// A failure is swallowed, so onDone not being called is the caller's only sign of it.
void ApiService::SendTextRequest(const std::string& text, DoneCallback onDone) {
    Json parameter = Json::object();
    parameter[platform::backend::title_contract::requests::kTextMember] = text;
    Call(
        kTextFunction, std::move(parameter),
        [onDone](const Json&) {
            if (onDone) onDone();
        },
        [](const std::string&) {}, nullptr);
}

// The empty value becomes an empty reward list, so this is a plain reload. A rewards summary with
// source 0 is still broadcast at the end, unless a replacement handler takes over.
void ApiService::ReloadAll() {
    RefreshInventoryThenWallet(
        std::any(), 0, [] {}, [](const std::string& error) { DebugLog::LogWarning("ApiService: reload failed: {0}", error); });
}

void ApiService::SendSignal() {
    Call(
        kSignalFunction, nullptr, [](const Json&) {}, [](const std::string&) {}, nullptr);
}

// Without a refresh, onDone runs before this method returns and the local inventory and wallet
// stay as they were. With one, it runs after both reads have succeeded.
void ApiService::RefreshIfAsked(const std::vector<RewardRecord>& granted, int source, bool refresh,
                                std::function<void(const std::vector<RewardRecord>&)> onDone,
                                ErrorCallback onError) {
    if (!refresh) {
        if (onDone) onDone(granted);
        return;
    }
    // The refresh callback takes no arguments, so the list is copied into it as well as into the
    // value.
    RefreshInventoryThenWallet(
        std::any(granted), source,
        [granted, onDone] {
            if (onDone) onDone(granted);
        },
        std::move(onError));
}
