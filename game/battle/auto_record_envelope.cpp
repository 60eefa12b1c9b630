/*
 * Packs a JSON text together with a digest of it and unpacks it again, checking each layer on the
 * way. Both directions go through DigestText, which works on the plain JSON, so Unwrap has to
 * decode and decompress before it can compare. A failed check logs its reason and ends the
 * unpacking with no value.
 */
#include "game/battle/auto_record_envelope.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "game/framework/debug_log.h"
#include "game/services/text_bytes.h"
#include "platform/core/md5.h"
#include "platform/core/utf_text.h"

namespace {

void refuse(const std::string& what) {
    DebugLog::LogError("AutoRecordEnvelope: " + what);
}

}  // namespace

std::string AutoRecordEnvelope::DigestText(std::string_view json) {
    const platform::Md5::Digest digest = platform::Md5::Of(json);
    // Replacing invalid sequences loses bytes, so the MD5 cannot be read back from this text; it
    // can only be compared with another text made the same way.
    return platform::ReplaceInvalidUtf8(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string AutoRecordEnvelope::Wrap(std::string_view json) {
    const std::vector<std::uint8_t> bytes(json.begin(), json.end());
    nlohmann::json envelope;
    envelope[kHashMember] = DigestText(json);
    envelope[kPayloadMember] = TextBytes::ToBase64(TextBytes::Compress(bytes));
    // An indent of -1 keeps the object on one line; the last argument turns on the escaping.
    return envelope.dump(-1, ' ', true);
}

std::optional<std::string> AutoRecordEnvelope::Unwrap(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value instead of being thrown.
    const nlohmann::json envelope = nlohmann::json::parse(text, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) {
        refuse("the record is not a JSON object");
        return std::nullopt;
    }
    const auto hash = envelope.find(kHashMember);
    const auto payload = envelope.find(kPayloadMember);
    // The types are checked here because get on a non-string would throw a JSON error, which the
    // catch below does not handle.
    if (hash == envelope.end() || !hash->is_string() || payload == envelope.end() || !payload->is_string()) {
        refuse("the record lacks its digest or payload text");
        return std::nullopt;
    }
    std::string json;
    try {
        const std::vector<std::uint8_t> bytes =
            TextBytes::Decompress(TextBytes::FromBase64(payload->get<std::string>()));
        json.assign(bytes.begin(), bytes.end());
    } catch (const TextBytesError& error) {
        refuse(std::string("the payload does not decode: ") + error.what());
        return std::nullopt;
    }
    if (!platform::IsValidUtf8(json)) {
        refuse("the payload is not UTF-8");
        return std::nullopt;
    }
    if (DigestText(json) != hash->get<std::string>()) {
        refuse("the digest does not match the payload");
        return std::nullopt;
    }
    return json;
}
