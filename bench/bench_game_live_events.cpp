// The live-event screens' frame: 50 event cards in their list and the live-event page with its detail
// panel, each ticking its countdown. Figures: microseconds per frame and heap allocations per frame,
// on frames where no shown minute changes (the clock holds still) and on running frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/data/live_event_definition.h"
#include "game/data/live_event_model.h"
#include "game/screens/live_events/live_event_data.h"
#include "game/screens/live_events/live_event_list_item.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/screens/live_events/live_event_panel.h"
#include "game/screens/live_events/live_event_screen.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCards = 50;
// 2026-06-01; the events run from a day before to thirty days after.
constexpr std::chrono::seconds kNow{1780272000};

std::string DateText(std::chrono::seconds at) {
    const std::time_t seconds = static_cast<std::time_t>(at.count());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

struct Screens {
    std::unique_ptr<platform::Runtime> runtime;
    std::vector<std::shared_ptr<LiveEventModel>> events;
    Ref<LiveEventListView> list;
    Ref<LiveEventScreen> page;
    LiveEventDataSet detail;
};

std::unique_ptr<Screens> Build() {
    auto screens = std::make_unique<Screens>();
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>(std::chrono::system_clock::time_point(kNow));
    screens->runtime = std::make_unique<platform::Runtime>(std::move(options));
    RegisterUiTypes(platform::TypeRegistry::instance());
    RegisterLiveEventTypes(platform::TypeRegistry::instance());
    LiveEventRow row;
    row.id = 1;
    row.name = "Bench Cup";
    const auto definition = std::make_shared<LiveEventDefinition>(row);
    for (int i = 0; i < kCards; ++i) {
        const LiveEventRecord record{"event-" + std::to_string(i), 1, DateText(kNow - std::chrono::hours(24)),
                                     DateText(kNow + std::chrono::hours(24 * 30) + std::chrono::minutes(i))};
        screens->events.push_back(std::make_shared<LiveEventModel>(record, definition));
    }

    const Ref<GameObject> listObject = GameObject::Create("Cards");
    listObject->SetActive(false);  // built at once
    screens->list = listObject->AddComponent<LiveEventListView>();
    const Ref<GameObject> card = GameObject::Create("Card");
    card->SetActive(false);
    const Ref<LiveEventListItem> cardTemplate = card->AddComponent<LiveEventListItem>();
    cardTemplate->TimeLeft = card->AddComponent<platform::Text>();
    screens->list->SetTemplate(cardTemplate);
    screens->list->Setup();
    screens->list->SetEvents(screens->events);
    listObject->SetActive(true);

    const Ref<GameObject> pageObject = GameObject::Create("LiveEventScreen");
    screens->page = pageObject->AddComponent<LiveEventScreen>();
    const Ref<GameObject> panelObject = GameObject::Create("Detail");
    const Ref<LiveEventPanel> panel = panelObject->AddComponent<LiveEventPanel>();
    panel->Button = panelObject->AddComponent<platform::Button>();
    panel->TimeLeft = panelObject->AddComponent<platform::Text>();
    panel->SetData(screens->detail.MakeOne(screens->events.front()));
    panel->OnDataChanged();
    screens->page->DetailPanel = panel;
    // The first frames write every countdown once.
    for (int i = 0; i < 3; ++i) screens->runtime->tick(kFrame);
    return screens;
}

// The clock holds still: no shown minute changes.
void BM_LiveEventCardsFrameSameMinute(benchmark::State& state) {
    const auto screens = Build();
    bench::CountFrames(state, [&] { screens->runtime->tick(0.0f); });
}
BENCHMARK(BM_LiveEventCardsFrameSameMinute)->Unit(benchmark::kMicrosecond);

// Running at 60 frames a second: a shown minute changes every 3600 frames.
void BM_LiveEventCardsFrameRunning(benchmark::State& state) {
    const auto screens = Build();
    bench::CountFrames(state, [&] { screens->runtime->tick(kFrame); });
}
BENCHMARK(BM_LiveEventCardsFrameRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
