/*
 * Drives playback: Update or FixedUpdate reads the clock, UpdateSequence turns its advance into
 * sequence time, UpdateTo clamps that, and SetTimeAndFrame derives the frame that goes with it to
 * each enabled container. A negative current frame means stopped; a frame of zero or more with
 * playing_ false means paused. Play and SetCurrentTime run Init themselves when it has not run
 * yet. The direction flag decides the default start point, the rounding of frames, which end
 * counts as finished and which caches are built.
 */
#include "game/battle_fx/sequencer/cutscene_sequence.h"

#include <algorithm>
#include <cmath>

#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

platform::Ref<CutsceneSequence> CutsceneSequence::CreateSequence() {
    return CreateSequence(*platform::GameObject::Create(SequencerNames::kSequence));
}

platform::Ref<CutsceneSequence> CutsceneSequence::CreateSequence(platform::GameObject& object) {
    platform::Ref<CutsceneSequence> sequence = object.AddComponent<CutsceneSequence>();
    platform::Ref<platform::GameObject> content = platform::GameObject::Create(SequencerNames::kContent);
    content->setHideFlags(content->hideFlags() | platform::kHideInHierarchy);
    sequence->SetContent(&content->transform());
    sequence->AddContainer(*SequenceContainer::Create(SequenceContainer::kDefaultColor));
    sequence->version_ = kVersion;
    return sequence;
}

platform::Transform* CutsceneSequence::Owner() const {
    return &transform();
}

void CutsceneSequence::SetContent(platform::Transform* content) {
    content_ = content;
    if (content) content->SetParent(&transform(), false);
}

void CutsceneSequence::AddContainer(SequenceContainer& container) {
    // The id is the index the container is about to take, so it is read before the list grows.
    container.SetId(static_cast<int>(containers_.size()));
    containers_.emplace_back(container);
    container.SetSequence(this);
}

void CutsceneSequence::RemoveContainer(SequenceContainer& container) {
    const auto it = std::find(containers_.begin(), containers_.end(), &container);
    if (it == containers_.end()) return;
    containers_.erase(it);
    container.SetSequence(nullptr);
    container.SetId(-1);
    // Containers behind the removed one have moved down a place, so their ids no longer match
    // their positions until this runs.
    Renumber();
}

void CutsceneSequence::RebuildFromHierarchy() {
    containers_.clear();
    if (!content_) content_ = transform().Find(SequencerNames::kContent);
    platform::Transform* content = content_.get();
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i) {
        if (platform::Ref<SequenceContainer> container =
                content->GetChild(i).GetComponent<SequenceContainer>()) {
            containers_.push_back(container);
            // The back pointer is written directly, not through SetSequence, and is in place
            // before the container rebuilds its own part of the tree.
            container->sequence_ = this;
            container->RebuildFromHierarchy();
        }
    }
    Renumber();
}

void CutsceneSequence::Renumber() {
    SequenceObject::Renumber(containers_);
}

// Null containers and timelines are skipped. The visitor cannot end the walk: a return inside it
// ends the visit to that one timeline.
template <class F>
void CutsceneSequence::ForEachTimeline(F&& visit) const {
    for (const auto& container : containers_) {
        if (!container) continue;
        for (const auto& timeline : container->Timelines()) {
            if (timeline) visit(*timeline);
        }
    }
}

void CutsceneSequence::Awake() {
    // The current speed is not a registered field, so a loaded sequence takes it from the default
    // speed here.
    SetSpeed(defaultSpeed_);
    // A loaded sequence keeps its tree in the hierarchy only.
    if (containers_.empty()) RebuildFromHierarchy();
}

void CutsceneSequence::Start() {
    switch (actionOnStart_) {
        case SequenceActionOnStart::Play:
            Play();
            break;
        case SequenceActionOnStart::Initialize:
            Init();
            break;
        default:
            break;
    }
}

void CutsceneSequence::Update() {
    if (updateMode_ == SequenceUpdateMode::Fixed || !playing_) return;
    const double now =
        updateMode_ == SequenceUpdateMode::Unscaled ? platform::Time::unscaledTime() : platform::Time::time();
    UpdateSequence(static_cast<float>(now));
}

void CutsceneSequence::FixedUpdate() {
    if (updateMode_ != SequenceUpdateMode::Fixed || !playing_) return;
    UpdateSequence(static_cast<float>(platform::Time::fixedTime()));
}

float CutsceneSequence::ClockOf(SequenceUpdateMode mode) {
    switch (mode) {
        case SequenceUpdateMode::Normal:
            return static_cast<float>(platform::Time::time());
        case SequenceUpdateMode::Fixed:
            return static_cast<float>(platform::Time::fixedTime());
        case SequenceUpdateMode::Unscaled:
            return static_cast<float>(platform::Time::unscaledTime());
    }
    platform::Debug::LogError(SequencerNames::kUnknownUpdateMode);
    return static_cast<float>(platform::Time::time());
}

void CutsceneSequence::UpdateDirection() {
    // A product of zero counts as forward: speed -1 at time scale 0 gives -0.0, and -0.0 >= 0.0 is
    // true.
    playingForward_ = speed_ * platform::Time::timeScale() >= 0.0f;
}

void CutsceneSequence::Init() {
    // Set before the containers run, so a Play call made during their Init does not start a second
    // Init.
    initialized_ = true;
    ForEachLive(containers_, [](SequenceContainer& container) { container.Init(); });
    BuildCaches();
    // Set again because a Stop with reset during the steps above would have cleared it.
    initialized_ = true;
}

void CutsceneSequence::Play() {
    UpdateDirection();
    // With 600 frames at 60 per second, forward play starts at 0 and backward play at 10 seconds.
    Play(playingForward_ ? 0.0f : LengthTime());
}

void CutsceneSequence::Play(float startTime) {
    if (playing_) return;
    UpdateDirection();
    if (!initialized_) Init();
    // A paused sequence has its containers resumed first but still jumps to startTime; Resume
    // alone continues from the paused time.
    if (!IsStopped()) Resume();
    playing_ = true;
    lastUpdateTime_ = ClockOf(updateMode_);
    UpdateTo(startTime);
}

void CutsceneSequence::Pause() {
    if (!playing_) return;
    playing_ = false;
    ForEachLive(containers_, [](SequenceContainer& container) { container.Pause(); });
}

void CutsceneSequence::Resume() {
    if (playing_) return;
    playing_ = true;
    ForEachLive(containers_, [](SequenceContainer& container) { container.Resume(); });
    // Reading the clock afresh keeps the time spent paused out of the next delta.
    lastUpdateTime_ = ClockOf(updateMode_);
}

void CutsceneSequence::Stop(bool reset) {
    // A plain stop of a stopped sequence does nothing, while a reset goes through and stops the
    // containers even then.
    if (reset) {
        initialized_ = false;
    } else if (IsStopped()) {
        return;
    }
    playing_ = false;
    UpdateDirection();
    // The containers stop while the time and frame still hold their last values; those are reset
    // afterwards.
    ForEachLive(containers_, [](SequenceContainer& container) { container.Stop(); });
    currentTime_ = -1.0f;
    previousFrame_ = -1;
    lastUpdateTime_ = 0.0f;
    currentFrame_ = -1;
}

void CutsceneSequence::SetCurrentTime(float time) {
    if (!initialized_) Init();
    // Playing forward at 2 seconds, a move to 3 updates directly, while a move to 1 stops the
    // containers first. Playing backward, any change of time takes the stopping path.
    if (!(time == currentTime_ || IsStopped() || (time > currentTime_ && playingForward_))) {
        // Replayed from the beginning up to the new time.
        for (const auto& container : containers_) {
            // Stopping the containers alone keeps playing_ and the initialised state, which this
            // object's own Stop would change.
            if (container) container->Stop();
        }
    }
    UpdateTo(time);
}

void CutsceneSequence::SetCurrentTimeEditor(float time) {
    if (!std::isfinite(time)) return;
    // The speed takes the sign of the move and keeps its size: going from 3 seconds to 1 at speed
    // 1 sets it to -1. This comes before the frame is derived, since rounding depends on the
    // direction.
    if (time != currentTime_ && !IsStopped())
        SetSpeed(time > currentTime_ ? std::fabs(speed_) : -std::fabs(speed_));
    time = std::clamp(time, 0.0f, LengthTime());
    SetTimeAndFrame(time);
    for (const auto& container : containers_) {
        if (container && container->enabled()) container->UpdateEventsEditor(currentFrame_, currentTime_);
    }
}

void CutsceneSequence::UpdateSequence(float now) {
    const float delta = now - lastUpdateTime_;
    if (delta == 0.0f) return;
    UpdateTo(currentTime_ + delta * speed_);
    // The exact comparison works because UpdateTo clamps an overshoot to precisely these values.
    const bool atEnd = playingForward_ ? currentTime_ == LengthTime() : currentTime_ == 0.0f;
    if (atEnd) {
        // Listeners run before the loop or pause, so they still see the end time.
        OnFinished.emit(*this);
        if (loop_) {
            // Play returns at once while playing_ is set, so the stop has to come first.
            Stop(false);
            Play();
        } else {
            Pause();
        }
    }
    lastUpdateTime_ = now;
}

void CutsceneSequence::UpdateTo(float time) {
    // Not finite (a corrupt speed or clock): hold the current time.
    if (!std::isfinite(time)) time = currentTime_ < 0.0f ? 0.0f : currentTime_;
    time = std::clamp(time, 0.0f, std::max(0.0f, LengthTime()));
    SetTimeAndFrame(time);
    for (const auto& container : containers_) {
        if (container && container->enabled()) container->UpdateEvents(currentFrame_, currentTime_);
    }
}

void CutsceneSequence::SetTimeAndFrame(float time) {
    if (std::isnan(time)) return;
    currentTime_ = time;
    if (time < 0.0f) {
        currentFrame_ = -1;
        previousFrame_ = -1;
        return;
    }
    // The cap keeps the product within the range of int before the cast.
    const float frames = std::min(static_cast<float>(frameRate_) * time, static_cast<float>(kMaxLength));
    // The 0.001 tolerance absorbs float error near a whole frame: 2.9995 becomes 3 forward, and
    // 3.0005 becomes 3 backward. Between frames, 2.5 gives 2 forward and 3 backward.
    const int frame =
        static_cast<int>(playingForward_ ? std::floor(frames + 0.001f) : std::ceil(frames - 0.001f));
    previousFrame_ = frame < 0 ? -1 : currentFrame_;
    currentFrame_ = frame;
}

void CutsceneSequence::BuildCaches() {
    const int wanted = playingForward_ ? SequenceTrack::kCacheForward : SequenceTrack::kCacheBackward;
    ForEachTimeline([&](SequenceTimeline& timeline) {
        for (const auto& track : timeline.Tracks()) {
            // Tracks that already have a cache keep it, so a repeated call builds just what the
            // current direction still lacks.
            if (track && (track->CacheMode() & wanted) != 0 && !track->Cache()) track->CreateCache();
        }
    });
}

void CutsceneSequence::ClearCaches() {
    ForEachTimeline([](SequenceTimeline& timeline) {
        for (const auto& track : timeline.Tracks()) {
            if (track && track->Cache()) track->ClearCache();
        }
    });
}

void CutsceneSequence::SetSpeed(float speed) {
    speed_ = std::isfinite(speed) ? speed : 1.0f;
    const bool wasForward = playingForward_;
    UpdateDirection();
    // Init builds caches for the direction of that moment, so a later reversal has to add those
    // for the other one.
    if (wasForward != playingForward_ && platform::Application::isPlaying() && initialized_) BuildCaches();
}

void CutsceneSequence::SetFrameRate(int rate) {
    // The lower limit of 1 keeps the inverse finite, and both values change together because frame
    // and time conversions use one each.
    frameRate_ = std::clamp(rate, 1, kMaxFrameRate);
    inverseFrameRate_ = 1.0f / static_cast<float>(frameRate_);
}

bool CutsceneSequence::IsFinished() const {
    if (playing_ || currentFrame_ < 0) return false;
    return playingForward_ ? currentTime_ == LengthTime() : currentTime_ == 0.0f;
}

bool CutsceneSequence::IsEmpty() const {
    // A sequence with no tracks at all counts as empty too.
    bool empty = true;
    ForEachTimeline([&](SequenceTimeline& timeline) {
        for (const auto& track : timeline.Tracks()) {
            if (track && !track->IsEmpty()) empty = false;
        }
    });
    return empty;
}

bool CutsceneSequence::HasTimelines() const {
    for (const auto& container : containers_) {
        if (container && !container->Timelines().empty()) return true;
    }
    return false;
}

void CutsceneSequence::ReplaceOwner(platform::Transform* oldOwner, platform::Transform* newOwner) {
    ForEachTimeline([&](SequenceTimeline& timeline) {
        // A null oldOwner matches the timelines whose Owner is null.
        if (timeline.Owner() == oldOwner) timeline.SetOwner(newOwner);
    });
}

void CutsceneSequence::ReplaceOwnerByName(std::string_view name, platform::Transform* newOwner) {
    ForEachTimeline([&](SequenceTimeline& timeline) {
        if (timeline.gameObject().name() == name) timeline.SetOwner(newOwner);
    });
}

void CutsceneSequence::ReplaceOwnerByPath(std::string_view path, platform::Transform* newOwner) {
    ForEachTimeline([&](SequenceTimeline& timeline) {
        if (timeline.OwnerPath() == path) timeline.SetOwner(newOwner);
    });
}

void CutsceneSequence::ReplaceOwners(
    const std::vector<std::pair<platform::Transform*, platform::Transform*>>& pairs) {
    ForEachTimeline([&](SequenceTimeline& timeline) {
        for (const auto& [from, to] : pairs) {
            if (timeline.Owner() == from) {
                timeline.SetOwner(to);
                // Leaving after the first match means that pairs A to B and B to A swap owners
                // instead of moving a timeline there and back.
                return;
            }
        }
    });
}

void CutsceneSequence::RegisterType(platform::TypeRegistry& registry) {
    registry.enumeration<SequenceActionOnStart>({{"None", SequenceActionOnStart::None},
                                                 {"Initialize", SequenceActionOnStart::Initialize},
                                                 {"Play", SequenceActionOnStart::Play}});
    registry.enumeration<SequenceUpdateMode>({{"Normal", SequenceUpdateMode::Normal},
                                              {"Fixed", SequenceUpdateMode::Fixed},
                                              {"Unscaled", SequenceUpdateMode::Unscaled}});
    // Length and frame rate go through setters, so loaded values are clamped and the inverse rate
    // follows the frame rate.
    registry.add<CutsceneSequence>("CutsceneSequence")
        .base<SequenceObject>()
        .field("content", &CutsceneSequence::content_)
        .field("version", &CutsceneSequence::version_)
        .field("actionOnStart", &CutsceneSequence::actionOnStart_)
        .field("loop", &CutsceneSequence::loop_)
        .field("defaultSpeed", &CutsceneSequence::defaultSpeed_)
        .field("updateMode", &CutsceneSequence::updateMode_)
        .property<int>(
            "length", [](const CutsceneSequence& s) { return s.length_; },
            [](CutsceneSequence& s, int frames) { s.length_ = std::clamp(frames, 0, kMaxLength); })
        .property<int>(
            "frameRate", [](const CutsceneSequence& s) { return s.frameRate_; },
            [](CutsceneSequence& s, int rate) { s.SetFrameRate(rate); });
}
