#pragma once

// The base of the sequencer's five levels (sequence, container, timeline, track, event), each a
// component on its own object parented under the level above.

#include "game/framework/base_behaviour.h"

class CutsceneSequence;
namespace platform {
class Transform;
class TypeRegistry;
}  // namespace platform

class SequenceObject : public BaseBehaviour {
public:
    // Index in the parent's list; -1 while detached.
    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    virtual CutsceneSequence* Sequence() const = 0;
    virtual platform::Transform* Owner() const = 0;
    virtual void Init() = 0;
    virtual void Stop() = 0;

private:
    int id_ = -1;
};
