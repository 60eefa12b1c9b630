#pragma once
// A material: a shader and the colour, float and matrix properties set on it. Recorded, nothing drawn.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/render/shader.h"

namespace platform {

class Texture;

class Material final : public ScriptableObject {
public:
    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";
    static constexpr int kDefaultRenderQueue = 2000;

    // A new material of the shader; with a null shader it has no properties.
    static Ref<Material> Create(const Ref<Shader>& shader);
    // A copy of another material (its shader and values).
    static Ref<Material> Create(const Material& source);

    const Ref<Shader>& shader() const { return shader_; }
    bool HasProperty(std::string_view property) const { return shader_ && shader_->HasProperty(property); }
    // Setting a property the shader lacks is remembered but has no effect, as on a real renderer.
    void SetColor(std::string_view property, const Color& color) { colors_[std::string(property)] = color; }
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    void SetMatrix(std::string_view property, const Matrix4x4& matrix) {
        matrices_[std::string(property)] = matrix;
    }
    // The identity for a property never set.
    Matrix4x4 GetMatrix(std::string_view property) const;
    // A texture property; the main texture is "_MainTex". Null for one never set.
    void SetTexture(std::string_view property, const Texture* texture) { textures_[std::string(property)] = texture; }
    const Texture* GetTexture(std::string_view property) const;
    const Texture* mainTexture() const { return GetTexture(kMainTextureProperty); }
    // A texture property's placement: offset (0, 0) and scale (1, 1) until set.
    void SetTextureOffset(std::string_view property, const Vector2& offset) {
        textureOffsets_[std::string(property)] = offset;
    }
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale) {
        textureScales_[std::string(property)] = scale;
    }
    Vector2 GetTextureScale(std::string_view property) const;
    void setMainTexture(const Texture* texture) { SetTexture(kMainTextureProperty, texture); }
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(std::string(keyword)); }
    // Copied with the material.
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    Color color() const { return GetColor(kColorProperty); }
    void setColor(const Color& color) { SetColor(kColorProperty, color); }

private:
    Ref<Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Matrix4x4, std::less<>> matrices_;
    std::map<std::string, const Texture*, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> textureOffsets_;
    std::map<std::string, Vector2, std::less<>> textureScales_;
    std::set<std::string> keywords_;
    int renderQueue_ = kDefaultRenderQueue;
};

}  // namespace platform
