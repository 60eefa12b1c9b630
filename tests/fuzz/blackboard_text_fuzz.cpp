// The blackboard's text form as the key-value store loads it and the save task writes it: any text
// is applied whole or refused with a blackboard error that keeps the defaults; an applied text is
// written back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime{platform::RuntimeOptions{}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Flags");
    const platform::Ref<platform::bt::Blackboard> board = object->AddComponent<platform::bt::Blackboard>();
    board->SetValue("tutorialDone", false);
    board->SetValue("visits", std::int32_t{2});
    const std::string defaults = board->Serialize();
    try {
        board->Deserialize(text);
    } catch (const platform::bt::BlackboardError&) {
        if (board->Serialize() != defaults) std::abort();
        platform::Object::DestroyImmediate(object.get());
        return 0;
    }
    const std::string written = board->Serialize();
    board->Deserialize(written);
    if (board->Serialize() != written) std::abort();
    platform::Object::DestroyImmediate(object.get());
    return 0;
}
