#pragma once
// The battle's subtitles: per key two variants, each a text shown from a start to an end frame (60 a
// second). Authored as a CSV text (key, text A, start A, end A, text B, start B, end B after a header
// row) that the table reads the first time it is indexed.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/text_asset.h"

namespace platform {
class TypeRegistry;
}

struct SubtitleEntry {
    std::string key;
    std::string textA;
    int startFrameA = 0;
    int endFrameA = 0;
    std::string textB;
    int startFrameB = 0;
    int endFrameB = 0;
};

class SubtitleTable : public platform::ScriptableObject {
public:
    static constexpr std::size_t kColumns = 7;
    static constexpr const char* kHeaderKey = "key";
    static constexpr const char* kBadRow = "SubtitleTable: skipped row ";
    static constexpr const char* kDuplicateKey = "SubtitleTable: a second entry of key ";

    // The authored CSV; read by BuildIndex when the entries are not set.
    platform::Ref<platform::TextAsset> source;
    // None: the list is missing.
    std::optional<std::vector<SubtitleEntry>> entries;

    static void RegisterType(platform::TypeRegistry& registry);

    // Replaces the entries by the text's rows. A row of another column count or with a frame that is
    // not an integer is logged with its row number and skipped; an empty key likewise. Answers the
    // number of entries read.
    int LoadCsv(std::string_view text);
    // Entry by key, the first of a key kept (a later one is logged); none when the list is missing.
    std::optional<std::unordered_map<std::string, SubtitleEntry>> BuildIndex();
};
