// A stored blackboard text through ServerKeyValueStore::OnValueLoaded: the blackboard either takes the
// text's variables (whose text reads back the same) and nothing is written, or keeps its variables and
// the stored value is emptied, once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/backend/services/server_key_value_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "tests/support/temp_dir.h"
#include "tests/game/backend/scripted_key_value_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::testing::TempDir scratch("server-value-fuzz");
    // The statics are built in this order on the first input and kept for the later ones. The
    // runtime comes before the objects created in it, and is destroyed after the references to
    // them.
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        options.dataDirectory = scratch.path();
        return options;
    }());
    static ScriptedKeyValueService service;
    static platform::Ref<platform::bt::Blackboard> copy =
        platform::GameObject::Create("Copy")->AddComponent<platform::bt::Blackboard>();
    static platform::Ref<ServerKeyValueStore> store = [] {
        ServiceLocator::Register(service);
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Flags");
        object->AddComponent<platform::bt::Blackboard>();
        platform::Ref<ServerKeyValueStore> made = object->AddComponent<ServerKeyValueStore>();
        ServerKeyValueStore::SetDebugBuildForTests(false);
        made->Initialize();
        return made;
    }();
    platform::bt::Blackboard& board = *store->get_Blackboard();
    // The store outlives each input, so the board is put back to one known variable first;
    // otherwise a result would depend on the inputs before it.
    board.Deserialize(R"({"variables":[{"name":"seen","type":"bool","value":false}]})");
    const std::string before = board.Serialize();
    // Drops writes left from setup or the previous input, so that those counted below come from
    // OnValueLoaded.
    service.writes.clear();

    const std::string text(reinterpret_cast<const char*>(data), size);
    store->OnValueLoaded(text);
    std::vector<std::string> writes;
    for (const auto& [key, value] : service.writes) writes.push_back(value);
    // No write means the text was accepted. The copy still holds the previous input's variables,
    // so equal texts also show that Deserialize replaces what was there.
    if (writes.empty()) {
        const std::string after = board.Serialize();
        copy->Deserialize(after);
        if (copy->Serialize() != after) std::abort();
    } else {
        // Exactly one empty write passes: {"", ""} or {"x"} aborts.
        if (writes != std::vector<std::string>{""}) std::abort();
        // A refused text must not leave some of its variables behind, so the whole serialized
        // board is compared.
        if (board.Serialize() != before) std::abort();
    }
    return 0;
}
