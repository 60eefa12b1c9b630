#pragma once
// Parsing of JSON texts that come from data or from the host.
#include <cstddef>
#include <string>

#include <picojson.h>

namespace BattleCore {

// Parses length bytes of text (null: an empty text) into document. Returns the reason it does not
// parse, empty when it does. Never throws: picojson throws, without a message, for a number beyond
// the range of a double.
inline std::string parseJson(const char* text, size_t length, picojson::value& document) {
    std::string reason;
    const char* begin = text ? text : "";
    try {
        picojson::parse(document, begin, begin + (text ? length : 0), &reason);
    } catch (const std::exception&) {
        reason = "a number is out of range";
    }
    return reason;
}

}  // namespace BattleCore
