#pragma once
// A shader as materials name it: the properties it has. Nothing is drawn; Find knows a few built-in
// shaders by name.
#include <set>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/matrix4x4.h"

namespace platform {

class Texture;

class Shader final : public ScriptableObject {
public:
    // The built-in shader of that name, one object per name; null for a name it does not know.
    static Ref<Shader> Find(std::string_view name);

    bool HasProperty(std::string_view property) const { return properties_.contains(std::string(property)); }
    // Whether this machine can run it; the built-in shaders all run, tests may switch one off.
    bool isSupported() const { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }

    // Values every shader sees (process-wide, main thread only). A matrix never set reads as the
    // identity, a texture as null.
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& matrix);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static void SetGlobalTexture(std::string_view name, const Texture* texture);
    static const Texture* GetGlobalTexture(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // Back to no globals and no keywords (tests).
    static void ResetGlobals();

private:
    std::set<std::string> properties_;
    bool supported_ = true;
};

}  // namespace platform
