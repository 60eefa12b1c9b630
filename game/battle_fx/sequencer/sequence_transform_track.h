#pragma once

// A track of events that move the owner's transform. All transform tracks of one owner in one
// sequence share one snapshot of the owner, taken when the first of them initialises, and every one
// of them gives the owner that transform back when it stops.

#include <map>

#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/transform_snapshot.h"

class SequenceTransformTrack : public SequenceTrack {
public:
    void Init() override;
    void Stop() override;

    // The shared snapshot of (sequence, owner), taken from the owner now when there is none; null for
    // a missing sequence or owner.
    static TransformSnapshot* GetSnapshot(CutsceneSequence* sequence, platform::Transform* owner);
    // Drops every shared snapshot (a new runtime).
    static void ClearSnapshots();

    TransformSnapshot* Snapshot() const { return snapshot_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    // Takes the owner's children into the shared snapshot (once: a snapshot with them stays).
    void ExtendSnapshotWithChildren();

private:
    using Registry = std::map<int, std::map<int, TransformSnapshot>>;
    static Registry& Snapshots();

    TransformSnapshot* snapshot_ = nullptr;
};
