/*
 * Reads a field's mark back from the type's metadata, where it is stored as decimal text.
 */
#include "game/framework/config_check_attribute.h"

#include <charconv>

std::optional<ConfigCheckAttribute> ConfigCheckAttribute::Find(const platform::TypeInfo& type,
                                                               std::string_view field) {
    const std::string* text = type.metadata(MetadataKey(field));
    if (!text) return std::nullopt;
    int kind = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), kind);
    // The whole text must be a number: "7" gives 7, "7x" gives 0. Kind 0 is still a mark, unlike
    // the empty result above.
    if (error != std::errc() || end != text->data() + text->size()) kind = 0;
    return ConfigCheckAttribute(kind);
}
