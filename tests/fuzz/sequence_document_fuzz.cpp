// A sequence is a prefab document, and documents arrive inside downloaded bundles: any bytes must load
// or fail with a document error, then play forward, backward and through scrubs without a crash or an
// endless loop (media, tween, renderer and nested kinds included; nested sequences that lead back to
// their parent are refused).
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "tests/fuzz/document_runtime.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kTicks = 12;
constexpr int kScrubs = 16;
// Authored copies that play on start can multiply; the run stops ticking past this many objects.
constexpr std::size_t kMaxRoots = 2000;

Runtime& TheRuntime() {
    return fuzz_support::DocumentRuntime(RegisterSequencerTypes);
}

bool Crowded() {
    return SceneManager::GetActiveScene().GetRootGameObjects().size() > kMaxRoots;
}

void Tick(Runtime& runtime, int frames) {
    for (int i = 0; i < frames && !Crowded(); ++i) runtime.tick(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Runtime& runtime = TheRuntime();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Ref<GameObject> actors = GameObject::Create("Actors");
    GameObject::Create("Hero")->transform().SetParent(&actors->transform());
    try {
        const Json document = DocumentLoader::Parse(text, "fuzz");
        GameObject& prefab = DocumentLoader::LoadPrefab(document, "fuzz");
        Ref<GameObject> copy = Object::Instantiate(Ref<GameObject>(prefab));
        runtime.destroyNow(prefab);
        Ref<CutsceneSequence> sequence = copy ? copy->GetComponent<CutsceneSequence>() : nullptr;
        if (sequence) {
            sequence->Play();
            Tick(runtime, kTicks);
            if (sequence) {
                sequence->SetSpeed(-1.0f);
                sequence->Play();
                Tick(runtime, kTicks);
            }
            std::minstd_rand scrubs(static_cast<unsigned>(std::hash<std::string>{}(text)));
            for (int i = 0; i < kScrubs && sequence && !Crowded(); ++i) {
                const float t = static_cast<float>(scrubs() % 2000) / 100.0f - 2.0f;
                if (i % 3 == 0) {
                    sequence->SetCurrentTimeEditor(t);
                } else {
                    sequence->SetCurrentTime(t);
                }
            }
            if (sequence) sequence->Stop(true);
        }
    } catch (const DocumentError&) {
        // The expected way for bad input to fail.
    }
    Time::setTimeScale(1.0f);
    audio::AudioListenerVolume::set(1.0f);
    fuzz_support::ClearScene(runtime, kFrame);
    return 0;
}
