/*
 * Resets the whole rotation, heading included, and with snapping on replaces only the height.
 */
#include "game/debug/components/flat_on_ground.h"

#include "platform/core/transform.h"

void FlatOnGround::Apply() {
    transform().setRotation(platform::Quaternion::identity());
    if (!snapToGround) return;
    platform::Vector3 position = transform().position();
    position.y = kGroundHeight;
    transform().setPosition(position);
}
