/*
 * Supplies sample types and a fixture for tests that read documents, copy objects and send
 * messages. RegisterTestTypes describes the types to the type registry by string name, which is
 * how documents and messages reach their members. Static logs and a static hook let a test watch
 * objects it never created itself, such as those built from a file. DocumentTest registers the
 * types, resets those statics and restarts the runtime with its resource and scene folders inside
 * the temporary directory, so a test writes its files first and then loads them.
 */
#pragma once
// Registered types for the document, instantiate and message tests: one field of every kind.
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/color.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {

enum class Mood { Calm, Angry };

// A plain value type nested in Probe. The Ref inside it makes a reader or copier follow references
// below the top level of a component.
struct Stats {
    int hp = 0;
    std::vector<float> weights;
    Ref<Transform> anchor;
};

// An asset type that logs its lifecycle. next refers to its own type, so assets can form chains or
// loops.
class Settings : public ScriptableObject {
public:
    int level = 0;
    std::string title;
    Ref<Settings> next;
    // Shared by all instances, because a loaded asset may be created before a test holds a
    // reference to it. An asset named "A" adds "A.Awake", "A.OnEnable" and so on, in call order.
    static inline std::vector<std::string> calls;

protected:
    void Awake() override { calls.push_back(name() + ".Awake"); }
    void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
    void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(name() + ".OnDestroy"); }
};

// Covers the kinds of field a document can hold: numbers, text, an enum, math types, a nested
// struct, references to objects, components and assets, and lists and a fixed array. A field added
// here stays unknown to documents until RegisterTestTypes names it.
class Probe : public Behaviour {
public:
    int number = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    std::vector<int> list;
    Stats stats;
    Ref<GameObject> target;
    Ref<Probe> peer;
    Ref<Settings> settings;
    std::vector<Ref<Transform>> points;
    std::array<Ref<GameObject>, 3> slots;

    // Neither this counter nor received is registered, so they are bookkeeping for the tests and
    // not part of a probe's described data.
    int awakes = 0;
    std::vector<std::string> received;
    // Runs inside every probe's Awake.
    static inline std::function<void(Probe&)> awakeHook;

    // Recorded twice: received shows what this probe got, while pings shows the order across
    // probes, by the label each had at the time.
    void Ping() {
        received.push_back("Ping");
        pings.push_back(label);
    }
    // Labels of the probes pinged, in order.
    static inline std::vector<std::string> pings;
    // The argument becomes part of the entry, so Take(5) adds "Take 5" and a test can see which
    // value arrived.
    void Take(int value) { received.push_back("Take " + std::to_string(value)); }

protected:
    // Counts first, so the hook already sees the current Awake included.
    void Awake() override {
        ++awakes;
        if (awakeHook) awakeHook(*this);
    }
};

// A probe kind that only receives.
class Listener : public Behaviour {
public:
    std::vector<std::string> received;
    void Ping() { received.push_back("Ping"); }
};

// Runs again for every DocumentTest, on the one shared registry. The strings are the names
// documents and messages use, so renaming a C++ member is harmless but changing a string breaks
// the test documents.
inline void RegisterTestTypes() {
    TypeRegistry& registry = TypeRegistry::instance();
    registry.enumeration<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.add<Stats>("Stats").field("hp", &Stats::hp).field("weights", &Stats::weights).field("anchor", &Stats::anchor);
    registry.add<Settings>("Settings")
        .base<ScriptableObject>()
        .field("level", &Settings::level)
        .field("title", &Settings::title)
        .field("next", &Settings::next);
    // "peerByAccessor" reads and writes the same peer as the field "peer", which gives one
    // reference two routes: direct and through a getter and setter.
    registry.add<Probe>("Probe")
        .base<Behaviour>()
        .field("number", &Probe::number)
        .field("ratio", &Probe::ratio)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("mood", &Probe::mood)
        .field("offset", &Probe::offset)
        .field("turn", &Probe::turn)
        .field("tint", &Probe::tint)
        .field("list", &Probe::list)
        .field("stats", &Probe::stats)
        .field("target", &Probe::target)
        .field("peer", &Probe::peer)
        .field("settings", &Probe::settings)
        .field("points", &Probe::points)
        .field("slots", &Probe::slots)
        .property<Ref<Probe>>(
            "peerByAccessor", [](const Probe& probe) { return probe.peer; },
            [](Probe& probe, const Ref<Probe>& peer) { probe.peer = peer; })
        .method("Ping", &Probe::Ping)
        .method("Take", &Probe::Take);
    // Ping is registered as a non-public instance method here, unlike Probe's, so the same message
    // name exists with different lookup flags.
    registry.add<Listener>("Listener").base<Behaviour>().method("Ping", &Listener::Ping, kInstance | kNonPublic);
}

// A runtime whose resources and scenes live in the test's data directory.
class DocumentTest : public RuntimeTest {
protected:
    // The base constructor has already started a runtime without these folders, hence the restart.
    // The statics are cleared because they keep what the previous test in the process left in
    // them.
    DocumentTest() {
        RegisterTestTypes();
        Probe::awakeHook = nullptr;
        Probe::pings.clear();
        Settings::calls.clear();
        RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        chosen.sceneDirectory = dataDir.path() / "scenes";
        restart(std::move(chosen));
    }
    // The hook is static and would otherwise outlive the test that set it, along with anything it
    // captured.
    ~DocumentTest() override { Probe::awakeHook = nullptr; }

    // Makes missing parent folders, as opening a stream does not. Binary mode keeps line endings
    // as given, and the temporary stream closes at the end of the statement, so the file is
    // complete on return.
    void write(const std::string& relative, const std::string& text) {
        const auto file = dataDir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The path needs its extension, whereas writeScene adds ".json" itself. Both folder names must
    // match those set in the constructor.
    void writeResource(const std::string& path, const std::string& text) { write("resources/" + path, text); }
    void writeScene(const std::string& name, const std::string& text) { write("scenes/" + name + ".json", text); }
};

}  // namespace platform::testing
