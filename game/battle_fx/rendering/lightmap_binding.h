#pragma once
// Baked lightmaps of a stage loaded into the battle scene: the data asset records, per stage
// renderer, which lightmap it uses and where in it; the binder restores that link on start through
// the renderers' lightmap settings and through property blocks for shaders that sample the lightmap
// themselves.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/vector4.h"
#include "platform/render/texture_2d.h"

namespace platform {
class TypeRegistry;
}

struct LightmapBindingRecord {
    std::string objectName;
    int lightmapIndex = -1;
    platform::Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

class LightmapBindingData : public platform::ScriptableObject {
public:
    int lightmapCount = 0;
    int lightmapsMode = 0;
    std::vector<LightmapBindingRecord> records;
    std::vector<platform::Ref<platform::Texture2D>> textures;

    // Authoring: records every active mesh renderer of the loaded scenes that has a lightmap.
    void Capture();
    // Sets each found object's renderer from its record, then the lightmap mode; false (with a logged
    // error, the mode not set) when a found object has no renderer.
    bool ApplyIndexes() const;

    static void RegisterType(platform::TypeRegistry& registry);
};

class LightmapBinder : public platform::Behaviour {
public:
    platform::Ref<LightmapBindingData> data;

    // False (with a logged error) when a found object has no renderer or a record's lightmap index is
    // outside the data's textures; the pass stops there.
    bool ApplyPropertyBlocks() const;

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
};
