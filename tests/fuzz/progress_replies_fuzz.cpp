// The level-up reply through FighterLevelService::LevelUp and the story record through
// StoryService::ApplyProgress. A level-up either sets all three values and succeeds or changes nothing
// and fails; a story record either applies or throws, and leaves one progress whose active arc is one
// of its arcs (or none) and whose current chapter, when set, is a chapter of its arcs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "game/backend/services/fighter_level_service.h"
#include "game/backend/services/story_service.h"
#include "game/data/story_chapter.h"
#include "platform/core/game_object.h"
#include "tests/fuzz/team_story_fuzz_host.h"

namespace {

void LevelUp(TeamStoryFuzzHost& host, const std::string& text) {
    static platform::Ref<FighterLevelService> service = [&host] {
        auto created = platform::GameObject::Create("Levels")->AddComponent<FighterLevelService>();
        created->Init(host.transport);
        return created;
    }();
    const auto fighter = host.api.UserData->Units[0];
    fighter->set_Level(4);
    fighter->set_SkillPoints(1);
    host.transport.answers[FighterLevelService::kFunction] = text;
    int successes = 0;
    int errors = 0;
    service->LevelUp(
        fighter, [&] { ++successes; }, [&](const std::string&) { ++errors; });
    if (successes + errors > 1) std::abort();
    if (errors &&
        (fighter->get_Level() != 4 || fighter->get_SkillPoints() != 1 || fighter->get_MaxHp() != 300))
        std::abort();
}

void ApplyStory(TeamStoryFuzzHost& host, const std::string& text) {
    static platform::Ref<StoryService> story = [] {
        return platform::GameObject::Create("Story")->AddComponent<StoryService>();
    }();
    story->set_CurrentChapter(nullptr);
    try {
        story->ApplyProgress(*host.api.UserData, text);
    } catch (const std::exception&) {
        // Not JSON, or members of the wrong kind: the fresh progress stays.
    }
    const auto& progress = story->get_Progress();
    if (!progress || progress->get_Arcs().size() != 2) std::abort();
    const auto active = progress->get_ActiveArc();
    if (active && progress->IndexOf(active.get()) < 0) std::abort();
    if (const auto chapter = story->get_CurrentChapter()) {
        bool found = false;
        for (const auto& arc : progress->get_Arcs()) {
            for (const auto& held : arc->get_Chapters()) found = found || held == chapter;
        }
        if (!found) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TeamStoryFuzzHost& host = TeamStoryFuzzHost::Get();
    host.Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelUp(host, text);
    ApplyStory(host, text);
    return 0;
}
