#pragma once
// The scene side of the battle HUD: its 22 part objects switched by index, the local deck, card use,
// and the auto-play request. The sub-views the battle scene drives come from the BattleHud on the
// same object when there is one (any may be missing); a scene without a HUD document sets them here.
#include <array>
#include <cstddef>
#include <string>

#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/hud/battle_hud_model.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/touch_marker_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BattlePlayerControllers;

class BattleHudController : public ViewController {
public:
    static constexpr std::size_t kPartCount = 22;

    std::array<platform::Ref<platform::GameObject>, kPartCount> Parts;
    platform::Ref<BattleHudView> View;
    platform::Ref<BattleCardList> CardList;
    platform::Ref<BattleOpponentCardList> OpponentCardList;
    platform::Ref<TouchMarkerView> TouchMarker;

    const platform::Ref<BattleHud>& get_Hud() const { return hud_; }
    const platform::Ref<BattleHudModel>& get_Model() const { return model_; }

    void Awake() override;
    void Start() override;
    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;
    // A controller destroyed while shown leaves no handler on the hub.
    void OnDestroy() override;
    // Takes the parts and sub-views of the HUD (Awake does it when the HUD is on the same object).
    void AdoptHud(const platform::Ref<BattleHud>& hud);

    // Indices 0 to 21; any other is ignored with a warning. Switched only when the state differs.
    void SetPartActive(int index, bool active);
    bool IsPartActive(int index) const;
    void HideAllParts();
    // The local card list takes the deck of the match's first entry, or none without a match.
    void BindDeck(const BattlePlayerControllers* match);
    // 99 (the special card) goes to the special-skill button, any other index to the local hand.
    void PlayCardUsed(int index);
    // The auto-play request: ignored in versus matches and while auto play already shows.
    void OnAutoPlayRequest();
    // The message panel's label.
    void SetMessage(std::string text);
    const std::string& get_Message() const { return message_; }

private:
    platform::Ref<BattleHud> hud_;
    platform::Ref<BattleHudModel> model_;
    std::string message_;
    bool subscribed_ = false;
};
