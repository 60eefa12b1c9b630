#pragma once
// A handle on one "OMO " animation of an animation set; it gives its reference back through the
// resource manager when it lets go.
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

namespace external_component {

class AnimationResourceHandle : public vesk::ResourceHandleBase<vesk::ResourceDataGeneral> {};

}  // namespace external_component
