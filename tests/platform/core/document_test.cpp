/*
 * Checks how JSON scenes, prefabs and assets become objects, and what is logged when they cannot.
 * Each test writes documents into the fixture's data directory, loads them through SceneManager or
 * Resources, and inspects the resulting objects and the captured log. Scene loads take effect in a
 * later tick, while Resources returns its result directly. Local ids link objects within one
 * document, and asset paths link separate documents. Errors fall into two groups: some reject the
 * whole document, others are logged and leave out just the affected part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/test_types.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

constexpr const char* kSettings = R"({"kind": "asset", "type": "Settings", "fields": {"level": 3, "title": "main"}})";

// Awake of A runs with B already present and its fields filled in, which is why it can read 7.
// Destroying Doomed from that same Awake also keeps Doomed from waking at all.
TEST_F(DocumentTest, SceneDocumentWakesOnlyOnceEveryObjectExists) {
    // -1 means the hook never ran for A, and -2 that it ran but B did not exist yet.
    int seen = -1;
    Probe::awakeHook = [&](Probe& probe) {
        if (probe.label != "a") return;
        Ref<GameObject> b = GameObject::Find("B");
        seen = b ? b->GetComponent<Probe>()->number : -2;
        Object::Destroy(GameObject::Find("Doomed"));
    };
    writeScene("Pair", R"({"kind": "scene", "objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
        {"name": "Doomed", "components": [{"type": "Probe"}]},
        {"name": "B", "components": [{"type": "Probe", "fields": {"number": 7}}]}]})");
    SceneManager::LoadScene("Pair");
    bool doomedWoke = false;
    // Wraps the first hook: the init capture copies the old one before the assignment replaces it,
    // so both run. Replacing it after LoadScene still works because the objects wake in the tick
    // below.
    Probe::awakeHook = [&, hook = Probe::awakeHook](Probe& probe) {
        hook(probe);
        if (probe.gameObject().name() == "Doomed") doomedWoke = true;
    };
    tick();
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(doomedWoke);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Pair");
}

// A scene the first folder lacks comes from the first further folder that has it.
TEST_F(DocumentTest, AScenesDocumentMayLieInAFurtherFolder) {
    RuntimeOptions chosen = options();
    chosen.sceneDirectory = dataDir.path() / "scenes";
    // The order matters: folders are tried from first to last. The first entry has no documents,
    // so the search must pass over it and go on.
    chosen.moreSceneDirectories = {dataDir.path() / "empty", dataDir.path() / "more",
                                   dataDir.path() / "last"};
    // The folders are runtime options, so they apply only after a restart.
    restart(std::move(chosen));
    writeScene("Here", R"({"kind": "scene", "objects": [{"name": "FromFirst"}]})");
    write("more/There.json", R"({"kind": "scene", "objects": [{"name": "FromMore"}]})");
    write("last/There.json", R"({"kind": "scene", "objects": [{"name": "FromLast"}]})");
    write("more/Here.json", R"({"kind": "scene", "objects": [{"name": "Shadowed"}]})");
    // Additive loading keeps the first scene's objects while the second loads, so one tick is
    // enough to check both.
    SceneManager::LoadScene("Here", LoadSceneMode::Additive);
    SceneManager::LoadScene("There", LoadSceneMode::Additive);
    tick();
    EXPECT_TRUE(GameObject::Find("FromFirst"));
    EXPECT_TRUE(GameObject::Find("FromMore"));
    EXPECT_FALSE(GameObject::Find("FromLast"));
    EXPECT_FALSE(GameObject::Find("Shadowed"));
}

// Fields may refer to objects that come later in the document: the probe on Holder names ids 11
// and 12, which belong to its child further down. Id 3 is the probe's own, so a component can also
// refer to itself. The references work the same inside a nested struct (stats.anchor) and as list
// elements.
TEST_F(DocumentTest, EveryFieldKindAndReferenceLoads) {
    writeResource("Settings/main.json", kSettings);
    writeScene("Fields", R"({"kind": "scene", "objects": [
        {"id": 1, "name": "Holder", "layer": "UI", "tag": "Player",
         "transform": {"id": 2, "fields": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]}},
         "components": [{"type": "Probe", "id": 3, "fields": {
            "number": -5, "ratio": 0.5, "flag": true, "label": "hello", "mood": "Angry",
            "offset": [1, 0, -1], "turn": [0, 0, 0, 1], "tint": [1, 0.5, 0], "list": [4, 5, 6],
            "stats": {"hp": 9, "weights": [0.25, 0.75], "anchor": {"ref": 12}},
            "target": {"ref": 11}, "peer": {"ref": 3}, "settings": {"asset": "Settings/main"},
            "points": [{"ref": 2}, {"ref": 12}, null]}}],
         "children": [{"id": 11, "name": "Child", "active": false, "transform": {"id": 12}}]},
        {"name": "ByNumber", "components": [{"type": "Probe", "enabled": false, "fields": {"mood": 1}}]}]})");
    SceneManager::LoadScene("Fields");
    tick();
    Ref<GameObject> holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    Ref<Probe> probe = holder->GetComponent<Probe>();
    // Taken through the parent's transform, because the child is loaded inactive.
    Ref<GameObject> child(&holder->transform().GetChild(0).gameObject());
    // The document gives the layer by name, "UI", and the object holds its number, 5.
    EXPECT_EQ(holder->layer(), 5);
    EXPECT_TRUE(holder->CompareTag("Player"));
    EXPECT_EQ(holder->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(holder->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(probe->number, -5);
    EXPECT_FLOAT_EQ(probe->ratio, 0.5f);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->mood, Mood::Angry);
    EXPECT_EQ(probe->offset, Vector3(1, 0, -1));
    // The document lists three numbers for the colour; the missing alpha becomes 1.
    EXPECT_EQ(probe->tint, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(probe->list, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(probe->stats.hp, 9);
    EXPECT_EQ(probe->stats.weights, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(probe->stats.anchor, &child->transform());
    EXPECT_EQ(probe->target, child);
    EXPECT_EQ(probe->peer, probe);
    ASSERT_NE(probe->settings, nullptr);
    EXPECT_EQ(probe->settings->level, 3);
    EXPECT_EQ(probe->settings, Resources::Load<Settings>("Settings/main"));  // cached: one asset
    ASSERT_EQ(probe->points.size(), 3u);
    EXPECT_EQ(probe->points[0], &holder->transform());
    EXPECT_EQ(probe->points[1], &child->transform());
    EXPECT_EQ(probe->points[2], nullptr);
    EXPECT_FALSE(child->activeSelf());
    Ref<Probe> second = GameObject::Find("ByNumber")->GetComponent<Probe>();
    // An enum is accepted by name, as on the first probe, or by its number, here 1.
    EXPECT_EQ(second->mood, Mood::Angry);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(second->awakes, 1);  // a disabled behaviour still wakes
}

// One rejected scene: the text to load and a piece of the error message it must produce.
struct BadDocument {
    const char* name;
    // An owning string, since one case builds its text at run time with Nested().
    std::string text;
    const char* fragment;
};

// Builds the scene from the inside out: each turn wraps the entry so far as the only child of a
// new object. Nested(80) therefore gives 80 wrappers plus the leaf, 81 levels, while depth 0 gives
// just the leaf.
std::string Nested(int depth) {
    std::string entry = R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) entry = R"({"name": "n", "children": [)" + entry + "]}";
    return R"({"kind": "scene", "objects": [)" + entry + "]}";
}

class BadDocumentTest : public DocumentTest, public ::testing::WithParamInterface<BadDocument> {};

// Gives the inner-id cases a known shape: "Arm" has no Probe, while "Body/Hand" has one. Paths
// inside the prefab start below its root, so the root's name is not part of them.
constexpr const char* kPairPrefab = R"({"kind": "prefab", "root": {"name": "Pair", "children": [
    {"name": "Arm"}, {"name": "Body", "children": [{"name": "Hand", "components": [{"type": "Probe"}]}]}]}})";

// Rejection is all or nothing. Where a document also places a valid object named "First", that
// object must be missing too, even though the error lies elsewhere. The scene itself still becomes
// active, but empty.
TEST_P(BadDocumentTest, LoadsNothingAndNamesDocumentAndPlace) {
    // A prefab that places itself, used by the cycle case.
    writeResource("Loop.json", R"({"kind": "prefab", "root": {"name": "L", "children": [{"prefab": "Loop"}]}})");
    writeResource("Units/Pair.json", kPairPrefab);
    writeScene("Bad", GetParam().text);
    LogCapture log;
    SceneManager::LoadScene("Bad");
    tick();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Bad");
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    // Must be an ASSERT: the next line takes the last entry, which does not exist if nothing was
    // logged.
    ASSERT_GE(log.count(LogType::Error), 1u);
    // The last entry is the one that reports the scene; a failure inside a prefab may log entries
    // of its own before it.
    const std::string message = log.entries().back().message;
    EXPECT_THAT(message, HasSubstr("scene Bad"));
    EXPECT_THAT(message, HasSubstr(GetParam().fragment));
}

// Element positions in the messages count from 0, so [null, 4] fails at slots[1]. The slots array
// holds 3 values: four nulls are refused for their number alone, while fewer are allowed. A
// reference must also match the field's type: id 1 names a game object, which a field for a Probe
// cannot take. Keys under "ids" are an object path, optionally followed by a colon and a component
// type, as in "Arm:Probe".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDocumentTest,
    ::testing::Values(
        BadDocument{"NotJson", R"({"kind": "scene", "objects": [)", "not JSON"},
        BadDocument{"WrongFieldType",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"number": "seven"}}]}]})",
                    "Second/Probe/number: wrong value type"},
        BadDocument{"WrongArrayElement",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"slots": [null, 4]}}]}]})",
                    "Second/Probe/slots[1]: wrong value type, expected a reference"},
        BadDocument{"ArrayTooLong",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"slots": [null, null, null, null]}}]}]})",
                    "Second/Probe/slots: a list of at most 3 values, not 4"},
        BadDocument{"ArrayNotAList",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"slots": {"ref": 1}}}]}]})",
                    "Second/Probe/slots: wrong value type, expected a list"},
        BadDocument{"DanglingArrayElement",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"slots": [null, null, {"ref": 99}]}}]}]})",
                    "Second/Probe/slots[2]"},
        BadDocument{"WrongListElement",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "fields": {"list": [1, 2, "three"]}}]}]})",
                    "Second/Probe/list[2]: wrong value type, expected an integer"},
        BadDocument{"LocalRefInAProperty",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "Second", "components": [
                        {"type": "Probe", "id": 4, "fields": {"peerByAccessor": {"ref": 4}}}]}]})",
                    "Second/Probe/peerByAccessor: a property takes no local reference"},
        BadDocument{"DanglingId",
                    R"({"kind": "scene", "objects": [{"name": "First", "components": [
                        {"type": "Probe", "fields": {"target": {"ref": 99}}}]}]})",
                    "dangling local id 99"},
        BadDocument{"DuplicateId",
                    R"({"kind": "scene", "objects": [{"id": 1, "name": "First"}, {"id": 1, "name": "Twin"}]})",
                    "duplicate local id 1"},
        BadDocument{"WrongRefType",
                    R"({"kind": "scene", "objects": [{"id": 1, "name": "First", "components": [
                        {"type": "Probe", "fields": {"peer": {"ref": 1}}}]}]})",
                    "another type"},
        BadDocument{"BadLayer", R"({"kind": "scene", "objects": [{"name": "First"}, {"name": "X", "layer": 40}]})",
                    "\"layer\""},
        BadDocument{"WrongKind", R"({"kind": "prefab", "root": {"name": "First"}})", "\"kind\""},
        BadDocument{"TooDeep", Nested(80), "nested deeper"},
        BadDocument{"PrefabCycle", R"({"kind": "scene", "objects": [{"name": "First"}, {"prefab": "Loop"}]})",
                    "no prefab at 'Loop'"},
        BadDocument{"InnerPathMissing",
                    R"({"kind": "scene", "objects": [{"name": "First"}, {"prefab": "Units/Pair", "ids": {"Gone": 5}}]})",
                    "no object at 'Gone' inside the prefab"},
        BadDocument{"InnerComponentMissing",
                    R"({"kind": "scene", "objects": [{"name": "First"},
                        {"prefab": "Units/Pair", "ids": {"Arm:Probe": 5}}]})",
                    "no Probe on 'Arm' inside the prefab"},
        BadDocument{"InnerIdTaken",
                    R"({"kind": "scene", "objects": [{"id": 5, "name": "First"},
                        {"prefab": "Units/Pair", "ids": {"Arm": 5}}]})",
                    "duplicate local id 5"},
        BadDocument{"InnerIdsOutsideAPrefab",
                    R"({"kind": "scene", "objects": [{"name": "First", "ids": {"": 5}}]})",
                    "\"ids\" belongs to a placed prefab"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixed-size array of references: given elements point at their objects, missing ones stay null, and
// a copy of the hierarchy points at its own objects.
TEST_F(DocumentTest, AnArrayFieldHoldsItsReferencesAndACopyPointsAtItsOwn) {
    writeResource("Slotted.json", R"({"kind": "prefab", "root": {"name": "Slotted",
        "components": [{"type": "Probe", "fields": {"slots": [{"ref": 2}, null]}}],
        "children": [{"id": 2, "name": "Page"}]}})");
    Ref<GameObject> prefab = Resources::Load<GameObject>("Slotted");
    ASSERT_NE(prefab, nullptr);
    const Ref<Probe> original = prefab->GetComponent<Probe>();
    // Local id 2 belongs to the child Page, declared after the component that refers to it.
    EXPECT_EQ(original->slots[0].get(), &prefab->transform().Find("Page")->gameObject());
    EXPECT_EQ(original->slots[1], nullptr);
    // The document gives two values for three slots; the one not given stays null instead of
    // causing an error.
    EXPECT_EQ(original->slots[2], nullptr);
    Ref<GameObject> copy = Object::Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    // Copying redirects references that point inside the hierarchy. Without that, the copy's slot
    // would still hold the prefab's Page.
    EXPECT_EQ(copy->GetComponent<Probe>()->slots[0].get(), &copy->transform().Find("Page")->gameObject());
}

// A reference to a component type names a prefab asset: the field holds that prefab's component.
TEST_F(DocumentTest, AComponentReferenceToAPrefabAssetHoldsThePrefabsComponent) {
    writeResource("Units/Solo.json", R"({"kind": "prefab", "root": {"name": "Solo", "components": [{"type": "Probe"}]}})");
    writeResource("Units/Bare.json", R"({"kind": "prefab", "root": {"name": "Bare"}})");
    writeResource("Holder.json", R"({"kind": "prefab", "root": {"name": "Holder",
        "components": [{"type": "Probe", "fields": {"peer": {"asset": "Units/Solo"}}}]}})");
    const Ref<GameObject> holder = Resources::Load<GameObject>("Holder");
    ASSERT_NE(holder, nullptr);
    // Loading the path as a Probe yields the same component that the field holds, so both ways
    // lead to the one cached prefab.
    EXPECT_EQ(holder->GetComponent<Probe>()->peer, Resources::Load<Probe>("Units/Solo"));

    // Bare loads well but has no Probe, so the reference cannot be met. That rejects the whole
    // scene, and First is not created.
    writeScene("Bare", R"({"kind": "scene", "objects": [{"name": "First", "components": [
        {"type": "Probe", "fields": {"peer": {"asset": "Units/Bare"}}}]}]})");
    LogCapture log;
    SceneManager::LoadScene("Bare");
    tick();
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    ASSERT_GE(log.count(LogType::Error), 1u);
    EXPECT_THAT(log.entries().back().message, HasSubstr("First/Probe/peer: no asset of that type at 'Units/Bare'"));
}

TEST_F(DocumentTest, FieldsPointIntoAPlacedPrefabThroughItsInnerIds) {
    writeResource("Units/Pair.json", kPairPrefab);
    // "ids" gives objects inside the placed prefab local ids of this scene: 11 for the Hand
    // object, 12 for its Probe, and 13 for the Transform of the placed root, whose path before the
    // colon is empty. Owner comes before the prefab and uses all three, so references are resolved
    // after the prefab has been placed.
    writeScene("Placed", R"({"kind": "scene", "objects": [
        {"name": "Owner", "components": [{"type": "Probe", "fields": {
            "target": {"ref": 11}, "peer": {"ref": 12}, "points": [{"ref": 13}]}}]},
        {"prefab": "Units/Pair", "name": "Copy", "ids": {"Body/Hand": 11, "Body/Hand:Probe": 12, ":Transform": 13}}]})");
    SceneManager::LoadScene("Placed");
    tick();
    Ref<Probe> owner = GameObject::Find("Owner")->GetComponent<Probe>();
    // The placement's own name replaces the prefab's root name, so the path starts with Copy and
    // not Pair.
    Ref<GameObject> hand = GameObject::Find("Copy/Body/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(owner->target, hand) << "the copy's object, not the template's";
    EXPECT_EQ(owner->peer, hand->GetComponent<Probe>());
    ASSERT_EQ(owner->points.size(), 1u);
    EXPECT_EQ(owner->points[0], &GameObject::Find("Copy")->transform());
}

TEST_F(DocumentTest, UnknownTypesAndFieldsAreLoggedAndTheRestLoads) {
    writeScene("Partial", R"({"kind": "scene", "objects": [{"name": "Root", "children": [{"name": "Kid",
        "components": [{"type": "Missing"}, {"type": "Probe", "fields": {"nope": 1, "number": 4}}]}]}]})");
    LogCapture log;
    SceneManager::LoadScene("Partial");
    tick();
    // One error for the component type and one for the field. Neither stops the load: Kid exists
    // and its number is still set to 4.
    EXPECT_EQ(log.count(LogType::Error), 2u);
    EXPECT_TRUE(log.contains("scene Partial: Root/Kid/Missing: unknown component type"));
    EXPECT_TRUE(log.contains("scene Partial: Root/Kid/Probe/nope: unknown field"));
    Ref<GameObject> kid = GameObject::Find("Root/Kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->GetComponent<Probe>()->number, 4);
}

// A prefab that fails on its own content (a reference to a component of a type nobody registered) is
// reported with the place using it and left out there: references to it and into it stay null, and the
// rest of the document loads.
TEST_F(DocumentTest, APrefabFailingOnAnUnknownTypeIsLeftOutOfTheDocumentUsingIt) {
    // An unknown component type alone would just be logged and skipped. Here the Probe refers to
    // that component through id 3, a reference that cannot be filled, and this makes the whole
    // prefab fail.
    writeResource("Pages/Broken.json", R"({"kind": "prefab", "root": {"name": "Broken", "components": [
        {"type": "Vanished", "id": 3}, {"type": "Probe", "fields": {"peer": {"ref": 3}}}]}})");
    writeResource("Pages/Fine.json", R"({"kind": "prefab", "root": {"name": "Fine"}})");
    // Uses the broken prefab in two ways, as an asset in slots[1] and as a placed child. Ids 7 and
    // 8 stand for that child and its Probe, so target and peer lose what they refer to.
    writeResource("Screen.json", R"({"kind": "prefab", "root": {"name": "Screen",
        "components": [{"type": "Probe", "fields": {"number": 4, "target": {"ref": 7}, "peer": {"ref": 8},
            "slots": [{"asset": "Pages/Fine"}, {"asset": "Pages/Broken"}, {"asset": "Pages/Fine"}]}}],
        "children": [{"prefab": "Pages/Broken", "id": 7, "ids": {":Probe": 8}}, {"name": "Footer"}]}})");
    LogCapture log;
    const Ref<GameObject> screen = Resources::Load<GameObject>("Screen");
    ASSERT_NE(screen, nullptr);
    const Ref<Probe> probe = screen->GetComponent<Probe>();
    EXPECT_EQ(probe->number, 4);
    const Ref<GameObject> fine = Resources::Load<GameObject>("Pages/Fine");
    EXPECT_EQ(probe->slots[0], fine);
    EXPECT_EQ(probe->slots[1], nullptr);
    // The failure leaves a null in its own slot and does not shift the later elements.
    EXPECT_EQ(probe->slots[2], fine);
    EXPECT_EQ(probe->target, nullptr);
    EXPECT_EQ(probe->peer, nullptr);
    // The broken child leaves no placeholder, so Footer moves up to index 0.
    ASSERT_EQ(screen->transform().childCount(), 1);
    EXPECT_EQ(screen->transform().GetChild(0).gameObject().name(), "Footer");
    const std::string why =
        "Pages/Broken: Broken/Probe/peer: local id 3 is a component of unknown type 'Vanished'";
    EXPECT_TRUE(
        log.contains("Screen: Screen/Probe/slots[1]: 'Pages/Broken' did not load and is left out: " + why));
    // The same cause is logged once for each place of use: above for the slot, here for the object
    // whose child was left out.
    EXPECT_TRUE(log.contains("Screen: Screen: 'Pages/Broken' did not load and is left out: " + why));
    EXPECT_EQ(Resources::Load<GameObject>("Pages/Broken"), nullptr);
}

TEST_F(DocumentTest, PrefabsAreTemplatesOutsideEveryScene) {
    writeResource("Units/Solo.json", R"({"kind": "prefab", "root": {"name": "Solo", "components": [{"type": "Probe"}]}})");
    Ref<GameObject> prefab = Resources::Load<GameObject>("Units/Solo");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(Resources::Load<Probe>("Units/Solo"), prefab->GetComponent<Probe>());
    // Two full frames would have woken the Probe if it belonged to a scene. Neither searches by
    // name or type nor the scene's root list may show the template.
    tick(2);
    EXPECT_EQ(prefab->GetComponent<Probe>()->awakes, 0);
    EXPECT_EQ(GameObject::Find("Solo"), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Probe>().empty());
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    // Toggling the active flag is another route to Awake, and a template must not wake through it
    // either.
    prefab->SetActive(false);
    prefab->SetActive(true);
    EXPECT_EQ(prefab->GetComponent<Probe>()->awakes, 0);
    EXPECT_EQ(Resources::Load<GameObject>("Units/Missing"), nullptr);
}

TEST_F(DocumentTest, TextAssetsUnsafePathsAndUnloadingUnusedAssets) {
    writeResource("Notes/readme.txt", "hello");
    writeResource("Settings/main.json", kSettings);
    writeResource("Settings/spare.json", kSettings);
    // The path leaves out the extension, and the asset's name is the last part of the path.
    Ref<TextAsset> text = Resources::Load<TextAsset>("Notes/readme");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->name(), "readme");
    LogCapture log;
    // Covers steps to a parent folder, absolute paths, a drive letter, a backslash and an empty
    // part. Each is refused with null and one logged error, which makes the 6 counted below.
    for (const char* path : {"../secret", "/etc/passwd", "Notes/../../x", "C:/x", "a\\b", "a//b"})
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_EQ(log.count(LogType::Error), 6u);

    Ref<Probe> probe = GameObject::Create("user")->AddComponent<Probe>();
    probe->settings = Resources::Load<Settings>("Settings/main");
    Ref<Settings> spare = Resources::Load<Settings>("Settings/spare");
    ASSERT_NE(spare, nullptr);
    // Local Refs do not keep an asset loaded: text and spare read as null afterwards.
    // Settings/main stays because a field of a live component refers to it, and loading it again
    // returns the same object.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(spare, nullptr);
    EXPECT_NE(probe->settings, nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Settings/main"), probe->settings);
}

// A path whose first part is "Built" is read from the mounted folder instead of the resource root.
// There a file without an extension is found by its exact name, and "tables/list" still finds
// list.json.
TEST_F(DocumentTest, AMountedPrefixReadsBelowItsOwnRootAndExactFileNames) {
    write("built/packfile/common", "pack bytes");
    write("built/tables/list.json", "[1]");
    // A decoy below the normal resource root: the path further down that climbs out of the mount
    // points to it and must be refused with an error.
    writeResource("Other/packfile/common.txt", "not this");
    RuntimeOptions chosen = options();
    chosen.resourceRoot = dataDir.path() / "resources";
    chosen.resourceMounts.push_back({"Built", dataDir.path() / "built"});
    restart(std::move(chosen));
    Ref<TextAsset> pack = Resources::Load<TextAsset>("Built/packfile/common");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->bytes(), "pack bytes");
    ASSERT_NE(Resources::Load<TextAsset>("Built/tables/list"), nullptr) << "the text extensions still apply";
    EXPECT_EQ(Resources::Load<TextAsset>("Built/missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Builtin/packfile/common"), nullptr) << "only the whole first part";
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Built/../resources/Other/packfile/common"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);

    // Unloading destroys the asset, so the Ref reads as null, and the next load has to read the
    // file again instead of returning a cached object.
    Resources::UnloadAsset(pack.get());
    EXPECT_EQ(pack, nullptr);
    Ref<TextAsset> again = Resources::Load<TextAsset>("Built/packfile/common");
    ASSERT_NE(again, nullptr) << "loaded afresh";
    // Null is accepted and does nothing.
    Resources::UnloadAsset(nullptr);
}

TEST_F(DocumentTest, ScriptableObjectsWakeAtCreationAndSleepAtDestroy) {
    writeResource("Settings/chain.json", R"({"kind": "asset", "type": "Settings", "name": "chain",
        "fields": {"level": 1, "next": {"asset": "Settings/main"}}})");
    writeResource("Settings/main.json", kSettings);
    // Loading chain also loads the asset its "next" field names, so main.json has to be written
    // before this call.
    Ref<Settings> chain = Resources::Load<Settings>("Settings/chain");
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(chain->next, nullptr);
    EXPECT_EQ(chain->next->level, 3);
    // The entry already carries the name, so the name from the document is set before Awake runs.
    EXPECT_THAT(Settings::calls, ::testing::Contains("chain.Awake"));

    // Drops the calls made by the loads above, so that the exact list below covers just the two
    // created instances.
    Settings::calls.clear();
    Ref<ScriptableObject> made = ScriptableObject::CreateInstance("Settings");
    ASSERT_NE(made.as<Settings>(), nullptr);
    Ref<Settings> typed = ScriptableObject::CreateInstance<Settings>();
    // The name is set after creation, so the first calls are recorded without one and the last two
    // as "typed".
    typed->setName("typed");
    Object::Destroy(typed);
    // Destroy takes effect during the tick. The instance held by made is not destroyed, so it adds
    // no closing calls to the list.
    tick();
    EXPECT_EQ(typed, nullptr);
    EXPECT_THAT(Settings::calls, ::testing::ElementsAre(".Awake", ".OnEnable", ".Awake", ".OnEnable",
                                                        "typed.OnDisable", "typed.OnDestroy"));
    LogCapture log;
    // Probe is a registered type, but a component and not a ScriptableObject, so creation by name
    // is refused with an error.
    EXPECT_EQ(ScriptableObject::CreateInstance("Probe"), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

}  // namespace
}  // namespace platform::testing
