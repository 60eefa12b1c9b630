#include "game/ui/blur_image_effect.h"

#include <array>

#include "platform/core/system_info.h"
#include "platform/render/graphics.h"

namespace {

platform::Ref<platform::Material>& sharedMaterial() {
    static platform::Ref<platform::Material> material;
    return material;
}

std::array<platform::Vector2, 4> Cone(float o) { return {{{-o, -o}, {-o, o}, {o, o}, {o, -o}}}; }

}  // namespace

platform::Ref<platform::Material> BlurImageEffect::material() const {
    if (!sharedMaterial()) sharedMaterial() = platform::Material::Create(BlurShader);
    return sharedMaterial();
}

void BlurImageEffect::OnDeactivated() {
    BaseBehaviour::OnDeactivated();
    if (sharedMaterial()) platform::Object::DestroyImmediate(sharedMaterial());
}

void BlurImageEffect::Start() {
    const bool usable = platform::SystemInfo::current().supportsImageEffects && BlurShader &&
                        material()->shader() && material()->shader()->isSupported();
    if (!usable) setEnabled(false);
}

void BlurImageEffect::OnRenderImage(const platform::RenderTexture& source,
                                    platform::RenderTexture& destination) const {
    const int w = source.width() / 4;
    const int h = source.height() / 4;
    const platform::Material* pass = material().get();
    platform::RenderTexture* buffer = platform::RenderTexture::GetTemporary(w, h, 0);
    platform::Graphics::BlitMultiTap(source, *buffer, pass, Cone(1.0f));
    for (int i = 0; i < Iterations; ++i) {
        platform::RenderTexture* next = platform::RenderTexture::GetTemporary(w, h, 0);
        platform::Graphics::BlitMultiTap(*buffer, *next, pass, Cone(0.5f + static_cast<float>(i) * BlurSpread));
        platform::RenderTexture::ReleaseTemporary(buffer);
        buffer = next;
    }
    platform::Graphics::Blit(*buffer, destination);
    platform::RenderTexture::ReleaseTemporary(buffer);
}
