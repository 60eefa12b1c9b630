#pragma once
// Reading the master data's game parameters.
#include <memory>
#include <string>

#include "game/data/master_data_store.h"

// The parameter's first value truncated to an int; 0 when the key or its values are missing.
inline int GetIntParameter(const std::string& key) {
    const std::shared_ptr<MasterParam<float>> parameter = MasterDataStore::Instance().GameParameters.TryGet(key);
    return parameter && !parameter->get_Values().empty() ? static_cast<int>(parameter->GetFirst()) : 0;
}
