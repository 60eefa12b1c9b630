/*
 * Packs a JSON text into an envelope of digest and compressed Base64 payload, and unpacks it
 * again. Wrap and Open both use DigestText, so the two sides compare like with like; Unwrap turns
 * Open's exceptions into a log line and an empty result.
 */
#include "game/services/auto_record_envelope.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "game/framework/debug_log.h"
#include "game/services/text_bytes.h"
#include "platform/core/md5.h"
#include "platform/core/utf_text.h"

// Raw digest bytes are seldom valid UTF-8, which a JSON string needs, so invalid ones are
// replaced. Open must compare this replaced form, not the bytes.
std::string AutoRecordEnvelope::DigestText(std::string_view json) {
    const platform::Md5::Digest digest = platform::Md5::Of(json);
    return platform::ReplaceInvalidUtf8(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string AutoRecordEnvelope::Wrap(std::string_view json) {
    const std::vector<std::uint8_t> bytes(json.begin(), json.end());
    nlohmann::json envelope;
    envelope[kHashMember] = DigestText(json);
    envelope[kPayloadMember] = TextBytes::ToBase64(TextBytes::Compress(bytes));
    // Compact output with non-ASCII characters escaped, so the digest text travels as plain ASCII.
    return envelope.dump(-1, ' ', true);
}

std::string AutoRecordEnvelope::Open(std::string_view text) {
    const nlohmann::json envelope = nlohmann::json::parse(text);
    // at() throws when the member is missing, get() when it is no string.
    const std::string hash = envelope.at(kHashMember).get<std::string>();
    const std::vector<std::uint8_t> bytes =
        TextBytes::Decompress(TextBytes::FromBase64(envelope.at(kPayloadMember).get<std::string>()));
    std::string json(bytes.begin(), bytes.end());
    if (!platform::IsValidUtf8(json)) throw std::runtime_error("the payload is not UTF-8");
    if (DigestText(json) != hash) throw std::runtime_error("the digest does not match the payload");
    return json;
}

// The JSON library's exceptions do not derive from std::runtime_error, hence their own handler.
std::optional<std::string> AutoRecordEnvelope::Unwrap(std::string_view text) {
    try {
        return Open(text);
    } catch (const nlohmann::json::exception& error) {
        DebugLog::LogError(std::string("AutoRecordEnvelope: the record is not an envelope: ") + error.what());
    } catch (const TextBytesError& error) {
        DebugLog::LogError(std::string("AutoRecordEnvelope: the payload does not decode: ") + error.what());
    } catch (const std::runtime_error& error) {
        DebugLog::LogError(std::string("AutoRecordEnvelope: ") + error.what());
    }
    return std::nullopt;
}
