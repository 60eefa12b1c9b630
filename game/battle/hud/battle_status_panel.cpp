/*
 * Shows one player's side of the HUD by passing values on to optional widgets. Bind fills in the
 * fixed data and starts the portrait load, which ends later in OnPortraitLoaded, whether it ran
 * through the registered sprite service or through the panel's own coroutine. The asset name
 * travels with the load, so a failed one can look for a fallback under the same name. The
 * remaining setters change single widgets during the fight.
 */
#include "game/battle/hud/battle_status_panel.h"

#include <algorithm>
#include <cmath>

#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"
#include "game/data/asset_load_coroutine.h"
#include "game/data/bundle_loader.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/sprite_load_service.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace names = BattleHudNames;

std::string BattleStatusPanel::PortraitBundle(const BattlePlayerSetup& record) {
    return names::kPortraitBundlePrefix + std::to_string(record.CharacterId);
}

// Joins prefix, character id, an optional variant and a side suffix. Character 12 with parameter 3
// on side 1 gets 12, the variant part with 3 and the right suffix; with parameter 0 the variant
// part is left out. A side other than 1 takes the left suffix.
std::string BattleStatusPanel::PortraitAsset(int side, const BattlePlayerSetup& record) {
    std::string asset = names::kPortraitPrefix + std::to_string(record.CharacterId);
    if (record.FighterParam >= 1) asset += names::kPortraitVariantPrefix + std::to_string(record.FighterParam);
    return asset + (side == 1 ? names::kRightSuffix : names::kLeftSuffix);
}

void BattleStatusPanel::Bind(int side, const BattlePlayerSetup& record) {
    if (Portrait) {
        const std::string asset = PortraitAsset(side, record);
        const platform::Ref<BattleStatusPanel> self(this);
        // The load can finish after Bind has returned, so the asset name is copied in and the
        // panel reference is tested before use.
        auto completion = [self, asset](const std::optional<std::string>& sprite) {
            if (self) self->OnPortraitLoaded(asset, sprite);
        };
        if (SpriteLoadService* const loader = ServiceLocator::Find<SpriteLoadService>())
            loader->LoadSprite(PortraitBundle(record), asset, completion);
        else
            LoadPortrait(PortraitBundle(record), asset, std::move(completion));
    }
    // A record without a key clears the label, so the name of an earlier player does not remain.
    if (NameLabel) NameLabel->setText(record.FighterKey.value_or(std::string()));
    if (Gauge) Gauge->SetLevel(record.Grade);
    if (ClassIcon) ClassIcon->SetIndex(record.FighterClass);
    // The label stops at 99: level 120 is shown as 99.
    if (LevelLabel) LevelLabel->setText(names::kLevelPrefix + std::to_string(std::min(record.Level, 99)));
}

void BattleStatusPanel::LoadPortrait(const std::string& bundle, const std::string& asset,
                                     SpriteLoadService::Completion completion) {
    // A hidden panel runs no coroutine: the bundle loader's object hosts the load then.
    platform::Behaviour* host = gameObject().activeInHierarchy() ? this : nullptr;
    if (!host) host = ServiceLocator::Find<BundleLoader>();
    // The replacement host has to be active too. If it is not, the completion runs within this
    // call, and the fallback portrait is tried at once instead of waiting for a load that cannot
    // start.
    if (!host || !host->gameObject().activeInHierarchy()) {
        completion(std::nullopt);
        return;
    }
    AssetLoadCoroutine<platform::Sprite>::Start(
        *host, bundle, asset,
        [completion = std::move(completion)](const std::shared_ptr<AssetLoadOperation>& load) {
            // A failed load and a bundle without the sprite both end as no name, so the receiver
            // has a single failure case. On success only the sprite's name is passed, which is
            // what the image is set by.
            const platform::Ref<platform::Sprite> sprite =
                load ? load->GetAsset<platform::Sprite>() : platform::Ref<platform::Sprite>();
            completion(sprite ? std::optional<std::string>(sprite->name()) : std::nullopt);
        });
}

void BattleStatusPanel::OnPortraitLoaded(const std::string& asset, const std::optional<std::string>& sprite) {
    if (!Portrait) return;
    if (sprite) {
        Portrait->setSprite(*sprite);
    } else {
        ShowFallbackPortrait(asset);
    }
}

void BattleStatusPanel::ShowFallbackPortrait(const std::string& asset) {
    if (!Portrait) return;
    // The image is changed only if the resource exists, so a missing fallback leaves the current
    // portrait in place.
    if (const auto fallback =
            platform::Resources::Load<platform::Sprite>(std::string(names::kPortraitFallbackPrefix) + asset))
        Portrait->setSprite(fallback->name());
}

void BattleStatusPanel::SetHpRatio(float ratio) {
    if (Gauge) Gauge->SetTarget(ratio);
}

void BattleStatusPanel::PlayIndicator(bool on) {
    // An indicator that is switched off in the scene is left alone; this method plays its
    // animation but never activates it.
    if (!Indicator || !Indicator->activeSelf()) return;
    names::Fire(Indicator->GetComponent<platform::Animator>(), on ? names::kIndicatorOn : names::kIndicatorOff);
}

void BattleStatusPanel::SetBlinking(bool on) {
    if (!Warning) return;
    const platform::Ref<platform::Animator> animator = Warning->GetComponent<platform::Animator>();
    // Without an animator the warning object keeps its current state, whether on or off was asked
    // for.
    if (!animator) return;
    if (!on) {
        Warning->SetActive(false);
        return;
    }
    Warning->SetActive(true);
    // The phase comes from real time, so every warning blinks with the others.
    const double phase = std::fmod(platform::Time::realtimeSinceStartup(), double{names::kBlinkPeriod});
    // Playback starts at an offset instead of at the beginning, so a warning turned on late joins
    // the others mid-blink. The remainder is taken in double and narrowed to float only when
    // small, which keeps the phase exact after a long run.
    animator->Play(names::kBlinkState, 0, static_cast<float>(phase) * 2.0f);
}

void BattleStatusPanel::SetComboDamage(int damage) {
    if (ComboDamage) ComboDamage->SetValue(damage);
}

void BattleStatusPanel::SetWinMarks(int marks) {
    if (RoundMarks) RoundMarks->SetCount(marks);
}

void BattleStatusPanel::SetComboHits(int hits) {
    if (ComboHits) ComboHits->SetCount(hits);
}

void BattleStatusPanel::SetBuff(int slot, const BattleBuffInfo* buff) {
    if (Buffs) Buffs->SetBuff(slot, buff);
}
