/*
 * Builds a progress tier from its table row, turning the reward names into enum values by a strict
 * parse.
 */
#include "game/data/progress_tier_definition.h"

#include "game/data/master_data_convert.h"
#include "game/framework/debug_log.h"

ProgressTierDefinition::ProgressTierDefinition(const ProgressTierRow& row)
    : Id(row.id), TierValue(row.tierValue), Threshold(row.threshold) {
    try {
        // Filled aside and moved in at the end: if the second of three names throws, Values stays
        // empty instead of holding one entry.
        std::vector<RewardTier> values;
        values.reserve(row.values.size());
        for (const std::string& text : row.values) values.push_back(ParseValue(text));
        Values = std::move(values);
    } catch (const MasterDataError& error) {
        DebugLog::LogError(kBadValues, std::string(error.what()));
    }
}

RewardTier ProgressTierDefinition::ParseValue(std::string_view text) {
    return MasterDataConvert::Strict<RewardTier>(text, "values");
}
