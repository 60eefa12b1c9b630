/*
 * Turns the operation name saved in a step into the action number the player switches on, and
 * lists the choices for one kind of object. The full table is the source; Filter copies the rows
 * of one category into three parallel lists, and FindOperationIndex and SetOperation deal in
 * positions within those lists, not in the full table. The lists are shared by all players, so a
 * position holds only until the next Refresh. Eases need no filter: their position in the name
 * table is their number.
 */
#include "game/battle_fx/effects/tween_script_catalog.h"

#include <array>
#include <string>

#include "game/battle_fx/effects/tween_script_player.h"
#include "game/ui/tween_group_data.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace std::string_view_literals;

// The position is the number stored in version-0 data, so the order must not change. These numbers
// are not the current ones throughout: old 31 is "move", whose action number is now 34, while
// action 31 is now canvasMoveY.
constexpr std::array<std::string_view, TweenScriptCatalog::kLegacyCount> kLegacyNames = {
    "moveX"sv,
    "moveY"sv,
    "moveZ"sv,
    "moveLocalX"sv,
    "moveLocalY"sv,
    "moveLocalZ"sv,
    "moveCurved"sv,
    "moveCurvedLocal"sv,
    "moveSpline"sv,
    "moveSplineLocal"sv,
    "scaleX"sv,
    "scaleY"sv,
    "scaleZ"sv,
    "rotateX"sv,
    "rotateY"sv,
    "rotateZ"sv,
    "rotateAround"sv,
    "rotateAroundLocal"sv,
    "canvasRotateAround"sv,
    "canvasRotateAroundLocal"sv,
    "canvasPlaySprite"sv,
    "alpha"sv,
    "textAlpha"sv,
    "canvasAlpha"sv,
    "canvasGroupAlpha"sv,
    "alphaVertex"sv,
    "color"sv,
    "callbackColor"sv,
    "textColor"sv,
    "canvasColor"sv,
    "canvasMoveX"sv,
    "move"sv,
};

// One row ties the label, the category, the saved name and the action number together. Labels
// repeat between categories ("Move" is move for scene objects and canvasMove for UI), so a label
// alone does not identify an operation. A row has one category, which is why delayedSound, 46, is
// listed twice.
struct Operation {
    std::string_view label;
    std::string_view category;
    std::string_view name;
    int code;
};

constexpr std::string_view kUi = TweenScriptCatalog::kUiCategory;
constexpr std::string_view kScene = TweenScriptCatalog::kSceneCategory;

// The first kCategoryCount entries are offered by category; the rest stay for old data.
constexpr std::array<Operation, TweenScriptCatalog::kFullCount> kOperations = {{
    {"Move", kScene, "move", 34},
    {"Move Local", kScene, "moveLocal", 35},
    {"Move X", kScene, "moveX", 0},
    {"Move Y", kScene, "moveY", 1},
    {"Move Z", kScene, "moveZ", 2},
    {"Move Local X", kScene, "moveLocalX", 3},
    {"Move Local Y", kScene, "moveLocalY", 4},
    {"Move Local Z", kScene, "moveLocalZ", 5},
    {"Move Along Bezier", kScene, "moveCurved", 6},
    {"Move Local Along Bezier", kScene, "moveCurvedLocal", 7},
    {"Move Along Spline", kScene, "moveSpline", 8},
    {"Rotate", kScene, "rotate", 37},
    {"Rotate Local", kScene, "rotateLocal", 38},
    {"Rotate X", kScene, "rotateX", 13},
    {"Rotate Y", kScene, "rotateY", 14},
    {"Rotate Z", kScene, "rotateZ", 15},
    {"Rotate Around", kScene, "rotateAround", 16},
    {"Rotate Around Local", kScene, "rotateAroundLocal", 17},
    {"Scale", kScene, "scale", 39},
    {"Scale X", kScene, "scaleX", 10},
    {"Scale Y", kScene, "scaleY", 11},
    {"Scale Z", kScene, "scaleZ", 12},
    {"Alpha", kScene, "alpha", 21},
    {"Alpha Vertex", kScene, "alphaVertex", 25},
    {"Color", kScene, "color", 26},
    {"Delayed Sound", kScene, "delayedSound", 46},
    {"Move", kUi, "canvasMove", 47},
    {"Scale", kUi, "canvasScale", 48},
    {"Rotate Around", kUi, "canvasRotateAround", 18},
    {"Rotate Around Local", kUi, "canvasRotateAroundLocal", 19},
    {"Play Sprites", kUi, "canvasPlaySprite", 20},
    {"Text Alpha", kUi, "textAlpha", 22},
    {"Alpha", kUi, "canvasAlpha", 23},
    {"Text Color", kUi, "textColor", 28},
    {"Color", kUi, "canvasColor", 29},
    {"Delayed Sound", kUi, "delayedSound", 46},
    {"", "", "moveSplineLocal", 9},
    {"", "", "canvasGroupAlpha", 24},
    {"", "", "callbackColor", 27},
    {"", "", "canvasMoveX", 30},
    {"", "", "canvasMoveY", 31},
    {"", "", "canvasMoveZ", 32},
    {"", "", "callback", 33},
    {"", "", "value", 36},
}};

// The position is the ease number, so entries cannot be reordered or removed: "linear" is 1 and
// "animationCurve" is 38.
constexpr std::array<std::string_view, TweenScriptCatalog::kEaseCount> kEaseNames = {
    "notUsed"sv,       "linear"sv,          "easeOutQuad"sv,    "easeInQuad"sv,
    "easeInOutQuad"sv, "easeInCubic"sv,     "easeOutCubic"sv,   "easeInOutCubic"sv,
    "easeInQuart"sv,   "easeOutQuart"sv,    "easeInOutQuart"sv, "easeInQuint"sv,
    "easeOutQuint"sv,  "easeInOutQuint"sv,  "easeInSine"sv,     "easeOutSine"sv,
    "easeInOutSine"sv, "easeInExpo"sv,      "easeOutExpo"sv,    "easeInOutExpo"sv,
    "easeInCirc"sv,    "easeOutCirc"sv,     "easeInOutCirc"sv,  "easeInBounce"sv,
    "easeOutBounce"sv, "easeInOutBounce"sv, "easeInBack"sv,     "easeOutBack"sv,
    "easeInOutBack"sv, "easeInElastic"sv,   "easeOutElastic"sv, "easeInOutElastic"sv,
    "easeSpring"sv,    "easeShake"sv,       "punch"sv,          "once"sv,
    "clamp"sv,         "pingPong"sv,        "animationCurve"sv,
};

// This word is not among the ease names, so looking it up falls back to index 0.
constexpr std::string_view kNoEase = "none";
constexpr const char* kUpgradeStored = "TweenScriptPlayer: upgrading stored action ";
constexpr const char* kUpgradeNamed = "TweenScriptPlayer: upgraded to operation ";

// The names and codes share the row index of the operation table, and the three filtered lists
// share an index of their own. The filtered lists are empty until the first Refresh.
struct Tables {
    std::array<std::string_view, TweenScriptCatalog::kFullCount> names{};
    std::array<int, TweenScriptCatalog::kFullCount> codes{};
    std::array<int, TweenScriptCatalog::kEaseCount> eases{};
    std::vector<std::string_view> filteredLabels;
    std::vector<std::string_view> filteredNames;
    std::vector<int> filteredCodes;

    Tables() {
        for (std::size_t i = 0; i < kOperations.size(); ++i) {
            names[i] = kOperations[i].name;
            codes[i] = kOperations[i].code;
        }
        for (std::size_t i = 0; i < eases.size(); ++i) eases[i] = static_cast<int>(i);
    }
};

// Built at the first call and kept for the rest of the program; the reference is not const because
// Filter rewrites the filtered lists.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

// The first match wins and -1 means absent. Code 46 stands at rows 25 and 35 and gives 25, which
// is harmless to name lookups because both rows carry the same name.
template <class T, class V>
int IndexOf(const T& list, const V& value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::span<const std::string_view> TweenScriptCatalog::LegacyNames() {
    return kLegacyNames;
}
std::span<const std::string_view> TweenScriptCatalog::FullNames() {
    return TheTables().names;
}
std::span<const int> TweenScriptCatalog::FullCodes() {
    return TheTables().codes;
}
std::span<const int> TweenScriptCatalog::EaseNumbers() {
    return TheTables().eases;
}
std::span<const std::string_view> TweenScriptCatalog::EaseNames() {
    return kEaseNames;
}
// These getters return the shared lists themselves, not copies, so the next Refresh of any player
// changes what the caller sees.
const std::vector<std::string_view>& TweenScriptCatalog::FilteredLabels() {
    return TheTables().filteredLabels;
}
const std::vector<std::string_view>& TweenScriptCatalog::FilteredNames() {
    return TheTables().filteredNames;
}
const std::vector<int>& TweenScriptCatalog::FilteredCodes() {
    return TheTables().filteredCodes;
}

// The full table is searched, so rows outside the two categories are named too. The view points at
// a string literal and stays valid.
std::string_view TweenScriptCatalog::NameOfAction(int action) {
    const int index = IndexOf(TheTables().codes, action);
    return index < 0 ? std::string_view{} : TheTables().names[static_cast<std::size_t>(index)];
}

// The three lists are cleared and filled together so that one position means the same row in each.
// "Scene" gives 26 rows beginning with move, 34; "UI" gives 10 beginning with canvasMove, 47.
void TweenScriptCatalog::Filter(std::string_view category) {
    Tables& tables = TheTables();
    tables.filteredLabels.clear();
    tables.filteredNames.clear();
    tables.filteredCodes.clear();
    // Stopping at kCategoryCount keeps the uncategorised rows at the end of the table out of the
    // choices.
    for (int i = 0; i < kCategoryCount; ++i) {
        const Operation& operation = kOperations[static_cast<std::size_t>(i)];
        if (operation.category != category) continue;
        tables.filteredLabels.push_back(operation.label);
        tables.filteredNames.push_back(tables.names[static_cast<std::size_t>(i)]);
        tables.filteredCodes.push_back(tables.codes[static_cast<std::size_t>(i)]);
    }
}

// The order matters: old numbers become names while Kind still holds them, the lists are filtered
// for this object, and only then does each step get its new number from its name.
void TweenScriptCatalog::Refresh(TweenScriptPlayer& player) {
    if (player.dataVersion == 0) {
        for (TweenGroupData& group : player.groups) {
            for (TweenTrackData& step : group.Tracks) {
                platform::Debug::Log(kUpgradeStored + std::to_string(step.Kind));
                // A number outside 0 to 31 takes the last old name, "move", which also keeps the
                // array index in range.
                const bool known = step.Kind >= 0 && step.Kind < kLegacyCount;
                step.OperationName =
                    kLegacyNames[static_cast<std::size_t>(known ? step.Kind : kLegacyCount - 1)];
                platform::Debug::Log(kUpgradeNamed + step.OperationName);
            }
        }
    }
    // Without this stamp the next Refresh would read current numbers as old ones: a step set to
    // canvasScale, 48, would be out of the old range and be renamed "move".
    player.dataVersion = kDataVersion;
    const bool ui = static_cast<bool>(player.gameObject().GetComponent<platform::RectTransform>());
    Filter(ui ? kUiCategory : kSceneCategory);
    for (TweenGroupData& group : player.groups) {
        // A name missing from the filtered list resolves to position 0, and both fields are
        // overwritten. On a UI object a step named "moveX" therefore becomes canvasMove, 47.
        for (TweenTrackData& step : group.Tracks) SetOperation(step, FindOperationIndex(step));
    }
}

int TweenScriptCatalog::FindOperationIndex(const TweenTrackData& step) {
    const int index = IndexOf(TheTables().filteredNames, std::string_view(step.OperationName));
    return index < 0 ? 0 : index;
}

void TweenScriptCatalog::SetOperation(TweenTrackData& step, int index) {
    const Tables& tables = TheTables();
    // An index outside the filtered list leaves the step as it was, which is also what happens
    // before the first Refresh has filled the list.
    if (index < 0 || index >= static_cast<int>(tables.filteredCodes.size())) return;
    step.Kind = tables.filteredCodes[static_cast<std::size_t>(index)];
    step.OperationName = tables.filteredNames[static_cast<std::size_t>(index)];
}

int TweenScriptCatalog::FindEaseIndex(TweenTrackData& step) {
    // A name already present wins over the number. With an empty name, ease 5 is filled in as
    // "easeInCubic" and gives index 5, while ease 0 or an unknown number is filled in as "none"
    // and gives 0.
    if (step.EaseName.empty()) {
        const int at = IndexOf(TheTables().eases, step.Ease);
        step.EaseName = step.Ease == 0 || at < 0 ? kNoEase : kEaseNames[static_cast<std::size_t>(at)];
    }
    const int index = IndexOf(kEaseNames, std::string_view(step.EaseName));
    return index < 0 ? 0 : index;
}

// Number and name are written together so that a later FindEaseIndex comes back to the same index;
// an index out of range changes nothing.
void TweenScriptCatalog::SetEase(TweenTrackData& step, int index) {
    if (index < 0 || index >= kEaseCount) return;
    step.Ease = TheTables().eases[static_cast<std::size_t>(index)];
    step.EaseName = kEaseNames[static_cast<std::size_t>(index)];
}
