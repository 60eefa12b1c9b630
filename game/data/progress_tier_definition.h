#pragma once

// A threshold on a player counter (table ProgressTiers).

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct ProgressTierRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::int32_t tierValue = 0;
    std::int32_t threshold = 0;
    std::vector<std::string> values;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class ProgressTierDefinition {
public:
    static constexpr const char* kBadValues = "Master data: a progress tier's values do not parse: {0}";

    // A name that is not a value leaves Values empty (none) and logs one error; the tier is still built.
    explicit ProgressTierDefinition(const ProgressTierRow& row);

    // MasterDataError for a name that is not a RewardTier.
    static RewardTier ParseValue(std::string_view text);

    std::int32_t Id;
    std::int32_t TierValue;
    std::int32_t Threshold;
    std::optional<std::vector<RewardTier>> Values;
};

inline std::any ProgressTierRow::ToDefinition() const {
    return std::make_shared<ProgressTierDefinition>(*this);
}
