/*
 * Runs a short freeze counted in Update calls. Start poses the root's camera, Update turns the
 * presentation off and stops time, and Finish undoes both before destroying the objects. Without a
 * focus object Start goes straight to Finish, and finished_ keeps any later Update from counting.
 */
#include "game/battle_fx/battle_freeze_shot.h"

#include "game/battle_fx/battle_clip_rig.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

void BattleFreezeShot::Start() {
    const platform::Ref<platform::Behaviour> presentation = BattleClipRig::Presentation(presentation_);
    const platform::Ref<platform::Camera> camera = transform().root().GetComponent<platform::Camera>();
    if (camera && presentation) {
        camera->transform().setLocalPosition(presentation->transform().localPosition());
        camera->transform().setLocalRotation(presentation->transform().localRotation());
    }
    const platform::Ref<platform::GameObject> focus = platform::GameObject::Find(BattleFxNames::kFreezeFocusObject);
    if (!focus) {
        DebugLog::Log(BattleFxNames::kFreezeNoFocusLog);
        Finish();
        return;
    }
    // The root has no parent, so its camera's local position is also its world position and can be
    // averaged with the focus's: x of 2 and 6 gives 4.
    if (camera) {
        const platform::Vector3 from = camera->transform().localPosition();
        const platform::Vector3 to = focus->transform().position();
        camera->transform().setLocalPosition(
            {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, (from.z + to.z) * 0.5f});
    }
}

void BattleFreezeShot::Update() {
    if (finished_) return;
    // Counted on rendered frames: the freeze lasts as long whatever the time scale.
    frame_ += 1.0f;
    // Adding 1 to a float this small is exact, so the equality holds. Count 2 freezes, 3 to 30
    // fall through both branches, and 31 finishes.
    if (frame_ == kFreezeFrame) {
        BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), false);
        platform::Time::setTimeScale(0.0f);
    } else if (frame_ > kLastFrozenFrame) {
        Finish();
    }
}

void BattleFreezeShot::Finish() {
    finished_ = true;
    // The time scale is global and would outlive this object, so it is reset before the
    // destruction.
    platform::Time::setTimeScale(1.0f);
    BattleClipRig::SetEnabled(BattleClipRig::Presentation(presentation_), true);
    platform::Object::Destroy(&transform().root().gameObject());
    platform::Object::Destroy(this);
}
