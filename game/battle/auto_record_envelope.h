#pragma once
// The text an auto-play record is stored and uploaded as: a JSON object whose "fighter_ai" holds the
// Base64 of the LZF-compressed JSON of the controller and whose "fighter_hash" holds the digest text
// of that JSON (its MD5 bytes read as UTF-8, invalid sequences replaced), as other clients write it.
#include <optional>
#include <string>
#include <string_view>

class AutoRecordEnvelope {
public:
    static constexpr const char* kHashMember = "fighter_hash";
    static constexpr const char* kPayloadMember = "fighter_ai";

    static std::string DigestText(std::string_view json);
    // The envelope, with every non-ASCII character escaped.
    static std::string Wrap(std::string_view json);
    // The payload JSON; none (with one log line naming what was wrong) for text that is not an
    // envelope, a payload that does not decode, or a digest that does not match.
    static std::optional<std::string> Unwrap(std::string_view text);
};
