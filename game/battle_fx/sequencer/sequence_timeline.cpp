/*
 * Ties an owner transform to a list of tracks and passes each lifecycle or update call on to them.
 * The owner is held both as a reference and as a path worked out from the sequence, which is
 * reached through the container, so a change of container or owner recomputes the path. Init turns
 * the path back into a reference when that is missing, and tracks are initialised only once an
 * owner is there.
 */
#include "game/battle_fx/sequencer/sequence_timeline.h"

#include <algorithm>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

// SetOwner runs here before there is a container, so the owner path stays empty until SetContainer
// gives the timeline a sequence to measure it from.
platform::Ref<SequenceTimeline> SequenceTimeline::Create(platform::Transform* owner) {
    platform::Ref<platform::GameObject> object =
        platform::GameObject::Create(owner ? owner->gameObject().name() : std::string("Timeline"));
    platform::Ref<SequenceTimeline> timeline = object->AddComponent<SequenceTimeline>();
    timeline->SetOwner(owner);
    return timeline;
}

CutsceneSequence* SequenceTimeline::Sequence() const {
    SequenceContainer* container = container_.get();
    return container ? container->Sequence() : nullptr;
}

// The container is stored before the path is refreshed, because the path is relative to that
// container's sequence.
void SequenceTimeline::SetContainer(SequenceContainer* container) {
    container_ = container;
    transform().SetParent(container ? &container->transform() : nullptr, true);
    RefreshOwnerPath();
}

void SequenceTimeline::SetOwner(platform::Transform* owner) {
    owner_ = owner;
    if (owner) gameObject().setName(owner->gameObject().name());
    RefreshOwnerPath();
    const CutsceneSequence* sequence = Sequence();
    // With the sequence already initialised, the tracks are initialised again so that they and
    // their events start over on the new owner.
    if (sequence && sequence->IsInitialized()) Init();
}

void SequenceTimeline::RefreshOwnerPath() {
    platform::Transform* owner = owner_.get();
    CutsceneSequence* sequence = Sequence();
    // A missing owner under a known sequence keeps the stored path, since RecoverOwner has nothing
    // else to search by. Without a sequence the path has no starting point and is cleared.
    if (!owner || !sequence) {
        if (!sequence) ownerPath_.clear();
        return;
    }
    const platform::Transform* stop = &sequence->transform();
    std::string path = owner->gameObject().name();
    const platform::Transform* ancestor = owner->parent();
    // Climbs from the owner and puts each ancestor's name in front. For an owner Blade under Arm
    // under the sequence, the path is Arm, separator, Blade; the sequence's own name is left out.
    for (; ancestor && ancestor != stop; ancestor = ancestor->parent())
        path = ancestor->gameObject().name() + SequencerNames::kOwnerPathSeparator + path;
    // The climb ran past the root without meeting the sequence, so the owner lies outside it and
    // the path is marked as starting from the scene's roots.
    if (!ancestor) path.insert(path.begin(), SequencerNames::kOwnerPathSeparator);
    ownerPath_ = std::move(path);
}

void SequenceTimeline::RecoverOwner() {
    if (owner_ || ownerPath_.empty()) return;
    const CutsceneSequence* sequence = Sequence();
    // The search starts where RefreshOwnerPath measured from; the timeline's own transform stands
    // in when there is no sequence.
    const platform::Transform& from = sequence ? sequence->transform() : transform();
    owner_ = from.Find(ownerPath_);
}

// The enabled state follows the owner, so a later Init that finds one switches the timeline back
// on. The warning is given once per timeline, however often Init fails.
void SequenceTimeline::Init() {
    RecoverOwner();
    const bool hasOwner = owner_ != nullptr;
    setEnabled(hasOwner);
    if (!hasOwner) {
        if (!reportedMissingOwner_) {
            reportedMissingOwner_ = true;
            platform::Debug::LogWarning("SequenceTimeline '" + gameObject().name() + "': no owner at '" +
                                        ownerPath_ + "'; the timeline is disabled");
        }
        return;
    }
    ForEachLive(tracks_, [](SequenceTrack& track) { track.Init(); });
}

void SequenceTimeline::Stop() {
    ForEachLive(tracks_, [](SequenceTrack& track) { track.Stop(); });
}

void SequenceTimeline::Pause() {
    ForEachLive(tracks_, [](SequenceTrack& track) { track.Pause(); });
}

void SequenceTimeline::Resume() {
    ForEachLive(tracks_, [](SequenceTrack& track) { track.Resume(); });
}

void SequenceTimeline::UpdateEvents(int frame, float time) {
    ForEachLive(tracks_, [&](SequenceTrack& track) {
        if (track.enabled()) track.UpdateEvents(frame, time);
    });
}

void SequenceTimeline::UpdateEventsEditor(int frame, float time) {
    ForEachLive(tracks_, [&](SequenceTrack& track) {
        if (track.enabled()) track.UpdateEventsEditor(frame, time);
    });
}

void SequenceTimeline::AddTrack(SequenceTrack& track) {
    // The size before the append is the index the track is about to take.
    track.SetId(static_cast<int>(tracks_.size()));
    tracks_.emplace_back(track);
    track.SetTimeline(this);
    const CutsceneSequence* sequence = Sequence();
    // A sequence already at a frame has its Init behind it, so the late track is initialised here.
    // SetTimeline has to come first, as the track reaches its sequence and owner through the
    // timeline.
    if (sequence && sequence->CurrentFrame() >= 0) track.Init();
}

platform::Ref<SequenceTrack> SequenceTimeline::AddTrack(const platform::TypeInfo& eventType, FrameRange range) {
    platform::Ref<SequenceTrack> track = SequenceTrack::Create(eventType);
    if (!track) return nullptr;
    AddTrack(*track);
    track->CreateEvent(range);
    return track;
}

// A track that is not in the list is left untouched. Otherwise it is unparented and given the id
// -1, and the tracks behind it, which moved down one place, are renumbered.
void SequenceTimeline::RemoveTrack(SequenceTrack& track) {
    const auto it = std::find(tracks_.begin(), tracks_.end(), &track);
    if (it == tracks_.end()) return;
    tracks_.erase(it);
    track.SetTimeline(nullptr);
    track.SetId(-1);
    Renumber();
}

void SequenceTimeline::RebuildFromHierarchy() {
    tracks_.clear();
    const platform::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        if (platform::Ref<SequenceTrack> track = self.GetChild(i).GetComponent<SequenceTrack>()) {
            // Set directly, not through SetTimeline, which would reparent the child while the
            // children are being walked.
            track->timeline_ = this;
            tracks_.push_back(track);
            track->RebuildFromHierarchy();
        }
    }
    Renumber();
}

void SequenceTimeline::Renumber() {
    SequenceObject::Renumber(tracks_);
}

// The track list is not among the registered fields; RebuildFromHierarchy can restore it from the
// child objects.
void SequenceTimeline::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceTimeline>("SequenceTimeline")
        .base<SequenceObject>()
        .field("owner", &SequenceTimeline::owner_)
        .field("ownerPath", &SequenceTimeline::ownerPath_);
}
