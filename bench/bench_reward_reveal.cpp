// The reward reveal's per-step costs: building the plan of 200 granted items in chains of depth 3, and
// bringing out the follow-ups of 20 spawned props (the plan's walks over every listed item for each).
// Beside them the dojo opponent list's refresh, which previews each opponent's defence reward.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/rewards/reward_props.h"
#include "game/battle_fx/rewards/reward_reveal_controller.h"
#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/data/currency_item_model.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_reward_definition.h"
#include "game/data/dojo_team.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "game/screens/dojo/dojo_list_types.h"
#include "game/screens/dojo/dojo_opponent_list_view.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/team_story_data.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/core/core_types.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"

namespace {

// Makes a currency item whose origin is its parent item, or an empty std::any when it has none.
// The any holds exactly the type passed in, here shared_ptr<CurrencyItemModel>, so a reader has to
// cast to that same type.
std::shared_ptr<CurrencyItemModel> Currency(const std::string& id, std::any parent = {}) {
    CurrencyItemDef definition;
    definition.ItemId = id;
    auto item = std::make_shared<CurrencyItemModel>(definition);
    item->SetOrigin(std::move(parent));
    return item;
}

// `chains` chains of `depth` items, each item the parent of the next.
std::shared_ptr<RewardSummary> Chains(int chains, int depth) {
    auto summary = std::make_shared<RewardSummary>();
    for (int c = 0; c < chains; ++c) {
        std::shared_ptr<CurrencyItemModel> parent;
        for (int d = 0; d < depth; ++d) {
            // The first item of a chain must leave the parent out: a null shared_ptr wrapped in
            // std::any would make a non-empty any, and the item would no longer have an empty
            // origin.
            auto item = parent ? Currency("c" + std::to_string(c) + "_" + std::to_string(d), parent)
                               : Currency("c" + std::to_string(c) + "_" + std::to_string(d));
            // Parents go in before their children, chain by chain: Chains(20, 3) lists c0_0, c0_1,
            // c0_2, c1_0 and so on, 60 items of which 20 have no parent.
            summary->Currencies.push_back(item);
            parent = item;
        }
    }
    return summary;
}

void BM_PlanInit200ItemsDepth3(benchmark::State& state) {
    // 67 chains of 3: 201 items.
    const std::shared_ptr<RewardSummary> summary = Chains(67, 3);
    for (auto _ : state) {
        // A new plan in each iteration, so Init never meets the results of an earlier call. Its
        // construction and destruction are timed with it; the summary is shared and built outside.
        RewardRevealPlan plan;
        plan.Init(summary, nullptr);
        benchmark::DoNotOptimize(plan.get_TopLevelItems().size());
    }
    state.SetLabel("201 items, one thread");
}
BENCHMARK(BM_PlanInit200ItemsDepth3)->Unit(benchmark::kMicrosecond);

void BM_SpawnFollowUpsOf20Props(benchmark::State& state) {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    platform::RegisterCoreTypes(registry);
    platform::RegisterRenderTypes(registry);
    platform::RegisterAnimTypes(registry);
    RegisterUiTypes(registry);
    RegisterRewardTypes(registry);
    platform::RuntimeOptions options;
    // With a manual clock, frames advance by the 0.1 given to tick and not by real time, so the
    // speed of the machine does not change what a frame does.
    options.clock = std::make_shared<platform::ManualClock>();
    options.sceneDirectory = "no-scenes";
    platform::Runtime runtime(std::move(options));
    {
        // This inner block lets go of the scene Refs and the summary before the Runtime outside it
        // is destroyed.
        const std::shared_ptr<RewardSummary> summary = Chains(20, 3);
        const auto scene = platform::GameObject::Create("RevealScene");
        const auto spawner = scene->AddComponent<RewardPropSpawner>();
        spawner->Container = &platform::GameObject::Create("Props")->transform();
        // The one prefab set, as the summary from Chains holds nothing but currencies.
        spawner->CurrencyPrefab = platform::GameObject::Create("CurrencyProp")->AddComponent<CurrencyRewardProp>();
        const auto controller = scene->AddComponent<RewardRevealController>();
        controller->Spawner = spawner;
        controller->Plan = std::make_shared<RewardRevealPlan>();
        controller->Plan->Init(summary, nullptr);
        for (auto _ : state) {
            // The pause covers all that brings the scene back to its starting point: the burst,
            // the spawning of the top-level props and one frame. SpawnFollowUps alone is timed.
            state.PauseTiming();
            controller->OnChestBurst();
            // Stops the coroutines on the controller, so that the steps of the reveal come from
            // the direct calls here and not from a sequence running on its own.
            controller->StopAllCoroutines();
            // Brings out the 20 chain heads; the items whose parents they are remain for
            // SpawnFollowUps.
            spawner->Spawn(controller->Plan->get_TopLevelItems(), nullptr, nullptr);
            runtime.tick(0.1f);
            state.ResumeTiming();
            controller->SpawnFollowUps();
            benchmark::DoNotOptimize(spawner->Spawned.size());
        }
        state.SetLabel("20 props of 60 items, one thread");
    }
}
BENCHMARK(BM_SpawnFollowUpsOf20Props)->Unit(benchmark::kMicrosecond);

// Answers every call at once with an empty object: the defence statistics come back as zeros.
class EmptyAnswerTransport : public ICloudScriptTransport {
public:
    // The callback runs before Send returns, so a caller has its answer within its own call and no
    // frame has to pass. The request, the error callback and the retry policy are ignored, and a
    // missing success callback is allowed.
    void Send(const std::any&, ResultCallback onSuccess, ApiErrorCallback, RetryPolicy) override {
        if (onSuccess) onSuccess(nlohmann::ordered_json::object());
    }
};

// Creates an object under the parent and returns its new component of type T. The object is
// attached first, so the component is added to an object that already has its place in the
// hierarchy.
template <class T>
platform::Ref<T> Child(platform::GameObject& parent, const std::string& name) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create(name);
    object->transform().SetParent(&parent.transform());
    return object->AddComponent<T>();
}

// Builds a preview with its three widgets as children. It serves twice below: for the list view
// itself and inside the item template.
platform::Ref<DojoRewardPreview> Preview(platform::GameObject& parent) {
    const platform::Ref<DojoRewardPreview> preview = Child<DojoRewardPreview>(parent, "Preview");
    preview->Icon = Child<platform::Image>(preview->gameObject(), "Icon");
    preview->Label = Child<platform::Text>(preview->gameObject(), "Label");
    preview->Amount = Child<AnimatedNumberText>(preview->gameObject(), "Amount");
    return preview;
}

// Opponents as the renewal offers them (args: opponents, defenders each). The list is hidden, so every
// item is built within the call; each item copies its defenders' widgets and previews the reward.
void BM_DojoOpponentListRefresh(benchmark::State& state) {
    const int opponents = static_cast<int>(state.range(0));
    const int defenders = static_cast<int>(state.range(1));
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    platform::RegisterCoreTypes(registry);
    RegisterUiTypes(registry);
    // The registry lives as long as the process, and this function runs more than once, for two
    // argument pairs; the check keeps the type from being registered here again.
    if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
    RegisterDojoListTypes(registry);
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    options.sceneDirectory = "no-scenes";
    platform::Runtime runtime(std::move(options));
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
    // Has to follow the reset above, which would otherwise wipe the data; fighter 1, looked up
    // further down, comes from here.
    team_story_data::Fill({}, 8);
    // A team size of 3, matching the three units put in the player's team below. The defenders per
    // opponent are set apart from it, by the second argument.
    MasterDataStore::Instance().GameParameters.Set(
        DojoTeam::kTeamSizeKey, std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector<float>{3}));
    // A single band reaching up to 1000000, labelled for any opponent, so the preview has one
    // reward to look for.
    DojoRewardRow band;
    band.id = 1;
    band.max = 1000000;
    band.label = "any";
    MasterDataStore::Instance().DojoRewards.Set(1, std::make_shared<DojoRewardDefinition>(band));
    {
        // The services are locals that hold pointers to one another, declared so that each comes
        // after those it uses; they are destroyed in the reverse order. The locator is given these
        // same locals, which is why it is cleared before the block ends.
        EmptyAnswerTransport transport;
        ApiService api;
        api.UserData = std::make_unique<UserDataStore>();
        api.Transport = &transport;
        TeamService teams;
        teams.set_Api(&api);
        teams.set_Transport(&transport);
        ChallengeService challenges;
        challenges.Init(transport, teams);
        ServiceLocator::Register(api);
        ServiceLocator::Register(teams);
        ServiceLocator::Register(challenges);
        const auto definition = MasterDataStore::Instance().Fighters.TryGet(1);
        ChallengeService::Team team;
        // Three units with inventory ids own-0 to own-2, all built on the one fighter definition
        // that the opponents' defenders share as well.
        for (int i = 0; i < 3; ++i)
            team.push_back(
                OwnedUnitModel::CreateOwned(definition, std::make_shared<InventoryItem>("own-" + std::to_string(i))));
        challenges.SetTeam(team);
        auto list = std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>();
        for (int o = 0; o < opponents; ++o) {
            auto opponent = std::make_shared<DojoOpponentModel>();
            opponent->DisplayName = "dojo " + std::to_string(o);
            for (int d = 0; d < defenders; ++d)
                opponent->Fighters.push_back(std::make_shared<OwnedUnitModel>(definition, OwnedUnitModel::Opponent));
            list->push_back(opponent);
        }
        challenges.get_State().set_Opponents(list);

        const auto root = platform::GameObject::Create("OpponentList");
        const auto view = root->AddComponent<DojoOpponentListView>();
        view->ContentParent = &Child<platform::RectTransform>(*root, "Content")->transform();
        view->TeamList = Child<UnitListView>(*root, "Team");
        view->RewardPreview = Preview(*root);
        const auto item = Child<DojoOpponentItemView>(*root, "Item");
        item->NameText = Child<platform::Text>(item->gameObject(), "Name");
        item->GradeText = Child<platform::Text>(item->gameObject(), "Grade");
        item->RankRewardIcon = Child<platform::Image>(item->gameObject(), "RankIcon");
        item->RewardPreview = Preview(item->gameObject());
        item->TeamContainer = &Child<platform::RectTransform>(item->gameObject(), "Team")->transform();
        item->UnitItemTemplate = Child<UnitDetailView>(item->gameObject(), "Unit");
        view->SetTemplate(item);
        // Hidden after the wiring but before the first Refresh, so that no call spreads its item
        // building over later frames.
        root->SetActive(false);
        view->Refresh();
        // An untimed first Refresh proves the setup: for the arguments 50 and 5 it wants 50 items
        // and 5 widgets in the first one. The count is compared first, so ItemAt(0) is not reached
        // when the number of items is wrong.
        if (view->get_Count() != opponents || view->ItemAt(0)->TeamContainer->childCount() != defenders)
            state.SkipWithError("the list did not build every item");
        runtime.tick(0.1f);
        // The list is already full here, so each timed Refresh includes replacing the items of the
        // one before it, not just building new ones.
        for (auto _ : state) {
            view->Refresh();
            benchmark::DoNotOptimize(view->get_Count());
            state.PauseTiming();
            // The replaced items and defender widgets go at the end of the frame.
            runtime.tick(0.1f);
            // The frame stays outside the timing; without it, replaced objects would pile up from
            // one iteration to the next.
            state.ResumeTiming();
        }
        state.SetLabel(std::to_string(opponents) + " opponents of " + std::to_string(defenders) +
                       " fighters, one thread");
        // Destroy takes effect at the end of a frame, so one more tick removes the list while the
        // services it uses are still alive and registered. Only then is the locator cleared.
        platform::Object::Destroy(root.get());
        runtime.tick(0.1f);
        ServiceLocator::Clear();
    }
    // Leaves no master data behind for the next argument pair, which fills the store again itself.
    MasterDataStore::ResetInstance();
}
// The renewal's three opponents of the sample dojos' three defenders, and a long list of full teams.
BENCHMARK(BM_DojoOpponentListRefresh)->Args({3, 3})->Args({50, 5})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
