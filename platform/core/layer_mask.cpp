/*
 * Finds layers by name or number in the current runtime's table, or in the built-in one when no
 * runtime exists, and combines named layers into a bit mask.
 */
#include "platform/core/layer_mask.h"

#include "platform/core/runtime.h"

namespace platform {

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const Runtime* runtime = Runtime::current();
    const auto& table = runtime ? runtime->layerNames() : Runtime::BuiltInLayerNames();
    for (const auto& [layer, layerName] : table) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const Runtime* runtime = Runtime::current();
    const auto& table = runtime ? runtime->layerNames() : Runtime::BuiltInLayerNames();
    const auto found = table.find(layer);
    return found == table.end() ? std::string{} : found->second;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        // The -1 of an unknown name must not reach the shift. Layers 0 and 5 give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace platform
