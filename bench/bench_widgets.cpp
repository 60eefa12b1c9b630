// Shared widget and store figures: heap allocations per frame of a running gauge fill tween, a running
// number count, and a paged scroll view dragged and advancing on its own; the time to fill a store tab
// of 200 items (the list built at once, as an inactive list does).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/data/catalog_item_def.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/service_locator.h"
#include "game/data/typed_object_registry.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/list_screen_model.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/screen_services.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/store/store_list_view.h"
#include "game/ui/store/store_names.h"
#include "game/ui/ui_types.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

// One 60 Hz frame in seconds, used for the warm-up ticks and the measured ones alike.
constexpr float kFrame = 1.0f / 60.0f;

// The clock is manual, so a benchmark moves game time itself through the step it hands to tick.
// The returned runtime must stay alive as long as the objects created under it.
std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    auto runtime = std::make_unique<platform::Runtime>(std::move(options));
    RegisterUiTypes(platform::TypeRegistry::instance());
    return runtime;
}

using bench::CountFrames;

// The frame of a runtime with nothing in it: the floor the widget figures below include.
void BM_EmptyRuntimeFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    // A warm-up frame outside the count, so that allocations made once at start-up are not spread
    // over the measured frames.
    runtime->tick(kFrame);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
}
BENCHMARK(BM_EmptyRuntimeFrame)->Unit(benchmark::kMicrosecond);

void BM_GaugeFillTweenFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<GameObject> object = GameObject::Create("Gauge");
    const Ref<GaugeBar> gauge = object->AddComponent<GaugeBar>();
    gauge->Fill = GameObject::Create("Fill")->AddComponent<platform::Image>();
    gauge->ValueText = GameObject::Create("Value")->AddComponent<platform::Text>();
    gauge->TweenTime = 1.0e6f;  // runs for the whole benchmark
    runtime->tick(kFrame);
    // The range is set before the value, so that 90 is a target within 0 to 100. Both follow the
    // tick, which lets the new component start up first, and TweenTime, which has to be in place
    // before the tween begins.
    gauge->SetMaxValue(100.0f);
    gauge->SetValue(90.0f);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
    // Read before Clear, which would empty it. A count above zero shows that a tween was still
    // running when measuring ended.
    state.counters["tweens"] = static_cast<double>(platform::Tween::RunningCount());
    // Tweens are held globally, and this one would last a million seconds, so without the clear it
    // could run on into the next benchmark's figures.
    platform::Tween::Clear();
}
BENCHMARK(BM_GaugeFillTweenFrame)->Unit(benchmark::kMicrosecond);

void BM_AnimatedNumberCountFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<GameObject> object = GameObject::Create("Number");
    object->AddComponent<platform::RectTransform>();
    const Ref<AnimatedNumberText> number = object->AddComponent<AnimatedNumberText>();
    number->CountDuration = 1.0e6f;
    runtime->tick(kFrame);
    number->SetValue(1.0f);
    // The second call gives the count a long way to go: from 1 to 1e9 in 1e6 seconds, or 60
    // million frames, averages about 17 per frame.
    number->SetValue(1.0e9f);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
    state.counters["tweens"] = static_cast<double>(platform::Tween::RunningCount());
    platform::Tween::Clear();
}
BENCHMARK(BM_AnimatedNumberCountFrame)->Unit(benchmark::kMicrosecond);

// Four 100-wide pages in a 100-wide viewport: each iteration is one frame, with a drag step through
// the view's hooks every frame of a 30-frame cycle's first half and automatic advances in the second.
void BM_PagedScrollDragAndAdvanceFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<GameObject> viewportObject = GameObject::Create("Viewport");
    const Ref<platform::RectTransform> viewport = viewportObject->AddComponent<platform::RectTransform>();
    viewport->setSizeDelta({100.0f, 100.0f});
    const Ref<GameObject> contentObject = GameObject::Create("Content");
    const Ref<platform::RectTransform> content = contentObject->AddComponent<platform::RectTransform>();
    // Four pages of 100 side by side make 400, which must agree with the 4 passed to Rebuild
    // below.
    content->setSizeDelta({400.0f, 100.0f});
    contentObject->transform().SetParent(&viewportObject->transform(), false);
    const Ref<PagedScrollView> view = viewportObject->AddComponent<PagedScrollView>();
    view->content = content;
    // In frames of 1/60 second, an advance is due every 6 frames and a snap takes 3. With no
    // resume delay, advancing can start again as soon as a drag ends, which leaves it room within
    // the cycle's second half.
    view->AdvanceInterval = 0.1f;
    view->ResumeDelay = 0.0f;
    view->SnapTime = 0.05f;
    runtime->tick(kFrame);
    view->Rebuild(4);
    platform::PointerEventData drag;
    // The same step is sent 14 times in a cycle, 14 x -7 = -98, so a drag covers just under one
    // page width.
    drag.delta = {-7.0f, 0.0f};
    int frame = 0;
    bench::CountFrames(state, [&] {
        // Phases 0 to 13 drag, with phase 0 also opening the drag before its first step. Phase 14
        // closes it, and phases 14 to 29 leave 16 frames, about 0.27 seconds, for automatic
        // advances. The counter lives outside the lambda, so the cycle carries on from call to
        // call.
        const int phase = frame++ % 30;
        if (phase == 0) view->OnBeginDrag(drag);
        if (phase < 14) view->OnDrag(drag);
        if (phase == 14) view->OnEndDrag(drag);
        runtime->tick(kFrame);
    });
    state.counters["page"] = static_cast<double>(view->get_CurrentPage());
    platform::Tween::Clear();
}
BENCHMARK(BM_PagedScrollDragAndAdvanceFrame)->Unit(benchmark::kMicrosecond);

// A store of 400 items, 200 of them currency packs, listed on the currency tab.
void BM_FillStoreTab200(benchmark::State& state) {
    auto runtime = NewRuntime();
    ServiceLocator::Clear();
    ServiceLocator::Register(GameObject::Create("registry")->AddComponent<TypedObjectRegistry>());
    UserDataStore userData;
    userData.StoreItems = std::make_shared<std::vector<StoreItem>>();
    for (int i = 0; i < 400; ++i) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->set_ItemId("item_" + std::to_string(i));
        definition->set_DisplayName("Item " + std::to_string(i));
        // Even indexes become currency packs and odd ones bundles, so 200 of the 400 pass the
        // currency tab's filter and the other 200 have to be skipped.
        definition->set_ItemType(i % 2 == 0 ? ItemType::CurrencyPack : ItemType::Bundle);
        userData.StoreItems->emplace_back(
            std::move(definition),
            PriceTable({{StoreNames::PrimaryCurrencyCode, 10u + static_cast<unsigned>(i)}}));
    }
    // Hands over the address of a local, so it has to be reset before this function returns.
    ScreenServices::set_UserData(&userData);

    const Ref<GameObject> object = GameObject::Create("Store");
    const Ref<FourStateButtonView> header = object->AddComponent<FourStateButtonView>();
    const Ref<FilteredListPage> page = object->AddComponent<FilteredListPage>();
    const Ref<GameObject> listObject = GameObject::Create("List");
    listObject->SetActive(false);  // builds every item at once
    const Ref<StoreListView> list = listObject->AddComponent<StoreListView>();
    const Ref<GameObject> listContent = GameObject::Create("Content");
    listContent->transform().SetParent(&listObject->transform(), false);
    list->ContentParent = &listContent->transform();
    const Ref<GameObject> prototype = GameObject::Create("Item");
    prototype->SetActive(false);
    const Ref<StoreItemView> itemTemplate = prototype->AddComponent<StoreItemView>();
    itemTemplate->Kind = 1;
    itemTemplate->NameText = prototype->AddComponent<platform::Text>();
    list->SetTemplate(itemTemplate);
    // The page is given no list directly; the header on the same object holds it.
    header->StoreList = list;
    runtime->tick(kFrame);
    // Comes after the content parent and the template are set, and runs once, so the loop times
    // only the refresh.
    list->Setup();
    for (auto _ : state) {
        // From the second iteration on, the list already holds the previous fill, so the time
        // includes replacing those items.
        page->RefreshList();
        benchmark::DoNotOptimize(list->get_Count());
    }
    // Expected to read 200; 400 would mean that the bundles were listed too.
    state.counters["items"] = static_cast<double>(list->get_Count());
    // Withdraws the pointer while userData still exists, so the global does not keep the address
    // of a destroyed local.
    ScreenServices::set_UserData(nullptr);
    ServiceLocator::Clear();
}
BENCHMARK(BM_FillStoreTab200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
