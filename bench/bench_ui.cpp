// UI framework figures: one frame of a running panel animation (time and heap allocations) and a
// show/hide round of a loaded panel through the view stack.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "game/ui/animated_panel.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/panel_animation_settings.h"
#include "game/ui/panel_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

}  // namespace

// Every allocation of the program passes here; the replaced pair is malloc and free underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

using platform::GameObject;
using platform::Ref;

std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    return std::make_unique<platform::Runtime>(std::move(options));
}

// A group of four fading panels playing in, stepped one 60 Hz frame per iteration.
void BM_PanelAnimationFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    platform::Tween::Clear();
    Ref<AnimatedPanelGroup> group = GameObject::Create("Group")->AddComponent<AnimatedPanelGroup>();
    for (int i = 0; i < 4; ++i) {
        Ref<GameObject> object = GameObject::Create("Panel");
        object->AddComponent<platform::RectTransform>();
        Ref<AnimatedPanel> panel = object->AddComponent<AnimatedPanel>();
        PanelAnimationSettings* settings = group->Add(*panel);
        settings->Duration = 1.0e6f;  // runs for the whole benchmark
        settings->AlphaDuration = 1.0e6f;
        settings->AnimateAlpha = true;
        settings->Axis = 2;
        settings->ShownAnchorMax = {1.0f, 1.0f};
        settings->HiddenAnchorMin = {0.0f, -1.0f};
        panel->set_Settings(settings);
    }
    group->PlayAll(false, [] {});
    long long frames = 0;
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        platform::Tween::Step(1.0f / 60.0f);
        ++frames;
    }
    g_counting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load()) / static_cast<double>(frames);
    state.counters["tweens"] = static_cast<double>(platform::Tween::RunningCount());
    platform::Tween::Clear();
}
BENCHMARK(BM_PanelAnimationFrame)->Unit(benchmark::kMicrosecond);

// Hiding and showing a loaded panel with a controller-free view.
void BM_ShowHideLoadedPanel(benchmark::State& state) {
    auto runtime = NewRuntime();
    Ref<ViewStackManager> stack = ViewStackManager::Instance();
    Ref<GameObject> panel = GameObject::Create("Panel");
    panel->AddComponent<PanelView>();
    stack->RegisterPanel(*panel);
    for (auto _ : state) {
        stack->Hide("Panel");
        stack->Show("Panel", true, nullptr);
        benchmark::DoNotOptimize(stack->IsShown("Panel"));
    }
}
BENCHMARK(BM_ShowHideLoadedPanel)->Unit(benchmark::kMicrosecond);

// One forced layout pass over 1,110 rectangles: a row of ten columns of ten rows of ten cells.
void BM_LayoutPass(benchmark::State& state) {
    auto runtime = NewRuntime();
    Ref<platform::RectTransform> root = GameObject::Create("Root")->AddComponent<platform::RectTransform>();
    root->gameObject().AddComponent<platform::HorizontalLayoutGroup>()->spacing = 2.0f;
    const auto add = [](platform::RectTransform& parent, bool vertical) {
        Ref<platform::RectTransform> rect =
            GameObject::Create("Node")->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        if (vertical) {
            rect->gameObject().AddComponent<platform::VerticalLayoutGroup>()->spacing = 1.0f;
        }
        return rect;
    };
    int count = 1;
    for (int a = 0; a < 10; ++a) {
        Ref<platform::RectTransform> column = add(*root, true);
        for (int b = 0; b < 10; ++b) {
            Ref<platform::RectTransform> row = add(*column, false);
            row->gameObject().AddComponent<platform::HorizontalLayoutGroup>();
            for (int c = 0; c < 10; ++c) add(*row, false);
            count += 11;
        }
        ++count;
    }
    for (auto _ : state) platform::LayoutRebuilder::ForceUpdate(*root);
    state.counters["rects"] = count;
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
