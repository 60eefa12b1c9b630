#pragma once

// The challenge mode's client side: the opponents (other players' dojos) and the player's defending
// team in a DojoState, the attacking team through the team service (mode 1), the result of each
// challenge fight, the defence status and its rewards, and the challenge counters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/challenge_records.h"
#include "game/data/api_error.h"
#include "game/data/dojo_opponent_record.h"
#include "game/data/dojo_state.h"
#include "game/data/i_challenge_team_source.h"
#include "game/framework/observable_value.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ICloudScriptTransport;
class IItemCatalog;
class OwnedUnitModel;
class TeamService;
struct ChallengeFightResult;

class ChallengeService : public Service, public IChallengeTeamSource {
public:
    using Team = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    static constexpr int kMode = 1;
    // The reward kind of collected defence rewards.
    static constexpr int kCollectKind = 8;

    static constexpr const char* kOpponentsFunction =
        platform::backend::title_contract::load_chain::kOpponents;
    static constexpr const char* kRenewFunction =
        platform::backend::title_contract::challenge::kRenewFunction;
    static constexpr const char* kDefenceSaveFunction =
        platform::backend::title_contract::challenge::kDefenceSaveFunction;
    static constexpr const char* kStatusFunction =
        platform::backend::title_contract::challenge::kStatusFunction;
    static constexpr const char* kCollectFunction =
        platform::backend::title_contract::challenge::kCollectFunction;
    static constexpr const char* kCountsFunction =
        platform::backend::title_contract::challenge::kCountsFunction;

    static constexpr const char* kNoDefenceTeam = "ChallengeService: the player has no defending team";
    static constexpr const char* kNotOwnFighter =
        "ChallengeService: a defender is not one of the player's own fighters";
    static constexpr const char* kNoCatalog = "ChallengeService: the player's data has no catalog";
    static constexpr const char* kNoTeamId = "ChallengeService: the defence save answered no team id";
    static constexpr const char* kWalletFailed = "ChallengeService: the wallet did not refresh: ";
    static constexpr const char* kNoWallet = "the wallet is not loaded";

    // The registered service, cached; the locator's exception when none is registered.
    static ChallengeService& Instance();

    // Keeps both for every request.
    void Init(ICloudScriptTransport& transport, TeamService& teams);
    ICloudScriptTransport* get_Transport() const { return transport_; }
    void set_Transport(ICloudScriptTransport* transport) { transport_ = transport; }
    // The registered team service until Init gives one.
    TeamService* get_Teams() const;
    void set_Teams(TeamService* teams) { teams_ = teams; }
    DojoState& get_State() { return state_; }

    // The attacking team (the team service's team of mode 1); null while it has no member list.
    const Team* GetTeam() const override;
    void SetTeam(const Team& team);
    // Saves the attacking team, then renews the opponents without paying.
    void SaveTeam(DoneCallback onDone, ErrorCallback onError);
    void ResetTeam(DoneCallback onDone, ErrorCallback onError) override;
    // Loads the teams again (the attacking one among them), then done.
    void LoadTeam(DoneCallback onDone, ErrorCallback onError);

    // Renews the opponents (paid when the flag is set), reads them, replaces the state's list and runs
    // done; a paid renewal then refreshes the wallet. A failure changes nothing.
    void RefreshOpponents(bool paid, DoneCallback onDone, ErrorCallback onError);
    // The text is a list of opponent records (RecordJsonError or a JSON parse error otherwise).
    void LoadOpponentsFromText(const std::string& text, const IItemCatalog& catalog);
    // Null is stored as it comes: no team yet, or a record without its dojo or results.
    void SetOpponents(const std::vector<DojoOpponentRecord>& records, const IItemCatalog& catalog);

    // The members become the defending team at once; onSaved runs once the server named the saved team.
    void SaveDefenceTeam(const Team& members, DoneCallback onSaved, ErrorCallback onError);
    // The id of the saved team.
    void OnDefenceTeamSaved(const std::string& teamId);

    // A challenge fight's result for the opponent under attack: nothing without one.
    void ApplyResult(const ChallengeFightResult* result, bool completed);

    // Without defenders the error runs first with the no-defence-team text; the status is asked anyway.
    void GetDefenceStatus(std::function<void(const DojoStatusRecord&)> onStatus, ErrorCallback onError);
    // The granted items go through the inventory-then-wallet refresh before onCollected.
    void CollectDefenceRewards(std::function<void(const GrantedItemsRecord&)> onCollected,
                               ErrorCallback onError);
    void GetChallengeCounts(std::function<void(const ChallengeCountsRecord&)> onCounts,
                            ErrorCallback onError);

    // The server-error box with retry, one per call.
    static const RetryPolicy& RenewPolicy();
    static const RetryPolicy& OpponentsPolicy();
    static const RetryPolicy& DefenceSavePolicy();
    static const RetryPolicy& StatusPolicy();
    static const RetryPolicy& CollectPolicy();
    static const RetryPolicy& CountsPolicy();

    // Raised once the defending team is loaded.
    ObservableValue<bool>& get_Ready() override { return ready_; }

private:
    void RefreshWallet();
    void Send(const char* function, nlohmann::ordered_json parameter,
              std::function<void(const nlohmann::ordered_json&)> onResult, ErrorCallback onError,
              const RetryPolicy& retry) const;

    ICloudScriptTransport* transport_ = nullptr;
    TeamService* teams_ = nullptr;
    DojoState state_;
    ObservableValue<bool> ready_;
};
