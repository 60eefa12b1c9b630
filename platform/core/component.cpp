#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

}  // namespace platform
