#pragma once
// A camera image effect that blurs the frame: a quarter-size four-tap downsample, cone passes whose
// tap spread grows with each pass, and a stretch back onto the destination. One material serves every
// instance.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"

class BlurImageEffect : public BaseBehaviour {
public:
    int Iterations = 3;
    float BlurSpread = 0.6f;
    platform::Ref<platform::Shader> BlurShader;

    // The shared material, made from this instance's shader when there is none.
    platform::Ref<platform::Material> material() const;
    void OnRenderImage(const platform::RenderTexture& source, platform::RenderTexture& destination) const;

protected:
    void Start() override;
    // Takes the shared material from every instance; the next access makes it again.
    void OnDeactivated() override;
};
