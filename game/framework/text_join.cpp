/*
 * Builds both texts from the constants in service_texts; Join extends the result of WithPrefix, so
 * a change to the prefix or its format shows in both.
 */
#include "game/framework/text_join.h"

#include "game/framework/service_texts.h"
#include "platform/core/text_format.h"

std::string TextJoin::WithPrefix(std::string_view text) {
    return platform::Format(service_texts::kTextJoinFormat, {service_texts::kTextJoinPrefix, text});
}

std::string TextJoin::Join(std::string_view text, std::string_view second) {
    return WithPrefix(text) + service_texts::kTextJoinSeparator + std::string(second);
}
