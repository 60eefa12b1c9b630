/*
 * Drives one subtitle at a time through idle, waiting and showing. Show looks up the entry, copies
 * its text and frame window and starts waiting; Update turns the text on and off as the clock
 * passes the two frames; Stop goes back to idle. There is one text, one window and one clock, so a
 * new Show replaces the subtitle before it. Start has to run first, because it fills the scene,
 * the entries and the subscription.
 */
#include "game/battle_fx/effects/subtitle_scheduler.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace {

// Frames are counted as the elapsed time over this length, not as the time times 60: the two part
// at whole frames (0.25 s is 14.999999 frames of this length).
constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

void SubtitleScheduler::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<SubtitleScheduler>()) return;
    SubtitleTable::RegisterType(registry);
    registry.add<SubtitleScheduler>("SubtitleScheduler")
        .base<platform::Behaviour>()
        .field("table", &SubtitleScheduler::table);
}

std::string SubtitleScheduler::KeyOf(int id) {
    char key[32];
    std::snprintf(key, sizeof key, BattleEffectNames::kSubtitleKeyFormat, id);
    return key;
}

int SubtitleScheduler::IdOf(const void* data, int size) {
    std::int32_t id = 0;
    // The bytes are copied rather than read through a cast pointer, since the payload need not be
    // aligned for a 32-bit value.
    if (data && size >= static_cast<int>(sizeof id)) std::memcpy(&id, data, sizeof id);
    return id;
}

void SubtitleScheduler::Start() {
    scene_ = BattleSceneController::get_Instance();
    // Without a table or an index the map stays empty, and each Show then ends at the not-found
    // log.
    entries_.clear();
    if (table) {
        if (auto index = table->BuildIndex()) entries_ = std::move(*index);
    }
    ShowText(false, "");
    state_ = kIdle;
    elapsed_ = 0.0f;
    const BattleEventHandler first = [this](int, const void* data, int size) { Show(IdOf(data, size), 0); };
    const BattleEventHandler second = [this](int, const void* data, int size) { Show(IdOf(data, size), 1); };
    const BattleEventHandler stop = [this](int, const void*, int) { Stop(); };
    const auto& events = BattleRenderNames::kLodEvents;
    subscription_ = BattleEventHub::get_Instance().SubscribeAll({{std::string(events[0]), first},
                                                                 {std::string(events[1]), first},
                                                                 {std::string(events[2]), second},
                                                                 {std::string(events[3]), stop}});
}

void SubtitleScheduler::Show(int id, int variant) {
    // The old subtitle is taken down before the lookup, so an unknown id still ends it and leaves
    // the state idle.
    ShowText(false, "");
    elapsed_ = 0.0f;
    state_ = kIdle;
    const std::string key = KeyOf(id);
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        DebugLog::Log(std::string(BattleEffectNames::kNoSubtitle) + key);
        return;
    }
    const SubtitleEntry& entry = found->second;
    // Only variant 1 takes the B text and frames; other numbers take the A set.
    if (variant == 1) {
        text_ = entry.textB;
        startFrame_ = entry.startFrameB;
        endFrame_ = entry.endFrameB;
    } else {
        text_ = entry.textA;
        startFrame_ = entry.startFrameA;
        endFrame_ = entry.endFrameA;
    }
    state_ = kWaiting;
}

void SubtitleScheduler::Stop() {
    ShowText(false, "");
    state_ = kIdle;
}

void SubtitleScheduler::Update() {
    // With a start frame of 30 and an end frame of 90, the text comes on about half a second after
    // Show and goes off about one second later.
    const float frames = elapsed_ / kFrameSeconds;
    if (state_ == kWaiting && frames >= static_cast<float>(startFrame_)) {
        ShowText(true, text_);
        state_ = kShowing;
    }
    // This is not an else branch: after a long frame, or with an end no later than the start, the
    // text is shown and hidden in the same Update.
    if (state_ == kShowing && frames >= static_cast<float>(endFrame_)) {
        ShowText(false, "");
        state_ = kIdle;
        return;
    }
    // Time is added after the checks, so the first Update after Show tests frame 0 and a start
    // frame of 0 shows at once.
    if (state_ >= kWaiting) elapsed_ += platform::Time::deltaTime();
}

void SubtitleScheduler::ShowText(bool show, const std::string& text) {
    if (!scene_) {
        DebugLog::LogError(BattleEffectNames::kNoBattleScene);
        return;
    }
    scene_->ShowHudMessage(show, text);
}

void SubtitleScheduler::OnDestroy() {
    // The event handlers capture this, so they are cut off before the object goes.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
    BaseBehaviour::OnDestroy();
}
