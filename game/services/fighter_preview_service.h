#pragma once
// Shows 3-D fighter models for the menu screens: the fighter on show is its current entry, cleared
// when a battle takes the screen. Registered in the service locator.
#include <memory>

#include "game/framework/base_behaviour.h"

class OwnedUnitModel;

class FighterPreviewService : public BaseBehaviour {
public:
    // The registered service, or null.
    static FighterPreviewService* get_Instance();
    // The boot's call when online; the previews start on their first request.
    void Initialize() {}

    const std::shared_ptr<OwnedUnitModel>& get_Current() const { return current_; }
    void set_Current(std::shared_ptr<OwnedUnitModel> fighter) { current_ = std::move(fighter); }
    void ClearCurrent() { current_.reset(); }

private:
    std::shared_ptr<OwnedUnitModel> current_;
};
