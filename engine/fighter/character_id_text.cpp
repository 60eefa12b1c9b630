#include "fighter/character_id_text.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace {

constexpr int32_t kNoCharacter = -1;
constexpr size_t kTextSize = 16;

// Map nodes never move, so a text handed out stays where it is while others are added.
struct IdTexts {
    std::mutex lock;
    std::map<int32_t, std::string> texts{{kNoCharacter, "INVALID_ID"}};
};

IdTexts& idTexts() {
    static IdTexts texts;
    return texts;
}

}  // namespace

const char* characterIdString(int32_t id) {
    IdTexts& table = idTexts();
    std::lock_guard guard(table.lock);
    auto found = table.texts.find(id);
    if (found == table.texts.end()) {
        char text[kTextSize];
        std::snprintf(text, sizeof text, "%03d", static_cast<int>(id));
        found = table.texts.emplace(id, text).first;
    }
    return found->second.c_str();
}
