/*
 * Holds the parts of the conversions that do not depend on the enumeration type, so the header's
 * templates pass only text here and need neither the logger nor the number parser.
 */
#include "game/data/master_data_convert.h"

#include "game/framework/debug_log.h"
#include "platform/core/invariant_number.h"

bool MasterDataConvert::Flag(std::string_view text) {
    return platform::invariant::ParseBool(text).value_or(false);
}

// With column "rarity", text "Gold" and type name "Rarity" the result is: column 'rarity': 'Gold'
// is not a Rarity name.
std::string MasterDataConvert::StrictMessage(std::string_view text, std::string_view typeName,
                                             std::string_view column) {
    return "column '" + std::string(column) + "': '" + std::string(text) + "' is not a " +
           std::string(typeName) + " name";
}

void MasterDataConvert::WarnCaught(std::string_view text, std::string_view typeName,
                                   std::string_view keyText) {
    DebugLog::LogWarning(kCaughtWarning, std::string(text), std::string(typeName), std::string(keyText));
}
