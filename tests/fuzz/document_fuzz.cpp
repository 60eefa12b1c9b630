// Scene, prefab and asset documents arrive inside downloaded bundles: any bytes must load or fail with a
// document error, never crash, hang or leave half a scene behind.
// Input: [1 byte: 0 scene, 1 prefab, 2 asset][document text].
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/behaviour.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/color.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace platform;

// Puts each input through one of three document loaders, then empties the scene and runs a frame.
// The types here give documents a component, an asset and a nested struct to fill, and
// RegisterTypes makes them known by name. The first input that is not empty builds the runtime,
// with those types and a small folder of resources. Later inputs share it, so what one input
// leaves in the scene must be gone before the next.
enum class Mode { Idle, Busy };

struct Part {
    int count = 0;
    std::vector<Ref<Transform>> anchors;
};

class FuzzAsset : public ScriptableObject {
public:
    int level = 0;
    Ref<FuzzAsset> next;
};

// Spreads its fields over scalars, text, an enum, maths types, lists, a nested struct and
// references, so that one component leads documents through many conversions.
class FuzzProbe : public Behaviour {
public:
    int number = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Idle;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    std::vector<std::string> names;
    Part part;
    Ref<GameObject> target;
    // Refers to its own type, so probes in a document can point at each other in a ring.
    Ref<FuzzProbe> peer;
    Ref<FuzzAsset> asset;
    std::array<Ref<GameObject>, 3> slots;
};

void RegisterTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.enumeration<Mode>({{"Idle", Mode::Idle}, {"Busy", Mode::Busy}});
    registry.add<Part>("Part").field("count", &Part::count).field("anchors", &Part::anchors);
    registry.add<FuzzAsset>("FuzzAsset").base<ScriptableObject>().field("level", &FuzzAsset::level).field("next", &FuzzAsset::next);
    registry.add<FuzzProbe>("FuzzProbe")
        .base<Behaviour>()
        .field("number", &FuzzProbe::number)
        .field("ratio", &FuzzProbe::ratio)
        .field("flag", &FuzzProbe::flag)
        .field("label", &FuzzProbe::label)
        .field("mode", &FuzzProbe::mode)
        .field("offset", &FuzzProbe::offset)
        .field("turn", &FuzzProbe::turn)
        .field("tint", &FuzzProbe::tint)
        .field("names", &FuzzProbe::names)
        .field("part", &FuzzProbe::part)
        .field("target", &FuzzProbe::target)
        .field("peer", &FuzzProbe::peer)
        .field("asset", &FuzzProbe::asset)
        .field("slots", &FuzzProbe::slots);
}

// Resources the documents may place or refer to: a nested prefab, a prefab that places itself, an asset.
std::filesystem::path MakeResources() {
    // Static, so that the folder outlasts this call. It is constructed before TheRuntime's static
    // is complete, and so is destroyed after the runtime that reads from it.
    static const platform::testing::TempDir scratch("document-fuzz");
    const std::filesystem::path& root = scratch.path();
    std::ofstream(root / "Inner.json") << R"({"kind": "prefab", "root": {"name": "Inner", "children": [{"name": "Leaf",
        "components": [{"type": "FuzzProbe", "fields": {"number": 1}}]}]}})";
    std::ofstream(root / "Outer.json") << R"({"kind": "prefab", "root": {"name": "Outer", "children": [{"prefab": "Inner"}]}})";
    // Placing Loop asks for a child that is Loop again, with no bottom: expanding it without a
    // check would recurse until the stack ran out.
    std::ofstream(root / "Loop.json") << R"({"kind": "prefab", "root": {"name": "Loop", "children": [{"prefab": "Loop"}]}})";
    std::ofstream(root / "Asset.json") << R"({"kind": "asset", "type": "FuzzAsset", "fields": {"level": 2}})";
    return root;
}

Runtime& TheRuntime() {
    static std::unique_ptr<Runtime> runtime = [] {
        RegisterTypes();
        RuntimeOptions options;
        options.clock = std::make_shared<ManualClock>();
        options.resourceRoot = MakeResources();
        // MakeResources creates no folder of this name. The line has to follow the one that sets
        // resourceRoot.
        options.sceneDirectory = options.resourceRoot / "no-scenes";
        return std::make_unique<Runtime>(std::move(options));
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no mode to read, and size - 1 below would wrap round to a huge
    // length.
    if (size < 1) return 0;
    Runtime& runtime = TheRuntime();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string name = "fuzz";
    try {
        const Json document = DocumentLoader::Parse(text, name);
        // The remainder gives every byte a mode: 7 loads a prefab, and the digits '0', '1' and '2'
        // (48, 49, 50) give 0, 1 and 2.
        switch (data[0] % 3) {
            case 0:
                DocumentLoader::LoadScene(document, name);
                break;
            case 1:
                runtime.destroyNow(DocumentLoader::LoadPrefab(document, name));
                break;
            default:
                runtime.destroyNow(DocumentLoader::LoadAsset(document, name));
                break;
        }
    } catch (const DocumentError&) {
        // The expected way for bad input to fail.
    }
    // Also reached after a DocumentError, so it removes whatever roots a failed load left. Any
    // other exception type skips this and ends the run.
    for (auto& root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root) runtime.destroyNow(*root);
    }
    runtime.tick(1.0f / 60.0f);
    return 0;
}
