#pragma once
// One side of the battle HUD: portrait, name, class icon and level, the HP gauge, the skill-ready
// warning (blinking in phase with every other warning), the indicator, the combo counters, the round
// marks and the buffs. Any widget may be missing and is then skipped.
#include <optional>
#include <string>

#include "battle_core_messages.h"
#include "game/battle/bridge/battle_player_setup.h"
#include "game/battle/hud/battle_hp_gauge.h"
#include "game/battle/hud/buff_icon_row.h"
#include "game/battle/hud/combo_damage_counter.h"
#include "game/battle/hud/combo_hit_indicator.h"
#include "game/battle/hud/round_mark_view.h"
#include "game/ui/sprite_load_service.h"
#include "game/ui/sprite_switcher.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BattleStatusPanel : public platform::Behaviour {
public:
    platform::Ref<BattleHpGauge> Gauge;
    platform::Ref<platform::Image> Portrait;
    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::GameObject> Indicator;
    platform::Ref<platform::GameObject> Warning;
    platform::Ref<ComboDamageCounter> ComboDamage;
    platform::Ref<SpriteSwitcher> ClassIcon;
    platform::Ref<platform::Text> LevelLabel;
    platform::Ref<BuffIconRow> Buffs;
    platform::Ref<RoundMarkView> RoundMarks;
    platform::Ref<ComboHitIndicator> ComboHits;

    // The portrait's bundle and asset names for a side (1 the right side).
    static std::string PortraitBundle(const BattlePlayerSetup& record);
    static std::string PortraitAsset(int side, const BattlePlayerSetup& record);

    void Bind(int side, const BattlePlayerSetup& record);
    // The HUD's own load of a portrait from its bundle, when no sprite-load service is registered; the
    // completion gets none when it cannot start or the sprite is missing.
    void LoadPortrait(const std::string& bundle, const std::string& asset,
                      SpriteLoadService::Completion completion);
    // Completion of the portrait load: the fallback resource when no sprite came; the image keeps its
    // sprite when neither exists.
    void OnPortraitLoaded(const std::string& asset, const std::optional<std::string>& sprite);
    // The fallback resource of a portrait that did not load.
    void ShowFallbackPortrait(const std::string& asset);
    void SetHpRatio(float ratio);
    void PlayIndicator(bool on);
    void SetBlinking(bool on);
    void SetComboDamage(int damage);
    void SetWinMarks(int marks);
    void SetComboHits(int hits);
    void SetBuff(int slot, const BattleBuffInfo* buff);
};
