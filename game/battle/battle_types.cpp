#include "game/battle/battle_types.h"

#include "game/battle/battle_camera_follower.h"
#include "game/battle/camera_holder.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle/screen_capture_effect.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"

void CameraHolder::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CameraHolder>("CameraHolder")
        .base<platform::Behaviour>()
        .field("CameraObject", &CameraHolder::CameraObject);
}

void ScreenCaptureEffect::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ScreenCaptureEffect>("ScreenCaptureEffect")
        .base<platform::Behaviour>()
        .field("CaptureCamera", &ScreenCaptureEffect::CaptureCamera)
        .field("MainCamera", &ScreenCaptureEffect::MainCamera);
}

void RegisterBattleTypes(platform::TypeRegistry& registry) {
    platform::RegisterRenderTypes(registry);
    FighterModelRig::RegisterType(registry);
    CameraHolder::RegisterType(registry);
    ScreenCaptureEffect::RegisterType(registry);
    BattleCameraFollower::RegisterType(registry);
}
