#pragma once
// The text an auto-play record is stored and uploaded as: a JSON object whose "fighter_ai" holds the
// Base64 of the LZF-compressed JSON of the record and whose "fighter_hash" holds the digest text of
// that JSON (its MD5 bytes read as UTF-8, invalid sequences replaced), as other clients write it.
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
    // The payload JSON. nlohmann::json::exception for text that is not an envelope, TextBytesError for
    // a payload that does not decode, std::runtime_error for one that is not UTF-8 or whose digest does
    // not match.
    static std::string Open(std::string_view text);
    // As Open, but none (with one log line naming what was wrong) instead of an error: records come
    // from preferences and from other players.
    static std::optional<std::string> Unwrap(std::string_view text);
};
