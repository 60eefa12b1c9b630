// Every shipped view document, laid out under the UI root's event system at two screen sizes: each
// button, brought up with its parents, takes a finger tap at its centre, and no two buttons shown
// together overlap unless the table below says why they may. The documents are found by folder, so a
// new screen's document is checked as soon as it is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/battle_types.h"
#include "game/battle/debug/debug_battle_types.h"
#include "game/battle/fighter_auto_view.h"
#include "game/screens/dojo/dojo_list_types.h"
#include "game/screens/dojo/dojo_screen_types.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/ui/debug/debug_ui_types.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/ui_types.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Used both to load the UI root and to leave it out of the documents that are placed under it.
constexpr const char* kRootDocument = "UI/UI";

// Buttons that may overlap while both are shown. `other` empty: any other button of the document.
struct AllowedOverlap {
    // `document` is a resource path such as "UI/BattleHudPanel", while `button` and `other` are
    // paths inside it without the root's name. `reason` is not read by the overlap check, but the
    // last test requires it to be filled in.
    const char* document;
    const char* button;
    const char* other;
    const char* reason;
};

constexpr std::array kAllowedOverlaps{
    AllowedOverlap{
        "UI/BattleHudPanel", "Main/AutoPlayOverlay", "",
        "the auto-play overlay stretches over the screen below the HUD's buttons: a tap beside them "
        "ends auto-play, the buttons above it (Give-up among them) stay reachable"},
};

struct Size {
    int width;
    int height;
};
// Both sizes have the same 16:9 shape. The stacked-buttons test spells out 1280x720 in its
// expected text, so the first entry must stay that size.
constexpr std::array kSizes{Size{1280, 720}, Size{1920, 1080}};

// "UI/Home" for each document of the two folders but the UI root itself.
std::vector<std::string> Documents() {
    const std::filesystem::path resources = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    std::vector<std::string> found;
    for (const char* folder : {"UI", "Debug"}) {
        for (const auto& entry : std::filesystem::directory_iterator(resources / folder)) {
            // The iterator does not enter subfolders, and only the JSON files directly in each
            // folder count: "UI/Home.json" becomes "UI/Home".
            if (entry.path().extension() != ".json") continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            if (name != kRootDocument) found.push_back(name);
        }
    }
    // Directory order is unspecified; sorting keeps the order of reported faults stable.
    std::sort(found.begin(), found.end());
    return found;
}

// The path from the document's root, without the root's own name.
std::string InnerPath(const GameObject& object, const GameObject& root) {
    // Climbs from the object and puts each name in front: "AutoButton", then
    // "ModeGroup/AutoButton", then "Main/ModeGroup/AutoButton". The result is empty when the
    // object is the root itself, a case Check handles.
    std::string path;
    for (const platform::Transform* at = &object.transform(); at && &at->gameObject() != &root;
         at = at->parent())
        path = at->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

struct Bounds {
    float xMin, yMin, xMax, yMax;
    // The comparison is strict, so rectangles that only share an edge do not overlap: for 0..10
    // and 10..20, 10 > 10 is false. Bounds turned inside out by clipping, with xMin above xMax,
    // overlap nothing.
    bool Overlaps(const Bounds& other) const {
        return std::min(xMax, other.xMax) > std::max(xMin, other.xMin) &&
               std::min(yMax, other.yMax) > std::max(yMin, other.yMin);
    }
};

std::optional<Bounds> RectBounds(const platform::Transform& transform) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(&transform);
    if (!rect) return std::nullopt;
    // Starts inside out, so the first corner replaces all four values. For a rotated rectangle the
    // result is the upright box around it, which is larger than the rectangle.
    Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const platform::Vector3& corner : rect->GetWorldCorners()) {
        b.xMin = std::min(b.xMin, corner.x);
        b.yMin = std::min(b.yMin, corner.y);
        b.xMax = std::max(b.xMax, corner.x);
        b.yMax = std::max(b.yMax, corner.y);
    }
    return b;
}

// The part of the object's rectangle that can take touches: rect masks above it clip it.
std::optional<Bounds> TouchBounds(const GameObject& object) {
    std::optional<Bounds> b = RectBounds(object.transform());
    // Starts at the parent, so a mask on the object itself does not clip it. Nested masks each
    // shrink the result further; if nothing is left, the bounds come out inverted and Overlaps
    // returns false.
    for (const platform::Transform* at = object.transform().parent(); b && at; at = at->parent()) {
        const Ref<platform::RectMask2D> mask = at->gameObject().GetComponent<platform::RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const std::optional<Bounds> clip = RectBounds(*at);
        if (!clip) continue;
        b = Bounds{std::max(b->xMin, clip->xMin), std::max(b->yMin, clip->yMin),
                   std::min(b->xMax, clip->xMax), std::min(b->yMax, clip->yMax)};
    }
    return b;
}

// Whether the path is the row's button path in its own document, or inside a copy of that document
// placed in another one (under the copy's root name).
bool Names(const std::string& document, const std::string& path, const AllowedOverlap& row,
           std::string_view button) {
    // In the row's own document the whole path has to match.
    if (document == row.document) return path == button;
    const std::string_view own = row.document;
    // For a copy the prefix is the document name after the slash: "UI/BattleHudPanel" gives
    // "BattleHudPanel/Main/AutoPlayOverlay". The "/" required before a deeper match keeps a name
    // that merely ends in "BattleHudPanel" from matching.
    const std::string placed = std::string(own.substr(own.find('/') + 1)) + "/" + std::string(button);
    return path == placed || path.ends_with("/" + placed);
}

// The order of the two paths does not matter: each row is tried both ways round, and an empty
// `other` accepts any partner.
bool Allowed(const std::string& document, const std::string& a, const std::string& b) {
    for (const AllowedOverlap& row : kAllowedOverlaps) {
        const bool anyOther = std::string_view(row.other).empty();
        if (Names(document, a, row, row.button) && (anyOther || Names(document, b, row, row.other)))
            return true;
        if (Names(document, b, row, row.button) && (anyOther || Names(document, a, row, row.other)))
            return true;
    }
    return false;
}

class UiDocumentsCheckTest : public platform::testing::RuntimeTest {
protected:
    // The component types must be known to the registry before any document that uses them is
    // loaded.
    UiDocumentsCheckTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterScreenComponentTypes(registry);
        RegisterDebugUiTypes(registry);
        RegisterBattleTypes(registry);
        RegisterDebugBattleTypes(registry);
        FighterAutoView::RegisterTypes(registry);
        // The registry is a shared instance that may already hold this type, so it is added only
        // when absent.
        if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
        RegisterLiveEventTypes(registry);
        RegisterDojoListTypes(registry);
        RegisterDojoScreenTypes(registry);
        RegisterCollectionStoryTypes(registry);
    }
    ~UiDocumentsCheckTest() override {
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    // A fresh runtime at that size with the UI root (canvas and event system) up.
    Ref<GameObject> StartAt(const Size size) {
        // The order matters: the restart gives a clean runtime, and the resolution is set before
        // the root is created so that its first frame is laid out at the wanted size.
        restart(testing_ui::WithSampleResources(options()));
        platform::Screen::SetResolution(size.width, size.height);
        const Ref<GameObject> prefab = platform::Resources::Load<GameObject>(kRootDocument);
        if (!prefab) return nullptr;
        const Ref<GameObject> root = platform::Object::Instantiate(prefab);
        root->setName("UI");
        tick(1, kTapFrame);
        return root;
    }

    Ref<GameObject> Place(const std::string& document, const Ref<GameObject>& root) {
        const Ref<GameObject> prefab = platform::Resources::Load<GameObject>(document);
        if (!prefab) return nullptr;
        const Ref<GameObject> copy = platform::Object::Instantiate(prefab, &root->transform(), false);
        // A fixed name gives the copy a predictable full path, such as
        // "UI/BattleHudPanel/Main/...", which shows up in the driver's messages.
        copy->setName(document.substr(document.find('/') + 1));
        return copy;
    }

    // What is wrong with the document at that size, one line each; `alter` changes each copy first.
    std::vector<std::string> Check(const std::string& document, const Size size,
                                   const std::function<void(GameObject&)>& alter = {}) {
        std::vector<std::string> faults;
        const std::string where =
            document + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
        const Ref<GameObject> root = StartAt(size);
        if (!root) return {where + "no UI root"};
        Ref<GameObject> copy = Place(document, root);
        if (!copy) return {where + "does not load"};
        std::vector<std::string> buttons;
        // The first copy only serves to list the buttons, inactive ones included. Paths are kept
        // instead of pointers because this copy is destroyed before the taps begin.
        for (const Ref<platform::Button>& button : copy->GetComponentsInChildren<platform::Button>(true))
            buttons.push_back(InnerPath(button->gameObject(), *copy));
        platform::Object::DestroyImmediate(copy);

        // The driver advances the runtime through this callback, one frame of 1/60 second at a
        // time.
        platform::UiDriver driver([this] { tick(1, kTapFrame); });
        for (const std::string& path : buttons) {
            // Each button in a fresh copy: a tap on the one before may have switched the view.
            copy = Place(document, root);
            // Applied before the activation and the tick, so the changed layout is the one
            // measured and tapped.
            if (alter) alter(*copy);
            GameObject* const target =
                path.empty() ? copy.get() : &copy->transform().Find(path)->gameObject();
            // Switches on the target and every parent that is off, but leaves siblings as the
            // document has them. Only buttons that really show together with the target are then
            // compared.
            for (platform::Transform* at = &target->transform(); at; at = at->parent())
                if (!at->gameObject().activeSelf()) at->gameObject().SetActive(true);
            tick(1, kTapFrame);

            const std::optional<Bounds> bounds = TouchBounds(*target);
            // Asks for active buttons only. A pair that overlaps can be listed twice, once with
            // each button as the target.
            for (const Ref<platform::Button>& other :
                 copy->GetComponentsInChildren<platform::Button>(false)) {
                const std::string otherPath = InnerPath(other->gameObject(), *copy);
                if (otherPath == path || !bounds || Allowed(document, path, otherPath)) continue;
                const std::optional<Bounds> otherBounds = TouchBounds(other->gameObject());
                if (otherBounds && bounds->Overlaps(*otherBounds))
                    faults.push_back(where + path + " overlaps " + otherPath);
            }
            // The tap is a separate check from the rectangles above: it also fails when something
            // other than a button covers the centre, and the driver's text says what went wrong.
            const platform::UiDriverResult tapped = driver.Tap(platform::UiDriver::PathOf(*target));
            if (!tapped.done()) faults.push_back(where + path + ": " + tapped.ToString());
            // Destroyed at once, so that this copy cannot cover the buttons of the next one.
            platform::Object::DestroyImmediate(copy);
        }
        return faults;
    }

    static constexpr float kTapFrame = 1.0f / 60.0f;
};

TEST_F(UiDocumentsCheckTest, EveryButtonTakesATapAtItsCentreAndNoneOverlapsAnotherUnlessAllowed) {
    const std::vector<std::string> documents = Documents();
    // Without documents the loops below would pass having checked nothing.
    ASSERT_FALSE(documents.empty());
    for (const std::string& document : documents) {
        for (const Size size : kSizes) {
            // ADD_FAILURE does not stop the test, so one run lists the faults of all documents at
            // both sizes.
            for (const std::string& fault : Check(document, size)) ADD_FAILURE() << fault;
        }
    }
}

// The HUD's mode buttons stacked again, as they once shipped: the check names both.
TEST_F(UiDocumentsCheckTest, StackedModeButtonsAreFoundCoveredAndOverlapping) {
    // Gives both buttons the same centred anchors, pivot and zero offset within their shared
    // parent, so their centres coincide.
    const auto stack = [](GameObject& hud) {
        for (const char* path : {"Main/ModeGroup/AutoButton", "Main/ModeGroup/GiveUpButton"}) {
            auto& rect = dynamic_cast<platform::RectTransform&>(*hud.transform().Find(path));
            rect.setAnchorMin({0.5f, 0.5f});
            rect.setAnchorMax({0.5f, 0.5f});
            rect.setPivot({0.5f, 0.5f});
            rect.setAnchoredPosition({0.0f, 0.0f});
        }
    };
    const std::vector<std::string> faults = Check("UI/BattleHudPanel", kSizes[0], stack);
    const auto has = [&faults](const std::string& fault) {
        return std::find(faults.begin(), faults.end(), "UI/BattleHudPanel at 1280x720: " + fault) !=
               faults.end();
    };
    // The two checks must each notice the stacking: the tap on AutoButton lands on GiveUpButton,
    // and the rectangles of the two intersect.
    EXPECT_TRUE(has("Main/ModeGroup/AutoButton: covered by UI/BattleHudPanel/Main/ModeGroup/GiveUpButton"));
    EXPECT_TRUE(has("Main/ModeGroup/AutoButton overlaps Main/ModeGroup/GiveUpButton"));
}

// Guards the table against renames: a row whose document or button no longer exists would match
// nothing and go unnoticed.
TEST_F(UiDocumentsCheckTest, EveryAllowedOverlapNamesAShippedDocumentAndButton) {
    const std::vector<std::string> documents = Documents();
    for (const AllowedOverlap& row : kAllowedOverlaps) {
        EXPECT_NE(std::string_view(row.reason), "");
        ASSERT_NE(std::find(documents.begin(), documents.end(), row.document), documents.end())
            << row.document;
        const Ref<GameObject> root = StartAt(kSizes[0]);
        ASSERT_TRUE(root);
        const Ref<GameObject> copy = Place(row.document, root);
        ASSERT_TRUE(copy);
        // The path must still lead to an object, and that object must carry a Button, since the
        // overlap check compares nothing else.
        const platform::Transform* const button = copy->transform().Find(row.button);
        ASSERT_TRUE(button && button->gameObject().GetComponent<platform::Button>()) << row.button;
    }
}

}  // namespace
