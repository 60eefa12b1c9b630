#pragma once
// A debug tool: at a key press, sets one float property on the materials of a few named objects'
// direct children that use a given shader.
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"

class ShaderPropertyDebugTool : public BaseBehaviour {
public:
    float PropertyValue = 1.0f;

    void Apply(platform::GameObject& object) const;

protected:
    void Update() override;
};
