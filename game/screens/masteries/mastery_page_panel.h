#pragma once
// The menu panel of the mastery page, until a fighter detail screen hosts it as a tab: builds the page
// once under itself and, each time the panel is entered, loads the player's selected fighter (else the
// best-rated one) with its masteries and cards from the server, then shows the page with it.
#include <memory>

#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class OwnedUnitModel;
class UnitDetailScreen;
class UserDataStore;

class MasteryPagePanel : public ViewController {
public:
    static constexpr const char* kPanelName = "FighterMasteries";

    void OnEnter(bool changed) override;

    const platform::Ref<UnitDetailScreen>& get_Page() const { return page_; }
    // The selected fighter, else the best-rated one; none without fighters.
    static std::shared_ptr<OwnedUnitModel> PickFighter(UserDataStore& userData);

private:
    void Show(const std::shared_ptr<OwnedUnitModel>& fighter);

    platform::Ref<UnitDetailScreen> page_;
};
