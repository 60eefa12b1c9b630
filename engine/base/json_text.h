#pragma once
// Parsing of JSON texts that come from data or from the host.
#include <cstddef>
#include <string>

#include <picojson.h>

namespace BattleCore {

// The deepest nesting of arrays and objects a document may have; a deeper one is refused like any
// malformed text. No record of the game nests deeper than a few levels.
inline constexpr size_t kJsonMaxDepth = 64;

// Parses length bytes of text (null: an empty text) into document: the first JSON value of the text,
// what follows it is not read. Returns the reason it does not parse, empty when it does. The parse
// keeps its open arrays and objects on a stack of its own, not the thread's: texts are parsed on
// loader threads with small stacks. Numbers are doubles; one beyond their range is refused.
std::string parseJson(const char* text, size_t length, picojson::value& document);

}  // namespace BattleCore
