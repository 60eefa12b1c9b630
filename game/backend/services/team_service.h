#pragma once

// The team service: loads the player's teams of every game mode, and the request that sends the
// client's team state to the server again. Only what the load chain and the dojo models use so far.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/teams_response.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ApiService;
class OwnedUnitModel;

class TeamService : public Service {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static constexpr const char* kLoadFunction = platform::backend::title_contract::load_chain::kTeams;
    static constexpr const char* kNoTransport = "TeamService: the API service has no transport";

    virtual ~TeamService() = default;

    // The registered service; throws when none is registered.
    static TeamService& Instance() { return ServiceLocator::Get<TeamService>(); }

    // Loads the teams of all modes through the API service's transport. A reply that is no team record
    // reaches onError and keeps the teams as they were.
    void Init(ApiService& api, std::function<void()> onLoaded, ErrorCallback onError);
    const TeamsResponse& get_ServerTeams() const { return serverTeams_; }

    // Keeps the members for the mode unless they are null or the mode's team is the server's already.
    virtual void SetTeamMembers(int mode, const Members* members) {
        if (members && !serverTeam_[mode]) teams_[mode] = *members;
    }
    virtual void SubmitTeam(int mode, std::function<void()> onSubmitted, ErrorCallback onError) {
        (void)onError;
        serverTeam_[mode] = true;
        if (onSubmitted) onSubmitted();
    }
    virtual void ResetTeam(int mode, std::function<void()> onSuccess, ErrorCallback onError) {
        (void)onError;
        teams_.erase(mode);
        serverTeam_[mode] = false;
        if (onSuccess) onSuccess();
    }
    virtual Members GetTeam(int mode) const {
        const auto it = teams_.find(mode);
        return it == teams_.end() ? Members{} : it->second;
    }

    // The parameterless server request; counted until the request exists.
    virtual void Sync(std::function<void()> onSuccess, std::function<void()> onError) {
        (void)onSuccess;
        (void)onError;
        ++syncs_;
    }
    int get_Syncs() const { return syncs_; }

private:
    TeamsResponse serverTeams_;
    int syncs_ = 0;
    std::map<int, Members> teams_;
    std::map<int, bool> serverTeam_;
};
