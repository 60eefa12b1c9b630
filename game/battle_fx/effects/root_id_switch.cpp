/*
 * Moves through three phases in Update: arming, waiting for Trigger, and a timed run that ends by
 * hiding the target and waiting again. The ids go to the RootIdHolder on the root of the
 * hierarchy, and a root without one just gets no id.
 */
#include "game/battle_fx/effects/root_id_switch.h"

#include "game/framework/debug_log.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void RootIdSwitch::RegisterTypes(platform::TypeRegistry& registry) {
    if (registry.find<RootIdSwitch>()) return;
    registry.add<RootIdHolder>("RootIdHolder").base<platform::Behaviour>().field("id", &RootIdHolder::id);
    registry.add<RootIdSwitch>("RootIdSwitch")
        .base<platform::Behaviour>()
        .field("delay", &RootIdSwitch::delay)
        .field("target", &RootIdSwitch::target)
        .method("Trigger", &RootIdSwitch::Trigger);
}

RootIdHolder* RootIdSwitch::Holder() {
    return transform().root().gameObject().GetComponent<RootIdHolder>().get();
}

// Sets the id pair of mode 1, so another mode has to be chosen after this has run.
void RootIdSwitch::Start() {
    firstId_ = 0;
    secondId_ = 2;
    if (target) target->SetActive(false);
}

void RootIdSwitch::SetMode(int mode) {
    if (mode == 1) {
        firstId_ = 0;
        secondId_ = 2;
    } else if (mode == 2) {
        firstId_ = 1;
        secondId_ = 3;
    }
}

void RootIdSwitch::Trigger() {
    DebugLog::Log(kTriggered, firstId_);
    triggered_ = true;
    if (RootIdHolder* holder = Holder()) holder->id = firstId_;
}

void RootIdSwitch::Update() {
    RootIdHolder* const holder = Holder();
    if (!armed_) {
        frameCounter_ += 1.0f;
        platform::Transform& root = transform().root();
        platform::Vector3 at = root.localPosition();
        // The counter must exceed 5, so arming takes six frames and the root ends up moved by -60
        // in z.
        at.z += kRootStepZ;
        root.setLocalPosition(at);
        if (frameCounter_ > static_cast<float>(kArmAfterFrames)) {
            armed_ = true;
            if (holder) holder->id = secondId_;
            DebugLog::Log(kArmed);
        }
        return;
    }
    if (!triggered_) return;
    if (elapsed_ < delay) {
        elapsed_ += kElapsedStep;
        // The id test lets this run once per trigger: the third step, at about 0.3, is the first
        // above 0.2, and writing secondId_ closes the branch. Without a holder the target is not
        // shown.
        if (holder && holder->id != secondId_ && elapsed_ > kShowAfter) {
            if (target) target->SetActive(true);
            holder->id = secondId_;
        }
        return;
    }
    // With the default delay of 2 this is reached after about twenty steps; clearing both values
    // lets Trigger start another run.
    DebugLog::Log(kDone);
    elapsed_ = 0.0f;
    triggered_ = false;
    if (target) target->SetActive(false);
}
