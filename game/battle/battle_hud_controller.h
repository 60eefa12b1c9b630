#pragma once
// The scene side of the battle HUD: its 22 part objects switched by index, and the sub-views the battle
// scene drives. A least form until the HUD work lands: the sub-views are plain references, any of
// which may be missing.
#include <array>
#include <cstddef>
#include <string>

#include "game/battle/battle_card_list.h"
#include "game/battle/battle_hud_view.h"
#include "game/battle/battle_opponent_card_list.h"
#include "game/battle/touch_marker_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BattlePlayerControllers;

class BattleHudController : public platform::Behaviour {
public:
    static constexpr std::size_t kPartCount = 22;

    std::array<platform::Ref<platform::GameObject>, kPartCount> Parts;
    platform::Ref<BattleHudView> View;
    platform::Ref<BattleCardList> CardList;
    platform::Ref<BattleOpponentCardList> OpponentCardList;
    platform::Ref<TouchMarkerView> TouchMarker;

    // Indices 0 to 21; any other throws std::out_of_range. Switched only when the state differs.
    void SetPartActive(int index, bool active);
    bool IsPartActive(int index) const;
    void HideAllParts();
    // The local card list takes the deck of the match's first entry, or none without a match.
    void BindDeck(const BattlePlayerControllers* match);
    // The message panel's label.
    void SetMessage(std::string text) { message_ = std::move(text); }
    const std::string& get_Message() const { return message_; }

private:
    std::string message_;
};
