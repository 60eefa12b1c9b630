// Reward summaries as a server could send them (any kinds, ids with duplicates, parent links with
// cycles, items no prop shows, pack paths that try to leave the resources) through the reveal plan and
// the whole reveal scene, its flow graph document and the default chest, with taps on a schedule from
// the input. The reveal must reach Finish within a bounded number of frames, and the chest path must
// stay inside the resource root.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/reward_summary.h"
#include "game/battle_fx/rewards/chest_prefab_path.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/rewards/reward_props.h"
#include "game/battle_fx/rewards/reward_reveal_controller.h"
#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_model_item.h"
#include "game/data/prefab_item_model.h"
#include "game/ui/fade_toggle_view.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/render/box_collider.h"
#include "platform/ui/canvas_group.h"
#include "tests/fuzz/document_runtime.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Turns the input into a reward summary, checks the chest path resolved from it, then ticks a
// hand-built reveal scene until the controller's callback sets a flag. One Reader runs through all
// of it, so the order of reads is the input format: item count, two bytes for each item, one link
// byte for each item, path length, path bytes, tap interval. Changing that order gives a different
// meaning to inputs already collected.
constexpr float kFrame = 0.1f;
// With kFrame at 0.1, the budget is 3000 * 0.1 = 300 units of game time.
constexpr int kFrameBudget = 3000;
constexpr std::size_t kMaxItems = 24;
constexpr std::size_t kMaxPath = 48;

void RegisterTypes(platform::TypeRegistry& registry) {
    platform::RegisterAnimTypes(registry);
    RegisterUiTypes(registry);
    RegisterSequencerTypes(registry);
    RegisterRewardTypes(registry);
}

// Past the end Next gives 0, so a short input still builds a full case: an empty one means no
// items, no pack path and a tap on every frame.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

// holders and models run in parallel, in order of creation. The holders are plain pointers, kept
// valid by the shared_ptr copies in summary and models.
struct Built {
    std::shared_ptr<RewardSummary> summary = std::make_shared<RewardSummary>();
    std::vector<IHasOrigin*> holders;
    std::vector<std::any> models;
};

Built BuildSummary(Reader& in) {
    Built built;
    // The remainder keeps the count within 0 to 24: a byte of 24 gives 24 items, 25 gives none.
    const std::size_t count = in.Next() % (kMaxItems + 1);
    for (std::size_t i = 0; i < count; ++i) {
        // Six possible ids for up to 24 items make duplicates common, and unavoidable from seven
        // items on.
        const std::string id = "item" + std::to_string(in.Next() % 6);
        switch (in.Next() % 3) {
            case 0: {
                CurrencyItemDef definition;
                definition.ItemId = id;
                auto item = std::make_shared<CurrencyItemModel>(definition);
                built.summary->Currencies.push_back(item);
                built.holders.push_back(item.get());
                built.models.emplace_back(item);
                break;
            }
            case 1: {
                auto item = std::make_shared<FighterModelItem>();
                item->ItemId = id;
                built.summary->Bundles.push_back(item);
                built.holders.push_back(item.get());
                built.models.emplace_back(item);
                break;
            }
            default: {
                auto item = std::make_shared<CurrencyItemModel>(CurrencyItemDef{});
                item->ItemId = id;
                // Goes in at the front, so the order in Currencies can differ from the order of
                // creation that the parent links count by.
                built.summary->Currencies.insert(built.summary->Currencies.begin(), item);
                built.holders.push_back(item.get());
                built.models.emplace_back(item);
                break;
            }
        }
    }
    // Parent links by index: any item, itself included, so cycles come up.
    for (IHasOrigin* holder : built.holders) {
        // 0 leaves the item without a parent; other values wrap around. With 3 items, links 1 and
        // 4 both pick item 0, and 5 picks item 1.
        const std::uint8_t link = in.Next();
        if (link == 0 || built.models.empty()) continue;
        holder->SetOrigin(built.models[(link - 1) % built.models.size()]);
    }
    std::string path;
    const std::size_t length = in.Next() % (kMaxPath + 1);
    // Bytes go in unfiltered, so the name can hold separators, dots and zero bytes.
    for (std::size_t i = 0; i < length; ++i) path.push_back(static_cast<char>(in.Next()));
    // A length of 0 adds no pack, which leaves PrefabItems empty for the path resolver.
    if (!path.empty()) {
        auto pack = std::make_shared<PrefabItemModel>();
        pack->AssetName = path;
        built.summary->PrefabItems.push_back(pack);
    }
    return built;
}

// The reveal scene and a host screen whose overlay it drives.
Ref<RewardRevealController> BuildScene(Ref<MenuSceneBehaviour>& host) {
    const Ref<GameObject> screenObject = GameObject::Create("RewardSummaryView");
    const Ref<FadeToggleView> overlay = screenObject->AddComponent<FadeToggleView>();
    overlay->mainObject = GameObject::Create("Overlay");
    overlay->canvasGroup = overlay->mainObject->AddComponent<platform::CanvasGroup>();
    host = screenObject->AddComponent<MenuSceneBehaviour>();
    const Ref<GameObject> scene = GameObject::Create("RevealScene");
    const Ref<GameObject> chestParent = GameObject::Create("ChestParent");
    const Ref<GameObject> props = GameObject::Create("Props");
    const Ref<RewardPropSpawner> spawner = scene->AddComponent<RewardPropSpawner>();
    spawner->Container = &props->transform();
    const Ref<GameObject> prefab = GameObject::Create("CurrencyProp");
    prefab->AddComponent<platform::BoxCollider>();
    // The one prop prefab set here; bundles and packs get none from this function.
    spawner->CurrencyPrefab = prefab->AddComponent<CurrencyRewardProp>();
    const Ref<RewardRevealController> controller = scene->AddComponent<RewardRevealController>();
    controller->FlowOwner = scene->AddComponent<platform::bt::GraphOwner>();
    controller->ChestParent = &chestParent->transform();
    controller->Spawner = spawner;
    controller->FlowGraphPath = "Rewards/RewardRevealFlow";
    return controller;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Runtime& runtime = fuzz_support::DocumentRuntime(
        &RegisterTypes, std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources");
    Reader in{data, size};
    Built built = BuildSummary(in);
    // The 1 added keeps the interval within 1 to 8, so frame % tapEvery never divides by zero. A
    // byte of 10 gives 3: taps at frames 0, 3, 6 and so on.
    const int tapEvery = 1 + in.Next() % 8;

    // Checked before the scene exists, so a path outside the resources aborts before the reveal
    // starts.
    const std::string path = chest_prefab_path::Resolve(*built.summary);
    if (!platform::Resources::IsSafePath(path)) std::abort();

    Ref<MenuSceneBehaviour> host;
    const Ref<RewardRevealController> controller = BuildScene(host);
    bool finished = false;
    // The callback holds a reference to the local flag, so the controller must not call it after
    // this function returns.
    controller->Prepare(
        host.get(), [&finished](const std::vector<RewardItem>&) { finished = true; }, built.summary);
    controller->Begin();
    for (int frame = 0; frame < kFrameBudget && !finished; ++frame) {
        // The tap comes before the tick, so frame 0 taps straight after Begin, before any time has
        // passed.
        if (frame % tapEvery == 0) controller->OnContinueTapped();
        runtime.tick(kFrame);
    }
    if (!finished) std::abort();

    // The links carry shared_ptrs, and items that keep them in a cycle would hold each other
    // alive. Emptying every origin breaks such cycles, and must happen while built still owns the
    // items behind the plain pointers.
    for (IHasOrigin* holder : built.holders) holder->SetOrigin({});
    fuzz_support::ClearScene(runtime, kFrame);
    return 0;
}
