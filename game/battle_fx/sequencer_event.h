#pragma once

// An event component of the cutscene sequencer, keyed by two integers. The sequencer's factory creates
// each event on an object of its own, named after the event's type.

#include <utility>

#include "game/framework/base_behaviour.h"
#include "game/framework/type_name_key.h"
#include "platform/core/game_object.h"

class SequencerEvent : public BaseBehaviour {
public:
    using Key = std::pair<int, int>;

    // A new object named after T with a new T: its key set from the pair, then set up with the second.
    template <class T>
    static platform::Ref<T> Create(Key key) {
        platform::Ref<platform::GameObject> object = platform::GameObject::Create(TypeNameKey<T>());
        platform::Ref<T> event = object->AddComponent<T>();
        SequencerEvent& base = *event;
        base.key_ = key;
        base.Setup(key.second);
        return event;
    }

    const Key& key() const { return key_; }

protected:
    virtual void Setup(int value) { (void)value; }

private:
    Key key_{0, 0};
};
