#pragma once
// Reading the master data's game parameters.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/data/master_data_store.h"

// A parameter value truncated towards zero as a cast would, but defined for every float the data may
// hold: NaN gives 0, values beyond an int's range its nearest end.
inline int TruncateParameter(const float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The parameter's first value truncated to an int; 0 when it or its values are missing.
inline int FirstIntValue(const std::shared_ptr<MasterParam<float>>& parameter) {
    return parameter && !parameter->get_Values().empty() ? TruncateParameter(parameter->GetFirst()) : 0;
}

// The first value of the game parameter `key` truncated to an int; 0 when the key or its values are missing.
inline int GetIntParameter(const std::string& key) {
    return FirstIntValue(MasterDataStore::Instance().GameParameters.TryGet(key));
}
