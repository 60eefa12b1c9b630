#pragma once
// The list of fighters the online fighter page picks from: bound to the online match screen, it
// shows the fighters of the screen's profile state (the player's own, or the preset ones in preset mode), one
// of which may be selected.
#include <memory>
#include <vector>

#include "game/battle/versus/online_match_screen.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"

class UnitPickList : public BaseBehaviour {
public:
    static constexpr int kNoSelection = -1;

    // Shown while the list fills.
    platform::Ref<platform::GameObject> LoadingIndicator;
    // One per listed fighter when the prefab has them: shown on the selected fighter only.
    std::vector<platform::Ref<platform::GameObject>> ReadyMarks;

    void SetSource(OnlineMatchScreen* screen) { Bind(screen); }
    // Stores the screen and refreshes the list from its profile's fighters; the selection is dropped.
    void Bind(OnlineMatchScreen* screen) {
        if (LoadingIndicator) LoadingIndicator->SetActive(true);
        screen_ = screen;
        fighters_.clear();
        if (screen && screen->get_MatchState()) {
            const std::shared_ptr<ProfileState::FighterList> fighters =
                screen->get_MatchState()->GetFighters();
            fighters_.assign(fighters->begin(), fighters->end());
        }
        selected_ = kNoSelection;
        UpdateSelectionMarks();
        if (LoadingIndicator) LoadingIndicator->SetActive(false);
    }
    // An index outside the list selects nothing.
    void Select(int index) {
        selected_ = index >= 0 && index < static_cast<int>(fighters_.size()) ? index : kNoSelection;
        UpdateSelectionMarks();
    }
    void UpdateSelectionMarks() {
        for (std::size_t i = 0; i < ReadyMarks.size(); ++i) {
            if (ReadyMarks[i]) ReadyMarks[i]->SetActive(static_cast<int>(i) == selected_);
        }
    }
    bool HasSelection() const { return selected_ != kNoSelection; }
    // The selected fighter, else the first of the list (null for an empty list).
    std::shared_ptr<OwnedUnitModel> GetSelectedUnit() const {
        if (HasSelection()) return fighters_[static_cast<std::size_t>(selected_)];
        return fighters_.empty() ? nullptr : fighters_.front();
    }
    const std::vector<std::shared_ptr<OwnedUnitModel>>& get_Fighters() const { return fighters_; }

private:
    OnlineMatchScreen* screen_ = nullptr;
    std::vector<std::shared_ptr<OwnedUnitModel>> fighters_;
    int selected_ = kNoSelection;
};
