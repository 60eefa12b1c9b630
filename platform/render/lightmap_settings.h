#pragma once
// The scene's baked lightmaps: how many there are and the lightmap mode (process-wide, main thread
// only, as the runtime).
#include <vector>

#include "platform/core/object.h"
#include "platform/render/texture_2d.h"

namespace platform {

class LightmapSettings {
public:
    static std::vector<Ref<Texture2D>>& lightmaps() {
        static auto* maps = new std::vector<Ref<Texture2D>>;
        return *maps;
    }
    static int lightmapsMode() { return mode(); }
    static void setLightmapsMode(int value) { mode() = value; }

private:
    static int& mode() {
        static int value = 0;
        return value;
    }
};

}  // namespace platform
