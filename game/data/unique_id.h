#pragma once
// Ids that differ between calls: the lower-case hexadecimal MD5 digest of the player id, the current
// time and a caller's text, joined.
#include <string>
#include <string_view>

class UniqueId {
public:
    UniqueId() = delete;

    // Without an account service the player id is empty.
    static std::string Make(std::string_view text);
};
