// UI framework figures: one frame of a running panel animation (time and heap allocations), a
// show/hide round of a loaded panel through the view stack, layout passes over nested groups (forced,
// after a resize, and the canvas pass of a frame in which nothing changed), pointer events over a
// thousand graphics, and one 1280 x 720 frame of them rasterised.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_new_counter.h"
#include "game/ui/animated_panel.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/panel_animation_settings.h"
#include "game/ui/panel_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rasterizer.h"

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
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        platform::Tween::Step(1.0f / 60.0f);
        ++frames;
    }
    bench::g_newCounting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(frames);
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

// 1,111 rectangles in groups nested four deep under a root canvas: a row of ten columns of ten rows
// of ten cells.
Ref<platform::RectTransform> NestedGroups(int& count) {
    Ref<platform::RectTransform> root = GameObject::Create("Root")->AddComponent<platform::RectTransform>();
    root->gameObject().AddComponent<platform::Canvas>();
    Ref<platform::RectTransform> top = GameObject::Create("Top")->AddComponent<platform::RectTransform>();
    top->SetParent(root.get(), false);
    top->gameObject().AddComponent<platform::HorizontalLayoutGroup>()->spacing = 2.0f;
    const auto add = [](platform::RectTransform& parent, bool vertical) {
        Ref<platform::RectTransform> rect =
            GameObject::Create("Node")->AddComponent<platform::RectTransform>();
        rect->SetParent(&parent, false);
        if (vertical) {
            rect->gameObject().AddComponent<platform::VerticalLayoutGroup>()->spacing = 1.0f;
        }
        return rect;
    };
    count = 1;
    for (int a = 0; a < 10; ++a) {
        Ref<platform::RectTransform> column = add(*top, true);
        for (int b = 0; b < 10; ++b) {
            Ref<platform::RectTransform> row = add(*column, false);
            row->gameObject().AddComponent<platform::HorizontalLayoutGroup>();
            for (int c = 0; c < 10; ++c) add(*row, false);
            count += 11;
        }
        ++count;
    }
    return top;
}

// One forced layout pass over the nested groups, nothing having changed since the previous one.
void BM_LayoutPass(benchmark::State& state) {
    auto runtime = NewRuntime();
    int count = 0;
    Ref<platform::RectTransform> top = NestedGroups(count);
    for (auto _ : state) platform::LayoutRebuilder::ForceUpdate(*top);
    state.counters["rects"] = count;
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

// The canvas pass of a frame in which the screen changed size, so every rectangle moves.
void BM_CanvasPassAfterResize(benchmark::State& state) {
    auto runtime = NewRuntime();
    int count = 0;
    Ref<platform::RectTransform> top = NestedGroups(count);
    top->setAnchorMin({0.0f, 0.0f});
    top->setAnchorMax({1.0f, 1.0f});
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        platform::Screen::SetResolution(wide ? 1920 : 1280, wide ? 1080 : 720);
        platform::Canvas::ForceUpdateCanvases();
    }
    benchmark::DoNotOptimize(top->hasChanged());
    state.counters["rects"] = count;
}
BENCHMARK(BM_CanvasPassAfterResize)->Unit(benchmark::kMicrosecond);

// The canvas pass of a frame in which nothing changed: no layout, no changed flag, no allocation.
void BM_CanvasPassNothingChanged(benchmark::State& state) {
    auto runtime = NewRuntime();
    int count = 0;
    Ref<platform::RectTransform> top = NestedGroups(count);
    platform::Canvas::ForceUpdateCanvases();
    platform::Canvas::ForceUpdateCanvases();
    const std::uint64_t updates = platform::LayoutRebuilder::updateCount();
    long long passes = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        platform::Canvas::ForceUpdateCanvases();
        ++passes;
    }
    bench::g_newCounting = false;
    state.counters["rects"] = count;
    state.counters["layouts_per_pass"] =
        static_cast<double>(platform::LayoutRebuilder::updateCount() - updates) / static_cast<double>(passes);
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(passes);
}
BENCHMARK(BM_CanvasPassNothingChanged)->Unit(benchmark::kMicrosecond);

// 1,000 raycast-target graphics (a grid of 40 x 25 buttons of 30 x 26 pixels on a 1280 x 720 canvas).
void AddButtonGrid() {
    platform::Screen::SetResolution(1280, 720);
    Ref<platform::RectTransform> root = GameObject::Create("Canvas")->AddComponent<platform::RectTransform>();
    root->gameObject().AddComponent<platform::Canvas>();
    platform::Canvas::ForceUpdateCanvases();
    for (int i = 0; i < 1000; ++i) {
        Ref<platform::RectTransform> rect =
            GameObject::Create("Button")->AddComponent<platform::RectTransform>();
        rect->SetParent(root.get(), false);
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({0.0f, 0.0f});
        rect->setSizeDelta({30.0f, 26.0f});
        rect->setAnchoredPosition(
            {16.0f + 32.0f * static_cast<float>(i % 40), 14.0f + 28.0f * static_cast<float>(i / 40)});
        rect->gameObject().AddComponent<platform::Graphic>();
        rect->gameObject().AddComponent<platform::Button>();
    }
}

// The raycast behind one pointer event.
void BM_PointerRaycast(benchmark::State& state) {
    auto runtime = NewRuntime();
    AddButtonGrid();
    std::size_t hits = 0;
    for (auto _ : state) hits += platform::EventSystem::RaycastAll({624.0f, 350.0f}).size();
    state.counters["graphics"] = 1000;
    state.counters["hits_per_cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerRaycast)->Unit(benchmark::kMicrosecond);

// One frame that delivers one pointer event (a press, then a release that clicks) over the grid,
// including the frame's canvas pass.
void BM_PointerEventFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    platform::Input::Reset();
    AddButtonGrid();
    GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        if (down) {
            platform::InputInjection::TouchDown(0, 624.0f, 350.0f);
        } else {
            platform::InputInjection::TouchUp(0, 624.0f, 350.0f);
        }
        runtime->tick(1.0f / 60.0f);
    }
    platform::Input::Reset();
}
BENCHMARK(BM_PointerEventFrame)->Unit(benchmark::kMicrosecond);

// One capture of a 1280 x 720 screen: a full-screen backdrop, the thousand buttons, a half-transparent
// panel over a third of the screen, a filled gauge and a label.
void BM_RasteriseFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    AddButtonGrid();
    Ref<GameObject> canvas = GameObject::Find("Canvas");
    const auto add = [&](const char* name, platform::Vector2 at, platform::Vector2 size) {
        Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
        rect->SetParent(&canvas->transform(), false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        return Ref<GameObject>(&rect->gameObject());
    };
    Ref<GameObject> backdrop = add("Backdrop", {0.0f, 0.0f}, {1280.0f, 720.0f});
    backdrop->AddComponent<platform::Image>()->setColor({0.1f, 0.1f, 0.2f, 1.0f});
    backdrop->transform().SetAsFirstSibling();
    add("Panel", {0.0f, 0.0f}, {640.0f, 360.0f})->AddComponent<platform::Image>()->setColor({0, 0, 0, 0.5f});
    Ref<platform::Image> gauge =
        add("Gauge", {0.0f, 300.0f}, {600.0f, 30.0f})->AddComponent<platform::Image>();
    gauge->setType(platform::Image::Type::Filled);
    gauge->setFillAmount(0.6f);
    add("Label", {0.0f, -300.0f}, {300.0f, 40.0f})->AddComponent<platform::Text>()->setText("Round 1");
    platform::Canvas::ForceUpdateCanvases();
    for (auto _ : state) {
        std::unique_ptr<platform::RenderTexture> image = platform::UiRasterizer::Capture();
        benchmark::DoNotOptimize(image->GetPixel(640, 360));
    }
    state.counters["graphics"] = static_cast<double>(platform::Graphic::All().size());
}
BENCHMARK(BM_RasteriseFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
