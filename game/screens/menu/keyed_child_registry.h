#pragma once
// Finds, at Awake, the active keyed children on its object and under it, and keeps the first of each of
// keys 0 and 1; a missing key is logged and kept as null.
#include <map>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

// A child the registry finds by its key.
class KeyedChild : public BaseBehaviour {
public:
    enum Key : int { Primary = 0, Secondary = 1 };
    static const char* KeyName(int key);

    int ChildKey = Primary;
};

class KeyedChildRegistry : public BaseBehaviour {
public:
    const std::map<int, platform::Ref<KeyedChild>>& get_Children() const { return children_; }

protected:
    void Awake() override;

private:
    std::map<int, platform::Ref<KeyedChild>> children_;
};
