#include "platform/render/shader.h"

#include <map>
#include <vector>

namespace platform {
namespace {

struct BuiltIn {
    std::string_view name;
    std::vector<std::string_view> properties;
};

const std::vector<BuiltIn>& builtIns() {
    static const std::vector<BuiltIn> shaders = {
        {"Standard", {"_Color", "_MainTex", "_EmissionColor"}},
        {"Unlit/Color", {"_Color"}},
        {"Unlit/Texture", {"_MainTex"}},
        {"Sprites/Default", {"_Color", "_MainTex"}},
        {"Hidden/Internal-Colored", {"_Color"}},
        {"Hidden/BlurEffectConeTap", {"_MainTex"}},
        {"Custom/RimLight", {"_Color", "_MainTex", "_RimPower"}},
    };
    return shaders;
}

}  // namespace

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
        made[std::string(name)] = created;
        return created;
    }
    return nullptr;
}

}  // namespace platform
