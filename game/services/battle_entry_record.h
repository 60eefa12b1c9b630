#pragma once
// The preview record of one shown fighter, in its least form until the fighter previews land: the unit,
// the anchor it follows with the camera placement, the mode, and the handler run once its model exists.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class OwnedUnitModel;

class BattleEntryRecord {
public:
    std::shared_ptr<OwnedUnitModel> Unit;
    platform::Ref<platform::Component> Marker;
    float CameraDistance = 5.0f;
    float CameraAngle = 90.0f;
    platform::Vector3 CameraOffset{0.0f, 0.0f, 0.0f};
    std::int32_t Mode = 0;
    // Run with the record once its model exists.
    std::function<void(BattleEntryRecord&)> OnSpawned;
};
