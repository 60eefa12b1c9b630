#pragma once
// Object layers (0-31) and masks of them. Layer names come from the running runtime's layer table
// (built-in names plus RuntimeOptions::layerNames); without a runtime only the built-in names exist.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
