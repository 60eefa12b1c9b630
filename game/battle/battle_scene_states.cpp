// The battle step and the scene's states.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/stage_animation_object.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/card_definition.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/owned_card_model.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "game/services/sound_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/lod_group.h"

namespace {

// Longest stretch of time the engine gets in one update; BattleStep cuts a longer frame into
// pieces, so a frame of 0.04 s becomes about 0.0167, 0.0167 and 0.0067 s.
constexpr float kSlice = 1.0f / 60.0f;

// Returns a borrowed pointer, null without a manager or a match. The callers here look it up
// afresh and keep it only in a local, since the manager can change its match between steps.
BattlePlayerControllers* currentMatch() {
    GameManager* const manager = GameManager::get_Instance();
    return manager ? manager->get_PlayerControllers().get() : nullptr;
}

void playCue(const char* cue) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(cue);
}

// What the engine left out of a pack or stopped in a motion script it tells nobody else: the log.
void logEngineNotes() {
    // Both queues are polled until they report nothing more, so notes from all slices of a step
    // come out together. A dropped-notes marker has its own message and skips the formatting
    // below.
    BattleCoreNative::ResourceNote note;
    while (BattleCoreNative::ResourcePollDiagnostic(note)) {
        if (note.kind == BATTLECORE_RESOURCE_DROPPED) {
            DebugLog::LogWarning("battle engine: more resource notes than it could keep");
            continue;
        }
        // The record part disappears when the name is empty. Pack "p" with record "r" reads: pack
        // "p" record "r" skipped: reason.
        const std::string record = note.record.empty() ? std::string() : " record \"" + note.record + "\"";
        const char* what = note.kind == BATTLECORE_RESOURCE_PACK_REFUSED ? " refused: " : " skipped: ";
        DebugLog::LogWarning("battle engine: pack \"" + note.path + "\"" + record + what + note.reason);
    }
    BattleCoreNative::ScriptStop stop;
    while (BattleCoreNative::ScriptPollDiagnostic(stop)) {
        if (stop.kind == BATTLECORE_SCRIPT_DROPPED) {
            DebugLog::LogWarning("battle engine: more motion-script handlers stopped than it could tell");
            continue;
        }
        DebugLog::LogWarning("battle engine: player " + std::to_string(stop.player) + " motion script \"" +
                             stop.script + "\" handler \"" + stop.handler + "\" stopped at battle frame " +
                             std::to_string(stop.frame) + " past its budget of " +
                             std::to_string(stop.budget) + " instructions");
    }
}

float hpRatio(float hp, float maxHp) {
    // A record without max HP shows an empty gauge rather than an infinite or undefined ratio.
    if (!(maxHp > 0.0f)) return 0.0f;
    // Only the lower end is clamped: -20 of 100 gives 0, while 120 of 100 gives 1.2.
    return std::max(hp, 0.0f) / maxHp;
}

}  // namespace

void BattleSceneController::BattleStep() { BattleStep(platform::Time::deltaTime()); }

// Advances the engine by one frame and then copies out what the scene needs from it. The order
// matters: match settings go in first, the slices run, and only afterwards are bones, visibility
// and phase read, so everything read belongs to the same final pose.
void BattleSceneController::BattleStep(float deltaSeconds) {
    // Auto play and speed are sent again on each step, so a change made in the match takes effect
    // with the next one.
    if (BattlePlayerControllers* const match = currentMatch()) {
        BattleCoreMessages::SetAutoPlay(match->get_AutoPlay());
        BattleCoreNative::GameSetSpeed(match->get_GameSpeed());
    }
    for (std::vector<int32_t>& ints : stepInts_) ints.clear();
    float dt = deltaSeconds;
    bool further = false;
    // The first slice passes 0 and the further slices of the same frame pass 1. A delta of zero or
    // less runs no slice, but the code after the loop still refreshes bones, models and effects.
    while (dt > 0.0f) {
        BattleCoreNative::EngineUpdate(further ? 1 : 0, dt < kSlice ? dt : kSlice);
        further = true;
        for (std::size_t p = 0; p < proxies_.size(); ++p) {
            if (!proxies_[p]) continue;
            // Read after each slice and appended, so a frame of three slices keeps the ints of all
            // three rather than just the last list.
            const std::span<const int32_t> ints = proxies_[p]->GetIntList();
            stepInts_[p].insert(stepInts_[p].end(), ints.begin(), ints.end());
        }
        // Takes off a full slice even when the last one was shorter; the remainder then falls to
        // zero or below and ends the loop.
        dt -= kSlice;
    }
    logEngineNotes();
    for (std::size_t p = 0; p < proxies_.size(); ++p) {
        if (!proxies_[p]) continue;
        const int32_t count = proxies_[p]->GetBoneTransforms(boneScratch_);
        std::vector<BoneTransformRecord>& bones = bones_[p];
        // Without bones from the engine the previous pose stays in place instead of being emptied.
        if (count <= 0) continue;
        if (bones.size() != static_cast<std::size_t>(count)) bones.resize(static_cast<std::size_t>(count));
        // The copy below is byte for byte, so the two record types must agree in layout. The
        // assertion compares only their sizes; a field moved in one has to be moved in the other
        // as well.
        static_assert(sizeof(BoneTransformRecord) == sizeof(BattleBoneTransform));
        std::memcpy(static_cast<void*>(bones.data()), boneScratch_.data(), sizeof(BattleBoneTransform) * bones.size());
    }
    if (BattleNativeBridge* const host = GetHost()) {
        for (int p = 0; p < 2; ++p) {
            if (const std::shared_ptr<BattlePlayerProxy>& proxy = proxies_[static_cast<std::size_t>(p)])
                host->SetPlayerModelActive(p, proxy->IsModelVisible());
        }
        // The models follow the engine's pose of this step.
        for (int p = 0; p < 2; ++p) {
            const platform::Ref<platform::GameObject> model = host->GetPlayerModel(p);
            if (!model) continue;
            if (const platform::Ref<FighterModelRig> rig = model->GetComponent<FighterModelRig>()) rig->FrameUpdate();
        }
    }
    // Cached after the last slice, so readers between steps see the state the engine ended this
    // frame with.
    gameSpeed_ = BattleCoreNative::GameGetSpeed();
    phaseDone_ = BattleCoreNative::GameIsPhaseDone() != 0;
    // Effects get the whole frame time in one call, not the slices.
    if (EffectDriver) EffectDriver->Update(deltaSeconds);
}

// Keeps the engine running while it waits for the host to report the players ready, then sets up
// the proxies and moves on to the load wait.
void BattleSceneController::WaitPlayersState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || !host->get_PlayersReady()) return;
    // Has to come before any later state of the battle path: RoundStart uses both proxies without
    // a null check.
    PlayerStartUp();
    SetState(&BattleSceneController::WaitLoadState, "WaitLoad");
}

void BattleSceneController::PlayerStartUp() {
    for (int p = 0; p < 2; ++p) proxies_[static_cast<std::size_t>(p)] = std::make_shared<BattlePlayerProxy>(p);
    // The value is used as the local player's index. Code that picks a side treats 1 as player 1
    // and anything else as player 0.
    localPlayerIndex_ = BattleCoreNative::NetworkGetState();
    for (std::size_t p = 0; p < 2; ++p) {
        characterIds_[p] = proxies_[p]->GetCharacterId();
        setupRecords_[p].CharacterId = characterIds_[p];
        // Only engine mode 2 takes grade and max HP from the engine; in other modes the records
        // keep what they already held. HudRefresh divides by this max HP, so a record left at 0
        // shows an empty gauge.
        if (engineMode_ == 2) {
            setupRecords_[p].Grade = proxies_[p]->GetCostumeId();
            setupRecords_[p].MaxHp = proxies_[p]->GetMaxHp();
        }
    }
    if (const platform::Ref<platform::GameObject> stage =
            platform::GameObject::Find(BattleSceneNames::kStageAnimationObject)) {
        if (const platform::Ref<StageAnimationObject> animation = stage->GetComponent<StageAnimationObject>())
            animation->StartAll();
    }
    // Needs the character ids read in the loop above; the second argument is the player's voice
    // slot.
    BattleVoicePlayer::LoadCueSheet(characterIds_[0], 0);
    BattleVoicePlayer::LoadCueSheet(characterIds_[1], 1);
    BattleVoicePlayer::SetVoiceTable(VoiceTable);
    SendToActionRunner(BattleSceneNames::kPrepareActionsMethod);
}

void BattleSceneController::WaitLoadState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || !host->get_CharactersLoaded()) return;
    if (onBattleFinished_) {
        // Once: the callback is dropped before it runs, so a callback that starts again is kept.
        const std::function<void()> finished = std::move(onBattleFinished_);
        // A moved-from std::function may still hold a target, so it is emptied explicitly to keep
        // the callback from running twice.
        onBattleFinished_ = nullptr;
        finished();
    }
    SetState(&BattleSceneController::ReadyState, "Ready");
}

// Runs through once and always leaves for RoundStart. It ties the proxies made by PlayerStartUp to
// the match entries and the HUD, and puts the HUD's remembered flags back to their starting
// values.
void BattleSceneController::ReadyState() {
    BattleStep();
    BattleCoreMessages::NotifySceneReady();
    RegisterModeBehaviours();
    if (localPlayerIndex_ != 0) {
        if (const platform::Ref<platform::GameObject> root =
                platform::GameObject::Find(BattleSceneNames::kViewRootObject)) {
            platform::Transform& transform = root->transform();
            // The half turn is multiplied onto the present rotation, not set outright, so running
            // this a second time would turn the view back.
            transform.setLocalRotation(transform.localRotation() *
                                       platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
    }
    BattlePlayerControllers* const match = currentMatch();
    if (BattleNativeBridge* const host = GetHost(); host && match) {
        for (int p = 0; p < 2; ++p) {
            // The match may hold fewer than two entries, or empty ones; those players are left
            // without controller and proxy.
            if (p >= static_cast<int>(match->Entries.size()) || !match->Entries[static_cast<std::size_t>(p)])
                continue;
            BattlePlayerEntry& entry = *match->Entries[static_cast<std::size_t>(p)];
            const platform::Ref<platform::GameObject> model = host->GetPlayerModel(p);
            // A missing model hands over an empty reference, so the entry does not keep a
            // controller from an earlier battle.
            entry.SetController(model ? platform::Ref<platform::Component>(&model->transform())
                                      : platform::Ref<platform::Component>());
            entry.SetProxy(proxies_[static_cast<std::size_t>(p)]);
        }
    }
    SetupPlayerModels();
    if (hud_ && hud_->View) {
        BattleHudView& view = *hud_->View;
        // HUD side 0 is the local player and side 1 the opponent. With local index 1, side 0 shows
        // record 1 and side 1 shows record 0.
        const int local = localPlayerIndex_ == 1 ? 1 : 0;
        view.BindSide(0, setupRecords_[static_cast<std::size_t>(local)]);
        view.BindSide(1, setupRecords_[static_cast<std::size_t>(1 - local)]);
        view.SetModeObjectVisible(!match || match->get_MatchMode() == 0);
        view.SetTime(BattleCoreNative::GameGetRoundTime());
        for (int side = 0; side < 2; ++side) {
            // The remembered flag and the display are reset together. HudRefresh lights the
            // display only while the flag is false, so a flag left true would keep a new battle's
            // indicator dark.
            skillReadyShown_[static_cast<std::size_t>(side)] = false;
            view.SetSkillReady(side, false);
            for (int slot = 0; slot < BattleHudView::kBuffSlots; ++slot) view.SetBuff(side, slot, nullptr);
        }
        // Same pairing for the gauge: HudRefresh calls the view only when the value differs from
        // this one.
        specialGaugeFull_ = false;
        view.SetGaugeFull(false);
    }
    SetState(&BattleSceneController::RoundStartState, "RoundStart");
}

// Also the entry point for later rounds through StartFollowingRound. It waits until the host marks
// the round active, so the banner and counters start with the round itself.
void BattleSceneController::RoundStartState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || !host->get_RoundActive()) return;
    RoundStart();
    SetState(&BattleSceneController::BattleState, "Battle");
}

void BattleSceneController::ShowBanner(int part, const char* cue) {
    if (hud_) {
        // Switching the part off first makes a banner that is still active from an earlier use
        // start afresh. A null cue shows the banner without sound.
        hud_->SetPartActive(part, false);
        hud_->SetPartActive(part, true);
    }
    if (cue) playCue(cue);
}

// Prepares one round: fills the card lists, picks the banner and cue, and clears the end marks of
// the round before. Both proxies must exist when card lists or win marks are shown.
void BattleSceneController::RoundStart() {
    const int local = localPlayerIndex_ == 1 ? 1 : 0;
    const int other = 1 - local;
    if (hud_) {
        hud_->SetPartActive(0, false);
        if (hud_->CardList)
            hud_->CardList->Init(setupRecords_[static_cast<std::size_t>(local)].CharacterId,
                                 proxies_[static_cast<std::size_t>(local)]->GetSkillCount(), cardListMode_);
        if (hud_->OpponentCardList)
            hud_->OpponentCardList->Init(setupRecords_[static_cast<std::size_t>(other)].CharacterId,
                                         proxies_[static_cast<std::size_t>(other)]->GetSkillCount());
    }
    // Part 7 with the general round cue stands unless a branch below replaces it, which also
    // covers a dojo fighter index out of range.
    int part = 7;
    const char* cue = BattleSceneNames::kRoundCue;
    BattlePlayerControllers* const match = currentMatch();
    if (engineMode_ == 2) {
        if (hud_ && hud_->View) {
            hud_->View->SetWinMarks(0, proxies_[static_cast<std::size_t>(local)]->GetRoundsWon());
            hud_->View->SetWinMarks(1, proxies_[static_cast<std::size_t>(other)]->GetRoundsWon());
        }
        // Round 1 shows part 17 and round 2 part 18, each with its own cue. Any other number shows
        // part 16 and keeps the general round cue.
        const int32_t round = BattleCoreNative::GameGetRoundNumber();
        if (round == 1) {
            part = 17;
            cue = BattleSceneNames::kRoundOneCue;
        } else if (round == 2) {
            part = 18;
            cue = BattleSceneNames::kRoundTwoCue;
        } else {
            part = 16;
        }
    } else {
        // A dojo fight announces which of the opponent's three fighters steps in.
        if (match && match->get_MatchType() == BattlePlayerControllers::kDojoMatch && match->get_DojoOpponent()) {
            const int fighter = match->get_DojoOpponent()->CurrentFighterIndex;
            // The bound follows the cue table, so the index never reads past it. Fighter 1, for
            // instance, gives part 9 and the cue at index 1.
            if (fighter >= 0 && fighter < static_cast<int>(std::size(BattleSceneNames::kDojoCues))) {
                part = 8 + fighter;
                cue = BattleSceneNames::kDojoCues[fighter];
            }
        }
        // The match clock is zeroed and set running here only outside engine mode 2.
        if (match) {
            match->set_RoundTime(0.0f);
            match->set_IsRunning(true);
        }
    }
    ShowBanner(part, cue);
    Invoke(BattleSceneNames::kBannerFollowUpMethod, BattleSceneNames::kBannerFollowUpDelay);
    roundOver_ = false;
    // Without this reset BattleState would still see the last round's code and end the new round
    // on its first pass. kNoRoundEnd must stay above 3, because any code up to 3 counts as an end.
    roundEndCode_ = kNoRoundEnd;
}

// Runs the fight until roundEndCode_ drops to 3 or below. The HUD is refreshed before that test,
// so the last frame's hit points are on screen when the banner appears.
void BattleSceneController::BattleState() {
    // Taken once and given to both calls, so the engine and the match clock advance by the same
    // time.
    const float dt = platform::Time::deltaTime();
    BattleStep(dt);
    HudRefresh(dt);
    if (roundEndCode_ > 3) return;
    int part = 11;
    const char* cue = BattleSceneNames::kKnockOutCue;
    // Code 2 is a double knock-out and 3 a time-up; every other code at or below 3 keeps the
    // knock-out banner chosen above.
    if (roundEndCode_ == 2) {
        part = 21;
        cue = BattleSceneNames::kDoubleKnockOutCue;
    } else if (roundEndCode_ == 3) {
        part = 12;
        cue = BattleSceneNames::kTimeUpCue;
    }
    ShowBanner(part, cue);
    // The result is handed over at the moment the round ends, before the RoundEnd wait, and only
    // if there is a match to take it.
    if (BattlePlayerControllers* const match = currentMatch()) {
        match->set_IsRunning(false);
        HandOverResult();
    }
    SetState(&BattleSceneController::RoundEndState, "RoundEnd");
}

// Copies engine values to the HUD after a step. Players are indexed by p and screen places by
// side; the two differ when the local player is index 1. Events, cues and combo values are handled
// even when there is no view.
void BattleSceneController::HudRefresh(float deltaSeconds) {
    BattleHudView* const view = hud_ && hud_->View ? hud_->View.get() : nullptr;
    const int local = localPlayerIndex_ == 1 ? 1 : 0;
    for (int side = 0; side < 2; ++side) {
        const std::size_t p = static_cast<std::size_t>(side == 0 ? local : 1 - local);
        BattlePlayerProxy* const proxy = proxies_[p].get();
        if (!proxy) continue;
        const float ratio = hpRatio(proxy->GetHp(), setupRecords_[p].MaxHp);
        if (view) view->SetHpRatio(side, ratio);
        bool& shown = skillReadyShown_[static_cast<std::size_t>(side)];
        // The flag makes this fire once per side: nothing in this function clears it, so event and
        // cue do not repeat if the skill is used and becomes ready again before ReadyState resets
        // it.
        if (proxy->IsGaugeSkillReady() && !shown) {
            // The event carries the player index, not the HUD side. With local index 1, the local
            // player's event says 1 although the display lights side 0.
            BattleEventHub::get_Instance().Dispatch(BattleSceneNames::kGaugeSkillReadyEvent,
                                                    static_cast<int>(p), nullptr, 0);
            if (view) view->SetSkillReady(side, true);
            shown = true;
            playCue(BattleSceneNames::kSkillReadyCue);
        }
        // At zero HP the indicator goes dark, but the flag stays set so that the block above
        // cannot light it again.
        if (ratio <= 0.0f && shown && view) view->SetSkillReady(side, false);
        comboDamage_[p] = proxy->GetComboDamage();
        comboHits_[p] = proxy->GetComboHits();
        if (view) {
            view->SetComboDamage(side, comboDamage_[p]);
            view->SetComboHits(side, comboHits_[p]);
            for (int slot = 0; slot < BattleHudView::kBuffSlots; ++slot)
                view->SetBuff(side, slot, proxy->GetBuffInfo(slot));
        }
    }
    BattlePlayerProxy* const own = proxies_[static_cast<std::size_t>(local)].get();
    BattlePlayerProxy* const other = proxies_[static_cast<std::size_t>(1 - local)].get();
    if (hud_ && hud_->CardList && own) {
        const int32_t count = own->GetSkillCount();
        for (int32_t k = 0; k < count; ++k) {
            // A missing skill record leaves its card as it was. The charge is a fraction worked
            // out in floats: charge 3 of cost 4 gives 0.75, where integer division would give 0. A
            // cost of 0 gives 0 instead of a division by zero.
            if (const BattleSkillInfo* skill = own->GetSkillInfo(k))
                hud_->CardList->SetCard(k, skill->Id, skill->Kind, skill->Flag, skill->State, skill->Remaining > 0.0f,
                                        skill->Cost != 0 ? static_cast<float>(skill->Charge) / static_cast<float>(skill->Cost)
                                                         : 0.0f);
        }
    }
    if (hud_ && hud_->OpponentCardList && other) {
        const int32_t count = other->GetSkillCount();
        for (int32_t k = 0; k < count; ++k) {
            // Same fraction as for the own cards, but the opponent's list receives the charge
            // alone.
            if (const BattleSkillInfo* skill = other->GetSkillInfo(k))
                hud_->OpponentCardList->UpdateCardCharge(
                    k, skill->Cost != 0 ? static_cast<float>(skill->Charge) / static_cast<float>(skill->Cost) : 0.0f);
        }
    }
    if (own) {
        const int32_t most = own->GetGaugeMax();
        // A negative maximum never counts as full, whereas a maximum of 0 is full at gauge 0. With
        // maximum 100, 99 is not full and 100 is.
        const bool full = most >= 0 && own->GetGauge() >= most;
        if (full != specialGaugeFull_) {
            specialGaugeFull_ = full;
            if (view) view->SetGaugeFull(full);
        }
    }
    // The match's clock counts up by frame time and ends up in the battle result; the time shown
    // on the HUD is the engine's own round time.
    if (BattlePlayerControllers* const match = currentMatch())
        match->set_RoundTime(match->get_RoundTime() + deltaSeconds);
    if (view) view->SetTime(BattleCoreNative::GameGetRoundTime());
}

// The reverse of RoundStartState: it waits for the host to drop the active flag, so the knock-out
// or time-up banner is not replaced by the result while the round is still winding down.
void BattleSceneController::RoundEndState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || host->get_RoundActive()) return;
    ResultBanner();
    SetState(&BattleSceneController::ResultIdleState, "ResultIdle");
}

void BattleSceneController::ResultBanner() {
    if (hud_) hud_->SetPartActive(5, false);
    // A winner of 2 means a draw and any other value is compared with the local index. Winner 1
    // seen by player 1 is a win, seen by player 0 a loss; an unexpected value also shows the loss
    // banner.
    const int32_t winner = BattleCoreNative::GameGetWinner();
    if (winner == 2)
        ShowBanner(15, BattleSceneNames::kDrawCue);
    else if (winner == BattleCoreNative::NetworkGetState())
        ShowBanner(13, BattleSceneNames::kWinCue);
    else
        ShowBanner(14, BattleSceneNames::kLoseCue);
    roundOver_ = true;
}

// Picks no successor: the engine keeps running until something else, such as StartFollowingRound,
// sets the next state.
void BattleSceneController::ResultIdleState() { BattleStep(); }

// Goes straight to RoundStart instead of Ready, so proxies, model bindings and the turned view
// carry over; a second pass through Ready would turn the view again. roundOver_ stays true until
// RoundStart clears it.
void BattleSceneController::StartFollowingRound() {
    ++followingRounds_;
    roundOver_ = true;
    SetState(&BattleSceneController::RoundStartState, "RoundStart");
}

// Writes the final hit points into the match, builds the battle result from it and gives that to
// the manager. Does nothing without a manager or match.
void BattleSceneController::HandOverResult() {
    GameManager* const manager = GameManager::get_Instance();
    if (!manager || !manager->get_PlayerControllers()) return;
    // An owning copy rather than currentMatch's borrowed pointer: it keeps the match alive through
    // these calls and is shared with the result.
    const std::shared_ptr<BattlePlayerControllers> match = manager->get_PlayerControllers();
    match->set_IsRunning(false);
    const int entries = std::min(static_cast<int>(match->Entries.size()), 2);
    for (int i = 0; i < entries; ++i) {
        const std::shared_ptr<BattlePlayerProxy>& proxy = proxies_[static_cast<std::size_t>(i)];
        // Fractions are cut off, not rounded: 57.9 becomes 57, and 0.4 becomes 0.
        if (proxy) match->SetUnitHp(i, static_cast<int>(std::trunc(proxy->GetHp())));
    }
    BattleResult::Settings settings{};
    BattleCoreNative::GameGetSettings(settings);
    auto result = std::make_shared<BattleResult>(match, settings);
    // The engine's judgement stands: outside a versus match a time-up goes against the local side
    // whatever the hit points, so counting HP here could report a win the engine scored as a loss.
    const int32_t engineWinner = BattleCoreNative::GameGetWinner();
    // Values 0 to 2 are the engine's verdicts, 2 being a draw. Anything else means it has none,
    // and only then is the winner computed from the match.
    if (engineWinner >= 0 && engineWinner <= 2)
        result->set_Winner(engineWinner);
    else
        result->ComputeWinner();
    result->set_RoundTime(match->get_RoundTime());
    manager->StartTimeLimit(std::move(result));
}

void BattleSceneController::LeaveState() {
    BattlePlayerControllers* const match = currentMatch();
    // The manager is told before the scene closes. Its first argument is true only for an existing
    // match in mode 0; without a manager the scene just closes.
    if (GameManager* const manager = GameManager::get_Instance())
        manager->EndBattle(match && match->get_MatchMode() == 0, false, nullptr);
    Close();
}

void BattleSceneController::ExitWaitState() { BattleStep(); }

void BattleSceneController::ClosedState() { BattleStep(); }

// The viewer's counterpart of WaitPlayersState: it makes a proxy for player 0 only, so later
// viewer states must not rely on a second one.
void BattleSceneController::ViewerWaitPlayerState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || !host->get_PlayersReady()) return;
    proxies_[0] = std::make_shared<BattlePlayerProxy>(0);
    characterIds_[0] = proxies_[0]->GetCharacterId();
    BattleVoicePlayer::LoadCueSheet(characterIds_[0], 0);
    BattleVoicePlayer::SetVoiceTable(VoiceTable);
    SetState(&BattleSceneController::ViewerAttachModelState, "ViewerAttachModel");
}

void BattleSceneController::ViewerAttachModelState() {
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    if (!host || !host->get_CharactersLoaded()) return;
    RegisterModeBehaviours();
    const platform::Ref<platform::GameObject> model = host->GetPlayerModel(0);
    if (BattlePlayerControllers* const match = currentMatch(); match && !match->Entries.empty() && match->Entries[0])
        match->Entries[0]->SetController(model ? platform::Ref<platform::Component>(&model->transform())
                                               : platform::Ref<platform::Component>());
    SetupPlayerModels();
    // Lowering the flags re-arms the waits. ViewerLoopState treats a raised ready flag as a newly
    // loaded character, so a stale one would send it round through attach and voice loading again.
    host->set_PlayersReady(false);
    host->set_CharactersLoaded(false);
    host->set_RoundActive(false);
    SetState(&BattleSceneController::ViewerLodState, "ViewerLod");
}

void BattleSceneController::ViewerLodState() {
    BattleStep();
    // The viewer looks at the model close up: its finest level, whatever the distance says.
    if (BattlePlayerControllers* const match = currentMatch();
        match && !match->Entries.empty() && match->Entries[0]) {
        if (const platform::Ref<platform::Component>& controller = match->Entries[0]->get_Controller()) {
            for (const platform::Ref<platform::LODGroup>& group :
                 controller->gameObject().GetComponentsInChildren<platform::LODGroup>(true))
                group->ForceLOD(0);
        }
    }
    SetState(&BattleSceneController::ViewerLoopState, "ViewerLoop");
}

void BattleSceneController::ViewerLoopState() {
    // Returns before BattleStep, so without a manager the engine does not advance either.
    if (!GameManager::get_Instance()) return;
    if (BattlePlayerControllers* const match = currentMatch()) {
        for (std::size_t i = 0; i < match->Entries.size(); ++i) {
            BattlePlayerEntry* const entry = match->Entries[i].get();
            if (!entry) continue;
            const int32_t player = static_cast<int32_t>(i);
            // A chosen card is turned into one motion request and then cleared, which keeps the
            // motion from restarting on each pass. A card without a definition sends an empty
            // parameter.
            if (const platform::Ref<OwnedCardModel>& card = entry->get_PendingCard()) {
                const std::shared_ptr<const CardDefinition>& definition = card->get_Definition();
                BattleCoreMessages::ViewerChangeMotion(player, definition ? definition->BattleParameter : "");
                entry->set_PendingCard(nullptr);
            }
            BattleCoreMessages::ViewerSetModelVisible(player, entry->get_ModelVisible() ? 1 : 0);
        }
    }
    // Stepped after the messages above, so this frame's engine update already follows the requests
    // just sent.
    BattleStep();
    BattleNativeBridge* const host = GetHost();
    // The ready flag was lowered when the model was attached; once it is up again, the voices are
    // reloaded and the attach state runs anew.
    if (!host || !host->get_PlayersReady()) return;
    // Slot 0 is freed before the sheet for the character now loaded goes into it.
    BattleVoicePlayer::UnloadCueSheet(0);
    BattleVoicePlayer::LoadCueSheet(proxies_[0]->GetCharacterId(), 0);
    SetState(&BattleSceneController::ViewerAttachModelState, "ViewerAttachModel");
}

void BattleSceneController::InitWaitState() {
    BattleStep();
    if (BattleCoreNative::EngineIsTaskReady()) CloseNow();
}

// Compares the names given to SetState, so renaming a state there means changing it here too.
// Ready and the viewer states do not count as loading, nor does a null name.
bool BattleSceneController::get_IsLoading() const {
    const std::string_view state = stateName_ ? stateName_ : "";
    return state == "Setup" || state == "InitWait" || state == "WaitPlayers" || state == "WaitLoad";
}
