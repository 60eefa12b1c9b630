#pragma once

// The dojo service: the player's attacking team and the dojo state (opponents and defending team).
// Only what the load chain and the dojo models use so far; the service's own requests come with the
// dojo screens.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/dojo_state.h"
#include "game/framework/observable_value.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ICloudScriptTransport;
class IItemCatalog;
class OwnedUnitModel;
class TeamService;
struct ChallengeFightResult;

class ChallengeService : public Service {
public:
    using Team = std::vector<std::shared_ptr<OwnedUnitModel>>;

    static constexpr const char* kOpponentsFunction =
        platform::backend::title_contract::load_chain::kOpponents;

    // The registered service; throws when none is registered.
    static ChallengeService& Instance() { return ServiceLocator::Get<ChallengeService>(); }

    ICloudScriptTransport* get_Transport() const { return transport_; }
    void set_Transport(ICloudScriptTransport* transport) { transport_ = transport; }
    TeamService* get_Teams() const { return teams_; }
    void set_Teams(TeamService* teams) { teams_ = teams; }
    DojoState& get_State() { return state_; }

    // The text is a list of opponent records (RecordJsonError or a JSON parse error otherwise); the
    // opponents are built with the catalog and replace the state's list.
    void LoadOpponentsFromText(const std::string& text, const IItemCatalog& catalog);

    // The attacking team; none until it was loaded.
    const Team* GetTeam() const { return team_ ? &*team_ : nullptr; }
    void SetTeam(std::optional<Team> team) { team_ = std::move(team); }
    // Asks for the attacking team again; counted until the request exists.
    virtual void LoadTeam(std::function<void()> onSuccess, std::function<void()> onError) {
        (void)onSuccess;
        (void)onError;
        ++teamReloads_;
    }
    int get_TeamReloads() const { return teamReloads_; }
    // A challenge fight's result; applied with the challenge screens, nothing is done with it yet.
    virtual void ApplyResult(const ChallengeFightResult* result, bool completed) {
        (void)result;
        (void)completed;
    }
    // Raised once the defending team is loaded.
    ObservableValue<bool>& get_Ready() { return ready_; }

private:
    ICloudScriptTransport* transport_ = nullptr;
    TeamService* teams_ = nullptr;
    DojoState state_;
    std::optional<Team> team_;
    int teamReloads_ = 0;
    ObservableValue<bool> ready_;
};
