/*
 * Turns bytes already in memory into resources marked as loaded, with no file read: loaded fills
 * one resource, and listOf gathers such resources into a list that counts as loaded too.
 */
#pragma once
// Loaded resources and pack lists made from builder bytes, for the benchmarks that bind skeletons.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_list.h"

namespace bench {

inline std::shared_ptr<vesk::ResourceData> loaded(std::shared_ptr<vesk::ResourceData> data, uint32_t type,
                                                  const std::string& name,
                                                  const std::vector<uint8_t>& bytes) {
    data->typeCode = type;
    data->name = name;
    // The resource gets its own copy, so the caller's vector may be changed or freed afterwards.
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    // Refused bytes end the program, so the loaded state below is only set on attached data.
    if (!data->attach(copy, bytes.size())) std::abort();
    data->setState(vesk::ResourceData::kLoaded);
    return data;
}

inline vesk::ResourceList listOf(std::vector<std::shared_ptr<vesk::ResourceData>> resources) {
    auto data = std::make_shared<vesk::ResourceListData>();
    data->resources = std::move(resources);
    data->setState(vesk::ResourceListData::kLoaded);
    return vesk::ResourceList(std::move(data));
}

}  // namespace bench
