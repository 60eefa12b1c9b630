#pragma once
// A plain holder of an object reference and two integers for scene scripts to share.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class ValueSlotComponent : public BaseBehaviour {
public:
    const platform::Ref<platform::Object>& get_Target() const { return target_; }
    void set_Target(platform::Ref<platform::Object> target) { target_ = std::move(target); }
    int get_First() const { return first_; }
    void set_First(int value) { first_ = value; }
    int get_Second() const { return second_; }
    void set_Second(int value) { second_ = value; }

private:
    platform::Ref<platform::Object> target_;
    int first_ = 0;
    int second_ = 0;
};
