#pragma once

// The base of the sequencer's five levels (sequence, container, timeline, track, event), each a
// component on its own object parented under the level above.

#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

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

protected:
    // Calls `visit` with every live element of a list of handles, in order.
    template <class T, class F>
    static void ForEachLive(const std::vector<platform::Ref<T>>& list, F&& visit) {
        for (const platform::Ref<T>& item : list) {
            if (T* element = item.get()) visit(*element);
        }
    }
    // Id = list index for every element.
    template <class T>
    static void Renumber(const std::vector<platform::Ref<T>>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (T* element = list[i].get()) element->SetId(static_cast<int>(i));
        }
    }

private:
    int id_ = -1;
};
