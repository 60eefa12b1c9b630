#pragma once

// The team service: the request that sends the client's team state to the server again. Only what the
// dojo models use so far.

#include <functional>

#include "game/framework/service_locator.h"

class OwnedUnitModel;

class TeamService : public Service {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~TeamService() = default;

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
    int syncs_ = 0;
    std::map<int, Members> teams_;
    std::map<int, bool> serverTeam_;
};
