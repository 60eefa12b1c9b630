#pragma once
// A character controller: Move displaces its object by the motion at once. There is no collision;
// the moves are counted so tests can see them.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {

class CharacterController final : public Component {
public:
    void Move(const Vector3& motion) {
        transform().setPosition(transform().position() + motion);
        ++moveCount_;
    }
    int moveCount() const { return moveCount_; }

private:
    int moveCount_ = 0;
};

}  // namespace platform
