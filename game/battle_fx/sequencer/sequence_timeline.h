#pragma once

// Binds one owner object of the scene to its tracks. The owner is kept as a reference and as a path
// (its ancestors below the sequence, or from the scene's roots with a leading separator), so a
// timeline loaded without the reference finds its owner again when it initialises.

#include <string>
#include <vector>

#include "game/battle_fx/sequencer/frame_range.h"
#include "game/battle_fx/sequencer/sequence_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/transform.h"

class SequenceContainer;
class SequenceTrack;

class SequenceTimeline : public SequenceObject {
public:
    // A new object named after the owner, with a timeline bound to it.
    static platform::Ref<SequenceTimeline> Create(platform::Transform* owner);

    SequenceContainer* Container() const { return container_.get(); }
    void SetContainer(SequenceContainer* container);
    void SetOwner(platform::Transform* owner);
    const std::string& OwnerPath() const { return ownerPath_; }
    // Looks a missing owner up by its path.
    void RecoverOwner();

    CutsceneSequence* Sequence() const override;
    platform::Transform* Owner() const override { return owner_.get(); }
    void Init() override;
    void Stop() override;
    void Pause();
    void Resume();
    void UpdateEvents(int frame, float time);
    void UpdateEventsEditor(int frame, float time);

    void AddTrack(SequenceTrack& track);
    // A new track for the event kind (SequenceTrack::Create) added here, with one event over the range.
    platform::Ref<SequenceTrack> AddTrack(const platform::TypeInfo& eventType, FrameRange range);
    template <class TEvent>
    platform::Ref<SequenceTrack> AddTrack(FrameRange range) {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().find<TEvent>();
        return type ? AddTrack(*type, range) : nullptr;
    }
    void RemoveTrack(SequenceTrack& track);
    void RebuildFromHierarchy();
    void Renumber();
    const std::vector<platform::Ref<SequenceTrack>>& Tracks() const { return tracks_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    friend class SequenceContainer;
    void RefreshOwnerPath();

    platform::Ref<SequenceContainer> container_;
    platform::Ref<platform::Transform> owner_;
    std::string ownerPath_;
    std::vector<platform::Ref<SequenceTrack>> tracks_;
    bool reportedMissingOwner_ = false;
};
