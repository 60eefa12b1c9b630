// Tween scripts are prefab documents that can arrive in downloaded bundles: any bytes must load or
// fail with a document error; a loaded player upgrades, builds (listing and playing) and runs a second
// of frames without a crash or a hang.
#include <cstdint>
#include <string>

#include "game/battle_fx/effects/tween_script_player.h"
#include "game/battle_fx/effects/tween_script_types.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "tests/fuzz/document_runtime.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFrames = 30;

Runtime& TheRuntime() {
    return fuzz_support::DocumentRuntime(RegisterTweenScriptTypes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Runtime& runtime = TheRuntime();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Json document = DocumentLoader::Parse(text, "fuzz");
        GameObject& prefab = DocumentLoader::LoadPrefab(document, "fuzz");
        Ref<GameObject> copy = Object::Instantiate(Ref<GameObject>(prefab));
        runtime.destroyNow(prefab);
        if (Ref<TweenScriptPlayer> player = copy ? copy->GetComponent<TweenScriptPlayer>() : nullptr) {
            for (int i = 0; i < kFrames && player; ++i) runtime.tick(kFrame);
            if (player) player->Build(false);
            for (int i = 0; i < kFrames && player; ++i) runtime.tick(kFrame);
            if (player) player->Build(true);
        }
    } catch (const DocumentError&) {
        // The expected way for bad input to fail.
    }
    fuzz_support::ClearScene(runtime, kFrame);
    return 0;
}
