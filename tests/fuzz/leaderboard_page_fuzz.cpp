// A leaderboard answer body served in process to the leaderboard page's list request and read the way
// the page reads it: through the web client (an unreadable body takes its error filter), the envelope,
// entries of any shape, best fighters and reset dates of any kind. Every input must end with the
// loading sign hidden, in ShowResult or in one of the failure paths; nothing escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/backend/transport/web_request_client.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/leaderboard_screen.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/net/local_http_router.h"
#include "tests/fuzz/document_runtime.h"

namespace {

void RegisterTypes(platform::TypeRegistry& registry) {
    RegisterUiTypes(registry);
    RegisterMenuPageTypes(registry);
}

struct Page {
    platform::Ref<LeaderboardView> view;
    platform::Ref<LeaderboardScreen> screen;
};

// Made for each input and cleared after it: objects left to the end of the run would outlive the hub.
Page MakePage(platform::Runtime& runtime) {
    const platform::Ref<platform::GameObject> root = platform::GameObject::Create("LeaderboardPage");
    Page made;
    made.view = root->AddComponent<LeaderboardView>();
    const platform::Ref<platform::GameObject> lists = platform::GameObject::Create("Lists");
    lists->SetActive(false);
    const platform::Ref<platform::GameObject> row = platform::GameObject::Create("Row");
    row->transform().SetParent(&lists->transform());
    const platform::Ref<LeaderboardRowView> item = row->AddComponent<LeaderboardRowView>();
    item->RankText = platform::GameObject::Create("Rank")->AddComponent<platform::Text>();
    made.view->RowList = platform::GameObject::Create("Rows")->AddComponent<LeaderboardRowList>();
    made.view->RowList->transform().SetParent(&lists->transform());
    made.view->RowList->ContentParent = &made.view->RowList->transform();
    made.view->RowList->SetTemplate(item);
    made.view->RowList->Setup();
    made.view->LoadingIndicator = platform::GameObject::Create("Loading");
    made.view->OwnRank = platform::GameObject::Create("OwnRank")->AddComponent<platform::Text>();
    made.screen = root->AddComponent<LeaderboardScreen>();
    const platform::Ref<WebRequestClient> client =
        platform::GameObject::Create("Web")->AddComponent<WebRequestClient>();
    client->Configure(std::string(platform::net::LocalHttpRouter::kScheme), nullptr);
    client->SessionKey = "fuzz";
    ServiceLocator::Register(client.get());
    runtime.tick(1.0f / 60.0f);
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Runtime& runtime = fuzz_support::DocumentRuntime(&RegisterTypes);
    SystemDialog::SetRecorder([](const SystemDialog::Box&) {});
    const Page page = MakePage(runtime);
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto& router = platform::net::LocalHttpRouter::Instance();
    // The list request and the own-entry request by the input's first byte.
    const int kind = size > 0 && (data[0] & 1) ? 2 : 0;
    const std::string path = LeaderboardScreen::RequestPath(kind);
    router.Add("POST", path, [&body](const platform::net::HttpRequestSpec&) {
        return platform::net::LocalHttpRouter::Reply(200, body);
    });
    page.screen->Request(kind, 0, 100, 0);
    for (int frame = 0; frame < 20 && page.view->LoadingIndicator->activeSelf(); ++frame) runtime.tick(1.0f / 60.0f);
    router.Remove("POST", path);
    const bool stuck = page.view->LoadingIndicator->activeSelf();
    ServiceLocator::Clear();
    fuzz_support::ClearScene(runtime, 1.0f / 60.0f);
    SystemDialog::Reset();
    if (stuck) std::abort();
    return 0;
}
