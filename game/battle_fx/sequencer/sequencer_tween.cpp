/*
 * Describes five tween classes to the type registry through one template, so each record has the
 * same three fields.
 */
#include "game/battle_fx/sequencer/sequencer_tween.h"

#include <string>

#include "platform/core/type_registry.h"

namespace {

// T::Value sets the type of both ends, float for TweenFloat and Vector3 for TweenVector3, while
// easingType comes from the shared SequencerTweenBase.
template <class T>
void AddTween(platform::TypeRegistry& registry, std::string name) {
    using V = typename T::Value;
    registry.add<T>(std::move(name))
        .template field<EasingType>("easingType", &T::easingType)
        .template field<V>("from", &T::from)
        .template field<V>("to", &T::to);
}

}  // namespace

void RegisterSequencerTweens(platform::TypeRegistry& registry) {
    AddTween<TweenFloat>(registry, "TweenFloat");
    AddTween<TweenColor>(registry, "TweenColor");
    AddTween<TweenVector2>(registry, "TweenVector2");
    AddTween<TweenVector3>(registry, "TweenVector3");
    AddTween<TweenVector4>(registry, "TweenVector4");
}
