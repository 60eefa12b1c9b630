// The mastery page's redraws on the layout the page ships with:
//   BM_TreeSetUnit        MasteryTreeView::SetUnit on a 60-node tree of 12 tiers (5 groups per tier,
//                         each following the group above), the fighter holding one option in 6 tiers;
//   BM_HeldPanelRefresh   HeldMasteriesPanel::Refresh with 20 held masteries (groups and options), its
//                         list filled at once (the panel hidden, as behind the tree).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/masteries/mastery_page_layout.h"
#include "game/screens/masteries/mastery_panels.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/services/node_tree_service.h"
#include "game/ui/ui_types.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/data/mastery_rows.h"

namespace {

// Builds a mastery page over generated definitions and times two of its redraws with a fighter
// that holds some of them. Page fills the process-wide master data store, builds the tree service
// from it, registers that service and only then creates the layout. Each benchmark gives the
// fighter its held ids as strings before the loop and repeats the same redraw inside it. The store
// and the service locator are shared by the process, so Page empties them both before and after
// use.
constexpr int kTiers = 12;
constexpr int kGroupsPerTier = 5;

using mastery_rows::Make;

// Groups take ids 100 to 159 and options 1000 to 1059, so the two never collide. Tier 3, k 2 gives
// group 117 and option 1017.
int Group(int tier, int k) { return 100 + tier * kGroupsPerTier + k; }
int OptionOf(int tier, int k) { return 1000 + tier * kGroupsPerTier + k; }

struct Page {
    Page() {
        options.clock = std::make_shared<platform::ManualClock>();
        runtime = std::make_unique<platform::Runtime>(options);
        RegisterUiTypes(platform::TypeRegistry::instance());
        // Drops whatever an earlier Page or benchmark in this process left behind.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        MasterDataStore& store = MasterDataStore::Instance();
        for (int tier = 0; tier < kTiers; ++tier) {
            for (int k = 0; k < kGroupsPerTier; ++k) {
                std::vector<int> above;
                // Tier 0 has nothing above it; every other group follows the one with the same k,
                // which makes five separate chains of twelve. Group 117 follows 112.
                if (tier > 0) above.push_back(Group(tier - 1, k));
                store.Masteries.Set(Group(tier, k), Make(Group(tier, k), "Main", above));
                // Each option hangs on its own group, so the store ends up with 60 groups and 60
                // options.
                store.Masteries.Set(OptionOf(tier, k), Make(OptionOf(tier, k), "Option", {Group(tier, k)}));
            }
        }
        service = platform::GameObject::Create("NodeTree")->AddComponent<NodeTreeService>();
        ServiceLocator::Register(service.get());
        // Needs the filled store, so it comes after the loops, and before the layout whose tree is
        // initialised below.
        service->Build(store.Masteries.Values(), nullptr);
        root = platform::GameObject::Create("UI")->AddComponent<platform::RectTransform>();
        page = MasteryPageLayout::Create(*root, kTiers, kGroupsPerTier);
        page->Tree->Init();
        fighter = std::make_shared<OwnedUnitModel>();
    }
    ~Page() {
        // Reset by hand so that the objects are torn down while the locator and store are still
        // filled; left to member destruction, it would happen after both were cleared.
        runtime.reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    platform::RuntimeOptions options;
    std::unique_ptr<platform::Runtime> runtime;
    platform::Ref<NodeTreeService> service;
    platform::Ref<platform::RectTransform> root;
    platform::Ref<UnitDetailScreen> page;
    std::shared_ptr<OwnedUnitModel> fighter;
};

void BM_TreeSetUnit(benchmark::State& state) {
    Page page;
    std::vector<std::string> held;
    // Six tiers, with k wrapping at five: the held options are 1000, 1006, 1012, 1018, 1024 and
    // 1025.
    for (int tier = 0; tier < kTiers / 2; ++tier) held.push_back(std::to_string(OptionOf(tier, tier % kGroupsPerTier)));
    page.fighter->SetMasteries(held, "bench");
    // The same fighter each time, so this is the cost of a repeated redraw, not of a change of
    // fighter.
    for (auto _ : state) page.page->Tree->SetUnit(page.fighter);
    state.counters["nodes"] = static_cast<double>(page.page->Tree->Nodes().size());
}
BENCHMARK(BM_TreeSetUnit)->Unit(benchmark::kMicrosecond);

void BM_HeldPanelRefresh(benchmark::State& state) {
    Page page;
    std::vector<std::string> held;
    // Ten tiers with a group and its option each make the 20 held ids: 100, 1000, 105, 1005 and so
    // on.
    for (int tier = 0; tier < 10; ++tier) {
        held.push_back(std::to_string(Group(tier, 0)));
        held.push_back(std::to_string(OptionOf(tier, 0)));
    }
    page.fighter->SetMasteries(held, "bench");
    // Hidden, as behind the tree: the lists then fill at once instead of one item a frame.
    page.page->TierPanel->gameObject().SetActive(false);
    HeldMasteriesPanel& panel = *page.page->HeldPanel;
    // Set after the panel is hidden, so a fill started here is not spread over frames either.
    panel.set_Fighter(page.fighter);
    for (auto _ : state) panel.Refresh(nullptr);
    state.counters["held"] = static_cast<double>(page.fighter->HeldMasteries().size());
}
BENCHMARK(BM_HeldPanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
