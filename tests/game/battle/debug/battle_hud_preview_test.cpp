// The HUD preview: rebuilds only on change, card numbers from sprite names, card uses and the intro.
#include "game/battle/debug/battle_hud_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/versus_intro_panel.h"
#include "game/ui/ui_types.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "tests/game/battle/hud/hud_test_rig.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class WarningCount {
public:
    WarningCount() {
        id_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string&, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Warning) ++count;
            });
    }
    ~WarningCount() { platform::Debug::logMessageReceived().disconnect(id_); }
    int count = 0;

private:
    platform::Debug::LogSignal::Connection id_{};
};

class HudPreviewTest : public platform::testing::RuntimeTest {
protected:
    HudPreviewTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        BattleSceneController::get_CardPictureCache().clear();
        preview = GameObject::Create("Preview")->AddComponent<BattleHudPreview>();
        preview->HudView = hud_rig::View();
        preview->CardList = hud_rig::Cards();
        preview->OpponentList = hud_rig::OpponentCards();
    }
    ~HudPreviewTest() override { BattleSceneController::get_CardPictureCache().clear(); }

    std::vector<Ref<platform::Object>> Sprites(std::initializer_list<const char*> names) {
        std::vector<Ref<platform::Object>> made;
        for (const char* name : names) {
            owned.push_back(std::make_unique<platform::Sprite>(name));
            made.emplace_back(owned.back().get());
        }
        return made;
    }

    Ref<BattleHudPreview> preview;
    std::vector<std::unique_ptr<platform::Sprite>> owned;
};

TEST_F(HudPreviewTest, TheSameCharacterIdDoesNothingAndANewOneRebuildsTheSide) {
    tick();  // Start shows the HUD
    const int rebuilt = preview->get_RefreshCount(1);
    preview->set_CharacterId(1, 205);
    EXPECT_EQ(preview->get_RefreshCount(1), rebuilt);
    preview->set_CharacterId(1, 206);
    EXPECT_EQ(preview->get_RefreshCount(1), rebuilt + 1);
    EXPECT_EQ(preview->OpponentList->get_Owner(), 206) << "the opponent list is initialised anew";
    EXPECT_EQ(preview->OpponentList->get_Capacity(), 3);
}

TEST_F(HudPreviewTest, CardNumbersComeFromCharactersFifteenToSeventeenOfNewSprites) {
    WarningCount warnings;
    BattleSceneController::get_CardPictureCache().emplace("cardpict_c0204_007", nullptr);
    preview->AddCardSprites(204, Sprites({"cardpict_c0204_042", "cardpict_c0204_007", "cardpict_c"}));
    EXPECT_EQ(preview->get_CardNumbers().at(204), (std::vector<int32_t>{42}));
    EXPECT_EQ(warnings.count, 1) << "the ten-character name warns once";
    EXPECT_TRUE(BattleSceneController::get_CardPictureCache().count("cardpict_c0204_042"));
}

struct CardNumberCase {
    const char* name;
    std::optional<int32_t> number;
};

class CardNumberTest : public testing::TestWithParam<CardNumberCase> {};

TEST_P(CardNumberTest, Parses) {
    EXPECT_EQ(BattleHudPreview::ParseCardNumber(GetParam().name), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Names, CardNumberTest,
                         testing::Values(CardNumberCase{"cardpict_c0204_042", 42},
                                         CardNumberCase{"cardpict_c0204_999_extra", 999},
                                         CardNumberCase{"cardpict_c0204_04", std::nullopt},
                                         CardNumberCase{"cardpict_c0204_0x2", std::nullopt},
                                         CardNumberCase{"", std::nullopt}));

TEST_F(HudPreviewTest, ACardChoiceOutsideTheLoadedListIsIgnoredWithAWarning) {
    tick();
    preview->AddCardSprites(204, Sprites({"cardpict_c0204_042", "cardpict_c0204_043"}));
    WarningCount warnings;
    preview->set_CardChoice(0, 5);
    EXPECT_EQ(warnings.count, 1);
    preview->set_CardChoice(0, 1);
    EXPECT_EQ(warnings.count, 1);
    ASSERT_TRUE(preview->CardList->GetSlot(0));
    EXPECT_EQ(preview->CardList->GetSlot(0)->get_CardId(), 43);
}

TEST_F(HudPreviewTest, PlayCardUsedNinetyNinePlaysTheSpecialUseAndTheOpponentListIgnoresIt) {
    tick();
    const auto& animator = preview->HudView->SkillButton->Animator;
    preview->PlayCardUsed(1, 99);
    EXPECT_EQ(animator->TriggerCount(BattleHudNames::kButtonReset), 1);
    EXPECT_EQ(preview->OpponentList->get_Capacity(), 3);
    preview->PlayCardUsed(1, 2);
    EXPECT_EQ(animator->TriggerCount(BattleHudNames::kButtonReset), 1) << "only 99 is the special card";
}

TEST_F(HudPreviewTest, ShowIntroPlaysTheIntroWithoutIds) {
    RegisterBattleTypes(platform::TypeRegistry::instance());
    auto intro = GameObject::Create("Intro")->AddComponent<VersusIntroPanel>();
    intro->Animator = intro->gameObject().AddComponent<platform::Animator>();
    preview->IntroPanel = intro;
    intro->PlayIntro(1);
    preview->ShowIntro();
    EXPECT_EQ(preview->get_Mode(), BattleHudPreview::kIntroMode);
    EXPECT_EQ(intro->get_ShowIds(), 0);
    EXPECT_FALSE(preview->HudView->gameObject().activeSelf());
    EXPECT_TRUE(intro->gameObject().activeSelf());
}

TEST_F(HudPreviewTest, TheTestRecordCarriesTheSideValues) {
    preview->set_Level(0, 7);
    const BattlePlayerSetup record = preview->BuildRecord(0);
    EXPECT_EQ(record.CharacterId, 204);
    EXPECT_EQ(record.Level, 7);
    EXPECT_EQ(record.Param48, 9);
    EXPECT_EQ(record.Hp, 1.0f);
    ASSERT_GE(record.Cards.size(), 9u);
    EXPECT_EQ(record.Cards[8].CardId, 9);
}

}  // namespace

namespace {

// The sample preview document: the preview over the HUD panel, its references taken from the panel.
class HudPreviewDocumentTest : public platform::testing::RuntimeTest {
protected:
    HudPreviewDocumentTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterBattleTypes(platform::TypeRegistry::instance());
        BattleSceneController::get_CardPictureCache().clear();
    }
    ~HudPreviewDocumentTest() override { BattleSceneController::get_CardPictureCache().clear(); }
};

TEST_F(HudPreviewDocumentTest, ThePreviewRunsAgainstTheHudPanelItHolds) {
    const platform::testing::LogCapture logs;
    const Ref<GameObject> prefab = platform::Resources::Load<GameObject>("Debug/BattleHudPreview");
    ASSERT_TRUE(prefab);
    const auto preview = platform::Object::Instantiate(prefab)->GetComponent<BattleHudPreview>();
    ASSERT_TRUE(preview);
    tick();
    // The loader warns of unknown types and fields: the document has none. (The portrait loads log
    // errors here, with no bundle store started.)
    EXPECT_EQ(logs.count(platform::LogType::Warning), 0u);
    const auto panel = preview->gameObject().GetComponentInChildren<BattleHudController>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(preview->HudView);
    EXPECT_EQ(preview->HudView.get(), panel->View.get());
    EXPECT_EQ(preview->CardList.get(), panel->CardList.get());
    EXPECT_EQ(preview->OpponentList.get(), panel->OpponentCardList.get());
    EXPECT_EQ(preview->MessageLabel.get(), panel->get_Hud()->get_MessageLabel().get());
    ASSERT_TRUE(preview->IntroPanel);
    EXPECT_EQ(preview->get_Mode(), BattleHudPreview::kHudMode);

    const int rebuilt = preview->get_RefreshCount(1);
    preview->set_CharacterId(1, preview->get_CharacterId(1));
    EXPECT_EQ(preview->get_RefreshCount(1), rebuilt);
    preview->set_CharacterId(1, 206);
    EXPECT_EQ(preview->get_RefreshCount(1), rebuilt + 1);
    EXPECT_EQ(preview->OpponentList->get_Owner(), 206);

    preview->ShowIntro();
    EXPECT_EQ(preview->get_Mode(), BattleHudPreview::kIntroMode);
    EXPECT_EQ(preview->IntroPanel->get_ShowIds(), 0);
    EXPECT_FALSE(preview->HudView->gameObject().activeSelf());
    preview->ShowHud();
    EXPECT_TRUE(preview->HudView->gameObject().activeSelf());
}

}  // namespace
