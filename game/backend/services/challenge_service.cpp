/*
 * Carries the challenge mode between the game's state and the server: its own requests leave
 * through one Send, and their callbacks read the answer and then update state_ or hand a record to
 * the caller. The attacking team lives in the team service under kMode, while the opponents and
 * the defending team live in state_. A transport has to be set before a request, or the error
 * callback gets kNoHandler. Saving the attacking team leads on to renewing the opponents, and
 * completing a challenge resets that team before the opponent is closed.
 */
#include "game/backend/services/challenge_service.h"

#include <any>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/fight_result_record.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::backend::RecordJson;
namespace challenge = platform::backend::title_contract::challenge;

// Throws because opponents cannot be built without a catalog. In RefreshOpponents it runs as an
// argument of SetOpponents, so the throw comes before the list is touched.
const IItemCatalog& UserCatalog() {
    const UserDataStore* const userData = ApiService::Instance().get_UserData();
    if (!userData || !userData->Catalog) throw std::runtime_error(ChallengeService::kNoCatalog);
    return *userData->Catalog;
}

// A released team after a completed challenge reports nothing when it fails: the opponent stays.
void IgnoreError(const std::string&) {}

}  // namespace

ChallengeService& ChallengeService::Instance() {
    return ServiceLocator::Get<ChallengeService>();
}

void ChallengeService::Init(ICloudScriptTransport& transport, TeamService& teams) {
    transport_ = &transport;
    teams_ = &teams;
}

// A service given by Init or set_Teams wins. Until then the locator is asked on each call, so one
// registered later is still found; the result can be null and callers have to test it.
TeamService* ChallengeService::get_Teams() const {
    return teams_ ? teams_ : ServiceLocator::Find<TeamService>();
}

// The raw pointer has no share in the ownership of the list, so use it at once and do not keep it
// across a call that may replace the team.
const ChallengeService::Team* ChallengeService::GetTeam() const {
    TeamService* const teams = get_Teams();
    if (!teams) return nullptr;
    return teams->GetSlot(kMode).get_Members().get();
}

// Without a team service the team is dropped silently, as there is no callback to tell.
void ChallengeService::SetTeam(const Team& team) {
    if (TeamService* const teams = get_Teams()) teams->SetTeamMembers(kMode, &team);
}

void ChallengeService::SaveTeam(DoneCallback onDone, ErrorCallback onError) {
    TeamService* const teams = get_Teams();
    if (!teams) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    // The renewal starts from the save's done callback, so onDone means that the team was saved
    // and the new opponents were read. The same onError serves both stages, so an error can also
    // come after a successful save.
    teams->SaveTeam(kMode,
                    WhileAlive(*this, [this, onDone, onError] { RefreshOpponents(false, onDone, onError); }),
                    onError);
}

void ChallengeService::LoadTeam(DoneCallback onDone, ErrorCallback onError) {
    TeamService* const teams = get_Teams();
    if (!teams) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    teams->LoadTeams(std::move(onDone), std::move(onError));
}

// Touches only the attacking team in the team service; the defending team in state_ stays.
void ChallengeService::ResetTeam(DoneCallback onDone, ErrorCallback onError) {
    TeamService* const teams = get_Teams();
    if (!teams) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    teams->ResetTeam(kMode, std::move(onDone), std::move(onError));
}

// Without a transport onError runs inside this call, so callers have to be ready for an error
// before their own method returns.
void ChallengeService::Send(const char* function, Json parameter, std::function<void(const Json&)> onResult,
                            ErrorCallback onError, const RetryPolicy& retry) const {
    if (!transport_) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    ApiService::Send(*transport_, function, std::move(parameter), std::move(onResult), std::move(onError),
                     retry);
}

// Two requests in a row: the first renews, and its answer is ignored; the second fetches the list.
// They are nested so that a failed renewal does not go on to fetch. The paid flag goes to the
// server with the first request and decides on the wallet refresh at the end.
void ChallengeService::RefreshOpponents(bool paid, DoneCallback onDone, ErrorCallback onError) {
    Json parameter = Json::object();
    parameter[challenge::kRenewFlag] = paid;
    Send(kRenewFunction, std::move(parameter),
         WhileAlive(*this,
                    [this, paid, onDone, onError](const Json&) {
                        Send(kOpponentsFunction, nullptr,
                             WhileAlive(*this,
                                        [this, paid, onDone](const Json& result) {
                                            // Read whole before the list changes, so a bad answer leaves the
                                            // opponents as they were.
                                            const auto records =
                                                RecordJson::Read<std::vector<DojoOpponentRecord>>(result);
                                            SetOpponents(records, UserCatalog());
                                            if (onDone) onDone();
                                            // Comes last and without the caller's onError: the
                                            // opponents are already in place, so a wallet failure
                                            // must not be reported as a failed renewal.
                                            if (paid) RefreshWallet();
                                        }),
                             onError, OpponentsPolicy());
                    }),
         onError, RenewPolicy());
}

// Failures go only to the log. Both kinds share one handler and so one prefix: a missing wallet
// reads "ChallengeService: the wallet did not refresh: the wallet is not loaded".
void ChallengeService::RefreshWallet() {
    MainDataService* const mainData = ServiceLocator::Find<MainDataService>();
    const auto onError = [](const std::string& error) { DebugLog::LogError(kWalletFailed + error); };
    // Before the load chain made the wallet there is nothing to refresh.
    if (!mainData || !mainData->get_Wallet()) {
        onError(kNoWallet);
        return;
    }
    mainData->RefreshWallet([] {}, onError);
}

// Takes the same way into the state as a server answer, but with the caller's catalog. Parsing and
// reading finish before SetOpponents runs, so bad text leaves the list as it was.
void ChallengeService::LoadOpponentsFromText(const std::string& text, const IItemCatalog& catalog) {
    SetOpponents(RecordJson::Read<std::vector<DojoOpponentRecord>>(Json::parse(text)), catalog);
}

void ChallengeService::SetOpponents(const std::vector<DojoOpponentRecord>& records,
                                    const IItemCatalog& catalog) {
    // Built in full before it is stored, so an exception while building keeps the earlier list.
    std::shared_ptr<std::vector<std::shared_ptr<DojoOpponentModel>>> opponents =
        DojoOpponentModel::BuildOpponents(records, catalog);
    state_.set_Opponents(std::move(opponents));
}

void ChallengeService::SaveDefenceTeam(const Team& members, DoneCallback onSaved, ErrorCallback onError) {
    // The team object is made once and then reused, so a holder of the shared pointer keeps
    // looking at the current team.
    if (!state_.DefenceTeam) state_.DefenceTeam = std::make_shared<DojoTeam>();
    state_.DefenceTeam->set_Members(members);
    Json ids = Json::array();
    // Ids are collected in member order and nothing is sent until the loop is through: with a null
    // second member of three, the loop stops there and no request goes out. An empty team passes
    // the loop and sends an empty array.
    for (const auto& member : members) {
        const std::shared_ptr<InventoryItem> item = member ? member->get_InventoryInstance() : nullptr;
        // Only the player's own fighters defend; sending a gap would save another team than the one shown.
        if (!item) {
            if (onError) onError(kNotOwnFighter);
            return;
        }
        ids.push_back(item->InstanceId);
    }
    Json parameter = Json::object();
    parameter[challenge::kDefenceMembers] = std::move(ids);
    Send(kDefenceSaveFunction, std::move(parameter),
         WhileAlive(*this,
                    [this, onSaved](const Json& result) {
                        // For a non-object, end() merely gives id a value. The test below checks
                        // is_object first, so id is dereferenced only when it points at a found
                        // member.
                        const auto id =
                            result.is_object() ? result.find(challenge::kDefenceTeamId) : result.end();
                        if (!result.is_object() || id == result.end() || !id->is_string())
                            throw platform::backend::RecordJsonError(kNoTeamId);
                        OnDefenceTeamSaved(id->get<std::string>());
                        // The picker refreshes its reward and progress once the team is saved.
                        if (onSaved) onSaved();
                    }),
         onError, DefenceSavePolicy());
}

// Also works when no defending team was set yet: one is made to hold the id.
void ChallengeService::OnDefenceTeamSaved(const std::string& teamId) {
    if (!state_.DefenceTeam) state_.DefenceTeam = std::make_shared<DojoTeam>();
    state_.DefenceTeam->set_Id(teamId);
    // After the id is set: each member's event carries the saved team's id.
    for (const auto& member : state_.DefenceTeam->get_Members()) {
        if (member) AnalyticsReports::ReportDefenceUnit(*member);
    }
}

// The results are stored on the opponent in both cases. A completed challenge then waits for the
// team reset before the opponent is closed, while an unfinished one is worked out against the
// attacking team at once.
void ChallengeService::ApplyResult(const ChallengeFightResult* result, bool completed) {
    const std::shared_ptr<DojoOpponentModel> opponent = state_.GetActiveOpponent();
    if (!opponent || !result) return;
    opponent->Results = result->results;
    if (completed) {
        // Copied because result is a borrowed pointer and the reset may answer after it is gone.
        // The opponent is captured as a shared pointer, so it outlives a replaced list; this is
        // not captured, so no life guard is needed.
        const std::string challengeId = result->challengeId;
        ResetTeam(
            [opponent, challengeId] {
                if (ServerApiFacade* const friends = ServerApiFacade::Instance())
                    friends->ReportChallengeEnd(challengeId);
                // Cleared before Changed is set, so whoever reads the opponent on that change
                // finds it no longer in progress.
                opponent->IsInProgress = false;
                opponent->get_Changed().set_Value(true);
                AnalyticsReports::ReportModeEvent(kMode, false);
            },
            &IgnoreError);
        return;
    }
    const Team* const team = GetTeam();
    // An empty team stands in when there is no member list. The conditional yields a temporary
    // copy in either case, so ApplyResults does not work on the team service's own list.
    opponent->ApplyResults(team ? *team : Team{}, opponent->Results);
    opponent->UpdateCurrentFighter(opponent->Results);
}

void ChallengeService::GetDefenceStatus(std::function<void(const DojoStatusRecord&)> onStatus,
                                        ErrorCallback onError) {
    if (!state_.DefenceTeam || state_.DefenceTeam->get_Members().empty()) {
        if (onError) onError(kNoDefenceTeam);
    }
    // The callback holds only onStatus and not this, so it needs no WhileAlive.
    Send(
        kStatusFunction, nullptr,
        [onStatus](const Json& result) {
            const auto status = RecordJson::Read<DojoStatusRecord>(result);
            if (onStatus) onStatus(status);
        },
        onError, StatusPolicy());
}

void ChallengeService::CollectDefenceRewards(std::function<void(const GrantedItemsRecord&)> onCollected,
                                             ErrorCallback onError) {
    Send(
        kCollectFunction, nullptr,
        [onCollected, onError](const Json& result) {
            // Shared because the refresh's done callback needs the record after this lambda has
            // returned; the refresh itself gets a copy of the list. The same onError serves the
            // refresh too, so an error does not prove that nothing was granted.
            auto record = std::make_shared<const GrantedItemsRecord>(GrantedItemsRecord::Read(result));
            ApiService::Instance().RefreshInventoryThenWallet(
                std::any(record->granted), kCollectKind,
                [record, onCollected] {
                    if (onCollected) onCollected(*record);
                },
                onError);
        },
        onError, CollectPolicy());
}

void ChallengeService::GetChallengeCounts(std::function<void(const ChallengeCountsRecord&)> onCounts,
                                          ErrorCallback onError) {
    Send(
        kCountsFunction, nullptr,
        [onCounts](const Json& result) {
            const auto counts = RecordJson::Read<ChallengeCountsRecord>(result);
            if (onCounts) onCounts(counts);
        },
        onError, CountsPolicy());
}

// The policy is built on the first call and kept as a static, so the returned reference stays
// valid for later requests. The other policy getters work the same way, each with an object of its
// own.
const RetryPolicy& ChallengeService::RenewPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ChallengeService::OpponentsPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ChallengeService::DefenceSavePolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ChallengeService::StatusPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ChallengeService::CollectPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ChallengeService::CountsPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
