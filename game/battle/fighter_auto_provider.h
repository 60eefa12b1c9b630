#pragma once
// The battle side of the fighter auto-play service: hands each fighter its auto-play controller when
// the fighter prepares its battle data. A controller handed out once is handed out again; otherwise
// it is loaded from the service's stored record text under the fighter's key, or made new (and
// saved) when there is none. Registered in the service locator; main thread only.
#include <memory>
#include <vector>

#include "game/battle/fighter_auto_controller.h"
#include "game/data/fighter_auto_source.h"
#include "game/framework/service_locator.h"

class FighterAutoProvider : public Service, public FighterAutoSource {
public:
    FighterAutoProvider() = default;
    ~FighterAutoProvider() override;
    FighterAutoProvider(const FighterAutoProvider&) = delete;
    FighterAutoProvider& operator=(const FighterAutoProvider&) = delete;

    std::shared_ptr<FighterAutoController> PrepareController(const OwnedUnitModel& fighter) override;
    // The controllers handed out in this run, each once.
    const std::vector<std::shared_ptr<FighterAutoController>>& get_Controllers() const {
        return controllers_;
    }

private:
    std::shared_ptr<FighterAutoController> Find(int fighterId) const;

    std::vector<std::shared_ptr<FighterAutoController>> controllers_;
};
