// The versus intro panel: fighter numbers, the intro variant, the deck name of an entry.
#include "game/battle/hud/versus_intro_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/battle/battle_types.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_deck.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Gives both sides of the panel their labels and icons, each on an object of its own. Backgrounds
// stay unassigned, so filling a side must work without them.
class IntroPanelTest : public platform::testing::RuntimeTest {
protected:
    IntroPanelTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        panel = GameObject::Create("Intro")->AddComponent<VersusIntroPanel>();
        panel->Animator = panel->gameObject().AddComponent<platform::Animator>();
        for (std::size_t s = 0; s < 2; ++s) {
            panel->NameLabels[s] = GameObject::Create("Name")->AddComponent<platform::Text>();
            panel->NumberLabels[s] = GameObject::Create("Number")->AddComponent<platform::Text>();
            panel->DeckNameLabels[s] = GameObject::Create("Deck")->AddComponent<platform::Text>();
            panel->ClassIcons[s] = GameObject::Create("Class")->AddComponent<SpriteSwitcher>();
            panel->GradeIcons[s] = GameObject::Create("Grade")->AddComponent<SpriteSwitcher>();
        }
    }
    Ref<VersusIntroPanel> panel;
};

// The number must depend on the character and not on the side or on how often the panel is filled.
// Side 0 is therefore filled again after side 1 and has to show the same text as the first time.
TEST_F(IntroPanelTest, OneCharacterAlwaysShowsOneNumber) {
    BattlePlayerSetup record;
    record.CharacterId = 2;
    record.FighterKey = "striker";
    panel->FillFromRecord(0, record);
    const std::string first = panel->NumberLabels[0]->text();
    panel->FillFromRecord(1, record);
    panel->FillFromRecord(0, record);
    EXPECT_EQ(panel->NumberLabels[0]->text(), first);
    EXPECT_EQ(panel->NumberLabels[1]->text(), first);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the prefix.
    EXPECT_EQ(first.rfind(BattleHudNames::kNumberPrefix, 0), 0u);
    EXPECT_EQ(panel->DeckNameLabels[1]->text(), "striker");
}

// The icon indices are set directly, without filling a record, because PlayIntro reads the matchup
// from the two icons. The table entry must reach the animator as the variant, along with a single
// intro trigger, and the argument 1 is kept as ShowIds.
TEST_F(IntroPanelTest, ClassIconsTwoAndFiveSelectEntryNineteen) {
    panel->ClassIcons[0]->SetIndex(2);
    panel->ClassIcons[1]->SetIndex(5);
    panel->PlayIntro(1);
    EXPECT_EQ(panel->Animator->GetInteger(BattleHudNames::kIntroVariant), panel->MatchupTable[19]);
    EXPECT_EQ(panel->Animator->TriggerCount(BattleHudNames::kIntroTrigger), 1);
    EXPECT_EQ(panel->get_ShowIds(), 1);
}

TEST_F(IntroPanelTest, AnEntryWithoutADeckShowsAnEmptyDeckName) {
    BattlePlayerSetup record;
    record.CharacterId = 3;
    BattlePlayerEntry entry;
    // Old text is placed in the label first, so an empty result proves that it was overwritten and
    // not merely left blank. The second call uses the same record and entry, and only the deck has
    // been added.
    panel->DeckNameLabels[1]->setText("old");
    panel->FillFromEntry(1, record, entry);
    EXPECT_EQ(panel->DeckNameLabels[1]->text(), "");
    auto deck = std::make_shared<CardDeck>();
    deck->set_Name("Sword hand");
    entry.set_Deck(deck);
    panel->FillFromEntry(1, record, entry);
    EXPECT_EQ(panel->DeckNameLabels[1]->text(), "Sword hand");
}

TEST_F(IntroPanelTest, ASideOneBackgroundFoundOnlyUnderTheLeftSuffixIsUsed) {
    // Resources with only the left-hand background of character 5.
    const std::filesystem::path root = dataDir.path() / "resources";
    std::filesystem::create_directories(root / "Backgrounds");
    // The stream is a temporary, so the file is closed and on disk before the runtime restarts and
    // looks for it.
    std::ofstream(root / (std::string(BattleHudNames::kBackgroundPrefix) + "5" + BattleHudNames::kLeftSuffix +
                          ".sprite"));
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = root;
    // The resource root is taken from the options at start, so the runtime has to be restarted to
    // see the new folder. The sprite kind is registered after that, and a new panel is built in
    // the new runtime instead of using the fixture's.
    restart(chosen);
    platform::Sprite::RegisterAssetKinds();
    const auto intro = GameObject::Create("Intro")->AddComponent<VersusIntroPanel>();
    const Ref<GameObject> background = GameObject::Create("Background");
    const Ref<platform::Image> image = background->AddComponent<platform::Image>();
    // Only the background of side 1 is assigned, so the fill also has to cope with labels and
    // icons that are not set.
    intro->Backgrounds[1] = background;
    BattlePlayerSetup record;
    record.CharacterId = 5;
    intro->FillFromRecord(1, record);
    EXPECT_EQ(image->sprite(), std::string("bg_5") + BattleHudNames::kLeftSuffix);
    // No background at all keeps the image as it is.
    record.CharacterId = 6;
    intro->FillFromRecord(1, record);
    EXPECT_EQ(image->sprite(), std::string("bg_5") + BattleHudNames::kLeftSuffix);
}

}  // namespace
