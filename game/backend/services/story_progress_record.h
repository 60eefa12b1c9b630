#pragma once

// The server's record of the player's story: the chapter in progress with the nodes won on its current
// path, and per chapter the nodes the player has ever passed.

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/backend/record_json.h"

struct ChapterProgressRecord {
    std::int32_t numberPlays = 0;
    std::vector<std::int32_t> nodes;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("numberPlays", &ChapterProgressRecord::numberPlays),
                        platform::backend::JsonField("nodes", &ChapterProgressRecord::nodes));
};

struct StoryProgressRecord {
    std::optional<std::int32_t> activeChapter;
    std::optional<std::vector<std::int32_t>> currentPath;
    std::map<std::int32_t, ChapterProgressRecord> chapters;  // by chapter id

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("activeChapter", &StoryProgressRecord::activeChapter),
                        platform::backend::JsonField("currentPath", &StoryProgressRecord::currentPath),
                        platform::backend::JsonField("chapters", &StoryProgressRecord::chapters));
};
