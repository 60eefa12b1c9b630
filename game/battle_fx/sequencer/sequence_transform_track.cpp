/*
 * Keeps one snapshot per sequence and owner in a registry shared by the transform tracks, keyed by
 * instance ids. Init fetches or takes the snapshot, and Stop restores the owner from it once the
 * events have stopped.
 */
#include "game/battle_fx/sequencer/sequence_transform_track.h"

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

SequenceTransformTrack::Registry& SequenceTransformTrack::Snapshots() {
    static Registry registry;
    return registry;
}

TransformSnapshot* SequenceTransformTrack::GetSnapshot(CutsceneSequence* sequence,
                                                       platform::Transform* owner) {
    if (!sequence || !owner) return nullptr;
    // Map entries do not move when others are added, so tracks can hold plain pointers to them.
    std::map<int, TransformSnapshot>& owners = Snapshots()[sequence->GetInstanceID()];
    auto found = owners.find(owner->GetInstanceID());
    // A snapshot whose transform is gone is replaced in the same entry, so pointers to it stay
    // valid.
    if (found == owners.end() || !found->second.SavedTransform())
        found =
            owners.insert_or_assign(owner->GetInstanceID(), TransformSnapshot::Create(owner, false)).first;
    return &found->second;
}

// Ends the life of the snapshots that tracks point to; a track gets a new one from its next Init.
void SequenceTransformTrack::ClearSnapshots() {
    Snapshots().clear();
}

void SequenceTransformTrack::Init() {
    SequenceTrack::Init();
    snapshot_ = GetSnapshot(Sequence(), Owner());
}

void SequenceTransformTrack::Stop() {
    SequenceTrack::Stop();
    // Comes after the events' own Stop, so the saved transform overrides what they leave behind.
    if (snapshot_) snapshot_->Restore();
}

// Overwrites the shared entry in place, so the other tracks of this owner see the children too.
void SequenceTransformTrack::ExtendSnapshotWithChildren() {
    platform::Transform* owner = Owner();
    if (!snapshot_ || !owner || snapshot_->HasChildren()) return;
    *snapshot_ = TransformSnapshot::Create(owner, true);
}

void SequenceTransformTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceTransformTrack>("SequenceTransformTrack").base<SequenceTrack>();
}
