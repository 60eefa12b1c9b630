// The story map's costs: a 200-point ribbon built point by point (each AddPoint builds at once) against
// one SetPoints, one frame of the ribbon's texture scroll, and the pan bounds over a 100-node chapter.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/data/chapter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/story_chapter.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_map_view.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "game/services/sound_manager.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/ui_types.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// Both ribbon benchmarks take their length from here, so their times compare builds of equally
// long ribbons.
constexpr int kPoints = 200;
constexpr int kNodes = 100;

// The type registry is one process-wide instance while the runtime is new on each call, so these
// registrations are repeated for each benchmark run. Callers keep the result in their first local:
// locals are destroyed in reverse order, so the runtime outlives the Refs declared after it.
std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    auto runtime = std::make_unique<platform::Runtime>(std::move(options));
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    RegisterUiTypes(registry);
    registry.add<StoryNodeView>("StoryNodeView").base<ListGroupItemView>();
    registry.add<StoryPathSegment>("StoryPathSegment").base<NodeLinkView>();
    registry.add<StoryMapView>("StoryMapView");
    return runtime;
}

Ref<ProceduralMeshBuilder> Ribbon() {
    const Ref<GameObject> object = GameObject::Create("Ribbon");
    object->AddComponent<platform::MeshFilter>();
    const Ref<platform::MeshRenderer> renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->setMaterial(platform::Material::Create(platform::Shader::Find("Standard")));
    const Ref<ProceduralMeshBuilder> builder = object->AddComponent<ProceduralMeshBuilder>();
    // Gives the texture a scroll speed, so that a tick has scroll work to measure. The two point
    // benchmarks never tick, so it adds nothing to their loops.
    builder->scrollX = 1.0f;
    return builder;
}

void BM_RibbonPointByPoint(benchmark::State& state) {
    const auto runtime = NewRuntime();
    const Ref<ProceduralMeshBuilder> builder = Ribbon();
    for (auto _ : state) {
        // Starts each iteration from an empty ribbon, so it always covers lengths 1 to 200, one
        // build per point.
        builder->ClearPoints();
        for (int i = 0; i < kPoints; ++i) builder->AddPoint({0.0f, 0.0f, static_cast<float>(i)}, {0.0f, 0.0f, 1.0f});
    }
}
BENCHMARK(BM_RibbonPointByPoint)->Unit(benchmark::kMicrosecond);

void BM_RibbonSetPoints(benchmark::State& state) {
    const auto runtime = NewRuntime();
    const Ref<ProceduralMeshBuilder> builder = Ribbon();
    std::vector<RibbonPoint> points;
    // Filled before the timed loop, so the figure covers SetPoints alone and not the growth of
    // this vector.
    for (int i = 0; i < kPoints; ++i) points.push_back({{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, static_cast<float>(i)}});
    for (auto _ : state) builder->SetPoints(points);
}
BENCHMARK(BM_RibbonSetPoints)->Unit(benchmark::kMicrosecond);

// One frame of a runtime holding only the ribbon: its scroll step and the loop around it.
void BM_RibbonScrollFrame(benchmark::State& state) {
    const auto runtime = NewRuntime();
    const Ref<ProceduralMeshBuilder> builder = Ribbon();
    // The first frame runs untimed, which keeps one-off start-up work out of the figure.
    runtime->tick(1.0f / 60.0f);
    for (auto _ : state) runtime->tick(1.0f / 60.0f);
}
BENCHMARK(BM_RibbonScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_PanBoundsOf100Nodes(benchmark::State& state) {
    const auto runtime = NewRuntime();
    // Both stores are global and may hold entries from an earlier run, so they are emptied before
    // anything below fills them.
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
    // Called for its side effect of bringing up the sound manager; the result is dropped.
    SoundManager::get_Instance();
    GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
    MasterDataStore& store = MasterDataStore::Instance();
    ChapterRow chapterRow;
    chapterRow.id = 1;
    auto definition = std::make_shared<ChapterDefinition>(chapterRow);
    store.Chapters.Set(1, definition);
    for (int i = 1; i <= kNodes; ++i) {
        StoryNodeRow row;
        row.nodeId = i;
        row.chapterId = 1;
        // Links the nodes in one chain, 1 to 2 up to 99 to 100. Node 100 keeps an empty list and
        // ends it, which gives 99 links.
        if (i < kNodes) row.followingNodeIds = {i + 1};
        auto node = std::make_shared<StoryNodeDefinition>(row);
        // Spreads the nodes over a grid in tenths: node 57 lands at U 0.7, V 0.5. Ids start at 1,
        // so node 100 falls at U 0.0, V 1.0, alone in an eleventh row.
        node->MapU = static_cast<float>(i % 10) / 10.0f;
        node->MapV = static_cast<float>(i / 10) / 10.0f;
        store.StoryNodes.Set(i, node);
    }
    auto chapter = std::make_shared<StoryChapter>(definition);
    chapter->Init(store);
    const Ref<GameObject> object = GameObject::Create("Map");
    object->AddComponent<platform::RectTransform>();
    const Ref<ChapterMapView> map = object->AddComponent<ChapterMapView>();
    const Ref<GameObject> node = GameObject::Create("Node");
    node->AddComponent<platform::RectTransform>();
    map->SetNodeTemplate(node->AddComponent<StoryNodeView>());
    map->LinkPrefab = GameObject::Create("Path")->AddComponent<StoryPathSegment>();
    map->RendererPrefab = GameObject::Create("Renderer");
    map->RendererPrefab->AddComponent<StoryMapView>();
    map->Chapter = chapter;
    map->Setup();
    // The cast relies on RendererPrefab carrying a StoryMapView, as set above.
    auto& view = *dynamic_cast<StoryMapView*>(map->get_Renderer());
    view.mapMaxX = 400.0f;
    view.mapMinZ = -100.0f;
    view.mapMaxZ = 100.0f;
    // Placed after the extents are set, so that the positions use them, and before the loop, so
    // that only ComputeBounds is timed.
    for (const Ref<StoryNodeView>& placed : map->Nodes()) view.PlaceNode(*placed);
    for (auto _ : state) view.ComputeBounds();
    // ComputeBounds leaves its result in the view's fields; reading one here keeps the work
    // observable to the optimiser.
    benchmark::DoNotOptimize(view.boundsMaxZ);
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_PanBoundsOf100Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
