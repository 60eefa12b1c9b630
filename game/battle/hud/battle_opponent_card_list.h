#pragma once
// The opponent's card hand on the HUD: face-down cards, one made the first time its charge comes,
// that animate when they start charging and when they are ready. Init makes two hands of hidden
// cards; a used card plays out for the destroy delay, then waits hidden to be shown again for a later
// card, so a fight makes no new ones.
#include <cstdint>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BattleOpponentCardList : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> CardPrefab;

    void Init(int32_t owner, int32_t capacity);
    // An index outside the capacity is ignored with a warning; NaN counts as no charge.
    void UpdateCardCharge(int index, float ratio);
    // A card never shown is ignored.
    void RemoveCard(int32_t index);

    int32_t get_Owner() const { return owner_; }
    int32_t get_Capacity() const { return static_cast<int32_t>(views_.size()); }
    platform::Ref<platform::Animator> GetView(int index) const;
    // Of a card's charge: 0 none yet, 1 charging, 2 ready; 0 outside the capacity.
    int GetChargeStage(int index) const;

protected:
    void Update() override;

private:
    struct Retiring {
        platform::Ref<platform::Animator> view;
        float secondsLeft = 0.0f;
    };
    platform::Ref<platform::Animator> TakeView(int index);

    int32_t owner_ = 0;
    std::vector<platform::Ref<platform::Animator>> views_;
    std::vector<Retiring> retiring_;
    std::vector<platform::Ref<platform::Animator>> spares_;
    std::vector<bool> charging_;
    std::vector<bool> ready_;
};
