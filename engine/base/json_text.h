#pragma once
// Parsing of JSON texts that come from data or from the host.
#include <cstddef>
#include <string>

#include <picojson.h>

namespace BattleCore {

// The deepest nesting of arrays and objects a document may have. picojson recurses once per level
// and the texts are parsed on loader threads with small stacks; no record of the game nests deeper
// than a few levels.
inline constexpr size_t kJsonMaxDepth = 64;

// True when no array or object of the text nests deeper than kJsonMaxDepth. A flat scan, so that a
// hostile text is refused without recursing; brackets inside strings do not count.
inline bool jsonDepthWithinLimit(const char* text, size_t length) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kJsonMaxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

// Parses length bytes of text (null: an empty text) into document. Returns the reason it does not
// parse, empty when it does. Never throws: picojson throws, without a message, for a number beyond
// the range of a double.
inline std::string parseJson(const char* text, size_t length, picojson::value& document) {
    std::string reason;
    const char* begin = text ? text : "";
    const size_t size = text ? length : 0;
    if (!jsonDepthWithinLimit(begin, size)) {
        return "arrays and objects nest deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    }
    try {
        picojson::parse(document, begin, begin + size, &reason);
    } catch (const std::exception&) {
        reason = "a number is out of range";
    }
    return reason;
}

}  // namespace BattleCore
