#pragma once

// The step conditions that generic step builders make from a key and a target: hand what the owner
// finds for the key on to the target, or hand both to the owner at once. Both hold at once, so their
// step is done in the tick that runs it.

#include <utility>

template <class Owner, class Key, class Target>
class FlowStepClosure {
public:
    FlowStepClosure(Owner& owner, Key key, Target target)
        : owner_(&owner), key_(std::move(key)), target_(std::move(target)) {}

    // result := (owner.*Find)(key); (owner.*Apply)(result, target).
    template <auto Find, auto Apply>
    bool FindThenApply() const {
        auto result = (owner_->*Find)(key_);
        (owner_->*Apply)(result, target_);
        return true;
    }
    // (owner.*Apply)(key, target).
    template <auto Apply>
    bool ApplyDirect() const {
        (owner_->*Apply)(key_, target_);
        return true;
    }

private:
    Owner* owner_;
    Key key_;
    Target target_;
};
