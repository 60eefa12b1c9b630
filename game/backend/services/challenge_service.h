#pragma once

// The dojo service: the player's attacking team and the dojo state. Only what the dojo models use so
// far; the service's server requests come with the dojo screens.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/observable_value.h"
#include "game/framework/service_locator.h"

class OwnedUnitModel;

class ChallengeService : public Service {
public:
    using Team = std::vector<std::shared_ptr<OwnedUnitModel>>;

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
    // Raised once the defending team is loaded.
    ObservableValue<bool>& get_Ready() { return ready_; }

private:
    std::optional<Team> team_;
    int teamReloads_ = 0;
    ObservableValue<bool> ready_;
};
