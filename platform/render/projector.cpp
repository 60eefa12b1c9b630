/*
 * Gives a projector its own material copy on demand, using the ending of the material's name to
 * tell whether that was already done.
 */
#include "platform/render/projector.h"

#include <string>
#include <string_view>

namespace platform {

Ref<Material> Projector::instanceMaterial() {
    if (material_ && !std::string_view(material_->name()).ends_with(kInstanceMarker)) {
        const Ref<Material> copy = Material::Create(*material_);
        copy->setName(material_->name() + std::string(kInstanceSuffix));
        // Stored back, so the next call finds the marker and copies nothing.
        material_ = copy;
    }
    return material_;
}

}  // namespace platform
