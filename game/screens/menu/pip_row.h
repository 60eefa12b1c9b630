#pragma once
// A row of on/off pips showing a count: pip i is on for i up to the count.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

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
    // prefab, which stay unlisted, so such a row is rebuilt on every call. Rows of other pips (the
    // mastery ranks) light their own.
    virtual void SetCount(int n);
    void Apply(int n);
    // The last count given, -1 before any.
    int get_Count() const { return count_; }

    // PipView and PipRow, once.
    static void RegisterTypes(platform::TypeRegistry& registry);

protected:
    int count_ = -1;
};
