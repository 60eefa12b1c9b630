#pragma once
// A row of on/off pips showing a count: pip i is on for i up to the count.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class PipView : public BaseBehaviour {
public:
    platform::Ref<platform::Behaviour> OffGraphic;
    platform::Ref<platform::Behaviour> OnGraphic;

    void SetOn(bool on);
};

class PipRow : public BaseBehaviour {
public:
    platform::Ref<platform::Component> PipPrefab;
    platform::Ref<platform::Component> Container;
    std::vector<platform::Ref<PipView>> Pips;

    // With listed pips, Apply; otherwise the container's children are replaced by n + 1 copies of the
    // prefab, which stay unlisted, so such a row is rebuilt on every call.
    void SetCount(int n);
    void Apply(int n);
};
