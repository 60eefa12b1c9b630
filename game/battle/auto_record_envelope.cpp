#include "game/battle/auto_record_envelope.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "game/framework/debug_log.h"
#include "game/services/text_bytes.h"
#include "platform/core/md5.h"
#include "platform/core/utf_text.h"

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

void refuse(const std::string& what) { DebugLog::LogError("AutoRecordEnvelope: " + what); }

// The length of the valid sequence at i, or 0 with `bad` set to the length of its maximal invalid
// prefix (at least 1).
std::size_t sequenceAt(std::string_view s, std::size_t i, std::size_t& bad) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= s.size()) return 0;
        const unsigned char c = byte(i + k);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi) return 0;
        bad = k + 1;
    }
    return length;
}

}  // namespace

std::string AutoRecordEnvelope::DecodeLenient(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t bad = 1;
        const std::size_t length = sequenceAt(bytes, i, bad);
        if (length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += kReplacement;
            i += bad;
        }
    }
    return out;
}

std::string AutoRecordEnvelope::DigestText(std::string_view json) {
    const platform::Md5::Digest digest = platform::Md5::Of(json);
    return DecodeLenient(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string AutoRecordEnvelope::Wrap(std::string_view json) {
    const std::vector<std::uint8_t> bytes(json.begin(), json.end());
    nlohmann::json envelope;
    envelope[kHashMember] = DigestText(json);
    envelope[kPayloadMember] = TextBytes::ToBase64(TextBytes::Compress(bytes));
    return envelope.dump(-1, ' ', true);
}

std::optional<std::string> AutoRecordEnvelope::Unwrap(std::string_view text) {
    const nlohmann::json envelope = nlohmann::json::parse(text, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) {
        refuse("the record is not a JSON object");
        return std::nullopt;
    }
    const auto hash = envelope.find(kHashMember);
    const auto payload = envelope.find(kPayloadMember);
    if (hash == envelope.end() || !hash->is_string() || payload == envelope.end() || !payload->is_string()) {
        refuse("the record lacks its digest or payload text");
        return std::nullopt;
    }
    std::string json;
    try {
        const std::vector<std::uint8_t> bytes = TextBytes::Decompress(TextBytes::FromBase64(payload->get<std::string>()));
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
