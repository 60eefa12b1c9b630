/*
 * Looks up built-in shaders in a fixed table and keeps the process-wide shader values in one
 * shared store. Shader::Find scans the table by name and, on a match, returns the live object it
 * cached earlier or builds one carrying the table's property names. The global matrices, textures
 * and keywords live apart from that cache: ResetGlobals empties the store and leaves shaders
 * already handed out as they are. Nothing connects a global's name to a shader's property list, so
 * a global can be set under a name no shader lists.
 */
#include "platform/render/shader.h"

#include <map>
#include <set>
#include <vector>

namespace platform {
namespace {

struct BuiltIn {
    std::string_view name;
    std::vector<std::string_view> properties;
};

// The table is built on the first call and then stays. Its entries are views of string literals,
// so they need no owner.
const std::vector<BuiltIn>& builtIns() {
    static const std::vector<BuiltIn> shaders = {
        {"Standard", {"_Color", "_MainTex", "_EmissionColor"}},
        {"Unlit/Color", {"_Color"}},
        {"Unlit/Texture", {"_MainTex"}},
        {"Sprites/Default", {"_Color", "_MainTex"}},
        {"Hidden/Internal-Colored", {"_Color"}},
        {"Hidden/BlurEffectConeTap", {"_MainTex"}},
        {"Custom/RimLight", {"_Color", "_MainTex", "_RimPower"}},
        {"Battle/Character", {"_Color", "_MainTex", "_LightDir", "_LightColor", "_LightParamA", "_LightParamB",
                              "_LightTex", "_Tint", "_FixedParamA", "_FixedParamB"}},
        {"Battle/Stage", {"_Color", "_MainTex", "_ShadowTex", "_ShadowMatrix", "_ShadowStrength",
                          "_LightmapTex", "_LightmapST"}},
        {"Battle/ShadowDepth", {}},
        {"Battle/SceneTextureReceiver", {"_Color", "_SceneTex", "_SceneTexelSize"}},
        {"Hidden/OffscreenBlit", {"_MainTex"}},
        // The battle's effect materials: tint, fade values and the stage dimming.
        {"Battle/Effect", {"_TintColor", "_Alpha", "_StageDim", "_FadeValue", "_MainTex"}},
    };
    return shaders;
}

struct Globals {
    // std::less<> lets find and contains take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, Matrix4x4, std::less<>> matrices;
    // Textures are not owned: one that is set must outlive its entry, until it is replaced or the
    // globals are reset.
    std::map<std::string, const Texture*, std::less<>> textures;
    std::set<std::string, std::less<>> keywords;
};

Globals& globals() {
    // Allocated once and never deleted, so destructors that run at process exit can still reach
    // it.
    static auto* instance = new Globals;
    return *instance;
}

}  // namespace

void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& matrix) {
    auto& matrices = globals().matrices;
    const auto it = matrices.find(name);
    // Overwrites in place for a known name; a std::string key is built only for a new one.
    if (it != matrices.end())
        it->second = matrix;
    else
        matrices.emplace(std::string(name), matrix);
}
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
    const auto it = globals().matrices.find(name);
    return it != globals().matrices.end() ? it->second : Matrix4x4::identity();
}
void Shader::SetGlobalTexture(std::string_view name, const Texture* texture) {
    auto& textures = globals().textures;
    const auto it = textures.find(name);
    if (it != textures.end())
        it->second = texture;
    else
        textures.emplace(std::string(name), texture);
}
const Texture* Shader::GetGlobalTexture(std::string_view name) {
    const auto it = globals().textures.find(name);
    return it != globals().textures.end() ? it->second : nullptr;
}
void Shader::EnableKeyword(std::string_view keyword) {
    // Keywords are not counted: after two enables, a single disable turns the keyword off.
    if (!globals().keywords.contains(keyword)) globals().keywords.emplace(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
    const auto it = globals().keywords.find(keyword);
    if (it != globals().keywords.end()) globals().keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return globals().keywords.contains(keyword); }
void Shader::ResetGlobals() {
    globals().matrices.clear();
    globals().textures.clear();
    globals().keywords.clear();
}

Ref<Shader> Shader::Find(std::string_view name) {
    // One shader per name and runtime; a shader of an earlier runtime reads as null and is made anew.
    static std::map<std::string, Ref<Shader>, std::less<>> made;
    for (const BuiltIn& shader : builtIns()) {
        if (shader.name != name) continue;
        auto it = made.find(name);
        if (it != made.end() && it->second) return it->second;
        Ref<Shader> created = CreateInstance<Shader>();
        created->setName(std::string(name));
        for (std::string_view property : shader.properties) created->properties_.emplace(property);
        // Assignment through operator[] also replaces a dead entry left under this name, where
        // emplace would keep the old one.
        made[std::string(name)] = created;
        return created;
    }
    return nullptr;
}

}  // namespace platform
