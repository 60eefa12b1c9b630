// The prop spawner: the row layout, appearance then reveal after the delay, highlights from the plan's
// follow-ups, a missing reveal effect, and an item type no prop shows.
#include "game/battle_fx/rewards/reward_prop_spawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle_fx/rewards/reward_props.h"
#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/anim/anim_types.h"
#include "platform/core/core_types.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/box_collider.h"
#include "platform/ui/text.h"
#include "tests/game/battle_fx/rewards/reward_fixtures.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace reward_fixtures;
using platform::GameObject;
using platform::Ref;

// The spawner has prefabs for currencies and cards but none for a bundle, which the unsupported
// item test relies on. Callbacks are recorded in the members: ids of revealed items in order,
// finished batches in done, and props that reported completion in completed.
class RewardPropSpawnerTest : public platform::testing::RuntimeTest {
protected:
    RewardPropSpawnerTest() {
        MasterDataStore::ResetInstance();
        // Rarities 0 to 2 must exist because the card test uses rarity 2.
        AddRarities(3);
        RegisterRevealTypes();
        spawner = GameObject::Create("Spawner")->AddComponent<RewardPropSpawner>();
        spawner->Container = &GameObject::Create("Props")->transform();
        spawner->CurrencyPrefab = PropPrefab<CurrencyRewardProp>("CurrencyProp", true);
        spawner->CardPrefab = PropPrefab<CardRewardProp>("CardProp", false);
    }
    ~RewardPropSpawnerTest() override { MasterDataStore::ResetInstance(); }

    // A prop with a model, a collider and, when asked, a reveal effect for tier 0.
    template <class Prop>
    Ref<RewardProp> PropPrefab(const std::string& name, bool withRevealEffect) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::BoxCollider>();
        const Ref<Prop> prop = object->AddComponent<Prop>();
        const Ref<GameObject> model = GameObject::Create("Model");
        model->transform().SetParent(&object->transform(), false);
        prop->VisualRoot = model;
        if (withRevealEffect) {
            const Ref<GameObject> effect = GameObject::Create("Reveal");
            effect->transform().SetParent(&object->transform(), false);
            // The list has a single entry, so it covers tier 0 and nothing above it. A prefab
            // built without the effect keeps its default list.
            prop->RevealEffects = {effect->AddComponent<platform::ParticleSystem>()};
        }
        return prop;
    }

    // The plan is initialised from the summary before the spawner receives it. Tests that spawn
    // explicit items still call this with an empty list, so that the spawner has a plan to take
    // highlights from.
    void Plan(std::vector<std::shared_ptr<CurrencyItemModel>> currencies) {
        summary->Currencies = std::move(currencies);
        plan.Init(summary, nullptr);
        spawner->Init(plan, [this](RewardProp&) { ++completed; });
    }

    // The result tells whether the whole batch could be spawned; reveals arrive later, as frames
    // pass. One reveal callback comes per item, while the last callback comes once for the batch.
    bool Spawn(const std::vector<RewardItem>& items) {
        return spawner->Spawn(
            items, [this](const RewardItem& item, bool, bool) { revealed.push_back(item.Id()); }, [this] { ++done; });
    }

    Ref<RewardPropSpawner> spawner;
    std::shared_ptr<RewardSummary> summary = std::make_shared<RewardSummary>();
    RewardRevealPlan plan;
    std::vector<std::string> revealed;
    int done = 0;
    int completed = 0;
};

TEST_F(RewardPropSpawnerTest, PropsLieInARowAroundTheMiddleAndAreRevealedTogetherAfterTheDelay) {
    std::vector<RewardItem> items;
    for (const char* id : {"a", "b", "c", "d", "e"}) items.push_back(RewardItem::Of(Currency(id)));
    Plan({});
    ASSERT_TRUE(Spawn(items));
    ASSERT_EQ(spawner->Spawned.size(), 5u);
    // Props are 2 units apart and alternate sides, starting in the middle: index 1 lies at 2,
    // index 2 at -2, index 3 at 4 and index 4 at -4. The order of the items therefore does not run
    // from left to right.
    const std::vector<float> expected = {0.0f, 2.0f, -2.0f, 4.0f, -4.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(spawner->Spawned[i]->transform().localPosition().x, expected[i]) << i;
        EXPECT_EQ(&spawner->Spawned[i]->transform().parent()->gameObject(), &spawner->Container->gameObject());
        // Until the reveal the model is hidden and the collider is off, so a prop cannot be hit
        // while it is still appearing.
        EXPECT_FALSE(spawner->Spawned[i]->VisualRoot->activeSelf());
        EXPECT_FALSE(spawner->Spawned[i]->PropCollider->enabled());
    }
    tick(1);  // 0.25 s: still appearing
    EXPECT_TRUE(revealed.empty());
    // Two more frames make 0.75 s in all, by which time the delay has passed. The ids come in
    // spawn order although the props are revealed together.
    tick(2);
    EXPECT_EQ(revealed, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(done, 1);
    for (const Ref<RewardProp>& prop : spawner->Spawned) {
        EXPECT_TRUE(prop->VisualRoot->activeSelf());
        EXPECT_TRUE(prop->PropCollider->enabled());
    }
}

TEST_F(RewardPropSpawnerTest, TopLevelItemsComeOutOneAtATimeHighlightedWhenTheyLeadFurther) {
    auto chest = Currency("chest");
    Plan({chest, Currency("inside", chest), Currency("loose")});
    // Three currencies are planned but two are pending: "inside" has the chest as its origin and
    // waits behind it.
    ASSERT_EQ(spawner->PendingCount(), 2u);
    ASSERT_TRUE(spawner->SpawnFirstPending(nullptr, nullptr));
    EXPECT_TRUE(spawner->Spawned.at(0)->IsHighlighted);
    ASSERT_TRUE(spawner->SpawnFirstPending(nullptr, nullptr));
    // The size stays at 1 because the next spawn replaces the previous prop instead of adding to
    // it. "loose" leads to nothing, so it is not highlighted.
    ASSERT_EQ(spawner->Spawned.size(), 1u);
    EXPECT_FALSE(spawner->Spawned[0]->IsHighlighted);
    // With nothing pending the call returns false, and the last prop stays available for the lines
    // below.
    EXPECT_FALSE(spawner->SpawnFirstPending(nullptr, nullptr));
    spawner->Spawned[0]->NotifyRevealComplete();
    // The second notification is ignored, so a prop reports its completion once.
    spawner->Spawned[0]->NotifyRevealComplete();
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardPropSpawnerTest, APropWithoutARevealEffectForItsTierWarnsAndStillReveals) {
    Plan({});
    platform::testing::LogCapture log;
    // The card's rarity 2 is its tier, and the card prefab was built without any effect.
    ASSERT_TRUE(Spawn({RewardItem::Of(Card("card", 2, false))}));
    tick(2);
    EXPECT_TRUE(log.contains("no reveal effect for tier 2"));
    EXPECT_EQ(revealed, std::vector<std::string>{"card"});
    EXPECT_TRUE(spawner->Spawned[0]->VisualRoot->activeSelf());
}

TEST_F(RewardPropSpawnerTest, AnItemTypeNoPropShowsStopsTheSpawnWithAWarning) {
    Plan({});
    platform::testing::LogCapture log;
    // Items are handled in order: "a" is spawned, the bundle ends the batch, and "b" is never
    // reached, which leaves one prop.
    EXPECT_FALSE(Spawn({RewardItem::Of(Currency("a")), RewardItem::Of(Bundle("bundle")), RewardItem::Of(Currency("b"))}));
    EXPECT_EQ(spawner->Spawned.size(), 1u);
    EXPECT_TRUE(log.contains("no prop for the item bundle"));
    // Four frames are more than the other batches need to finish, so a done count of 0 shows that
    // the batch callback is not merely late.
    tick(4);
    EXPECT_EQ(done, 0);
}

TEST_F(RewardPropSpawnerTest, ClearingCollectsTheSpawnedPropsAndEmptiesTheContainer) {
    Plan({});
    ASSERT_TRUE(Spawn({RewardItem::Of(Currency("a")), RewardItem::Of(Currency("b"))}));
    // The reference is copied because the list is emptied at once, while the object itself is
    // checked a frame later.
    const Ref<RewardProp> first = spawner->Spawned[0];
    spawner->ClearSpawned();
    EXPECT_TRUE(spawner->Spawned.empty());
    tick(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(spawner->Container->childCount(), 0);
    ASSERT_TRUE(Spawn({RewardItem::Of(Currency("c"))}));
    // This clears through the container instead of the list of spawned props, and the children are
    // again counted after a frame.
    spawner->ClearContainer();
    tick(1);
    EXPECT_EQ(spawner->Container->childCount(), 0);
}

}  // namespace
