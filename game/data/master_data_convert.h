#pragma once

// The column conversions of the definitions: enumerations by name in three manners, flags, percentages.
//   guarded: an unknown name gives 0;
//   caught:  an unknown name logs one warning with the text and the row's key, and gives 0;
//   strict:  an unknown name is a MasterDataError naming the column and the text.

#include <optional>
#include <string>
#include <string_view>

#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

class MasterDataConvert {
public:
    MasterDataConvert() = delete;

    static constexpr const char* kCaughtWarning = "Master data: '{0}' is not a {1} name (key {2}); 0 is used";

    template <class E>
    static std::optional<E> FromName(std::string_view name) {
        for (const auto& [entryName, value] : EnumNames<E>::kEntries) {
            if (entryName == name) return value;
        }
        return std::nullopt;
    }
    // The enumerator's name; the number as text for a value without one.
    template <class E>
    static std::string NameOf(E value) {
        for (const auto& [entryName, entryValue] : EnumNames<E>::kEntries) {
            if (entryValue == value) return std::string(entryName);
        }
        return std::to_string(static_cast<int>(value));
    }

    template <class E>
    static E Guarded(std::string_view text) {
        return FromName<E>(text).value_or(E{});
    }
    template <class E>
    static E Caught(std::string_view text, std::string_view keyText) {
        if (const auto value = FromName<E>(text)) return *value;
        WarnCaught(text, EnumNames<E>::kTypeName, keyText);
        return E{};
    }
    template <class E>
    static E Strict(std::string_view text, std::string_view column) {
        if (const auto value = FromName<E>(text)) return *value;
        throw MasterDataError(StrictMessage(text, EnumNames<E>::kTypeName, column));
    }

    // "true" / "false" in any letter case with white space around; anything else is false.
    static bool Flag(std::string_view text);
    // Whole-number percentages are kept as fractions.
    static float Percent(float value) { return value / 100.0f; }

    static std::string StrictMessage(std::string_view text, std::string_view typeName,
                                     std::string_view column);

private:
    static void WarnCaught(std::string_view text, std::string_view typeName, std::string_view keyText);
};
