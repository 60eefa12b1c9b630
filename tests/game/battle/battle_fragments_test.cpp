#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/battle_hud.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_download.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class BattleFragmentsTest : public platform::testing::RuntimeTest {};

TEST_F(BattleFragmentsTest, HudElementsAreInactiveCopiesAndSlotTwoStaysEmpty) {
    const auto hud = platform::GameObject::Create("Hud")->AddComponent<BattleHud>();
    const auto container = platform::GameObject::Create("Container");
    hud->set_Container(&container->transform());
    for (std::size_t slot = 0; slot < BattleHud::kSlotCount; ++slot)
        hud->get_Sources()[slot] = platform::GameObject::Create("Source" + std::to_string(slot));
    hud->Setup("setup");
    for (std::size_t slot = 0; slot < BattleHud::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const platform::Ref<platform::GameObject>& element = hud->get_Elements()[slot];
        if (slot == 2) {
            EXPECT_FALSE(element);
            continue;
        }
        ASSERT_TRUE(element);
        EXPECT_NE(element, hud->get_Sources()[slot]);
        EXPECT_FALSE(element->activeSelf());
        EXPECT_EQ(element->transform().parent(), &container->transform());
    }
    EXPECT_THROW(hud->CreateElement(hud->get_Sources()[0], BattleHud::kSlotCount), std::out_of_range);
}

struct DownloadCase {
    const char* name;
    std::optional<std::string> payload;
    bool loads;
};

class FighterAutoDownloadTest : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(FighterAutoDownloadTest, OnlyAControllerJoinsTheListAndCallsBack) {
    std::vector<std::shared_ptr<FighterAutoController>> owner;
    int calls = 0;
    const auto loaded =
        FighterAutoDownload::Accept(GetParam().payload, 3, owner, [&](const auto&) { ++calls; });
    EXPECT_EQ(loaded != nullptr, GetParam().loads);
    EXPECT_EQ(owner.size(), GetParam().loads ? 1u : 0u);
    EXPECT_EQ(calls, GetParam().loads ? 1 : 0);
    if (loaded) {
        EXPECT_EQ(loaded->get_FighterId(), 9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, FighterAutoDownloadTest,
    ::testing::Values(
        DownloadCase{"missing", std::nullopt, false}, DownloadCase{"empty", std::string(), false},
        DownloadCase{"notJson", std::string("{\"Key\":"), false},
        DownloadCase{"wrongMember", std::string(R"({"Key":1})"), false},
        DownloadCase{"controller",
                     std::string(R"({"Key":"k","DeckId":1,"FighterId":9,"CardIds":[],"MaxClipSeconds":3,)"
                                 R"("MaxGapSeconds":2,"Clips":[]})"),
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
